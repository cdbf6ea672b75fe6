#include "skinctl/TabCtrlEx.h"

#include <QMouseEvent>
#include <QPainter>
#include <limits>

#include "platform/gui/Gdi.h"
#include "skinctl/SkinButton.h"

using skinctl::Drawable;

namespace {
const QPoint kHidden(-1000, -1000);
constexpr int kTabsLeft = 5;
}  // namespace

CTabCtrlEx::CPageItem::~CPageItem() = default;

CTabCtrlEx::CTabCtrlEx(QWidget* parent) : QWidget(parent) {
  SetImage();
}

CTabCtrlEx::~CTabCtrlEx() {
  RemoveAllPage();
}

void CTabCtrlEx::SetImage() {
  activeTab_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Star/分页按钮-3.png"));
  inactiveTab_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Star/分页按钮-1.png"));
}

bool CTabCtrlEx::Create(unsigned style, const QRect& rect, QWidget* parent, int id) {
  tabStyle_ = static_cast<int>(style & 0xF);
  if (tabStyle_ == 0) tabStyle_ = 1;
  setParent(parent);
  platform::SetControlId(this, id);
  setGeometry(rect);
  auto makeScroll = [this](int id, const char* stem, const char* tip) {
    auto* b = new CZirIreButton(this);
    b->Create(QString(), true, QRect(0, 0, 21, 21), this, id);
    const QString base = QStringLiteral("/MainFrm/") + QString::fromUtf8(stem);
    b->SetPic(base + QStringLiteral("-1.png"), base + QStringLiteral("-2.png"),
              base + QStringLiteral("-3.png"), base + QStringLiteral("-4.png"));
    b->SetToolTip(QString::fromUtf8(tip));
    b->QuiteTransparent(true);
    b->SetAutoSize();
    b->hide();
    b->setEnabled(false);
    return b;
  };
  scrollLeft_ = makeScroll(kScrollLeftId, "左边滚动", "左边滚动");
  scrollRight_ = makeScroll(kScrollRightId, "右边滚动", "右边滚动");
  titleFont_ = platform::ToQFont(platform::MakeLogFont(-12, 400, "宋体"));
  // The same character size as the other titles, in bold.
  activeTitleFont_ = platform::ToQFont(platform::MakeLogFont(-12, 700, "宋体"));
  show();
  return true;
}

CTabCtrlEx::CPageItem* CTabCtrlEx::AddPage(QWidget* page, const char* title, const QString& iconPath) {
  const int existing = IsHavePage(title);
  if (existing >= 0) {
    SetActivePage(existing);
    return GetPageItem(existing);
  }
  if (!page) return nullptr;
  page->setParent(this);
  auto item = std::make_unique<CPageItem>();
  item->page = page;
  item->title = QString::fromUtf8(title ? title : "");
  item->owner = this;
  if (!iconPath.isEmpty()) item->icon = skinctl::LoadFileImage(iconPath);
  CPageItem* added = item.get();
  pages_.push_back(std::move(item));
  HidePage(added);
  UpdateWindow(GetCurrentCount() - 1, true);
  return added;
}

bool CTabCtrlEx::AddPage(const std::function<QWidget*(QWidget*)>& makePage, const char* title,
                         const QString& iconPath) {
  const int existing = IsHavePage(title);
  if (existing >= 0) {
    SetActivePage(existing);
    return true;
  }
  QWidget* page = makePage ? makePage(this) : nullptr;
  if (!page) return false;
  AddPage(page, title, iconPath)->SetAutoDelete(1);
  return true;
}

bool CTabCtrlEx::RemovePage(int index, QWidget** out) {
  if (index < 0 || index >= GetCurrentCount()) return false;
  auto it = std::next(pages_.begin(), index);
  delete (*it)->page.data();
  if (out) *out = nullptr;
  pages_.erase(it);
  if (active_ == 0) active_ = 1;
  if (pages_.empty()) active_ = -1;
  UpdateWindow(index - 1, true);
  return true;
}

bool CTabCtrlEx::RemovePage(const char* title, QWidget** out) {
  return RemovePage(IsHavePage(title), out);
}

void CTabCtrlEx::RemoveAllPage() {
  for (auto& item : pages_) delete item->page.data();
  pages_.clear();
  active_ = -1;
}

bool CTabCtrlEx::ModifyPage(const QString& newTitle, const QString& oldTitle) {
  const int index = IsHavePage(oldTitle.toUtf8().constData());
  if (index < 0) return false;
  GetPageItem(index)->title = newTitle;
  UpdateWindow(active_, true);
  return true;
}

int CTabCtrlEx::IsHavePage(const char* title) const {
  const QString wanted = QString::fromUtf8(title ? title : "");
  int i = 0;
  for (const auto& item : pages_) {
    if (item->title == wanted) return i;
    ++i;
  }
  return -1;
}

CTabCtrlEx::CPageItem* CTabCtrlEx::GetPageItem(int index) const {
  if (index < 0 || index >= GetCurrentCount()) return nullptr;
  return std::next(pages_.begin(), index)->get();
}

void CTabCtrlEx::HidePage(CPageItem* item) {
  if (!item || !item->page) return;
  item->page->move(kHidden);
  item->page->hide();
}

void CTabCtrlEx::SetActivePage(int index) {
  if (index == kFunctionButton) {
    funcSelected_ = true;
    if (active_ >= 0) HidePage(GetPageItem(active_));
    active_ = kFunctionButton;
    update();
    return;
  }
  funcSelected_ = false;
  if (pages_.empty()) return;
  if (index == active_) {
    CPageItem* item = GetPageItem(index);
    if (!item || !item->page) return;
  } else {
    if (active_ >= 0) HidePage(GetPageItem(active_));
    active_ = index;
  }
  CPageItem* item = GetPageItem(active_);
  if (!item || !item->page) return;
  item->page->setGeometry(pageArea_);
  item->page->show();
}

