#pragma once
// The skinned menu: a Qt pop-up menu that draws every item itself from the skin's menu pictures
// (a nine-part plate, a hover bar, a left column of state icons, text in two colours). A window
// loads a registered menu resource, takes its first pop-up and tracks it:
//
//   CMenuEx menu;
//   if (menu.LoadMenu(IDR_TRAY) && menu.GetSubMenu(0))
//     menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON, x, y, this);  // WM_COMMAND to this
//
// A pop-up of one's own is filled with AppendMenu. Commands carry their id in QAction::data().
#include <QMenu>
#include <QPointer>
#include <functional>

#include "platform/gui/Gdi.h"
#include "skinctl/DrawBase.h"
#include "skinctl/MenuResource.h"

class QStyleOptionMenuItem;

// TrackPopupMenu flags.
constexpr unsigned TPM_LEFTALIGN = 0x0;
constexpr unsigned TPM_RIGHTBUTTON = 0x2;
constexpr unsigned TPM_RETURNCMD = 0x100;

class CMenuEx : public QMenu {
public:
  // Item heights: one-item pop-up, first or last item, middle item, separator.
  static constexpr int kSingleHeight = 32;
  static constexpr int kEndHeight = 28;
  static constexpr int kMiddleHeight = 24;
  static constexpr int kSeparatorHeight = 10;
  static constexpr platform::COLORREF kHighlightText = 0xB8EAFE;
  static constexpr platform::COLORREF kNormalText = 0x1E3E60;

  explicit CMenuEx(QWidget* parent = nullptr);
  ~CMenuEx() override;

  // Rebuilds this menu from the registered resource: each top-level pop-up becomes a skinned
  // sub-menu (its items keep their checked and grayed states), each top-level command an item.
  // 0 when the resource has 20 or more top-level items (the menu is then left empty); an id that
  // names no resource gives an empty menu and 1.
  int LoadMenu(unsigned resourceId);
  // Appends an item; MF_SEPARATOR appends a separator. Returns 1.
  int AppendMenu(unsigned flags, unsigned id, const char* text);
  // The skinned pop-up of the top-level item at a position, or null when it opens none.
  CMenuEx* GetSubMenu(int position) const;
  // MF_GRAYED or MF_DISABLED disables the command, MF_ENABLED enables it. The previous state
  // (MF_ENABLED or MF_GRAYED), or -1 when no item has that id.
  int EnableMenuItem(unsigned id, unsigned flags);
  // Shows the menu at (x, y) on the screen until the user chooses or dismisses. With
  // TPM_RETURNCMD the chosen command id (0 for none) is returned; otherwise the command is
  // posted to `window` as WM_COMMAND (id, 0) and the result is nonzero when one was chosen.
  int TrackPopupMenu(unsigned flags, int x, int y, QWidget* window);
  // Empties the menu and frees its sub-menus.
  void DestroyMenu();

  // An item's size as the menu lays it out (the menu's width is its widest item).
  QSize MeasureItem(const QAction* action) const;

protected:
  void paintEvent(QPaintEvent*) override;
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
  void ImageFromIDResource();
  void TextMenu(QPainter& p, const QRect& item, const QAction* action, bool selected, bool first, bool last,
                bool single);

  skinctl::NinePieces frame_;
  skinctl::ImagePtr separator_, hover_, selectIcon_, grayIcon_, checkMark_;
  QFont font_;
};

namespace skinctl {
// While set, TrackPopupMenu hands the menu to the hook instead of showing it; the hook returns the
// action the user would choose (null to dismiss). For tests.
using PopupMenuHook = std::function<QAction*(CMenuEx& menu)>;
PopupMenuHook SetPopupMenuHook(PopupMenuHook hook);
}  // namespace skinctl
