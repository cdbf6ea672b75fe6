/*
 * Implements the people pop-up list as a frameless tool window. It holds one pointer per row to
 * the caller's PeopleInfo records, plus copies of the selected and host persons. Rows are drawn
 * from firstRow_ down, at most kMaxVisibleRows in the height MoveRect sets, and a skinned vertical
 * bar scrolls the rest by sending WM_VSCROLL with a new first row. A click on a row's marker makes
 * that person the host; a click on the name selects the person and hides the list. Both are
 * reported to the owner's parent by message, and each showing fades in by raising the window
 * opacity on a timer.
 */
#include "skinctl/pickers/ExCheckChildCtrl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/gui/Gdi.h"
#include "skinctl/ScrollBars.h"

using skinctl::Drawable;

namespace {
constexpr int kScrollBarId = 1000;
constexpr int kSeparatorIndent = 26;
const QColor kNameColour(116, 65, 26);
const QColor kHoverNameColour(245, 217, 172);
}  // namespace

CExCheckChildCtrl::CExCheckChildCtrl(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
  setMouseTracking(true);
  // Strong focus lets the list receive the arrow, Home and End keys.
  setFocusPolicy(Qt::StrongFocus);
  font_ = platform::ToQFont(platform::MakeLogFont(12, 500, "宋体"));
  LoadResourceImg();
}

CExCheckChildCtrl::~CExCheckChildCtrl() = default;

void CExCheckChildCtrl::LoadResourceImg() {
  rowHeight_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/PeopleList/分类标签-2.png"));
  hoverBk_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Dialog/menuhover.png"));
  marker_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Mirova/x.png"));
  frame_ = skinctl::LoadNinePieces(QStringLiteral("Image/Normal/Mirova/下拉框"));
  separator_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Mirova/虚线.png"));
  decoration_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Mirova/背景.png"));
}

bool CExCheckChildCtrl::Create(const QRect& rect, QWidget* owner) {
  // The window flags are passed on because Qt's setParent without them turns the widget into a
  // plain child.
  if (owner && parentWidget() != owner) setParent(owner, windowFlags());
  owner_ = owner;
  setGeometry(rect);
  scrollBar_ = new CSkinVerticleScrollbar(this);
  scrollBar_->Create(true, QRect(), this, kScrollBarId);
  // The bar stays hidden until MoveRect finds more rows than fit.
  scrollBar_->hide();
  scrollBar_->LoadResourceImg();
  scrollBar_->owner = this;
  ApplyAlpha();
  if (Drawable(rowHeight_)) MoveRect();
  return true;
}

QWidget* CExCheckChildCtrl::OwnerParent() const {
  // Notifications go to the owner's parent, the window that hosts the selector; with no owner the
  // target is null.
  return owner_ ? owner_->parentWidget() : nullptr;
}

PeopleInfo& CExCheckChildCtrl::PersonOf(int row) const {
  // Each row keeps the record's dGuid from when it was added, checked against the record on every
  // access.
  const Row& r = rows_[static_cast<size_t>(row)];
  // A record freed while still listed shows up here in debug builds.
  Q_ASSERT_X(r.person->dGuid == r.identity, "CExCheckChildCtrl", "a listed person was freed or replaced");
  return *r.person;
}

void CExCheckChildCtrl::ApplyAlpha() {
  setWindowOpacity(alpha_ / 255.0);
}

int CExCheckChildCtrl::ShowWindow(int show) {
  // The current alpha is applied before showing, so the window appears at the fade's start value
  // rather than fully opaque.
  ApplyAlpha();
  setVisible(show != 0);
  if (show) {
    raise();
    activateWindow();
  }
  // The timer also starts when hiding; either way it runs until alpha reaches 255.
  fade_.start(kFadeMs, this);
  return 1;
}

void CExCheckChildCtrl::timerEvent(QTimerEvent* e) {
  if (e->timerId() != fade_.timerId()) {
    QWidget::timerEvent(e);
    return;
  }
  // Each tick adds kAlphaStep until 255 is reached or passed.
  alpha_ += kAlphaStep;
  ApplyAlpha();
  if (alpha_ >= 255) {
    alpha_ = kFirstAlpha;  // the next showing fades in from the start again
    fade_.stop();
  }
}

