#pragma once
// The double-buffered drawing base of the owner-drawn windows, and the small drawing helpers they
// share: a scoped off-screen buffer, nine-part frames, tiled textures and the cut scroll thumb.
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>

#include "skinctl/SkinPack.h"

class QPainter;

namespace skinctl {

// Nine frame pieces in reading order: top-left, top, top-right, left, centre, right,
// bottom-left, bottom, bottom-right.
using NinePieces = std::array<ImagePtr, 9>;

NinePieces LoadNinePieces(const QString& pathWithoutSuffix);  // + "-1.png" .. "-9.png"
// Corners at their own size, edges and centre tiled, each piece only when present.
void DrawNinePart(QPainter& p, const QRect& area, const NinePieces& pieces);
// Fills a rectangle with an image as a texture whose pattern starts at the rectangle's corner.
void TileImage(QPainter& p, const QRect& area, const QImage& img);
void TileImage(QPainter& p, const QRect& area, const ImagePtr& img);

// The scroll thumb: cut from a thumb picture (17 x 105) into caps, bodies and grip, and drawn
// at any height with the bodies stretched.
class ThumbPieces {
public:
  void Cut(const ImagePtr& thumb);
  bool Valid() const { return valid_; }
  void Draw(QPainter& p, int x, int y, int width, int height) const;

private:
  bool valid_ = false;
  QImage top_, upper_, grip_, lower_, bottom_;
};

}  // namespace skinctl

// A scoped off-screen buffer: draw into it, and its end copies the result onto the target.
class CMemDC : public QImage {
public:
  CMemDC(QPainter* target, int width, int height);
  ~CMemDC();
  CMemDC(const CMemDC&) = delete;
  CMemDC& operator=(const CMemDC&) = delete;

private:
  QPainter* target_;
};

// A window that paints itself double-buffered: a background (nine-part frame, tiled picture, or a
// copy of what lies under it in a parent's buffer), then the subclass's content, in one block.
class CBaseDrawWnd : public QWidget {
public:
  explicit CBaseDrawWnd(QWidget* parent = nullptr);
  ~CBaseDrawWnd() override;

  virtual CBaseDrawWnd* ResetMemDC();
  virtual void SetBkPic();
  virtual void DrawBk() {}
  virtual void ImageFromIDResource();

  void SetNinePartMode(bool on) { ninePart_ = on; }
  // Copy-parent mode: the background is taken from `source`, a buffer of `reference` (the parent
  // when null), at this window's place in it.
  void SetCopyParent(bool on, const QImage* source, QWidget* reference = nullptr);

  QImage& Buffer() { return buffer_; }
  const QFont& NormalFont() const { return normalFont_; }
  const QFont& BoldFont() const { return boldFont_; }
  bool HasFrameCentre() const { return static_cast<bool>(frame_[4]); }

protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void CreateBuffer(int width, int height);
  void CopyFromParent();

  const QImage* source_ = nullptr;
  QPointer<QWidget> reference_;
  bool ninePart_ = false;
  bool copyParent_ = false;
  QImage buffer_;
  skinctl::NinePieces frame_;
  skinctl::ImagePtr optionBk_;
  QFont normalFont_;
  QFont boldFont_;
};
