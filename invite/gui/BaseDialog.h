#pragma once
// The inviter's own skinned dialog base, made for its frame (template 1102): a window without the
// window manager's frame whose outline is a rectangle with corners rounded by 13 x 13 ellipses, whose
// image is composed from the dialog skin's nine pieces of the program's pack with the title at
// (32, 7) in RGB(239,218,189), with the help, close and minimise buttons (minimise disabled) in the
// top-right corner and a drag band along its top 20 pixels. Escape and Return do nothing (the frame
// replaces this key filter). Help says "欢迎使用Qarn算命软件"; close ends the dialog with IDCANCEL.
// Without a parent and a place of its own it comes up centred on its screen.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include "platform/gui/Dialog.h"
#include "platform/gui/Gdi.h"
#include "platform/gui/WindowDrag.h"
#include "skinctl/DialogSkin.h"

class CZirIreButton;

namespace invite::gui {

class CBaseDialog : public CDialog {
public:
  static constexpr int kTemplateId = 1102;
  using TitleButtons = skinctl::DialogTitleButtons;
  // Presses above this line (client coordinates) drag the window.
  static constexpr int kDragBand = 20;
  // The outline's corners: quarter ellipses of this size.
  static constexpr QSize kCorner{13, 13};
  static constexpr platform::COLORREF kTitleColour = platform::RGB(239, 218, 189);
  static constexpr QPoint kTitleOrigin{32, 7};

  explicit CBaseDialog(QWidget* parent = nullptr);
  ~CBaseDialog() override;

  // Drawn at the next composition (the next size change); no repaint of its own.
  void SetTitle(const QString& title) { title_ = title; }
  const QString& Title() const { return title_; }

  CZirIreButton* CloseButton() const { return buttons_.close; }
  CZirIreButton* HelpButton() const { return buttons_.help; }
  CZirIreButton* MinimizeButton() const { return buttons_.minimize; }
  // The composed window image; null before the first size change that finds the title buttons.
  const QImage* WindowImage() const { return image_.isNull() ? nullptr : &image_; }

protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

  virtual void DrawBkgnd();
  virtual void LoadSkinImages();

  void CreateTitleButtons();
  void LayoutTitleButtons();
  // The outline, the buttons' places and the image, for the window's present size.
  void OnSize();
  void OnNcPaint() {}  // the window has no frame apart from its client area
  bool OnEraseBkgnd(QPainter& p, const QRect& clip);
  // True when the press starts a window drag.
  bool OnLButtonDown(const QPoint& point);
  void BeginWindowDrag(const QPoint& point) { drag_.Begin(this, point); }
  void OnBtnClose();
  void OnBtnMinimize();
  void OnBtnHelp();

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  skinctl::NinePieces pieces_;
  QImage image_;
  QString title_;
  TitleButtons buttons_;
  platform::WindowDrag drag_;
};

}  // namespace invite::gui