void CExCheckChildCtrl::AddStringItem(PeopleInfo* person) {
  // The row count changes but the height does not; MoveRect fits it later, as when the selector
  // opens the list.
  if (!person) return;
  rows_.push_back({person, person->dGuid});
  // If several hosts are added, hostIndex_ ends on the last of them.
  if (person->bIsHost) hostIndex_ = static_cast<int>(rows_.size()) - 1;
  update();
}

int CExCheckChildCtrl::DeleteItem(const PeopleInfo* person) {
  if (!person) return 0;
  int found = -1;
  for (int i = 0; i < RowCount() && found < 0; ++i)
    if (PersonOf(i).dGuid == person->dGuid) found = i;
  // Rows are matched by dGuid. The host's row cannot be deleted, and both it and an unlisted
  // person return 0.
  if (found < 0 || PersonOf(found).bIsHost) return 0;
  rows_.erase(rows_.begin() + found);
  hoverRow_ = -1;
  // The host's row becomes the selection; with no host left, neither index names a row.
  hostIndex_ = -1;
  for (int i = 0; i < RowCount() && hostIndex_ < 0; ++i)
    if (PersonOf(i).bIsHost) hostIndex_ = i;
  selectIndex_ = hostIndex_;
  // selected_ is a copy, so it holds even if the records change later.
  selected_ = hostIndex_ >= 0 ? PersonOf(hostIndex_) : PeopleInfo();
  if (owner_) owner_->update();
  // With selectIndex_ at kMaxVisibleRows + 3, the first shown row becomes 3; otherwise the list
  // goes back to the top.
  if (scrollBar_ && RowCount() > kMaxVisibleRows && selectIndex_ > kMaxVisibleRows) {
    scrollBar_->SetScrollPos(selectIndex_ - kMaxVisibleRows, true);
    scrollBar_->VerticleScrollbarAutoSize(RowCount() - kMaxVisibleRows);
    firstRow_ = selectIndex_ - kMaxVisibleRows;
  } else {
    firstRow_ = 0;
  }
  return 1;
}

void CExCheckChildCtrl::DeleteAllItem() {
  // Only the rows and the hover go. The indexes, first row and copied selection stay, so the
  // selector still shows the last selected person.
  rows_.clear();
  hoverRow_ = -1;
}

int CExCheckChildCtrl::SetHostItem(int row) {
  if (row < 0 || row >= RowCount()) return 0;
  // The flags are written into the caller's records, and the chosen row is the only host
  // afterwards.
  for (int i = 0; i < RowCount(); ++i) PersonOf(i).bIsHost = false;
  hostIndex_ = row;
  PersonOf(row).bIsHost = true;
  return SetSelectItem(hostIndex_);
}

int CExCheckChildCtrl::SetHostItem() {
  // With no host yet, the first row becomes host. On an empty list hostIndex_ stays -1 and
  // SetSelectItem returns 0.
  if (hostIndex_ == -1 && RowCount() > 0) {
    hostIndex_ = 0;
    PersonOf(0).bIsHost = true;
  }
  return SetSelectItem(hostIndex_);
}

int CExCheckChildCtrl::SetSelectItem(int row) {
  if (row < 0 || row >= RowCount()) return 0;
  selectIndex_ = row;
  selected_ = PersonOf(row);  // the selector shows this person
  return 1;
}

int CExCheckChildCtrl::GetSelectItem(PeopleInfo* out) const {
  if (!out || selectIndex_ < 0 || selectIndex_ >= RowCount()) return 0;
  *out = PersonOf(selectIndex_);
  return 1;
}

int CExCheckChildCtrl::GetHostPeopleInfo(PeopleInfo* out) const {
  // A selection and a host in range are both needed, so a host with nothing selected returns 0.
  if (!out || RowCount() == 0 || selectIndex_ < 0 || hostIndex_ < 0 || hostIndex_ >= RowCount()) return 0;
  *out = PersonOf(hostIndex_);
  return 1;
}

QRect CExCheckChildCtrl::GetClientRect() const {
  QRect r = rect();
  // The bar's width is taken off while it shows, so rows and background stop at the bar.
  if (scrollBar_ && scrollBar_->isVisibleTo(this)) r.setWidth(r.width() - scrollBar_->width());
  return r;
}

QRect CExCheckChildCtrl::RowRect(int row) const {
  const int h = RowHeight();
  // y is counted from the first shown row: with 24-pixel rows and firstRow_ 2, row 5 starts at y
  // 72, and rows above firstRow_ get a negative y.
  return QRect(0, (row - firstRow_) * h, GetClientRect().width(), h);
}

