#include "dialogs/BaseDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <string>

#include "dialogs/HostContext.h"
#include "dialogs/SkinTexture.h"
#include "helperkit/VhHelp.h"
#include "platform/gui/Gdi.h"
#include "skinctl/SkinButton.h"

namespace {

constexpr char kBottomBandPath[] = "Image/Normal/Dialog/底边低纹.png";
constexpr platform::COLORREF kTitleColour = platform::RGB(253, 235, 200);
const QPoint kTitleOrigin(32, 8);
const QRect kCaptionIcon(10, 8, 16, 16);

}  // namespace

CBaseDialog::CBaseDialog(int templateId, QWidget* parent) : CDialog(templateId, parent) {}

CBaseDialog::~CBaseDialog() = default;

bool CBaseDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  CreateTitleButtons();
  LoadSkinImages();
  return true;
}

void CBaseDialog::CreateTitleButtons() {
  buttons_.Create(this);
}

void CBaseDialog::LayoutTitleButtons() {
  buttons_.Layout(width());
}

void CBaseDialog::LoadSkinImages() {
  for (int i = 0; i < 9; ++i) {
    const std::string path = std::string(skinctl::kDialogPieces) + "-" + std::to_string(i + 1) + ".png";
    pieces_[static_cast<size_t>(i)] = dialogs::LoadSkinImage(path.c_str());
  }
  bottomBand_ = dialogs::LoadSkinImage(kBottomBandPath);
}

const QImage* CBaseDialog::SkinPiece(Piece p) const {
  // The pieces in the order of the background build, as the skin numbers them (1 to 9).
  static constexpr int kNumber[kPieceCount] = {1, 3, 2, 7, 9, 8, 4, 6, 5, 0};
  if (p == kBottomBand) return bottomBand_.get();
  return p >= 0 && p < kPieceCount ? pieces_[static_cast<size_t>(kNumber[p] - 1)].get() : nullptr;
}

void CBaseDialog::DrawBkgnd() {
  QImage memory = skinctl::ComposeDialogImage(
      size(), pieces_, {title_, skinctl::DialogTitleFont(), platform::ToQColor(kTitleColour), kTitleOrigin});
  if (memory.isNull()) return;
  QPainter p(&memory);
  if (captionIcon_ && SkinPiece(kTopMiddle)) {
    const QIcon icon = windowIcon();
    if (!icon.isNull()) icon.paint(&p, kCaptionIcon);
  }
  const auto& band = bottomBand_;
  if (band && showBottomBand_) {
    const QPoint at(7, height() - band->height() - 8);
    dialogs::TileImage(p, QRect(at, QSize(width() - 14, band->height())), band.get(),
                       QSize(band->width() - 1, band->height()), at);
  }
  p.end();
  memory_ = std::move(memory);
}

void CBaseDialog::Relayout() {
  OnSize();
}

void CBaseDialog::OnSize() {
  setMask(VhHelp::GetPolygonRGN(this, 3, 3, 4, 4));
  if (!buttons_.close) return;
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
  drag_.Begin(this, point);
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
  if (buttons_.close) buttons_.close->hide();
}
void CBaseDialog::HideHelpButton() {
  if (buttons_.help) buttons_.help->hide();
}
void CBaseDialog::HideMinimizeButton() {
  if (buttons_.minimize) buttons_.minimize->hide();
}
void CBaseDialog::DisableHelpButton() {
  if (buttons_.help) buttons_.help->setEnabled(false);
}
void CBaseDialog::DisableMinimizeButton() {
  if (buttons_.minimize) buttons_.minimize->setEnabled(false);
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
  if (!drag_.Follow(this, e)) CDialog::mouseMoveEvent(e);
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent* e) {
  if (!drag_.Release(e)) CDialog::mouseReleaseEvent(e);
}
