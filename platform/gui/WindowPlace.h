#pragma once
// Keeps what Qt believes about a top-level window's place on the screen true to where the window
// manager put it. A window manager that reparents the windows it manages can have Qt read a
// frameless window's place while it is still taking the window in, so that Qt believes the window
// sits in the screen's corner, and then never report the place again: everything placed from the
// window through mapToGlobal (drop lists, menus, pickers, message boxes) would land that far off.
// So each time the window is mapped and Qt's place differs from the one the window was given, the
// window asks for its place again, which the manager confirms.
class QWidget;

namespace platform {

// Watches `window` (a top-level widget) for the rest of its life; a child widget is left alone.
void KeepPlaceTrue(QWidget* window);

}  // namespace platform
