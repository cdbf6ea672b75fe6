/*
 * Builds, sizes, places and draws the message-box dialog. The constructor creates the controls at
 * dialog-unit positions, wires the buttons and runs OnInitDialog. That step skins the controls,
 * measures the box from the message and the first button's size, and places it over the owner or
 * the screen. It then lays out the controls, breaks each message line into rows that fit the text
 * area, and composes the framed background. paintEvent draws that background and then each row at
 * the point LineOrigins gives. The buttons, close button, Return, Escape and the hook all end in
 * EndWith, which records the answer and closes the dialog.
 */
#include "skinctl/ExMessageBoxDlg.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStringList>

#include "helperkit/VhHelp.h"
#include "platform/gui/DialogCodes.h"
#include "platform/gui/Message.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/MessageBoxCodes.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"
#include "skinctl/VhHelpCtrl.h"

using platform::MakeLogFont;

namespace {
constexpr int kMinWidth = 250;
constexpr int kMinHeight = 120;
constexpr int kDragBand = 30;  // a press this close to the top moves the box

// Rounds up for a positive b, e.g. CeilDiv(1000, 962) = 2.
int CeilDiv(int a, int b) {
  return (a + b - 1) / b;
}

// The message's lines as its writer broke them: a line break ("\n" or "\r\n") ends a line, and one
// at the very end starts no further line. An empty message is one empty line.
QStringList Paragraphs(const QString& text) {
  // For example, "a\r\nb\n" splits into "a", "b", "" and the trailing empty piece is dropped; ""
  // stays one empty line because size() is 1.
  QStringList lines =
      QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
  if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  return lines;
}
}  // namespace

CExMessageBoxDlg::CExMessageBoxDlg(QWidget* parent, const QString& text, const QString& caption,
                                   unsigned type, const QFont& font, platform::COLORREF textColour,
                                   platform::COLORREF captionColour)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      text_(text),
      caption_(caption),
      type_(type),
      font_(font),
      textColour_(textColour),
      captionColour_(captionColour) {
  setModal(true);
  setWindowTitle(caption);
  // Positions are dialog units, converted by MapDialogRect; they are only starting places, since
  // LayoutControls moves the visible controls later.
  auto place = [this](QWidget* w, int id, int x, int y, int cx, int cy) {
    w->setGeometry(platform::MapDialogRect(QRect(x, y, cx, cy)));
    platform::SetControlId(w, id);
  };
  firstButton_ = new CZirIreButton(this);
  firstButton_->setText(QStringLiteral("确定"));
  place(firstButton_, kFirstButton, 126, 94, 50, 14);
  secondButton_ = new CZirIreButton(this);
  secondButton_->setText(QStringLiteral("取消"));
  place(secondButton_, kSecondButton, 185, 94, 50, 14);
  checkBox_ = new CZirIreCheckButton(this);
  checkBox_->setText(QStringLiteral("执行全部子操作"));
  place(checkBox_, kCheckBox, 11, 75, 101, 15);
  iconArea_ = new QWidget(this);
  place(iconArea_, kIconArea, 6, 26, 29, 25);
  thirdButton_ = new CZirIreButton(this);
  thirdButton_->setText(QStringLiteral("BTN3"));
  place(thirdButton_, kThirdButton, 239, 94, 50, 14);
  captionLine_ = new CZirIreStatic(this);
  place(captionLine_, kCaption, 4, 4, 258, 18);
  closeButton_ = new CZirIreButton(this);
  place(closeButton_, kCloseButton, 281, 0, 17, 15);
  // With these four left out of focus, Tab moves among the first button, the second button and the
  // check box.
  for (QWidget* w : {static_cast<QWidget*>(thirdButton_), static_cast<QWidget*>(closeButton_), iconArea_,
                     static_cast<QWidget*>(captionLine_)})
    w->setFocusPolicy(Qt::NoFocus);
  setTabOrder(firstButton_, secondButton_);
  setTabOrder(secondButton_, checkBox_);

  connect(firstButton_, &QAbstractButton::clicked, this, [this] { OnFirstButton(); });
  connect(secondButton_, &QAbstractButton::clicked, this, [this] { OnSecondButton(); });
  // The close button shares the second button's handler, so both give the same answer.
  connect(closeButton_, &QAbstractButton::clicked, this, [this] { OnSecondButton(); });

  // Running this from the constructor means a test hook already receives a skinned, placed and
  // laid-out box.
  OnInitDialog();
}

