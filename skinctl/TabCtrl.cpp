#include "skinctl/TabCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/Message.h"

using skinctl::Drawable;

namespace {
const QPoint kOutOfView(-1000, -1000);
}

// ======== CPageItem

void CZirIreTabCtrl::CPageItem::DrawTab(QPainter& p, int, bool active) {
  const auto& activeImg = owner_->activeTab_;
  if (active) {
    if (Drawable(activeImg)) p.drawImage(tab_.left(), tab_.top() + 2, *activeImg);
    const auto& close = owner_->close_[0];
    owner_->closeRect_ =
        QRect(tab_.right() + 1 - 20, tab_.top() + 8, skinctl::Width(close), skinctl::Height(close));
    const auto& look = owner_->close_[owner_->closeLook_];
    if (Drawable(look)) p.drawImage(owner_->closeRect_, *look);
  } else if (Drawable(owner_->inactiveTab_)) {
    p.drawImage(QRect(tab_.left(), tab_.top() + 2, skinctl::Width(activeImg), skinctl::Height(activeImg) - 1),
                *owner_->inactiveTab_);
  }
  if (title_.isEmpty()) return;
  p.setFont(owner_->tabFont_);
  p.setPen(platform::ToQColor(0x143167));
  platform::DrawText(p, tab_.adjusted(0, 3, -13, 3), title_,
                     platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
}

// ======== CZirIreTabCtrl

CZirIreTabCtrl::CZirIreTabCtrl(QWidget* parent) : QWidget(parent) {
  SetImage();
  setMouseTracking(true);
}

CZirIreTabCtrl::~CZirIreTabCtrl() {
  // Pages the control owns go with it; the others go back to nobody, undestroyed.
  for (auto& item : pages_) {
    if (!item->page_) continue;
    if (item->autoDelete_)
      delete item->page_.data();
    else
      item->page_->setParent(nullptr);
  }
  for (auto& page : handedBack_)
    if (page && page->parentWidget() == this) page->setParent(nullptr);
}

void CZirIreTabCtrl::SetImage() {
  const QString dir = QStringLiteral("Image/Normal/Kidora/");
  activeTab_ = skinctl::LoadPackImage(dir + QStringLiteral("标签页-4.png"));
  inactiveTab_ = skinctl::LoadPackImage(dir + QStringLiteral("标签页-3.png"));
  for (int i = 0; i < 3; ++i)
    close_[i] = skinctl::LoadPackImage(dir + QStringLiteral("标签页关闭-%1.png").arg(i + 1));
  stripBk_ = skinctl::LoadPackImage(dir + QStringLiteral("取名底版title2.png"));
  stripHeight_ = 30;
}

bool CZirIreTabCtrl::Create(unsigned style, const QRect& rect, QWidget* parent, int id) {
  tabStyle_ = static_cast<int>(style & 0xF);
  if (tabStyle_ == 0) tabStyle_ = 1;
  setParent(parent);
  setGeometry(rect);
  platform::SetControlId(this, id);
  auto makeArrow = [this](int id, const char* stem, const char* tip) {
    auto* b = new CZirIreButton(this);
    b->Create(QString(), true, QRect(0, 0, 21, 21), this, id);
    QString s = QString::fromUtf8(stem);
    b->SetPic(s + "-1.png", s + "-2.png", s + "-3.png", s + "-4.png");
    b->QuiteTransparent(true);
    b->SetToolTip(QString::fromUtf8(tip));
    b->SetAutoSize();
    b->show();
    b->setEnabled(false);
    return b;
  };
  if (!left_) left_ = makeArrow(kLeftButtonId, "/MainFrm/左边滚动", "左边滚动");
  if (!right_) right_ = makeArrow(kRightButtonId, "/MainFrm/右边滚动", "右边滚动");
  tabFont_ = platform::ToQFont(platform::MakeLogFont(-12, 400, "宋体"));
  firstTabFont_ = platform::ToQFont(platform::MakeLogFont(12, 700, "宋体"));
  show();
  return true;
}

int CZirIreTabCtrl::TabWidth() const {
  return skinctl::Width(activeTab_);
}

bool CZirIreTabCtrl::IsVisible(int i) const {
  return i >= firstVisible_ && i < firstVisible_ + visibleCount_;
}

void CZirIreTabCtrl::Hide(QWidget* page) {
  if (page) page->move(kOutOfView);
}

CZirIreTabCtrl::CPageItem* CZirIreTabCtrl::AddPage(QWidget* page, const char* title,
                                                   const QString& iconPath) {
  int existing = IsHavePage(title);
  if (existing >= 0) {
    SetActivePage(existing);
    return pages_[static_cast<size_t>(existing)].get();
  }
  if (page) page->setParent(this);
  auto item = std::make_unique<CPageItem>();
  item->page_ = page;
  item->autoDelete_ = 1;
  item->title_ = QString::fromUtf8(title ? title : "");
  item->owner_ = this;
  if (!iconPath.isEmpty()) item->icon_ = skinctl::LoadFileImage(iconPath);
  pages_.push_back(std::move(item));
  UpdateWindow(GetCurrentCount() - 1, true);
  return pages_.back().get();
}

bool CZirIreTabCtrl::RemovePage(int index, QWidget** out) {
  if (index < 0 || index >= GetCurrentCount()) return false;
  std::unique_ptr<CPageItem> item = std::move(pages_[static_cast<size_t>(index)]);
  pages_.erase(pages_.begin() + index);
  if (item->autoDelete_ && item->page_) {
    if (out) *out = nullptr;
    delete item->page_.data();
  } else {
    if (out) *out = item->page_;
    Hide(item->page_);
    handedBack_.push_back(item->page_);  // the caller's now: never deleted with the control
  }
  if (pages_.empty()) active_ = -1;
  // The page before the removed one becomes active; the one shown before moves out of view.
  if (active_ >= GetCurrentCount() || active_ == index) active_ = -1;
  if (active_ > index) --active_;
  UpdateWindow(index - 1, true);
  return true;
}

bool CZirIreTabCtrl::RemovePage(const char* title, QWidget** out) {
  return RemovePage(IsHavePage(title), out);
}

void CZirIreTabCtrl::RemoveAllPage() {
  for (auto& item : pages_) {
    if (!item->page_) continue;
    if (item->autoDelete_)
      delete item->page_.data();
    else {
      item->page_->hide();
      handedBack_.push_back(item->page_);
    }
  }
  pages_.clear();
  active_ = -1;
  update();
}

bool CZirIreTabCtrl::ModifyPage(const QString& newTitle, const QString& oldTitle) {
  int i = IsHavePage(oldTitle.toUtf8().constData());
  if (i < 0) return false;
  pages_[static_cast<size_t>(i)]->title_ = newTitle;
  UpdateWindow(active_, true);
  return true;
}

int CZirIreTabCtrl::IsHavePage(const char* title) const {
  const QString t = QString::fromUtf8(title ? title : "");
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i]->title_ == t) return static_cast<int>(i);
  return -1;
}

