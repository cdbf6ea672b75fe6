#pragma once
// The base of the panel dialogs that paint their whole client area themselves: a client-sized
// background, rebuilt on every size change and copied on paint, so the child windows lie on a
// flicker-free skinned surface. It paints either a nine-part frame (corners, tiled edges, tiled
// centre) or one image tiled over the whole client area.
#include <QImage>
#include <array>
#include <memory>

#include "platform/gui/Dialog.h"

class CJiuGongBaseDlg : public CDialog {
public:
  explicit CJiuGongBaseDlg(int templateId, QWidget* parent = nullptr);
  ~CJiuGongBaseDlg() override;

  // Piece n (1 to 9, as in the pack names: 1 top-left ... 5 centre ... 9 bottom-right); null when
  // the pack lacks it.
  const QImage* Piece(int n) const { return n >= 1 && n <= 9 ? pieces_[n - 1].get() : nullptr; }
  const QImage* TileImage() const { return tile_.get(); }
  // The composed background; null before the first size change to a non-empty size.
  const QImage* MemoryBackground() const { return memory_.isNull() ? nullptr : &memory_; }
  bool NinePart() const { return ninePart_ != 0; }

protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(QKeyEvent* key) override;

  virtual void DrawBkgnd();
  // Called before the background is copied on erase; empty here and in every dialog of the system.
  virtual void OnPreEraseBkgnd(QPainter&) {}
  virtual void LoadSkinImages();

  void OnSize(int cx, int cy);
  bool OnEraseBkgnd(QPainter& p);
  // The surface a derived DrawBkgnd adds to after the base drew; null before the first size.
  QImage* Surface() { return memory_.isNull() ? nullptr : &memory_; }

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

  // Set by a derived constructor: non-zero paints the nine-part frame.
  int ninePart_ = 0;
  std::array<std::unique_ptr<QImage>, 9> pieces_;
  // Replaced by derived dialogs after the base's LoadSkinImages.
  std::unique_ptr<QImage> tile_;

private:
  QImage memory_;
};
