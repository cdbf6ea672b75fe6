/*
 * Draws the left-bar section index and turns its button presses into section changes. OnInitDialog
 * loads the skin images and creates one button per section. Each resize rebuilds an off-screen
 * background, with the title strip and a picture of the chosen section, and then stacks the
 * buttons below that picture. paintEvent only copies from the background. A change of section
 * redraws just the picture into the background and repaints its rectangle. OnCommand maps a button
 * id to its section and reports that section's usage event.
 */
#include "modules/naming/frame/TovinIndexDlg.h"

#include <QPaintEvent>
#include <QPainter>

#include "modules/naming/common/NamingVocabulary.h"
#include "modules/naming/frame/HostAccess.h"
#include "platform/gui/DialogUnits.h"
#include "skinctl/SkinButton.h"

namespace {

constexpr platform::COLORREF kButtonText = platform::RGB(97, 39, 1);
constexpr platform::COLORREF kTitleText = platform::RGB(93, 38, 1);
constexpr platform::COLORREF kCaptionText = platform::RGB(97, 39, 1);

bool HasImage(const std::unique_ptr<QImage>& img) {
  return img && !img->isNull();
}

QString Title(int section) {
  // The section is not range-checked here. Callers pass either a loop index below kSections or
  // `shown_`, which SelectSection keeps in range.
  const auto title = NamingVocabulary::ModuleTitles[section];
  return QString::fromUtf8(title.data(), static_cast<int>(title.size()));
}

}  // namespace

CTovinIndexDlg::CTovinIndexDlg(QWidget* parent) : CDialog(kTemplateId, parent) {
  setObjectName("CTovinIndexDlg");
  resize(platform::MapDialogSize({147, 314}, platform::BaseUnitsOf("MS Shell Dlg", 8)));
}

CTovinIndexDlg::~CTovinIndexDlg() = default;

bool CTovinIndexDlg::OnInitDialog() {
  titleLeft_ = naming::LoadHostImage(
      naming::BySkin("Image/Normal/PeopleList/D左底版-1.png", "Image/Normal/PeopleList/左底版-1.png"));
  titleMiddle_ = naming::LoadHostImage(
      naming::BySkin("Image/Normal/PeopleList/D左底版-2.png", "Image/Normal/PeopleList/左底版-2.png"));
  titleRight_ = naming::LoadHostImage(
      naming::BySkin("Image/Normal/PeopleList/D左底版-3.png", "Image/Normal/PeopleList/左底版-3.png"));
  backdrop_ = naming::LoadHostImage(naming::BySkin("Image/Normal/DrawLots/D侧边栏选中效果底板.png",
                                                   "Image/Normal/DrawLots/侧边栏选中效果底板.png"));
  const char* icons[kSections] = {
      "Image/Normal/Tovin/中文取名图标.png", "Image/Normal/Tovin/英文取名图标.png",
      "Image/Normal/Tovin/公司取名图标.png", "Image/Normal/Tovin/测试中文名图标.png"};
  // An icon that fails to load stays null, and DrawSelection checks for this before drawing it.
  for (int i = 0; i < kSections; ++i) icons_[i] = naming::LoadHostImage(icons[i]);

  // Larger than the classic 12-pixel cell: CJK glyphs need the pixels to stay crisp.
  platform::LOGFONTA font = naming::PixelFont(-15, 700);
  // Buttons are created in section order, and LayoutButtons stacks them in the same order.
  for (int i = 0; i < kSections; ++i) {
    auto* b = new CZirIreButton(this);
    b->Create(Title(i), true, QRect(), this, kButtonIds[i]);
    b->SetPic("/Tovin/取名列表按钮-1.png", "/Tovin/取名列表按钮-2.png", "/Tovin/取名列表按钮-3.png",
              "/Tovin/取名列表按钮-3.png");
    b->QuiteTransparent(true);
    b->SetTextFont(font);
    b->SetTextColor(kButtonText);
    b->SetAutoSize();
    buttons_[i] = b;
  }
  // This disables the button of section 0, the initial `shown_`.
  EnableOtherButtons();
  return true;
}

void CTovinIndexDlg::EnableOtherButtons() {
  for (int i = 0; i < kSections; ++i)
    if (buttons_[i]) buttons_[i]->setEnabled(i != shown_);
}

void CTovinIndexDlg::SelectSection(int section) {
  // The range check also guards the `icons_[shown_]` lookup in DrawSelection.
  if (section == shown_ || section < 0 || section >= kSections) return;
  shown_ = section;
  DrawSelection();
  // If no background has been built yet, DrawSelection returns at once and the rectangle is still
  // empty. The first resize draws the picture instead.
  update(selectionRect_);
  EnableOtherButtons();
}

void CTovinIndexDlg::OnSectionButton(int section) {
  // Because of this check, the handler and the usage event fire only on a real change.
  if (section == shown_) return;
  SelectSection(section);
  if (onSection_) onSection_(section);
  NotifyHostCommand(kEventIds[section]);
}

