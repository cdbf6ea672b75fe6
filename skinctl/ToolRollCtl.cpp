#include "skinctl/ToolRollCtl.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/Gdi.h"
#include "skinctl/MenuEx.h"

using skinctl::Drawable;

namespace {
const QString kFolder = QStringLiteral("Image/Normal/MainFrm/");
constexpr int kStripLeft = 30, kStripTop = 5, kStripRightRoom = 20;
}  // namespace

// ======== CToolRollCtlTip

CToolRollCtlTip::CToolRollCtlTip(QWidget* parent) : CBaseDrawWnd(parent) {
  setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  background_ = skinctl::LoadPackImage(kFolder + QStringLiteral("tip背景.png"));
  font_ = platform::ToQFont(platform::MakeLogFont(12, 500, "宋体"));
  resize(64, 31);
}

void CToolRollCtlTip::SetText(const QString& text) {
  text_ = text;
  update();
}

void CToolRollCtlTip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  skinctl::TileImage(p, rect(), background_);
  p.setFont(font_);
  p.setPen(platform::ToQColor(0x69A1CF));
  platform::DrawText(p, rect(), text_, platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
}

// ======== CToolRollCtl

CToolRollCtl::CToolRollCtl(QWidget* parent)
    : CBaseDrawWnd(parent), tip_(this), menu_(std::make_unique<CMenuEx>()) {
  setMouseTracking(true);
  ImageFromIDResource();
}

CToolRollCtl::~CToolRollCtl() = default;

void CToolRollCtl::ImageFromIDResource() {
  auto load = [](const char* name) { return skinctl::LoadPackImage(kFolder + QString::fromUtf8(name)); };
  capLeft_ = load("热门_背景_left.png");
  middle_ = load("热门_背景_middle.png");
  capRight_ = load("热门_背景_right.png");
  hoverBk_ = load("热门_鼠标悬浮_背景.png");
  label_ = load("热门.png");
  arrow_[0] = load("热门下拉箭头01.png");
  arrow_[1] = load("热门下拉箭头02.png");
  arrow_[2] = load("热门下拉箭头03.png");
}

bool CToolRollCtl::Create(bool visible, const QRect& rect, QWidget* parent, int id) {
  ImageFromIDResource();
  setParent(parent);
  platform::SetControlId(this, id);
  setGeometry(rect);
  strip_ = QRect(QPoint(kStripLeft, kStripTop), QPoint(width() - kStripRightRoom - 1, height() - 1));
  tip_.setGeometry(0, 0, 64, 31);
  menu_->DestroyMenu();
  setVisible(visible);
  return true;
}

void CToolRollCtl::AddItem(const QString& name, int button) {
  Tool tool;
  tool.name = name;
  const int n = static_cast<int>(items_.size());
  tool.rect = QRect(strip_.left() + 30 * n + 10, strip_.top() + 5, 20, 15);
  tool.icon = skinctl::LoadPackImage(kFolder + name + QStringLiteral(".png"));
  tool.button = button != 0;
  items_.push_back(std::move(tool));
  update();
}

void CToolRollCtl::AddMenuItem(const QString& text) {
  if (text.isEmpty()) {
    menu_->AppendMenu(skinctl::MF_SEPARATOR, 0, nullptr);
    return;
  }
  ++menuCount_;
  menu_->AppendMenu(0, static_cast<unsigned>(kFirstMenuId - 1 + menuCount_), text.toUtf8().constData());
  menuTexts_.push_back(text);
}

void CToolRollCtl::SetCString(const QString& text) {
  selected_ = text;
  platform::SendMessage(parentWidget(), WM_TOOL_CHOSEN, 0, 0);
}

void CToolRollCtl::ClearSelectItem() {
  if (selectedTool_ >= 0) items_[static_cast<size_t>(selectedTool_)].selected = false;
  selectedTool_ = -1;
  if (selectedMenu_ >= 0) {
    for (int i = 0; i < menuCount_; ++i)
      menu_->EnableMenuItem(static_cast<unsigned>(kFirstMenuId + i), skinctl::MF_ENABLED);
    selectedMenu_ = -1;
  }
  update();
}

void CToolRollCtl::OnCommand(int id) {
  if (id < kFirstMenuId || id >= kFirstMenuId + menuCount_) return;
  if (selectedTool_ >= 0) {
    items_[static_cast<size_t>(selectedTool_)].selected = false;
    selectedTool_ = -1;
    update();
  }
  for (int i = 0; i < menuCount_; ++i) {
    const int command = kFirstMenuId + i;
    menu_->EnableMenuItem(static_cast<unsigned>(command),
                          command == id ? skinctl::MF_DISABLED | skinctl::MF_GRAYED : skinctl::MF_ENABLED);
  }
  selectedMenu_ = id - kFirstMenuId;
  SetCString(menuTexts_[static_cast<size_t>(selectedMenu_)]);
}

