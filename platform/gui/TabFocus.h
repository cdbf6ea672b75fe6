#pragma once
// Whether the focus reached a control because the family pressed Tab or Shift+Tab. Qt gives the
// same focus reason when it moves the focus on by itself, off a focused control that is being
// disabled or hidden (a button that disables itself when pressed); a control that looks different
// when tabbed onto asks here, so that only the family's own key makes it so.
class QFocusEvent;
class QWidget;

namespace platform {

// Starts watching the application's key presses and focus moves; once per application, so that
// called again it does nothing. A control that asks FocusFromTabKey calls it when it is made.
void WatchTabKey();

// True when `e`, a focus-in that `control` receives, is the focus move of a press of Tab or
// Shift+Tab (Qt's Tab or Backtab reason): the first move after the press, before any key is
// released or mouse button pressed.
bool FocusFromTabKey(const QWidget* control, const QFocusEvent& e);

// A press of Tab for the focused control of `window` (or the window when none has the focus), for
// the dialogs that move on to the next control with Return as with Tab.
void PressTab(QWidget* window);

}  // namespace platform
