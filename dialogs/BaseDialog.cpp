#include "dialogs/BaseDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "dialogs/HostContext.h"
#include "dialogs/SkinTexture.h"
#include "helperkit/VhHelp.h"
#include "platform/gui/Gdi.h"
#include "skinctl/SkinButton.h"

namespace {

const char* const kPiecePaths[CBaseDialog::kPieceCount] = {
    "Image/Normal/Dialog/子窗底版-1.png", "Image/Normal/Dialog/子窗底版-3.png",
    "Image/Normal/Dialog/子窗底版-2.png", "Image/Normal/Dialog/子窗底版-7.png",
    "Image/Normal/Dialog/子窗底版-9.png", "Image/Normal/Dialog/子窗底版-8.png",
    "Image/Normal/Dialog/子窗底版-4.png", "Image/Normal/Dialog/子窗底版-6.png",
    "Image/Normal/Dialog/子窗底版-5.png", "Image/Normal/Dialog/底边低纹.png",
};

constexpr platform::COLORREF kTitleColour = platform::RGB(253, 235, 200);
const QPoint kTitleOrigin(32, 8);
const QRect kCaptionIcon(10, 8, 16, 16);

int W(const std::unique_ptr<QImage>& img) {
  return img ? img->width() : 0;
}
int H(const std::unique_ptr<QImage>& img) {
  return img ? img->height() : 0;
}

}  // namespace

CBaseDialog::CBaseDialog(int templateId, QWidget* parent) : CDialog(templateId, parent) {
  // The face's character cell has no internal leading: a cell of 12 is a 12-pixel character.
  titleFont_ = platform::ToQFont(platform::MakeLogFont(-12, 600, "宋体"));
}

CBaseDialog::~CBaseDialog() = default;

bool CBaseDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  CreateTitleButtons();
  LoadSkinImages();
  return true;
}

CZirIreButton* CBaseDialog::MakeTitleButton(int id, const char* picture, const QString& tip) {
  auto* b = new CZirIreButton(this);
  b->Create(QString(), true, QRect(0, 0, 24, 20), this, id);
  const QString base = QStringLiteral("/MainFrm/") + QString::fromUtf8(picture);
  b->SetPic(base + "-1.png", base + "-2.png", base + "-3.png", base + "-4.png");
  b->QuiteTransparent(true);
  b->SetToolTip(tip);
  b->SetAutoSize();
  return b;
}

void CBaseDialog::CreateTitleButtons() {
  helpButton_ = MakeTitleButton(kHelpButtonId, "帮助", QStringLiteral("帮助"));
  closeButton_ = MakeTitleButton(kCloseButtonId, "关闭", QStringLiteral("关闭"));
  minimizeButton_ = MakeTitleButton(kMinimizeButtonId, "最小化", QStringLiteral("最小化"));
}

void CBaseDialog::LayoutTitleButtons() {
  if (!closeButton_) return;
  const QSize size = closeButton_->size();
  const QPoint close(width() - 5 - size.width(), 3);
  const QPoint minimize(close.x() - 2 - size.width(), 3);
  const QPoint help(minimize.x() - 2 - size.width(), 3);
  closeButton_->setGeometry(QRect(close, size));
  if (minimizeButton_) minimizeButton_->setGeometry(QRect(minimize, size));
  if (helpButton_) helpButton_->setGeometry(QRect(help, size));
}

void CBaseDialog::LoadSkinImages() {
  for (int i = 0; i < kPieceCount; ++i) pieces_[i] = dialogs::LoadSkinImage(kPiecePaths[i]);
}