CExMessageBoxDlg::~CExMessageBoxDlg() = default;

QWidget* CExMessageBoxDlg::Control(int id) const {
  switch (id) {
    case kIconArea:
      return iconArea_;
    case kFirstButton:
      return firstButton_;
    case kSecondButton:
      return secondButton_;
    case kThirdButton:
      return thirdButton_;
    case kCloseButton:
      return closeButton_;
    case kCaption:
      return captionLine_;
    case kCheckBox:
      return checkBox_;
    default:
      return nullptr;
  }
}

void CExMessageBoxDlg::SkinControls() {
  const platform::LOGFONTA plain = MakeLogFont(0, 0, "华文彩云");
  for (CZirIreButton* b : {firstButton_, secondButton_, thirdButton_}) b->SetTextFont(plain);
  checkBox_->SetTextFont(plain);

  captionLine_->SetTextFont(MakeLogFont(12, 600, "宋体"));
  captionLine_->SetTextColor(captionColour_);

  for (CZirIreButton* b : {firstButton_, secondButton_}) {
    b->SetPic("/Dialog/按钮-1.png", "/Dialog/按钮-2.png", "/Dialog/按钮-3.png", "/Dialog/按钮-2.png");
    b->QuiteTransparent(true);
    // This 14-pixel bold font replaces the plain font set above for the first two buttons; only
    // the third button and the check box keep the plain one.
    b->SetTextFont(MakeLogFont(14, 700, "宋体"));
    b->SetTextColor(0x9DE8FF);
    b->SetAutoSize();
  }
  closeButton_->SetPic("/ExMessageBox/关闭-1.png", "/ExMessageBox/关闭-2.png", "/ExMessageBox/关闭-3.png",
                       "/ExMessageBox/关闭-4.png");
  closeButton_->SetAutoSize();
  closeButton_->QuiteTransparent(true);
  checkBox_->SetTextPosition(SBP_LEFT);
  checkBox_->SetTextColor(0x6B563A);
  checkBox_->QuiteTransparent(true);
}

// Example without an icon: margins is 36, and a 500-pixel line gives lineWidth 536, so
// CeilDiv(536, 962) adds 1 row and the width is 536. A 1500-pixel line gives 1536, which adds 2
// rows and caps the width at 962.
QSize CExMessageBoxDlg::MeasureBox(int bw, int bh) const {
  // The box is as wide as its widest line on one row (up to the maximum), and has room for each
  // line's rows: those it takes when wrapped at the maximum width.
  const QFontMetrics fm(font_);
  const int cy = fm.height();
  const int minW = 2 * bw + 42;
  const int margins = HasIcon() ? iconArea_->width() + 46 : 36;
  int w = margins, rows = 0;
  for (const QString& line : Paragraphs(text_)) {
    const int lineWidth = fm.horizontalAdvance(line) + margins;
    w = std::max(w, lineWidth);
    rows += CeilDiv(lineWidth, kMaxWidth);
  }
  // The row count is floored at 3 with an icon and at 1 without.
  rows = std::max(rows, HasIcon() ? 3 : 1);
  int width = w >= kMaxWidth ? kMaxWidth : w;
  if (HasIcon() ? w < minW : w <= minW) width = minW;
  int height = rows * cy + 116;
  // The check-box row needs one button height plus 30 pixels more.
  if (ButtonCode() == MB_YESNO_ALL) height += bh + 30;
  return QSize(width, height);
}