void CTabCtrlEx::UpdateWindow(int index, bool redraw) {
  if (index < 0 && index != kFunctionButton) index = 0;
  AutoSize(index, redraw);
  SetActivePage(index);
  update();
}

void CTabCtrlEx::AutoSize(int, bool redraw) {
  const int W = width();
  if (scrollRight_) scrollRight_->setGeometry(W - 31, 4, 21, 21);
  if (scrollLeft_) scrollLeft_->setGeometry(W - 55, 4, 21, 21);
  if (pages_.empty()) return;
  const int n = GetCurrentCount(), tabWidth = TabWidth();
  // A control too narrow for the reserved room, or tabs without a picture, shows every tab.
  visibleCount_ =
      W >= kReservedWidth && tabWidth > 0 ? (W - kReservedWidth) / tabWidth : std::numeric_limits<int>::max();
  if (visibleCount_ < n) {
    if (!movedByButton_) {
      firstVisible_ = n - visibleCount_;
      scrollLeft_->setEnabled(true);
      scrollRight_->setEnabled(false);
    } else {
      movedByButton_ = false;
      scrollLeft_->setEnabled(firstVisible_ != 0);
      scrollRight_->setEnabled(firstVisible_ != n - visibleCount_);
    }
  } else if (!movedByButton_) {
    firstVisible_ = 0;
    scrollLeft_->setEnabled(false);
    scrollRight_->setEnabled(false);
  } else {
    movedByButton_ = false;
  }
  if (tabStyle_ != 1) return;
  const QRect c = rect();
  tabStrip_ = QRect(c.left(), c.top(), c.width(), kTabHeight);
  int x = c.left() + kTabsLeft, shown = 0;
  for (int i = firstVisible_; i < n && shown < visibleCount_; ++i, ++shown) {
    CPageItem* item = GetPageItem(i);
    item->tab = QRect(x, c.top(), tabWidth, kTabHeight);
    x += tabWidth;
    if (item->page) {
      pageArea_ = QRect(QPoint(c.left() + 1, c.top() + kTabHeight + 1), QPoint(c.right(), c.bottom() - 1));
      if (redraw) item->page->update();
    }
  }
}

void CTabCtrlEx::SetBackDc(const QImage* background) {
  background_ = background;
  update();
}

void CTabCtrlEx::SetResBtnBeSel() {
  funcSelected_ = true;
  update(tabStrip_);
}

void CTabCtrlEx::DrawTab(QPainter& p, const CPageItem& item, bool active) const {
  if (tabStyle_ != 1) return;
  const QPoint at = item.tab.topLeft() + QPoint(0, 2);
  if (active && Drawable(activeTab_))
    p.drawImage(at, *activeTab_);
  else if (!active && Drawable(inactiveTab_))
    p.drawImage(QRect(at, QSize(TabWidth(), skinctl::Height(activeTab_) - 1)), *inactiveTab_);
  if (item.title.isEmpty()) return;
  p.setFont(active ? activeTitleFont_ : titleFont_);
  p.setPen(platform::ToQColor(kTitleColour));
  platform::DrawText(p, item.tab, item.title,
                     platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
}

void CTabCtrlEx::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (background_ && parentWidget())
    p.drawImage(QPoint(0, 0), *background_, QRect(mapTo(parentWidget(), QPoint(0, 0)), size()));
  for (int shown = 0; shown < visibleCount_ && firstVisible_ + shown < GetCurrentCount(); ++shown) {
    const int index = firstVisible_ + shown;
    DrawTab(p, *GetPageItem(index), index == active_);
  }
}

void CTabCtrlEx::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  UpdateWindow(active_, false);
}

int CTabCtrlEx::VisibleTabAt(const QPoint& point) const {
  for (int shown = 0; shown < visibleCount_ && firstVisible_ + shown < GetCurrentCount(); ++shown)
    if (GetPageItem(firstVisible_ + shown)->tab.contains(point)) return shown;
  return -1;
}

void CTabCtrlEx::mousePressEvent(QMouseEvent* e) {
  const int shown = VisibleTabAt(e->position().toPoint());
  if (shown >= 0) {
    platform::PostMessage(parentWidget(), WM_TAB_PRESSED, static_cast<platform::WPARAM>(shown), 0);
    UpdateWindow(firstVisible_ + shown, false);
  }
  QWidget::mousePressEvent(e);
}

void CTabCtrlEx::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  const int shown = VisibleTabAt(at);
  if (shown >= 0) platform::NotifyParent(this, 1, static_cast<platform::WPARAM>(shown));
  if (funcRect_.contains(at)) platform::NotifyParent(this, 1, static_cast<platform::WPARAM>(kFunctionButton));
  update(tabStrip_.adjusted(0, 0, 0, 2));
  QWidget::mouseReleaseEvent(e);
}

void CTabCtrlEx::OnMoveLeft() {
  if (firstVisible_ == 0) return;
  --firstVisible_;
  movedByButton_ = true;
  AutoSize(active_, false);
  update(tabStrip_);
}

void CTabCtrlEx::OnMoveRight() {
  if (visibleCount_ >= GetCurrentCount() - firstVisible_) return;
  ++firstVisible_;
  movedByButton_ = true;
  AutoSize(active_, false);
  update(tabStrip_);
}

bool CTabCtrlEx::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    if (m->message == platform::WM_COMMAND && platform::HiWord(m->wParam) == 0) {
      if (platform::LoWord(m->wParam) == kScrollLeftId) OnMoveLeft();
      if (platform::LoWord(m->wParam) == kScrollRightId) OnMoveRight();
    }
    return true;
  }
  return QWidget::event(e);
}
