#pragma once
// Menu resources: the menus a module owns, defined as data and registered at start-up under the id
// (or name) its windows load them by. The skinned menu and the menu group build Qt menus from them;
// every command action carries its command id in QAction::data().
#include <QMenu>
#include <functional>
#include <string>
#include <vector>

namespace skinctl {

// Menu item flags, as the contracts give them.
constexpr unsigned MF_ENABLED = 0x0;
constexpr unsigned MF_GRAYED = 0x1;
constexpr unsigned MF_DISABLED = 0x2;
constexpr unsigned MF_CHECKED = 0x8;
constexpr unsigned MF_POPUP = 0x10;
constexpr unsigned MF_OWNERDRAW = 0x100;
constexpr unsigned MF_SEPARATOR = 0x800;

struct MenuItemResource {
  enum Kind { kCommand, kSeparator, kPopup };
  Kind kind = kCommand;
  std::string text;                     // UTF-8
  unsigned id = 0;                      // command id
  unsigned state = 0;                   // MF_CHECKED, MF_GRAYED, MF_DISABLED
  std::vector<MenuItemResource> items;  // a pop-up's items

  static MenuItemResource Command(std::string text, unsigned id, unsigned state = 0);
  static MenuItemResource Separator();
  static MenuItemResource Popup(std::string text, std::vector<MenuItemResource> items);
};
// The top-level items of a menu, in order.
using MenuResource = std::vector<MenuItemResource>;

// Registers (or replaces) a menu under an id or a name.
void RegisterMenuResource(unsigned id, MenuResource menu);
void RegisterMenuResource(const std::string& name, MenuResource menu);
// The registered menu, or null.
const MenuResource* FindMenuResource(unsigned id);
const MenuResource* FindMenuResource(const std::string& name);

// Appends the items to a menu with their states; each pop-up gets a menu from `makeSubmenu`
// (called with the menu that will hold it), filled the same way.
void FillMenu(QMenu& target, const std::vector<MenuItemResource>& items,
              const std::function<QMenu*(QMenu& holder)>& makeSubmenu);

}  // namespace skinctl
