#pragma once
// The skinned dialog base of the small dialogs (wait boxes, settings, login, about, the element
// setting and the name explanation): no window-manager frame, a title, frame and background drawn
// from ten skin pieces, three skinned title buttons in the top-right corner, a chamfered outline,
// a drag area along the top 20 pixels, and Escape and Return kept from closing it.
#include <QImage>
#include <QPoint>
#include <QString>
#include <memory>

#include "platform/gui/Dialog.h"
#include "platform/gui/WindowDrag.h"
#include "skinctl/DialogSkin.h"

class CZirIreButton;

class CBaseDialog : public CDialog {
public:
  // Control ids of the title buttons; WM_COMMAND carries their low 16 bits.
  using TitleButtons = skinctl::DialogTitleButtons;
  enum : int {
    kCloseButtonId = TitleButtons::kCloseId,
    kHelpButtonId = TitleButtons::kHelpId,
    kMinimizeButtonId = TitleButtons::kMinimizeId
  };
  enum : unsigned {
    kCloseCommand = TitleButtons::kCloseCommand,
    kHelpCommand = TitleButtons::kHelpCommand,
    kMinimizeCommand = TitleButtons::kMinimizeCommand
  };
  // The help request sent to the host's main window (the same one F1 sends).
  static constexpr platform::UINT kHelpMessage = platform::WM_USER + 5000;
  static constexpr platform::WPARAM kHelpTag = 0x10005000;
  // Presses above this line (client coordinates) drag the window.
  static constexpr int kDragBand = 20;

  // The ten skin pieces, in the order of the background build.
  enum Piece {
    kTopLeft,
    kTopRight,
    kTopMiddle,
    kBottomLeft,
    kBottomRight,
    kBottomMiddle,
    kLeftMiddle,
    kRightMiddle,
    kCentre,
    kBottomBand,
    kPieceCount
  };

  explicit CBaseDialog(int templateId, QWidget* parent = nullptr);
  ~CBaseDialog() override;

  // Drawn at the next background build; no repaint of its own.
  void SetTitle(const QString& title) { title_ = title; }
  const QString& Title() const { return title_; }
  void HideCloseButton();
  void HideHelpButton();
  void HideMinimizeButton();
  void DisableHelpButton();
  void DisableMinimizeButton();
  // Lays out the title buttons and rebuilds the outline and background, as a size change does.
  void Relayout();
  // Off: the background is not painted (a derived dialog paints the whole window).
  void SetDrawBkgnd(bool on) { drawBackground_ = on; }
  // The textured band above the bottom edge.
  void ShowBottomBand() { showBottomBand_ = true; }
  // The program's icon left of the title (the login dialog shows it).
  void ShowCaptionIcon() { captionIcon_ = true; }

  CZirIreButton* CloseButton() const { return buttons_.close; }
  CZirIreButton* HelpButton() const { return buttons_.help; }
  CZirIreButton* MinimizeButton() const { return buttons_.minimize; }
  // The composed window background; null before the first size change after initialisation.
  const QImage* MemoryBackground() const { return memory_.isNull() ? nullptr : &memory_; }
  const QImage* SkinPiece(Piece p) const;

protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

  virtual void CreateTitleButtons();
  virtual void LayoutTitleButtons();
  virtual void DrawBkgnd();
  virtual void LoadSkinImages();

  void OnSize();
  bool OnEraseBkgnd(QPainter& p, const QRect& clip);
  // The surface a derived DrawBkgnd adds to after the base drew; null before the first size.
  QImage* Surface() { return memory_.isNull() ? nullptr : &memory_; }
  void OnNcPaint() {}  // the window has no frame apart from its client area
  // True when the press starts a window drag.
  bool OnLButtonDown(const QPoint& point);
  // Drags the window from a press at that client point (dialogs dragged by any point of them).
  bool BeginWindowDrag(const QPoint& point);
  // A derived dialog's own DrawBkgnd hands its composed background here (a null image: none).
  void SetMemoryBackground(QImage image) { memory_ = std::move(image); }
  void OnBtnClose();
  void OnBtnMinimize();
  void OnBtnHelp();

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  skinctl::NinePieces pieces_;  // the dialog skin
  std::unique_ptr<QImage> bottomBand_;
  QImage memory_;
  TitleButtons buttons_;
  QString title_;
  bool showBottomBand_ = false;
  bool drawBackground_ = true;
  bool captionIcon_ = false;
  platform::WindowDrag drag_;
};
