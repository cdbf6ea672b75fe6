/*
 * Draws the people selector and passes the caller's operations on to its embedded pop-up list. The
 * list reports a chosen person through the callback set in Create, which loads that person's
 * portrait. paintEvent also takes the portrait from the list's selected person on each paint, so
 * the head follows any change of selection. Mouse events track the hover, the pressed arrow and
 * whether the pointer is inside; a press on the arrow places and opens the list. Until Create has
 * run, the Get calls return 0.
 */
#include "skinctl/pickers/ExButtonCheckCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/Gdi.h"

using skinctl::Drawable;

namespace {
// Filled under the pictures, so it shows wherever a picture is missing or transparent.
const QColor kGround(212, 165, 107);
const QString kHeadFolder = QStringLiteral("Image/Normal/HeadImg/");
const QString kDefaultHead = QStringLiteral("001-1.png");

// A portrait name from the people store is a file name in the head-image folder, never a path.
bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         name != QLatin1String(".") && name != QLatin1String("..");
}
}  // namespace

CExButtonCheckCtrl::CExButtonCheckCtrl(QWidget* parent) : QWidget(parent), list_(nullptr) {
  // Moves without a pressed button arrive too, so the arrow's hover picture can follow the
  // pointer.
  setMouseTracking(true);
  nameFont_ = platform::ToQFont(platform::MakeLogFont(16, 700, "宋体"));
  suffixFont_ = platform::ToQFont(platform::MakeLogFont(12, 700, "宋体"));
  ImageResourceImg();
}

CExButtonCheckCtrl::~CExButtonCheckCtrl() = default;

void CExButtonCheckCtrl::ImageResourceImg() {
  background_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Mirova/主人窗底图.png"));
  hoverBackground_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Mirova/主人窗底图2.png"));
  arrowNormal_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Mirova/下拉箭-1.png"));
  arrowHover_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Mirova/下拉箭-2.png"));
  arrowPressed_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Mirova/下拉箭-3.png"));
  // Shown until the first SetHearImg; the path is kept so SetHearImg can skip reloading the same
  // file.
  headPath_ = QStringLiteral("Image/Normal/Mirova/头像.png");
  head_ = skinctl::LoadPackImage(headPath_);
}

bool CExButtonCheckCtrl::Create(bool visible, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  platform::SetControlId(this, id);
  setGeometry(rect);
  // The list is created and wired once; a later Create only moves, lays out and shows the box.
  if (!created_) {
    list_.Create(QRect(), this);
    list_.SetOnPersonChosen(
        [this](const PeopleInfo& person) { SetHearImg(QString::fromStdString(person.sHeadPor)); });
    // The list gets id 0, so its messages carry 0 as the sender's id.
    platform::SetControlId(&list_, 0);
    created_ = true;
  }
  Layout();
  setVisible(visible);
  return true;
}

int CExButtonCheckCtrl::GetSelectItem(PeopleInfo* out) const {
  return created_ ? list_.GetSelectItem(out) : 0;
}

int CExButtonCheckCtrl::GetHostPeopleInfo(PeopleInfo* out) const {
  return created_ ? list_.GetHostPeopleInfo(out) : 0;
}

void CExButtonCheckCtrl::RefreshHead() {
  // A selection with an empty name keeps the current head.
  if (!list_.SelectedPerson().sPersonName.empty())
    SetHearImg(QString::fromStdString(list_.SelectedPerson().sHeadPor));
}

int CExButtonCheckCtrl::SetSelectItem(int row) {
  if (!list_.SetSelectItem(row)) return 0;
  RefreshHead();
  update();
  return 1;
}

int CExButtonCheckCtrl::SetHostItem() {
  if (!list_.SetHostItem()) return 0;
  RefreshHead();
  update();
  return 1;
}

int CExButtonCheckCtrl::SetHostItem(int row) {
  if (!list_.SetHostItem(row)) return 0;
  RefreshHead();
  update();
  return 1;
}

void CExButtonCheckCtrl::InvalidateAll() {
  RefreshHead();
  update();
}

void CExButtonCheckCtrl::SetHearImg(const QString& portrait) {
  const QString path = kHeadFolder + (IsPlainFileName(portrait) ? portrait : kDefaultHead);
  // A failed load leaves head_ null, so the same path is tried again next time.
  if (path == headPath_ && head_) return;  // already shown
  headPath_ = path;
  head_ = skinctl::LoadPackImage(path);
}

void CExButtonCheckCtrl::SetAutoSize() {
  // A 180-pixel background and a 20-pixel arrow make the box 200 wide.
  const int w = skinctl::Width(background_) + skinctl::Width(arrowNormal_);
  setGeometry(0, 0, w, skinctl::Height(background_));
  update();
}

