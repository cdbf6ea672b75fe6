#include "skinctl/DialogSkin.h"

#include <QPainter>

#include "platform/gui/Gdi.h"
#include "skinctl/SkinButton.h"

namespace skinctl {

namespace {

enum { kTopLeft, kTop, kTopRight, kLeft, kCentre, kRight, kBottomLeft, kBottom, kBottomRight };

// A strip tiled with a piece cut to its top-left `use`, the tiles starting at the strip's corner.
void TileCut(QPainter& p, const QRect& strip, const ImagePtr& piece, const QSize& use) {
  if (Drawable(piece) && !use.isEmpty()) TileImage(p, strip, piece->copy(QRect(QPoint(0, 0), use)));
}

void DrawCorner(QPainter& p, int x, int y, const ImagePtr& piece) {
  if (Drawable(piece)) p.drawImage(x, y, *piece);
}

}  // namespace

QFont DialogTitleFont() {
  // The face's character cell has no internal leading: a cell of 12 is a 12-pixel character.
  return platform::ToQFont(platform::MakeLogFont(-12, 600, "宋体"));
}

QImage ComposeDialogImage(const QSize& size, const NinePieces& pieces, const DialogTitle& title) {
  const int w = size.width(), h = size.height();
  if (w <= 0 || h <= 0) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  const auto width = [&](int n) { return Width(pieces[n]); };
  const auto height = [&](int n) { return Height(pieces[n]); };
  const bool top = Drawable(pieces[kTop]), bottom = Drawable(pieces[kBottom]);

  if (top) {
    const int band = height(kTop);
    p.save();
    p.setClipRect(0, 0, w, band);
    TileCut(p, QRect(0, 0, w, band), pieces[kTop], QSize(width(kTop) - 1, band));
    DrawCorner(p, 0, 0, pieces[kTopLeft]);
    const auto drawTitle = [&] {
      if (title.text.isEmpty()) return;
      p.setFont(title.font);
      p.setPen(title.colour);
      p.drawText(QRect(title.origin, QPoint(w - 1, band - 1)),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title.text);
    };
    if (title.underRightCorner) drawTitle();
    DrawCorner(p, w - width(kTopRight), 0, pieces[kTopRight]);
    if (!title.underRightCorner) drawTitle();
    p.restore();
  }
  if (bottom) {
    const int band = height(kBottom), y = h - band;
    TileCut(p, QRect(0, y, w, band), pieces[kBottom], QSize(width(kBottom) - 1, band));
    DrawCorner(p, 0, y, pieces[kBottomLeft]);
    DrawCorner(p, w - width(kBottomRight), y, pieces[kBottomRight]);
  }
  if (top && bottom && Drawable(pieces[kLeft]) && Drawable(pieces[kCentre]) && Drawable(pieces[kRight])) {
    const int y = height(kTop), middle = h - height(kBottom) - y;
    const auto column = [&](int n, int x, int columnWidth) {
      TileCut(p, QRect(x, y, columnWidth, middle), pieces[n], QSize(width(n), height(n) - 1));
    };
    column(kLeft, 0, width(kLeft));
    column(kRight, w - width(kRight), width(kRight));
    column(kCentre, width(kLeft), w - width(kLeft) - width(kRight));
  }
  return image;
}

void DialogTitleButtons::Create(QWidget* dialog) {
  const auto make = [dialog](int id, const char* picture, const char* tip) {
    auto* b = new CZirIreButton(dialog);
    b->Create(QString(), true, QRect(0, 0, 24, 20), dialog, id);
    const QString stem = QStringLiteral("/MainFrm/") + QString::fromUtf8(picture);
    b->SetPic(stem + "-1.png", stem + "-2.png", stem + "-3.png", stem + "-4.png");
    b->QuiteTransparent(true);
    b->SetToolTip(QString::fromUtf8(tip));
    b->SetAutoSize();
    return b;
  };
  help = make(kHelpId, "帮助", "帮助");
  close = make(kCloseId, "关闭", "关闭");
  minimize = make(kMinimizeId, "最小化", "最小化");
}

void DialogTitleButtons::Layout(int width) {
  if (!close) return;
  const QSize size = close->size();
  const QPoint closeAt(width - 5 - size.width(), 3);
  const QPoint minimizeAt(closeAt.x() - 2 - size.width(), 3);
  const QPoint helpAt(minimizeAt.x() - 2 - size.width(), 3);
  close->setGeometry(QRect(closeAt, size));
  if (minimize) minimize->setGeometry(QRect(minimizeAt, size));
  if (help) help->setGeometry(QRect(helpAt, size));
}

}  // namespace skinctl
