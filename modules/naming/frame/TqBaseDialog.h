#pragma once
// The skinned base of the four input panels of the section guide: a nine-piece frame, the
// section's header picture at the top left and a centred emblem, composed off screen on every
// resize and painted from there. The panels put their own controls on top.
#include <QImage>
#include <QPixmap>
#include <array>
#include <memory>

#include "modules/naming/frame/PanelControls.h"
#include "platform/gui/Dialog.h"

namespace naming {
class PageHost;
}

class CTqBaseDialog : public CDialog, public naming::ControlTable {
public:
  // Panel kinds; they pick the header picture.
  enum Kind { kChinese = 0, kEnglish = 1, kCompany = 2, kNameTest = 3 };

  CTqBaseDialog(int templateId, QWidget* parent = nullptr, int kind = kChinese);
  ~CTqBaseDialog() override;

  // Rebuilds the off-screen background for the panel's size.
  virtual void DrawBkgnd();
  virtual void LoadSkinImages();

  int Kind() const { return kind_; }
  // Where the panel shows its section's work page; null outside a plug-in window.
  void SetPageHost(naming::PageHost* host) { pageHost_ = host; }
  naming::PageHost* GetPageHost() const { return pageHost_; }
  // The header picture's pack path for a panel kind.
  static const char* HeaderPath(int kind);
  const QPixmap& Background() const { return background_; }

protected:
  // Loads the skin images; derived panels call it first in their own initialisation.
  bool OnInitDialog() override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

  int kind_;

private:
  // The frame pieces in the pack's numbering: 1 top-left, 2 top band, 3 top-right, 4 left band,
  // 5 centre, 6 right band, 7 bottom-left, 8 bottom band, 9 bottom-right.
  std::array<std::unique_ptr<QImage>, 10> frame_;
  std::unique_ptr<QImage> emblem_;
  std::unique_ptr<QImage> header_;
  QPixmap background_;
  naming::PageHost* pageHost_ = nullptr;
};