void CExCheckChildCtrl::MoveRect() {
  const int h = RowHeight();
  if (!scrollBar_ || h <= 0) return;
  int rows = RowCount();
  // The height is whole rows: all of them when they fit, else kMaxVisibleRows with the bar
  // scrolling the rest. Three 24-pixel rows give 72, and an empty list gets 0.
  if (rows <= kMaxVisibleRows) {
    scrollBar_->hide();
    firstRow_ = 0;
  } else {
    scrollBar_->VerticleScrollbarAutoSize(rows - kMaxVisibleRows);
    scrollBar_->show();
    rows = kMaxVisibleRows;
  }
  resize(width(), rows * h);
}

std::string CExCheckChildCtrl::GetNewNameString(const std::string& name) {
  // Only the first dash is removed: "ab-cd" shows as "abcd" and "a-b-c" as "ab-c".
  const size_t dash = name.find('-');
  if (dash == std::string::npos) return name;
  return name.substr(0, dash) + name.substr(dash + 1);
}

void CExCheckChildCtrl::OnActivate(bool active) {
  if (active) {
    // Once set to 1, this is not cleared in this file, so the branches that test for 0 here and in
    // mousePressEvent apply only before the first activation.
    activationState_ = 1;
    active_ = true;
    if (scrollBar_ && RowCount() > kMaxVisibleRows)
      scrollBar_->SetScrollRange(0, RowCount() - kMaxVisibleRows, false);
    return;
  }
  active_ = false;
  // Losing activation hides the list, so a click anywhere else closes it.
  ShowWindow(0);
  if (owner_ && activationState_ == 0)
    platform::SendMessage(OwnerParent(), WM_PEOPLE_LIST_CLOSED, 0, platform::ControlId(this));
}

bool CExCheckChildCtrl::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) OnActivate(true);
  if (e->type() == QEvent::WindowDeactivate) OnActivate(false);
  if (auto* m = platform::MessageEvent::From(e)) {
    if (m->message == platform::WM_VSCROLL) {
      // The bar sends the new first row in wParam's high word; repaint draws it at once rather
      // than later.
      firstRow_ = static_cast<int>(platform::HiWord(m->wParam));
      repaint(GetClientRect());
    }
    // Every platform message is consumed; activation events still go on to QWidget below.
    return true;
  }
  return QWidget::event(e);
}

void CExCheckChildCtrl::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Only a width change with rows present refits the height.
  if (Drawable(rowHeight_) && scrollBar_ && !rows_.empty() && e->size().width() != e->oldSize().width())
    MoveRect();
}

void CExCheckChildCtrl::mouseMoveEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  int hover = -1;
  // The hover row is the first row from firstRow_ whose name area holds the pointer, or -1 when
  // none does.
  for (int i = firstRow_; i < RowCount() && hover < 0; ++i)
    if (NameRect(i).contains(at)) hover = i;
  if (hover >= 0) setFocus();  // so the arrow keys scroll the list
  if (hover != hoverRow_) {
    hoverRow_ = hover;
    update(GetClientRect());
  }
  QWidget::mouseMoveEvent(e);
}

void CExCheckChildCtrl::leaveEvent(QEvent* e) {
  if (hoverRow_ >= 0) {
    hoverRow_ = -1;
    update(GetClientRect());
  }
  QWidget::leaveEvent(e);
}

void CExCheckChildCtrl::mousePressEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  for (int i = firstRow_; i < RowCount(); ++i) {
    if (MarkerRect(i).contains(at)) {
      // The current host is found by its flag (the last flagged row if there are several) and
      // every flag is cleared. The message's wParam is the clicked row and its lParam the old host
      // index. With no host index the flags stay as they are and lParam is -1.
      if (hostIndex_ != -1) {
        for (int j = 0; j < RowCount(); ++j) {
          if (PersonOf(j).bIsHost) hostIndex_ = j;
          PersonOf(j).bIsHost = false;
        }
      }
      platform::SendMessage(OwnerParent(), WM_HOST_PERSON_CHANGED, static_cast<platform::WPARAM>(i),
                            hostIndex_);
      hostIndex_ = i;
      PersonOf(i).bIsHost = true;
      // host_ keeps a copy of the new host.
      host_ = PersonOf(i);
      update(GetClientRect());
    }
    if (NameRect(i).contains(at)) {
      // A name click hides the list and selects the row before telling the parent.
      ShowWindow(0);
      selectIndex_ = i;
      selected_ = PersonOf(i);
      if (activationState_ == 0) {
        // Before the first activation the selector's callback runs and wParam is the row.
        // Afterwards the callback is skipped and wParam is the person's ipeopleId.
        if (onPersonChosen_) onPersonChosen_(selected_);
        platform::SendMessage(OwnerParent(), WM_PERSON_SELECTED, static_cast<platform::WPARAM>(i),
                              platform::ControlId(this));
      } else {
        platform::SendMessage(OwnerParent(), WM_PERSON_SELECTED,
                              static_cast<platform::WPARAM>(selected_.ipeopleId), platform::ControlId(this));
      }
      if (owner_) owner_->update();
    }
  }
  QWidget::mousePressEvent(e);
}