void CToolRollCtl::MoveTipWnd(const QRect& toolRect) {
  const QPoint at = mapToGlobal(toolRect.topLeft());
  tip_.move(at.x() - 22, at.y() - tip_.height() - 1);
}

void CToolRollCtl::HideTip() {
  tip_.hide();
  tip_.ResetMemDC();
}

void CToolRollCtl::resizeEvent(QResizeEvent* e) {
  strip_ = QRect(QPoint(kStripLeft, kStripTop), QPoint(width() - kStripRightRoom - 1, height() - 1));
  CBaseDrawWnd::resizeEvent(e);
}

void CToolRollCtl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int W = width();
  if (Drawable(capLeft_)) {
    if (Drawable(label_)) p.drawImage(0, 3, *label_);
    p.drawImage(kStripLeft, kStripTop, *capLeft_);
    if (Drawable(middle_))
      skinctl::TileImage(p,
                         QRect(kStripLeft + capLeft_->width(), kStripTop,
                               W - kStripRightRoom - kStripLeft - capLeft_->width(), middle_->height()),
                         *middle_);
    if (Drawable(capRight_)) p.drawImage(W - kStripRightRoom, kStripTop, *capRight_);
  }
  for (const Tool& tool : items_) {
    const QRect r = tool.selected || tool.pressed ? tool.rect.translated(1, 1) : tool.rect;
    if (((tool.hover && tracking_) || tool.selected) && Drawable(hoverBk_))
      p.drawImage(r.left() - 6, r.top() - 9, *hoverBk_);
    if (Drawable(tool.icon)) p.drawImage(r.topLeft(), *tool.icon);
  }
  arrowRect_ =
      QRect(QPoint(strip_.right() + 1 - 10, strip_.top() + 9), arrow_[0] ? arrow_[0]->size() : QSize());
  const int look = arrowHover_ && arrowPressed_ ? 2 : arrowHover_ ? 1 : 0;
  const QRect arrowAt = look == 2 ? arrowRect_.translated(1, 1) : arrowRect_;
  if (Drawable(arrow_[look])) p.drawImage(arrowAt.topLeft(), *arrow_[look]);
}

void CToolRollCtl::mouseMoveEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  tracking_ = true;
  int under = -1;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    Tool& tool = items_[static_cast<size_t>(i)];
    tool.hover = tool.rect.contains(at);
    if (tool.hover) under = i;
  }
  if (under >= 0 && under != hovered_) {
    // Retitled and moved once per tool, not on every move over it.
    MoveTipWnd(items_[static_cast<size_t>(under)].rect);
    tip_.SetText(items_[static_cast<size_t>(under)].name);
    tip_.show();
    setFocus();
  } else if (under < 0) {
    HideTip();
    setFocus();
  }
  hovered_ = under;
  arrowHover_ = arrowRect_.contains(at);
  update();
  CBaseDrawWnd::mouseMoveEvent(e);
}

void CToolRollCtl::leaveEvent(QEvent* e) {
  tracking_ = false;
  HideTip();
  update();
  CBaseDrawWnd::leaveEvent(e);
}

void CToolRollCtl::mousePressEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  int chosen = -1;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    Tool& tool = items_[static_cast<size_t>(i)];
    if (!tool.rect.contains(at)) continue;
    if (!tool.button) {
      ClearSelectItem();
      tool.selected = true;
      selectedTool_ = chosen = i;
    } else {
      tool.pressed = true;
    }
    SetCString(tool.name);
  }
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    Tool& tool = items_[static_cast<size_t>(i)];
    if (tool.rect.contains(at)) continue;
    tool.pressed = false;
    if (chosen >= 0 || i != selectedTool_) tool.selected = false;
  }
  arrowPressed_ = arrowRect_.contains(at);
  update();
  CBaseDrawWnd::mousePressEvent(e);
}

void CToolRollCtl::mouseReleaseEvent(QMouseEvent* e) {
  if (arrowRect_.contains(e->position().toPoint())) {
    activateWindow();
    const QPoint at = mapToGlobal(QPoint(arrowRect_.left(), arrowRect_.bottom() + 1 + 7));
    menu_->TrackPopupMenu(TPM_RIGHTBUTTON, at.x(), at.y(), this);
  }
  arrowPressed_ = false;
  for (Tool& tool : items_) tool.pressed = false;
  update();
  CBaseDrawWnd::mouseReleaseEvent(e);
}

bool CToolRollCtl::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    if (m->message == platform::WM_COMMAND) OnCommand(static_cast<int>(platform::LoWord(m->wParam)));
    m->result = 1;
    return true;
  }
  return CBaseDrawWnd::event(e);
}