void CExButtonCheckCtrl::ShowChildList(bool show) {
  list_.MoveRect();
  // The parent hears of the opening before the list appears, with 1 and the box's id.
  if (show) platform::SendMessage(parentWidget(), WM_PEOPLE_LIST_OPENING, 1, platform::ControlId(this));
  list_.ShowWindow(show ? 1 : 0);
}

void CExButtonCheckCtrl::Layout() {
  // Without the arrow picture the areas keep their last values.
  if (!Drawable(arrowNormal_)) return;
  const int W = width(), H = height();
  const int aw = arrowNormal_->width(), ah = arrowNormal_->height();
  // A 200 x 50 box with a 20 x 20 arrow puts the arrow at (180, 15). A 32 x 32 head at (8, 8) ends
  // at x 39, so the text runs from x 45 to 179 and from y 8 to 41. The head's area keeps the size
  // of the picture loaded at layout time.
  arrowRect_ = QRect(W - aw, (H - ah) / 2, aw, ah);
  headRect_ = QRect(QPoint(8, 8), skinctl::Drawable(head_) ? head_->size() : QSize());
  textRect_ = QRect(QPoint(headRect_.right() + 1 + 5, 8), QPoint(arrowRect_.left() - 1, H - 8 - 1));
}

void CExButtonCheckCtrl::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Layout();
}

void CExButtonCheckCtrl::paintEvent(QPaintEvent*) {
  if (!Drawable(background_)) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.fillRect(rect(), kGround);
  // The background is stretched over the width left of the arrow; the hover picture replaces it
  // while the pointer is inside.
  const QRect ground(0, 0, width() - arrowRect_.width(), height());
  if (tracking_ && Drawable(hoverBackground_))
    p.drawImage(ground, *hoverBackground_);
  else
    p.drawImage(ground, *background_);
  // Pressed wins over hover, and the hover picture shows only while the list is not active.
  const skinctl::ImagePtr& arrow = pressed_                             ? arrowPressed_
                                   : overArrow_ && !list_.GetActivate() ? arrowHover_
                                                                        : arrowNormal_;
  if (Drawable(arrow)) p.drawImage(arrowRect_, *arrow);

  const PeopleInfo& chosen = list_.SelectedPerson();
  if (!chosen.sPersonName.empty()) {
    const QString name = QString::fromStdString(CExCheckChildCtrl::GetNewNameString(chosen.sPersonName));
    p.setFont(nameFont_);
    p.setPen(QColor(97, 39, 1));
    const unsigned format = platform::DT_SINGLELINE | platform::DT_VCENTER | platform::DT_WORD_ELLIPSIS;
    platform::DrawText(p, textRect_, name, format);
    if (chosen.bIsHost) {
      // The suffix starts 3 pixels after the name's width in the name font, and is drawn in the
      // smaller font.
      const int shift = QFontMetrics(nameFont_).horizontalAdvance(name) + 3;
      p.setFont(suffixFont_);
      platform::DrawText(p, textRect_.adjusted(shift, 0, shift, 0), QStringLiteral("(主人)"), format);
    }
  }
  // Runs on every paint so the head matches the list's current selection; an unchanged path costs
  // no reload.
  SetHearImg(QString::fromStdString(chosen.sHeadPor));
  if (Drawable(head_)) p.drawImage(headRect_.topLeft(), *head_);
}

void CExButtonCheckCtrl::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && arrowRect_.contains(e->position().toPoint())) {
    pressed_ = true;
    // The list is a separate window, so it is placed in screen coordinates: right under the box
    // and as wide as it. ShowChildList then sets its height from the rows.
    list_.setGeometry(QRect(mapToGlobal(QPoint(0, height())), QSize(width(), list_.height())));
    ShowChildList(true);
  } else {
    // Any other press, a right click on the arrow included, hides the list.
    ShowChildList(false);
  }
  update();
  QWidget::mousePressEvent(e);
}

void CExButtonCheckCtrl::mouseMoveEvent(QMouseEvent* e) {
  const bool over = arrowRect_.contains(e->position().toPoint());
  if (over != overArrow_) {
    overArrow_ = over;
    // Only the arrow is repainted, and only when the pointer crosses its edge.
    update(arrowRect_);
  }
  QWidget::mouseMoveEvent(e);
}

void CExButtonCheckCtrl::mouseReleaseEvent(QMouseEvent* e) {
  pressed_ = false;
  update();
  QWidget::mouseReleaseEvent(e);
}

void CExButtonCheckCtrl::enterEvent(QEnterEvent* e) {
  tracking_ = true;
  update();
  QWidget::enterEvent(e);
}

void CExButtonCheckCtrl::leaveEvent(QEvent* e) {
  tracking_ = false;
  overArrow_ = false;
  update();
  QWidget::leaveEvent(e);
}
