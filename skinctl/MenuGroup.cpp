/*
 * Builds the menu group: a registered resource becomes an owned QMenu tree and a row of
 * CEngPopButton widgets laid out left to right. Buttons for pop-up items receive this group and
 * their position, so they can fetch their drop-down through GetSubMenu; other buttons get no
 * group. Buttons are held through QPointer, so deleting them stays harmless once their parent has
 * destroyed them.
 */
#include "skinctl/MenuGroup.h"

#include "platform/core/Codepage.h"

CMenuGroup::CMenuGroup() = default;

CMenuGroup::~CMenuGroup() {
  DeleteButtons();
}

void CMenuGroup::DeleteButtons() {
  for (auto& b : buttons_) delete b.data();  // a button its parent already took down is null
  buttons_.clear();
}

void CMenuGroup::Create(const char* menuName, const QRect& rect, QWidget* parent) {
  if (!menuName) return;
  if (const skinctl::MenuResource* resource = skinctl::FindMenuResource(std::string(menuName)))
    Build(*resource, true, rect, parent);
}

void CMenuGroup::Create(unsigned menuId, const QRect& rect, QWidget* parent) {
  if (const skinctl::MenuResource* resource = skinctl::FindMenuResource(menuId))
    Build(*resource, false, rect, parent);
}

void CMenuGroup::Build(const skinctl::MenuResource& resource, bool byName, const QRect& rect,
                       QWidget* parent) {
  // menu_ has no parent widget; the group owns it and replaces it on each Build.
  menu_ = std::make_unique<QMenu>();
  skinctl::FillMenu(*menu_, resource, [](QMenu& holder) { return new QMenu(&holder); });
  parent_ = parent;
  DeleteButtons();
  int x = rect.left();
  int position = 0;
  for (const skinctl::MenuItemResource& item : resource) {
    const bool popup = item.kind == skinctl::MenuItemResource::kPopup;
    // position counts every top-level item, separators and commands included, so it matches the
    // action index that GetSubMenu looks up.
    auto* button = new CEngPopButton(popup ? this : nullptr, popup ? position : 0, parent);
    // For example, a caption of 4 GBK bytes gives 4 * 10 + 10 = 50 pixels.
    const int width = byName ? 100 : static_cast<int>(platform::GbkWidth(item.text)) * 10 + 10;
    button->Create(QString::fromStdString(item.text), true, QRect(x, rect.top(), width, rect.height()),
                   parent, 0);
    buttons_.emplace_back(button);
    x += width;
    ++position;
  }
}

QMenu* CMenuGroup::GetSubMenu(int position) {
  if (!menu_) return nullptr;
  const QList<QAction*> items = menu_->actions();
  if (position < 0 || position >= items.size()) return nullptr;
  return items[position]->menu();
}
