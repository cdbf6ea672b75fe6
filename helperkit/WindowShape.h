#pragma once
// The outline of a skinned window: its rectangle with the four corners cut off.
#include <QPolygon>

namespace helperkit {

// The eight corners, in window coordinates, of a `width` x `height` window whose top corners are
// cut `a` along the top edge and `b` down the sides, and bottom corners `c` along the bottom edge
// and `d` up the sides: (0,b) (a,0) (W-a,0) (W,b) (W,H-d) (W-c,H) (c,H) (0,H-d).
QPolygon ChamferedOutline(int width, int height, int a, int b, int c, int d);

}  // namespace helperkit
