#pragma once
// Dialog templates give places and sizes in dialog units of the template's font: one unit across
// is a quarter of the font's average character width, one unit down an eighth of its height. The
// windows were laid out for the 96-dpi metrics of those fonts, so the base units come from the
// face and point size, not from the font this machine substitutes.
#include <QRect>
#include <QSize>
#include <string>

namespace platform {

struct DialogBaseUnits {
  int cx = 6;   // pixels per 4 units across
  int cy = 13;  // pixels per 8 units down
};

// "MS Shell Dlg" 8 gives 6 x 13, "宋体" 9 gives 6 x 12.
DialogBaseUnits BaseUnitsOf(const std::string& face, int points);

// Each edge is mapped on its own (rounded to the nearest pixel), as the templates' rectangles were.
QRect MapDialogRect(const QRect& units, DialogBaseUnits base);
QSize MapDialogSize(const QSize& units, DialogBaseUnits base);

// A rectangle of a template in "MS Shell Dlg" 8, the font most dialog templates name.
QRect ShellDlgRect(int x, int y, int cx, int cy);

}  // namespace platform