void CBaseDialog::DrawBkgnd() {
  const int w = width(), h = height();
  if (w <= 0 || h <= 0) return;
  QImage memory(w, h, QImage::Format_ARGB32_Premultiplied);
  memory.fill(Qt::transparent);
  QPainter p(&memory);
  const auto& tl = pieces_[kTopLeft];
  const auto& tr = pieces_[kTopRight];
  const auto& tm = pieces_[kTopMiddle];
  const auto& bl = pieces_[kBottomLeft];
  const auto& br = pieces_[kBottomRight];
  const auto& bm = pieces_[kBottomMiddle];
  const auto& lm = pieces_[kLeftMiddle];
  const auto& rm = pieces_[kRightMiddle];
  const auto& cm = pieces_[kCentre];
  const auto& band = pieces_[kBottomBand];

  // Horizontal strips tile their piece without its last column, vertical ones without its last row.
  if (tm) {
    p.save();
    p.setClipRect(0, 0, w, H(tm));
    dialogs::TileImage(p, QRect(0, 0, w, H(tm)), tm.get(), QSize(W(tm) - 1, H(tm)), QPoint(0, 0));
    if (tl) p.drawImage(0, 0, *tl);
    if (tr) p.drawImage(w - W(tr), 0, *tr);
    if (captionIcon_) {
      const QIcon icon = windowIcon();
      if (!icon.isNull()) icon.paint(&p, kCaptionIcon);
    }
    if (!title_.isEmpty()) {
      p.setFont(titleFont_);
      p.setPen(platform::ToQColor(kTitleColour));
      p.drawText(QRect(kTitleOrigin, QPoint(w - 1, H(tm) - 1)),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title_);
    }
    p.restore();
  }
  if (bm) {
    const int top = h - H(bm);
    p.save();
    p.setClipRect(0, top, w, H(bm));
    dialogs::TileImage(p, QRect(0, top, w, H(bm)), bm.get(), QSize(W(bm) - 1, H(bm)), QPoint(0, top));
    if (bl) p.drawImage(0, top, *bl);
    if (br) p.drawImage(w - W(br), top, *br);
    p.restore();
  }
  if (lm && rm && cm && tm && bm) {
    const int top = H(tm), middle = h - H(bm) - H(tm);
    const int centre = w - W(lm) - W(rm);
    dialogs::TileImage(p, QRect(0, top, W(lm), middle), lm.get(), QSize(W(lm), H(lm) - 1), QPoint(0, top));
    dialogs::TileImage(p, QRect(w - W(rm), top, W(rm), middle), rm.get(), QSize(W(rm), H(rm) - 1),
                       QPoint(w - W(rm), top));
    dialogs::TileImage(p, QRect(W(lm), top, centre, middle), cm.get(), QSize(W(cm), H(cm) - 1),
                       QPoint(W(lm), top));
  }
  if (band && bottomBand_) {
    const QPoint at(7, h - H(band) - 8);
    dialogs::TileImage(p, QRect(at, QSize(w - 14, H(band))), band.get(), QSize(W(band) - 1, H(band)), at);
  }
  p.end();
  memory_ = std::move(memory);
}

void CBaseDialog::Relayout() {
  OnSize();
}

void CBaseDialog::OnSize() {
  setMask(VhHelp::GetPolygonRGN(this, 3, 3, 4, 4));
  if (!closeButton_) return;
  LayoutTitleButtons();
  DrawBkgnd();
  OnNcPaint();
  update();
}

bool CBaseDialog::OnEraseBkgnd(QPainter& p, const QRect& clip) {
  if (!drawBackground_ || memory_.isNull()) return true;
  const QRect area = clip.intersected(rect());
  if (!area.isEmpty()) p.drawImage(area.topLeft(), memory_, area);
  return true;
}

bool CBaseDialog::OnLButtonDown(const QPoint& point) {
  return point.y() < kDragBand && BeginWindowDrag(point);
}

bool CBaseDialog::BeginWindowDrag(const QPoint& point) {
  if (QWindow* handle = windowHandle(); handle && handle->startSystemMove()) return true;
  // The window system cannot move it for us: follow the pointer ourselves.
  dragging_ = true;
  dragOffset_ = point;
  return true;
}

void CBaseDialog::OnBtnClose() {
  EndDialog(platform::IDCANCEL);
}

void CBaseDialog::OnBtnMinimize() {
  showMinimized();
}

void CBaseDialog::OnBtnHelp() {
  platform::SendMessage(dialogs::MainWindow(), kHelpMessage, kHelpTag, 0);
}

void CBaseDialog::HideCloseButton() {
  if (closeButton_) closeButton_->hide();
}
void CBaseDialog::HideHelpButton() {
  if (helpButton_) helpButton_->hide();
}
void CBaseDialog::HideMinimizeButton() {
  if (minimizeButton_) minimizeButton_->hide();
}
void CBaseDialog::DisableHelpButton() {
  if (helpButton_) helpButton_->setEnabled(false);
}
void CBaseDialog::DisableMinimizeButton() {
  if (minimizeButton_) minimizeButton_->setEnabled(false);
}

bool CBaseDialog::PreTranslateMessage(QKeyEvent* key) {
  if (platform::IsEscapeOrReturn(key)) return true;
  return CDialog::PreTranslateMessage(key);
}

bool CBaseDialog::OnCommand(unsigned id, unsigned code, QWidget* from) {
  switch (id) {
    case kMinimizeCommand:
      OnBtnMinimize();
      return true;
    case kHelpCommand:
      OnBtnHelp();
      return true;
    case kCloseCommand:
      OnBtnClose();
      return true;
    default:
      return CDialog::OnCommand(id, code, from);
  }
}

void CBaseDialog::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  OnEraseBkgnd(p, e->rect());
}

void CBaseDialog::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  OnSize();
}

void CBaseDialog::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && OnLButtonDown(e->position().toPoint())) {
    e->accept();
    return;
  }
  CDialog::mousePressEvent(e);
}

void CBaseDialog::mouseMoveEvent(QMouseEvent* e) {
  if (dragging_ && (e->buttons() & Qt::LeftButton)) {
    move(e->globalPosition().toPoint() - dragOffset_);
    return;
  }
  CDialog::mouseMoveEvent(e);
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent* e) {
  if (dragging_ && e->button() == Qt::LeftButton) {
    dragging_ = false;
    return;
  }
  CDialog::mouseReleaseEvent(e);
}
