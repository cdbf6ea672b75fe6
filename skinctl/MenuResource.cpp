/*
 * Keeps the menu registries in two function-local maps, one by id and one by name, and turns
 * resources into Qt menus. Registering an existing key assigns over the stored menu in place, so a
 * pointer from an earlier Find then sees the new contents.
 */
#include "skinctl/MenuResource.h"

#include <map>

namespace skinctl {

namespace {
std::map<unsigned, MenuResource>& ById() {
  static std::map<unsigned, MenuResource> menus;
  return menus;
}
std::map<std::string, MenuResource>& ByName() {
  static std::map<std::string, MenuResource> menus;
  return menus;
}
}  // namespace

MenuItemResource MenuItemResource::Command(std::string text, unsigned id, unsigned state) {
  // The item keeps the default kind, kCommand.
  MenuItemResource item;
  item.text = std::move(text);
  item.id = id;
  item.state = state;
  return item;
}

MenuItemResource MenuItemResource::Separator() {
  MenuItemResource item;
  item.kind = kSeparator;
  return item;
}

MenuItemResource MenuItemResource::Popup(std::string text, std::vector<MenuItemResource> items) {
  MenuItemResource item;
  item.kind = kPopup;
  item.text = std::move(text);
  item.items = std::move(items);
  return item;
}

void RegisterMenuResource(unsigned id, MenuResource menu) {
  ById()[id] = std::move(menu);
}

void RegisterMenuResource(const std::string& name, MenuResource menu) {
  ByName()[name] = std::move(menu);
}

const MenuResource* FindMenuResource(unsigned id) {
  auto it = ById().find(id);
  return it == ById().end() ? nullptr : &it->second;
}

const MenuResource* FindMenuResource(const std::string& name) {
  auto it = ByName().find(name);
  return it == ByName().end() ? nullptr : &it->second;
}

void FillMenu(QMenu& target, const std::vector<MenuItemResource>& items,
              const std::function<QMenu*(QMenu& holder)>& makeSubmenu) {
  // Pop-ups are filled depth first. The caller's factory picks the sub-menu type, which gives
  // CMenuEx skinned sub-menus and CMenuGroup plain QMenus.
  for (const MenuItemResource& item : items) {
    const QString text = QString::fromStdString(item.text);
    switch (item.kind) {
      case MenuItemResource::kSeparator:
        target.addSeparator();
        break;
      case MenuItemResource::kPopup: {
        QMenu* sub = makeSubmenu(target);
        sub->setTitle(text);
        target.addMenu(sub);
        FillMenu(*sub, item.items, makeSubmenu);
        break;
      }
      case MenuItemResource::kCommand: {
        QAction* a = target.addAction(text);
        // The id is stored as unsigned; CMenuEx reads it back with toUInt or toInt.
        a->setData(item.id);
        if (item.state & MF_CHECKED) {
          a->setCheckable(true);
          a->setChecked(true);
        }
        // Either MF_GRAYED or MF_DISABLED disables the action, and MF_CHECKED alone leaves it
        // enabled.
        a->setEnabled(!(item.state & (MF_GRAYED | MF_DISABLED)));
        break;
      }
    }
  }
}

}  // namespace skinctl
