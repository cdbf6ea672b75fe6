#pragma once
// The name plate band of a name-test page: draws the page's plate record as the plate figure
// (modules/nametest/PlateFigure.h) on white, its 600-pixel frame centred once the band is wide
// enough. It keeps nothing but where the frame stands.
#include "interfaces/records/NameRecords.h"
#include "platform/gui/Dialog.h"

class CNtPlateView : public CDialog {
public:
  static constexpr int kTemplateId = 1006;

  explicit CNtPlateView(QWidget* parent = nullptr);

  // The page's record, drawn at every paint; null draws the empty frame.
  void SetPlateInfo(const NT_PLATE_INFO* plate);
  int FrameLeft() const { return frameLeft_; }

protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  const NT_PLATE_INFO* plate_ = nullptr;
  int frameLeft_ = 10;
};