QRect CExMessageBoxDlg::PlaceBox(const QSize& size) const {
  // Centred in the owner while it is shown and not minimised, else on the screen, symmetric in it.
  QWidget* owner = parentWidget();
  QRect ref;
  if (owner && owner->isVisible() && !owner->window()->isMinimized()) {
    ref = QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
  } else {
    QScreen* screen = QGuiApplication::primaryScreen();
    ref = screen ? QRect(QPoint(0, 0), screen->size()) : QRect(0, 0, 1024, 768);
  }
  // The size is taken back from the two margins, so an odd difference adds a pixel. For example,
  // ref width 1024 and size width 301 give left 361 and width 302. A box wider than ref gets a
  // negative margin and keeps its width.
  const int left = (ref.width() - size.width()) / 2, top = (ref.height() - size.height()) / 2;
  QRect box(ref.left() + left, ref.top() + top, ref.width() - 2 * left, ref.height() - 2 * top);
  // The minimum widens or heightens the box from its centred top-left corner, not about the
  // centre.
  if (box.width() < kMinWidth) box.setWidth(kMinWidth);
  if (box.height() < kMinHeight) box.setHeight(kMinHeight);
  return box;
}

void CExMessageBoxDlg::LayoutControls(int bw, int bh) {
  const int cw = width(), ch = height();
  const unsigned code = ButtonCode();
  closeButton_->move(cw - 30, 4);
  captionLine_->setGeometry(32, 8, cw - 64, 20);
  captionLine_->SetWindowText(
      QFontMetrics(captionLine_->font()).elidedText(caption_, Qt::ElideRight, captionLine_->width()));
  iconArea_->move(15, 42);
  iconArea_->setVisible(HasIcon());
  iconRect_ = iconArea_->geometry();
  const int textLeft = HasIcon() ? iconArea_->width() + 25 : 15;
  // Example: with cw 400 and ch 150, no icon and code 0, the area runs from (15,42) to (384,99),
  // which is 370 by 58. The larger 90-pixel bottom reserve leaves room for the check-box row.
  textRect_ = QRect(QPoint(textLeft, 42), QPoint(cw - 15 - 1, ch - (code == MB_YESNO_ALL ? 90 : 50) - 1));

  thirdButton_->hide();
  if (code == platform::MB_YESNO || code == MB_YESNO_ALL) {
    checkBox_->setVisible(code == MB_YESNO_ALL);
    int buttonsTop = ch - bh - 17;
    if (code == MB_YESNO_ALL) {
      // The check box is centred and given the buttons' height; the buttons then sit 10 pixels
      // above it instead of 17 from the bottom.
      checkBox_->setGeometry((cw - checkBox_->width()) / 2, ch - 15 - bh, checkBox_->width(), bh);
      buttonsTop = checkBox_->y() - 10 - bh;
    }
    // The pair is centred on cw/2 with an 8-pixel gap: the first button ends at cw/2 - 4 and the
    // second starts at cw/2 + 4.
    firstButton_->move(cw / 2 - bw - 4, buttonsTop);
    secondButton_->move(firstButton_->x() + bw + 8, buttonsTop);
    secondButton_->show();
  } else {
    firstButton_->move((cw - bw) / 2, ch - bh - 17);
    secondButton_->hide();
    checkBox_->hide();
  }
}

void CExMessageBoxDlg::ComposeBackground() {
  // The image takes the widget's current size, so this must run after setGeometry.
  background_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  background_.fill(Qt::transparent);
  QPainter p(&background_);
  skinctl::DrawNinePart(p, background_.rect(), frame_);
}

void CExMessageBoxDlg::OnInitDialog() {
  SkinControls();
  // The button size is read after SkinControls, so the measurement uses the skinned buttons.
  // LayoutControls must run before the segmentation below because that step needs textRect_.
  const int bw = firstButton_->width(), bh = firstButton_->height();
  setGeometry(PlaceBox(MeasureBox(bw, bh)));
  LayoutControls(bw, bh);

  // A 1×1 image only gives the painter a device, so it can measure with the message font.
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter measure(&probe);
  measure.setFont(font_);
  lines_.clear();
  for (const QString& paragraph : Paragraphs(text_)) {
    std::vector<std::string> lines;
    // Rows from every paragraph are joined in order into lines_, so a written line break always
    // starts a new row.
    VhHelpCtrl::SegmentNormalStr(textRect_, paragraph.toStdString(), lines, &measure);
    for (const auto& line : lines) lines_.push_back(QString::fromStdString(line));
  }

  frame_ = skinctl::LoadNinePieces(QStringLiteral("Image/Normal/Dialog/子窗底版"));
  ComposeBackground();
  setMask(VhHelp::GetPolygonRGN(this, 3, 3, 4, 4));
  firstButton_->setFocus();
}

