#pragma once
// The one message layer between windows: numbered messages (message, wParam, lParam) delivered to a
// target widget as a custom Qt event. SendMessage is synchronous and returns the receiver's result;
// PostMessage queues the message on the receiver's thread. The numbers are the contracts' own.
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace platform {

using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_USER = 0x0400;

// Button check state, answered by radio buttons.
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

// Combo-box notification codes, carried in WM_COMMAND's high word.
constexpr unsigned CBN_SELCHANGE = 1;
constexpr unsigned CBN_EDITCHANGE = 5;

// Common WM_NOTIFY codes.
constexpr int NM_CLICK = -2;
constexpr int NM_KILLFOCUS = -8;

// Scroll codes carried in the low word of WM_VSCROLL / WM_HSCROLL.
constexpr int SB_LINEUP = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_ENDSCROLL = 8;

// Header of every WM_NOTIFY; lParam points at it for the duration of a SendMessage.
struct NMHDR {
  QWidget* hwndFrom = nullptr;
  std::uintptr_t idFrom = 0;
  int code = 0;
};

constexpr WPARAM MakeWParam(unsigned low, unsigned high) {
  return static_cast<WPARAM>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
constexpr unsigned LoWord(WPARAM w) {
  return static_cast<unsigned>(w & 0xFFFFu);
}
constexpr unsigned HiWord(WPARAM w) {
  return static_cast<unsigned>((w >> 16) & 0xFFFFu);
}

// The event that carries one message. A receiver overrides QWidget::event, tests
// `MessageEvent::Is(e)` and sets the result; an unhandled message yields 0.
class MessageEvent : public QEvent {
public:
  MessageEvent(UINT message, WPARAM wParam, LPARAM lParam);
  static QEvent::Type EventType();
  static MessageEvent* From(QEvent* e);  // null when e is not a message

  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT result = 0;
};

// Delivers the message at once; returns the receiver's result (0 for a null target).
LRESULT SendMessage(QWidget* target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message; false for a null target. Never post pointers that may die before delivery.
bool PostMessage(QWidget* target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Control ids: the number a child reports in WM_COMMAND and WM_NOTIFY (kept as a widget property).
void SetControlId(QWidget* w, int id);
int ControlId(const QWidget* w);

// Sends WM_COMMAND (id, code) with the sender in lParam to the sender's parent.
LRESULT NotifyCommand(QWidget* from, unsigned code = 0);
// Sends WM_NOTIFY to the sender's parent with the given wParam and an NMHDR {from, id, code}.
LRESULT NotifyParent(QWidget* from, int code, WPARAM wParam);

// The widget a pointer-carrying lParam names (WM_COMMAND's sender, NMHDR's hwndFrom).
inline LPARAM WidgetToLParam(QWidget* w) {
  return reinterpret_cast<LPARAM>(w);
}
inline QWidget* LParamToWidget(LPARAM l) {
  return reinterpret_cast<QWidget*>(l);
}

}  // namespace platform
