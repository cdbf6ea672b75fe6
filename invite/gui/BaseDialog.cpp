/*
 * Implements the skinned frameless base. OnInitDialog places the window, creates the title buttons
 * and loads the skin pieces. After that, every resize runs OnSize, which sets the rounded outline
 * and, once the buttons exist, lays them out and composes the window image that paintEvent copies
 * onto the window. Presses in the top band start a drag that the move and release handlers follow,
 * and the title buttons' commands reach OnCommand.
 */
#include "invite/gui/BaseDialog.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinPack.h"

namespace invite::gui {

CBaseDialog::CBaseDialog(QWidget* parent) : CDialog(kTemplateId, parent) {}

CBaseDialog::~CBaseDialog() = default;

bool CBaseDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  // A place of its own, centred on its screen unless it was given one, which the window system is
  // told rather than left to choose.
  if (!parentWidget() && !testAttribute(Qt::WA_Moved) && screen()) {
    QRect place(QPoint(0, 0), size());
    place.moveCenter(screen()->availableGeometry().center());
    move(place.topLeft());
  }
  CreateTitleButtons();
  LoadSkinImages();
  return true;
}

void CBaseDialog::CreateTitleButtons() {
  buttons_.Create(this);
  buttons_.minimize->setEnabled(false);
}

void CBaseDialog::LayoutTitleButtons() {
  buttons_.Layout(width());
}

void CBaseDialog::LoadSkinImages() {
  // The program's one pack, which its start opened.
  pieces_ = skinctl::LoadNinePieces(QString::fromUtf8(skinctl::kDialogPieces));
}

void CBaseDialog::DrawBkgnd() {
  QImage image = skinctl::ComposeDialogImage(
      size(), pieces_,
      {title_, skinctl::DialogTitleFont(), platform::ToQColor(kTitleColour), kTitleOrigin, true});
  // A failed composition leaves the previous image in place rather than painting nothing.
  if (!image.isNull()) image_ = std::move(image);
}

void CBaseDialog::OnSize() {
  if (width() <= 0 || height() <= 0) return;
  setMask(platform::RoundRectRegion(rect(), kCorner));
  // Before CreateTitleButtons has run, as for a resize in a constructor, only the outline is set
  // and the image stays null.
  if (!buttons_.close) return;
  LayoutTitleButtons();
  DrawBkgnd();
  OnNcPaint();
  update();
}

bool CBaseDialog::OnEraseBkgnd(QPainter& p, const QRect& clip) {
  // The window has no frame here: its client area is the whole window image.
  const QRect area = clip.intersected(rect());
  // The image is drawn at the same coordinates it is taken from, so each window pixel shows the
  // image pixel at the same place.
  if (!image_.isNull() && !area.isEmpty()) p.drawImage(area.topLeft(), image_, area);
  return true;
}

bool CBaseDialog::OnLButtonDown(const QPoint& point) {
  // With a band of 20, a press at y = 19 starts a drag and one at y = 20 goes on to the base.
  if (point.y() >= kDragBand) return false;
  BeginWindowDrag(point);
  return true;
}

void CBaseDialog::OnBtnClose() {
  EndDialog(platform::IDCANCEL);
}

void CBaseDialog::OnBtnMinimize() {
  showMinimized();
}

void CBaseDialog::OnBtnHelp() {
  ExMessageBox(6, "欢迎使用Qarn算命软件", "Qarn提示", platform::MB_OK);
}

bool CBaseDialog::PreTranslateMessage(QKeyEvent* key) {
  // Returning true swallows the key, so neither key reaches the base dialog's handling.
  if (platform::IsEscapeOrReturn(key)) return true;
  return CDialog::PreTranslateMessage(key);
}

bool CBaseDialog::OnCommand(unsigned id, unsigned code, QWidget* from) {
  switch (id) {
    case TitleButtons::kMinimizeCommand:
      OnBtnMinimize();
      return true;
    case TitleButtons::kHelpCommand:
      OnBtnHelp();
      return true;
    case TitleButtons::kCloseCommand:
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
  // Follow and Release return false when no drag is in progress, and the event then goes to the
  // base.
  if (!drag_.Follow(this, e)) CDialog::mouseMoveEvent(e);
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent* e) {
  if (!drag_.Release(e)) CDialog::mouseReleaseEvent(e);
}

}  // namespace invite::gui