std::vector<QPoint> CExMessageBoxDlg::LineOrigins() const {
  std::vector<QPoint> origins;
  if (lines_.empty()) return origins;
  const QFontMetrics fm(font_);
  // The text area is divided equally among the rows. For example, 58 pixels and 2 rows give 29
  // each, and each row's text is centred vertically by the height of "abc".
  const int rowHeight = textRect_.height() / static_cast<int>(lines_.size());
  int top = textRect_.top() + (rowHeight - fm.boundingRect(QStringLiteral("abc")).height()) / 2;
  for (const QString& line : lines_) {
    int left = textRect_.left();
    // Only a single row in a box without an icon is centred horizontally; all other rows start at
    // the area's left edge.
    if (lines_.size() == 1 && !HasIcon()) left += (textRect_.width() - fm.horizontalAdvance(line)) / 2;
    origins.emplace_back(left, top);
    top += rowHeight;
  }
  return origins;
}

void CExMessageBoxDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, background_);
  p.setFont(font_);
  p.setPen(platform::ToQColor(textColour_));
  const QFontMetrics fm(font_);
  const std::vector<QPoint> origins = LineOrigins();
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Each row is one font height tall and reaches the text area's right edge.
    const QRect row(origins[i], QSize(textRect_.right() - origins[i].x() + 1, fm.height()));
    platform::DrawText(p, row, lines_[i], platform::DT_SINGLELINE);
  }
}

void CExMessageBoxDlg::EndWith(int answer) {
  result_ = answer;
  answered_ = true;
  // Only IDOK, IDYES and IDYES_ALL count as accepted. Callers read Result() for the exact answer,
  // and answered_ tells ExMessageBox the hook closed the box.
  done(answer == platform::IDOK || answer == platform::IDYES || answer == IDYES_ALL ? QDialog::Accepted
                                                                                    : QDialog::Rejected);
}

void CExMessageBoxDlg::OnFirstButton() {
  switch (ButtonCode()) {
    case platform::MB_YESNO:
      EndWith(platform::IDYES);
      break;
    case MB_YESNO_ALL:
      // A ticked check box turns either answer into its "for all" code.
      EndWith(checkBox_->GetCheck() ? IDYES_ALL : platform::IDYES);
      break;
    default:
      EndWith(platform::IDOK);
  }
}

void CExMessageBoxDlg::OnSecondButton() {
  switch (ButtonCode()) {
    case platform::MB_YESNO:
      EndWith(platform::IDNO);
      break;
    case MB_YESNO_ALL:
      EndWith(checkBox_->GetCheck() ? IDNO_ALL : platform::IDNO);
      break;
    default:
      // A one-button box answers -1 for its close button, Escape or a hook that left it open.
      EndWith(-1);
  }
}

void CExMessageBoxDlg::reject() {
  // Escape and closing the window give the close button's answer, not QDialog's own reject.
  OnSecondButton();
}

void CExMessageBoxDlg::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Return presses the focused button; anywhere else it is the default (first) button.
    if (secondButton_->hasFocus())
      OnSecondButton();
    else
      OnFirstButton();
    return;
  }
  QDialog::keyPressEvent(e);  // Escape reaches reject()
}

void CExMessageBoxDlg::mousePressEvent(QMouseEvent* e) {
  // A left press in the top 30 pixels starts a drag. The offset is kept so the box moves with the
  // cursor instead of jumping its corner to it.
  if (e->button() == Qt::LeftButton && e->position().y() < kDragBand) {
    dragging_ = true;
    dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
  }
  QDialog::mousePressEvent(e);
}

void CExMessageBoxDlg::mouseMoveEvent(QMouseEvent* e) {
  if (dragging_) move(e->globalPosition().toPoint() - dragOffset_);
  QDialog::mouseMoveEvent(e);
}

void CExMessageBoxDlg::mouseReleaseEvent(QMouseEvent* e) {
  // Any release ends the drag, whichever button it was.
  dragging_ = false;
  QDialog::mouseReleaseEvent(e);
}
