#pragma once
// A window's own drawing surface of a given size, on which images are drawn scaled. The owner
// makes it again on each resize, draws into it, copies it on paint and releases it when destroyed.
#include <QImage>
#include <QRect>

class QWidget;

class CMemDCHolder {
public:
  void Initialise(QWidget* owner);
  // Replaces the surface with a width x height one.
  void Create(int width, int height);
  // Null before Create.
  QImage* GetMemDC() { return memory_.isNull() ? nullptr : &memory_; }
  // Draws the image smoothly scaled into the rectangle of the surface.
  void DrawImage(const QImage* image, const QRect& rect);
  // Stretches the image's natural area onto the rectangle pixel by pixel (no smoothing).
  void StretchImage(const QImage* image, const QRect& rect);
  void Release();

  QWidget* Owner() const { return owner_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

private:
  QWidget* owner_ = nullptr;
  int width_ = 0, height_ = 0;
  QImage memory_;
};
