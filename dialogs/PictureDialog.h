#pragma once
// A skinned dialog whose whole background is one picture of the skin pack, drawn at its own size
// from the top-left corner (no composed frame, no title), and which is dragged by any point of its
// client area that is not a control. The about box and the not-logged-in tip are such dialogs.
#include <QImage>
#include <memory>
#include <string>

#include "dialogs/BaseDialog.h"

class CPictureDialog : public CBaseDialog {
public:
  CPictureDialog(int templateId, std::string picturePath, QWidget* parent = nullptr);
  ~CPictureDialog() override;

  // The picture as loaded (null when the pack lacks it).
  const QImage* Picture() const { return picture_.get(); }

protected:
  void LoadSkinImages() override;
  void DrawBkgnd() override;
  void mousePressEvent(QMouseEvent* e) override;

private:
  std::string picturePath_;
  std::unique_ptr<QImage> picture_;
};