bool CTovinIndexDlg::OnCommand(unsigned id, unsigned, QWidget*) {
  for (int i = 0; i < kSections; ++i) {
    if (kButtonIds[i] == static_cast<int>(id)) {
      OnSectionButton(i);
      return true;
    }
  }
  return false;
}

bool CTovinIndexDlg::PreTranslateMessage(QKeyEvent* key) {
  // Unlike the guide, this dialog does not pass other keys to the base class; they simply return
  // false.
  return platform::IsEscapeOrReturn(key);
}

void CTovinIndexDlg::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  // Nothing is built until the left title piece has loaded. Resizes before OnInitDialog leave the
  // background empty.
  if (!HasImage(titleLeft_)) return;
  BuildBackground();
  LayoutButtons();
}

void CTovinIndexDlg::BuildBackground() {
  const QRect client = rect();
  background_ = QPixmap(client.size());
  QPainter p(&background_);
  p.fillRect(client, platform::ToQColor(platform::RGB(126, 55, 28)));
  p.setPen(platform::ToQColor(platform::RGB(109, 38, 0)));
  p.setBrush(platform::ToQColor(platform::RGB(212, 166, 107)));
  // With the pen on, drawRect covers one pixel more than the rectangle. Shrinking it by one keeps
  // the border inside the client area.
  p.drawRect(client.adjusted(0, 0, -1, -1));
  titleRect_ = client;
  // Without the middle piece, `selectionRect_` keeps its earlier value, which is empty at first,
  // so DrawSelection draws nothing.
  if (!HasImage(titleMiddle_)) return;
  const int stripH = titleMiddle_->height();
  titleRect_.adjust(2, 2, -2, 0);
  // For example, with a 40-pixel strip and a top of 0, the title spans rows 2 to 36. The selection
  // then starts at row 36 + 1 + 5 = 42, 8 pixels from the left.
  titleRect_.setBottom(titleRect_.top() + stripH - 5 - 1);
  const int backW = HasImage(backdrop_) ? backdrop_->width() : 0;
  // If the highlight backdrop is missing, the selection rectangle is 0 × 0. It is then empty, so
  // no picture is drawn and no buttons are offset by it.
  const int backH = HasImage(backdrop_) ? backdrop_->height() : 0;
  selectionRect_ = QRect(client.left() + 8, titleRect_.bottom() + 1 + 5, backW, backH);

  // The middle piece is tiled across the full width, and the left and right end pieces are painted
  // over its ends.
  p.fillRect(QRect(0, 0, client.width(), stripH), QBrush(QPixmap::fromImage(*titleMiddle_)));
  p.drawImage(0, 0, *titleLeft_);
  if (HasImage(titleRight_)) p.drawImage(client.width() - titleRight_->width(), 0, *titleRight_);
  p.setFont(platform::ToQFont(naming::PixelFont(-16, 600)));
  p.setPen(platform::ToQColor(kTitleText));
  p.drawText(titleRect_, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("Ordelin"));
  p.end();
  DrawSelection();
}

void CTovinIndexDlg::DrawSelection() {
  if (background_.isNull() || selectionRect_.isEmpty()) return;
  QPixmap surface(selectionRect_.size());
  surface.fill(Qt::transparent);
  QPainter s(&surface);
  if (HasImage(backdrop_)) s.drawImage(surface.rect(), *backdrop_);
  if (HasImage(icons_[shown_])) s.drawImage(40, 8, *icons_[shown_]);
  s.setFont(platform::ToQFont(naming::PixelFont(-16, 600)));
  s.setPen(platform::ToQColor(kCaptionText));
  // The caption box spans (40,100) to (139,149) inside the surface, which is 100 × 50 pixels.
  s.drawText(QRect(QPoint(40, 100), QPoint(139, 149)), Qt::AlignCenter | Qt::TextSingleLine, Title(shown_));
  s.end();
  QPainter p(&background_);
  // The picture is composed on a transparent surface of the selection's size and then merged into
  // the cached background. A later repaint shows it without redrawing the rest.
  p.drawPixmap(selectionRect_.topLeft(), surface);
}

void CTovinIndexDlg::LayoutButtons() {
  // The first button sits 20 pixels below the selection, and each following one sits 5 pixels
  // below the one before. For example, a selection bottom of 141 puts the first button at y = 162.
  int y = selectionRect_.bottom() + 1 + 20;
  for (CZirIreButton* b : buttons_) {
    if (!b) continue;
    b->move(selectionRect_.left(), y);
    y += b->height() + 5;
  }
}

void CTovinIndexDlg::paintEvent(QPaintEvent* e) {
  // Nothing is painted until BuildBackground has run once.
  if (background_.isNull()) return;
  QPainter p(this);
  // Only the damaged rectangle is copied from the background.
  p.drawPixmap(e->rect(), background_, e->rect());
}