void CExCheckChildCtrl::keyPressEvent(QKeyEvent* e) {
  if (!scrollBar_) return QWidget::keyPressEvent(e);
  switch (e->key()) {
    case Qt::Key_Down:
      scrollBar_->ScrollDown();
      return;
    case Qt::Key_Up:
      scrollBar_->ScrollUp();
      return;
    case Qt::Key_Home:
    case Qt::Key_End: {
      // Home and End move the list at once, not only the bar's stored position.
      const int to = e->key() == Qt::Key_Home ? scrollBar_->minimum : scrollBar_->maximum;
      scrollBar_->SetScrollPos(to, true);
      firstRow_ = RowCount() > kMaxVisibleRows ? to : 0;
      update(GetClientRect());
      return;
    }
    default:
      QWidget::keyPressEvent(e);
  }
}

void CExCheckChildCtrl::wheelEvent(QWheelEvent* e) {
  if (scrollBar_ && RowCount() > kMaxVisibleRows) {
    // The wheel acts only when rows overflow: a positive y delta scrolls up and anything else
    // scrolls down.
    if (e->angleDelta().y() > 0)
      scrollBar_->ScrollUp();
    else
      scrollBar_->ScrollDown();
  }
  QWidget::wheelEvent(e);
}

void CExCheckChildCtrl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DrawBk(p);
}

void CExCheckChildCtrl::DrawBk(QPainter& p) {
  const QRect area = GetClientRect();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (Drawable(frame_[4])) p.fillRect(area, frame_[4]->pixelColor(0, 0));  // under the rounded corners
  skinctl::DrawNinePart(p, area, frame_);
  // The bottom-right decoration appears only with more than 4 rows, drawn one pixel smaller each
  // way.
  if (RowCount() > 4 && Drawable(decoration_))
    p.drawImage(QRect(area.width() - decoration_->width(), area.height() - decoration_->height(),
                      decoration_->width() - 1, decoration_->height() - 1),
                *decoration_);
  // Without a row height nothing but the frame is drawn.
  if (RowHeight() <= 0) return;
  p.setFont(font_);
  for (int i = firstRow_; i < RowCount(); ++i) {
    const PeopleInfo& person = PersonOf(i);
    const bool hover = i == hoverRow_;
    const QRect r = RowRect(i);
    // Rows are drawn from firstRow_ until one starts at or below the area's bottom.
    if (r.top() >= area.height()) break;
    // A row with an empty name keeps only its separator.
    if (!person.sPersonName.empty()) {
      if (hover && Drawable(hoverBk_)) p.drawImage(r, *hoverBk_);
      p.setPen(hover ? kHoverNameColour : kNameColour);
      if (person.bIsHost && Drawable(marker_)) p.drawImage(MarkerRect(i).topLeft() + QPoint(6, 6), *marker_);
      QString text = QString::fromStdString(GetNewNameString(person.sPersonName));
      if (person.bIsHost) text += QStringLiteral("(主人)");
      platform::DrawText(p, NameRect(i), text,
                         platform::DT_SINGLELINE | platform::DT_VCENTER | platform::DT_WORD_ELLIPSIS);
    }
    // The dashed separator is tiled along each row's bottom edge, indented 26 pixels, and left off
    // after the last row.
    if (i + 1 < RowCount() && Drawable(separator_))
      skinctl::TileImage(p,
                         QRect(r.left() + kSeparatorIndent, r.bottom() + 1, r.width() - kSeparatorIndent,
                               separator_->height()),
                         *separator_);
  }
}
