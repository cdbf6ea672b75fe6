/*
 * Implements the skinned menu on top of QMenu. A proxy style zeroes Qt's frame and margins and
 * sends each item's size query back to MeasureItem, using the action that initStyleOption puts
 * into the style option. paintEvent then draws the nine-part plate and every visible item itself
 * through TextMenu. Items come from menu resources through LoadMenu or from AppendMenu, and each
 * command keeps its id in the action's data; TrackPopupMenu returns that id or posts it as
 * WM_COMMAND. A process-wide hook can replace the modal exec, so a choice can be supplied without
 * showing the menu.
 */
#include "skinctl/MenuEx.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/gui/Gdi.h"
#include "platform/gui/Message.h"

using skinctl::Drawable;

namespace {

// LoadMenu refuses a resource with this many top-level items or more.
constexpr int kMaxTopLevelItems = 20;
constexpr int kTextIndent = 34;    // the icon column
constexpr int kTextExtra = 35;     // width beyond the text's extent
constexpr int kSubmenuExtra = 15;  // room for a sub-menu's arrow
constexpr int kCheckColumn = 12;   // what the system adds to an owner-drawn item's width
constexpr int kSeparatorIndent = 28;

// Lays the items out at the skin's sizes and keeps Qt's own frame and margins out of the way; the
// menu paints everything itself.
class MenuStyle : public QProxyStyle {
public:
  // Zeroing the panel width, margins, desktop frame and sub-menu overlap makes the item rectangles
  // start at the widget's edge, so the plate painted in paintEvent covers the whole menu.
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_MenuPanelWidth:
      case PM_MenuHMargin:
      case PM_MenuVMargin:
      case PM_MenuDesktopFrameWidth:
      case PM_SubMenuOverlap:
        return 0;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    if (type == CT_MenuItem) {
      // Any other widget, or an option without an action, keeps the base style's size.
      const auto* menu = dynamic_cast<const CMenuEx*>(widget);
      const auto* action = option ? qobject_cast<const QAction*>(option->styleObject) : nullptr;
      if (menu && action) return menu->MeasureItem(action);
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  }
};

// Menu texts mark their mnemonic with '&' ("&&" is a literal '&'); the skin draws no underline.
QString WithoutMnemonic(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // "&File" gives "File" and "A&&B" gives "A&B"; a trailing '&' is kept.
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// Hidden actions take no row, so the single, first and last rules are judged among the visible
// actions only.
QList<QAction*> VisibleActions(const QMenu& menu) {
  QList<QAction*> shown;
  for (QAction* a : menu.actions())
    if (a->isVisible()) shown.append(a);
  return shown;
}

skinctl::PopupMenuHook& MenuHook() {
  // A function-local static shared by every menu, empty until SetPopupMenuHook sets it.
  static skinctl::PopupMenuHook hook;
  return hook;
}

}  // namespace

CMenuEx::CMenuEx(QWidget* parent) : QMenu(parent) {
  // setStyle does not take ownership, so the style is parented to the menu and deleted with it.
  auto* style = new MenuStyle;
  style->setParent(this);
  setStyle(style);
  // No frame and no drop shadow, so only the skin's plate shows.
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
  font_ = platform::ToQFont(platform::MakeLogFont(-12, 400, "宋体"));
  setFont(font_);
  ImageFromIDResource();
}

CMenuEx::~CMenuEx() = default;

void CMenuEx::ImageFromIDResource() {
  frame_ = skinctl::LoadNinePieces(QStringLiteral("Image/Normal/Dialog/menuplate"));
  separator_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Dialog/menuline.png"));
  hover_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Dialog/menuhover.png"));
  selectIcon_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Dialog/menuicon-1.png"));
  grayIcon_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Dialog/menuicon-2.png"));
  checkMark_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Dialog/选中勾.png"));
}

int CMenuEx::LoadMenu(unsigned resourceId) {
  // Clearing first means a refused load leaves the menu empty, not holding its old items.
  DestroyMenu();
  const skinctl::MenuResource* resource = skinctl::FindMenuResource(resourceId);
  if (!resource) return 1;
  if (resource->size() >= kMaxTopLevelItems) return 0;
  // Nested pop-ups are skinned menus too, each parented to the menu that holds it.
  auto makeSubmenu = [](QMenu& holder) -> QMenu* { return new CMenuEx(&holder); };
  for (const skinctl::MenuItemResource& item : *resource) {
    switch (item.kind) {
      case skinctl::MenuItemResource::kSeparator:
        addSeparator();
        break;
      case skinctl::MenuItemResource::kPopup: {
        // Parented to this menu, which is what lets DestroyMenu free it.
        auto* sub = new CMenuEx(this);
        sub->setTitle(QString::fromStdString(item.text));
        addMenu(sub);
        skinctl::FillMenu(*sub, item.items, makeSubmenu);
        break;
      }
      case skinctl::MenuItemResource::kCommand:
        // A top-level command is appended plainly: its checked and grayed states are not kept.
        AppendMenu(0, item.id, item.text.c_str());
        break;
    }
  }
  return 1;
}

int CMenuEx::AppendMenu(unsigned flags, unsigned id, const char* text) {
  // MF_CHECKED makes the action checkable and checked, and MF_GRAYED or MF_DISABLED disables it.
  // Other flags such as MF_POPUP or MF_OWNERDRAW have no effect. A null text gives an empty
  // caption.
  if (flags & skinctl::MF_SEPARATOR) {
    addSeparator();
    return 1;
  }
  QAction* a = addAction(QString::fromUtf8(text ? text : ""));
  a->setData(id);
  if (flags & skinctl::MF_CHECKED) {
    a->setCheckable(true);
    a->setChecked(true);
  }
  a->setEnabled(!(flags & (skinctl::MF_GRAYED | skinctl::MF_DISABLED)));
  return 1;
}

CMenuEx* CMenuEx::GetSubMenu(int position) const {
  const QList<QAction*> all = actions();
  if (position < 0 || position >= all.size()) return nullptr;
  // Also null when the item's pop-up is a plain QMenu rather than a CMenuEx.
  return dynamic_cast<CMenuEx*>(all[position]->menu());
}

int CMenuEx::EnableMenuItem(unsigned id, unsigned flags) {
  for (QAction* a : actions()) {
    // Only this menu's own level is searched, separators and pop-ups are skipped, and only the
    // first command with the id changes.
    if (a->isSeparator() || a->menu() || a->data().toUInt() != id) continue;
    const int previous =
        a->isEnabled() ? static_cast<int>(skinctl::MF_ENABLED) : static_cast<int>(skinctl::MF_GRAYED);
    a->setEnabled(!(flags & (skinctl::MF_GRAYED | skinctl::MF_DISABLED)));
    return previous;
  }
  return -1;
}

int CMenuEx::TrackPopupMenu(unsigned flags, int x, int y, QWidget* window) {
  QAction* chosen = nullptr;
  // With a hook set the menu is never shown; the action the hook returns stands for the user's
  // choice.
  if (const skinctl::PopupMenuHook hook = MenuHook())
    chosen = hook(*this);
  else
    chosen = exec(QPoint(x, y));
  // A dismissed menu gives 0, and so does a chosen action whose data holds no id.
  const int id = chosen ? chosen->data().toInt() : 0;
  if (flags & TPM_RETURNCMD) return id;
  // Posted, as the system does: the window hears of the command after the menu has closed.
  if (chosen && window) platform::PostMessage(window, platform::WM_COMMAND, platform::MakeWParam(id, 0), 0);
  // Without TPM_RETURNCMD the result only tells whether something was chosen, even when no window
  // was given.
  return chosen ? 1 : 0;
}

void CMenuEx::DestroyMenu() {
  for (QAction* a : actions()) {
    // Only sub-menus parented to this menu are scheduled for deletion; a sub-menu added from
    // elsewhere is left to its owner.
    if (QMenu* sub = a->menu(); sub && sub->parent() == this) sub->deleteLater();
  }
  clear();
}

QSize CMenuEx::MeasureItem(const QAction* action) const {
  if (action->isSeparator()) return QSize(1, kSeparatorHeight);  // an empty size would hide it
  const QList<QAction*> shown = VisibleActions(*this);
  // Width is the text without mnemonic marks plus kTextExtra, plus kSubmenuExtra for a pop-up,
  // plus kCheckColumn. For example, 60-pixel text on a pop-up gives 60+35+15+12 = 122.
  int width = QFontMetrics(font_).horizontalAdvance(WithoutMnemonic(action->text())) + kTextExtra;
  if (action->menu()) width += kSubmenuExtra;
  width += kCheckColumn;
  int height = kMiddleHeight;
  // The end items are taller than middle ones because TextMenu trims 4 pixels off their outer
  // edge.
  if (shown.size() == 1)
    height = kSingleHeight;
  else if (!shown.isEmpty() && (shown.first() == action || shown.last() == action))
    height = kEndHeight;
  return QSize(width, height);
}

void CMenuEx::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  // The layout asks the style for each item's size; the action tells it which item it measures.
  option->styleObject = const_cast<QAction*>(action);
}

