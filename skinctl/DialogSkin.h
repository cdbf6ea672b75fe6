#pragma once
// What every captionless skinned dialog shares, whichever base it derives from: the window image
// composed from the nine pieces of the dialog skin with a title on its top band, and the three title
// buttons (help, close, minimise) in the top-right corner. Each base keeps what is its own: its
// outline, its title's colour and place, what help does, and what it adds to the image.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include "skinctl/DrawBase.h"

class CZirIreButton;
class QWidget;

namespace skinctl {

// The dialog skin's pieces, "Image/Normal/Dialog/子窗底版-1.png" to "-9.png" (LoadNinePieces).
inline constexpr char kDialogPieces[] = "Image/Normal/Dialog/子窗底版";

// The title's face: "宋体", semi-bold, 12 pixels high.
QFont DialogTitleFont();

struct DialogTitle {
  QString text;  // nothing is drawn when it is empty
  QFont font;
  QColor colour;
  QPoint origin;  // the top-left corner of the text in the window image
  // Drawn before the top-right piece, which then lies over a title long enough to reach it.
  bool underRightCorner = false;
};

// The window image at `size`, in three bands:
// - top (with the top middle piece, h2 high): the top middle piece tiled without its last column,
//   the top-left piece at (0, 0) and the top-right one at the right edge, each at its own size, and
//   the title, kept to the band;
// - bottom (with the bottom middle piece, h8 high): likewise at the bottom edge, with the bottom
//   corners;
// - middle (with the top, bottom, left, right and centre pieces): between the two, the left and right
//   pieces down their edges and the centre piece between them, each tiled without its last row.
// A band whose pieces are missing is left transparent; a missing corner is left out. Null for an
// empty size.
QImage ComposeDialogImage(const QSize& size, const NinePieces& pieces, const DialogTitle& title);

// The title buttons, made by Create on a dialog in the order help, close, minimise: visible
// children with an empty caption, the skin's "/MainFrm/帮助", "关闭" and "最小化" pictures (-1 to -4:
// normal, hover, pressed, disabled), fully transparent, with their tooltips, sized to the normal
// picture. A click reaches the dialog as WM_COMMAND with the low 16 bits of the control id.
class DialogTitleButtons {
public:
  enum : int { kCloseId = 3000001, kHelpId = 3000002, kMinimizeId = 3000003 };
  enum : unsigned { kCloseCommand = 50881, kHelpCommand = 50882, kMinimizeCommand = 50883 };

  void Create(QWidget* dialog);
  // In a window `width` wide: the close button 5 pixels in from the right edge and 3 below the top,
  // the minimise button 2 pixels left of it and the help button 2 pixels left of that, all three at
  // the close button's size.
  void Layout(int width);

  CZirIreButton* help = nullptr;
  CZirIreButton* close = nullptr;
  CZirIreButton* minimize = nullptr;
};

}  // namespace skinctl