CZirIreTabCtrl::CPageItem* CZirIreTabCtrl::GetPageItem(unsigned index) const {
  return index < pages_.size() ? pages_[index].get() : nullptr;
}

CZirIreTabCtrl::CPageItem* CZirIreTabCtrl::GetActivePage() const {
  return active_ >= 0 ? GetPageItem(static_cast<unsigned>(active_)) : nullptr;
}

void CZirIreTabCtrl::SetActivePage(int index) {
  firstTabActive_ = index == kFirstTab;
  if (pages_.empty()) return;
  if (index == active_) {
    if (auto* item = GetActivePage(); item && item->page_) {
      item->page_->setGeometry(pageRect_);
      item->page_->show();
    }
    update();
    return;
  }
  if (auto* old = GetActivePage()) Hide(old->page_);
  active_ = index;
  if (auto* item = GetActivePage(); item && item->page_) {
    item->page_->setGeometry(pageRect_);
    item->page_->show();
  }
  update();
}

void CZirIreTabCtrl::UpdateWindow(int index, bool invalidatePages) {
  if (index < 0 && index != kFirstTab) index = 0;
  if (index >= GetCurrentCount() && index != kFirstTab) index = GetCurrentCount() - 1;
  AutoSize(0, invalidatePages);
  SetActivePage(index);
}