void CMenuEx::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The plate's own colour under its rounded corners: a pop-up is not see-through on every desktop.
  if (Drawable(frame_[4])) p.fillRect(rect(), frame_[4]->pixelColor(0, 0));
  skinctl::DrawNinePart(p, rect(), frame_);
  const QList<QAction*> shown = VisibleActions(*this);
  for (QAction* a : shown) {
    // Item rectangles come from QMenu's layout, which got its sizes from MeasureItem through the
    // style.
    const QRect r = actionGeometry(a);
    if (a->isSeparator()) {
      // The line runs from kSeparatorIndent to the right edge, starts at the row's vertical middle
      // and keeps the picture's own height.
      if (Drawable(separator_))
        p.drawImage(QRect(kSeparatorIndent, r.top() + r.height() / 2, width() - kSeparatorIndent,
                          separator_->height()),
                    *separator_);
      continue;
    }
    // The first, last and single flags follow the same position rules as MeasureItem.
    TextMenu(p, r, a, a == activeAction(), a == shown.first(), a == shown.last(), shown.size() == 1);
  }
}

void CMenuEx::TextMenu(QPainter& p, const QRect& item, const QAction* action, bool selected, bool first,
                       bool last, bool single) {
  QRect r = item;
  // A single item counts as first, so its top is trimmed here and its bottom through the shorter
  // hover bar.
  if (first)
    r.setTop(r.top() + 4);
  else if (last)
    r.setBottom(r.bottom() - 4);
  // The hover icon, gray icon and check mark share this spot and are drawn in that order, so the
  // check mark lands on top.
  const QPoint iconAt(r.left() + 2, r.top() + 3);
  if (selected) {
    if (Drawable(hover_))
      p.drawImage(QRect(r.left() + 1, r.top(), r.width() - 2, r.height() - (single ? 4 : 0)), *hover_);
    if (Drawable(selectIcon_)) p.drawImage(iconAt, *selectIcon_);
  }
  // The text box uses the untrimmed rectangle: 10 pixels down on the first item, 6 on the others,
  // and kTextIndent in for the icon column.
  QRect text(item.left() + kTextIndent, item.top() + (first ? 10 : 6), item.width() - kTextIndent,
             item.height() - (first ? 10 : 6));
  p.setFont(font_);
  const QColor colour = platform::ToQColor(selected ? CMenuEx::kHighlightText : CMenuEx::kNormalText);
  p.setPen(colour);
  p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, WithoutMnemonic(action->text()));
  if (action->menu()) {
    // The sub-menu arrow, centred on the first text line.
    const int cy = text.top() + QFontMetrics(font_).height() / 2, cx = item.right() - 12;
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(cx, cy - 4), QPoint(cx + 4, cy), QPoint(cx, cy + 4)}));
    // Antialiasing is turned back off, so later images and text draw as before.
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  if (!action->isEnabled() && Drawable(grayIcon_)) p.drawImage(iconAt, *grayIcon_);
  if (action->isChecked() && Drawable(checkMark_)) p.drawImage(iconAt, *checkMark_);
}

namespace skinctl {
PopupMenuHook SetPopupMenuHook(PopupMenuHook hook) {
  // Returns the hook it replaces so a caller can restore it. An empty function makes
  // TrackPopupMenu show the menu again.
  PopupMenuHook previous = std::move(MenuHook());
  MenuHook() = std::move(hook);
  return previous;
}
}  // namespace skinctl