void CZirIreTabCtrl::AutoSize(int, bool invalidatePages) {
  const int w = width();
  if (right_) right_->setGeometry(w - 31, 4, 21, 21);
  if (left_) left_->setGeometry(w - 55, 4, 21, 21);
  const int count = GetCurrentCount();
  if (count == 0) return;
  // Every tab is as wide as the active tab picture; without it, or on a narrow strip, all show.
  const int tabW = TabWidth();
  visibleCount_ = (tabW > 0 && w >= 180) ? (w - 180) / tabW : count;
  if (visibleCount_ >= count) {
    if (scrolled_) {
      scrolled_ = false;
    } else {
      firstVisible_ = 0;
      if (left_) left_->setEnabled(false);
      if (right_) right_->setEnabled(false);
    }
  } else if (scrolled_) {
    scrolled_ = false;
    if (left_) left_->setEnabled(firstVisible_ > 0);
    if (right_) right_->setEnabled(firstVisible_ < count - visibleCount_);
  } else {
    firstVisible_ = count - visibleCount_;
    if (left_) left_->setEnabled(true);
    if (right_) right_->setEnabled(false);
  }
  stripRect_ = QRect(0, 0, w, stripHeight_);
  int x = 90;
  for (int i = firstVisible_; i < count && i < firstVisible_ + visibleCount_; ++i) {
    auto& item = pages_[static_cast<size_t>(i)];
    item->tab_ = QRect(x, 0, tabW, stripHeight_);
    x += tabW;
  }
  pageRect_ = QRect(QPoint(1, stripRect_.bottom() + 1 + 5), QPoint(w - 1, height() - 2));
  if (invalidatePages) update(stripRect_);
}

void CZirIreTabCtrl::InvalidateTool() {
  update(QRect(0, 0, width(), stripHeight_));
}

void CZirIreTabCtrl::SetResBtnBeSel() {
  firstTabActive_ = true;
  update(stripRect_);
}

void CZirIreTabCtrl::OnMoveRight() {
  if (visibleCount_ < GetCurrentCount() - firstVisible_) {
    ++firstVisible_;
    scrolled_ = true;
    AutoSize(active_, false);
    update(stripRect_);
  }
}

void CZirIreTabCtrl::OnMoveLeft() {
  if (firstVisible_ > 0) {
    --firstVisible_;
    scrolled_ = true;
    AutoSize(active_, false);
    update(stripRect_);
  }
}

bool CZirIreTabCtrl::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    if (m->message == platform::WM_COMMAND) {
      unsigned id = platform::LoWord(m->wParam);
      if (id == kLeftButtonId) OnMoveLeft();
      if (id == kRightButtonId) OnMoveRight();
    }
    return true;
  }
  return QWidget::event(e);
}

void CZirIreTabCtrl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(QRect(0, stripHeight_, width(), 6), platform::ToQColor(bandColour_));
  if (Drawable(stripBk_)) p.drawImage(QRect(-5, 0, width() + 6, stripHeight_), *stripBk_);
  const auto& firstImg = firstTabActive_ ? activeTab_ : inactiveTab_;
  if (Drawable(firstImg))
    p.drawImage(QRect(5, 2, 82, firstTabActive_ ? stripHeight_ : stripHeight_ - 3), *firstImg);
  firstTabRect_ = QRect(5, 2, 82, stripHeight_);
  p.setFont(firstTabFont_);
  p.setPen(platform::ToQColor(0x06305E));
  platform::DrawText(p, firstTabRect_, QStringLiteral("结果列表"),
                     platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
  closeRect_ = QRect();
  for (int i = 0; i < GetCurrentCount(); ++i)
    if (IsVisible(i)) pages_[static_cast<size_t>(i)]->DrawTab(p, tabStyle_, i == active_ && !firstTabActive_);
}

void CZirIreTabCtrl::resizeEvent(QResizeEvent*) {
  UpdateWindow(active_, false);
}

void CZirIreTabCtrl::mousePressEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  for (int i = firstVisible_; i < GetCurrentCount() && IsVisible(i); ++i) {
    if (!pages_[static_cast<size_t>(i)]->tab_.contains(pt)) continue;
    UpdateWindow(i, false);
    if (closeRect_.contains(pt)) {
      closeLook_ = 2;
      repaint();
    }
    break;
  }
}

void CZirIreTabCtrl::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  closeLook_ = 0;
  for (int i = firstVisible_; i < GetCurrentCount() && IsVisible(i); ++i) {
    if (!pages_[static_cast<size_t>(i)]->tab_.contains(pt)) continue;
    const int position = i - firstVisible_;
    if (closeRect_.contains(pt)) RemovePage(i, nullptr);
    platform::NotifyParent(this, kTabNotify, static_cast<platform::WPARAM>(position));
    break;
  }
  if (firstTabRect_.contains(pt)) {
    platform::NotifyParent(this, kTabNotify, static_cast<platform::WPARAM>(kFirstTab));
  }
  update(stripRect_.adjusted(0, 0, 0, 2));
}

void CZirIreTabCtrl::mouseMoveEvent(QMouseEvent* e) {
  if (pages_.empty() || firstTabActive_) {
    update(closeRect_);
    return;
  }
  int look = closeRect_.contains(e->position().toPoint()) ? 1 : 0;
  if (look != closeLook_) {
    closeLook_ = look;
    update(closeRect_);
  }
}
