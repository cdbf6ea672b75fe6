#pragma once
// The skinned dialog base of the small dialogs (wait boxes, settings, login, about, the element
// setting and the name explanation): no window-manager frame, a title, frame and background drawn
// from ten skin pieces, three skinned title buttons in the top-right corner, a chamfered outline,
// a drag area along the top 20 pixels, and Escape and Return kept from closing it.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <memory>

#include "platform/gui/Dialog.h"

class CZirIreButton;

class CBaseDialog : public CDialog {
public:
  // Control ids of the title buttons; WM_COMMAND carries their low 16 bits.
  enum : int { kCloseButtonId = 3000001, kHelpButtonId = 3000002, kMinimizeButtonId = 3000003 };
  enum : unsigned { kCloseCommand = 50881, kHelpCommand = 50882, kMinimizeCommand = 50883 };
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
  void ShowBottomBand() { bottomBand_ = true; }
  // The program's icon left of the title (the login dialog shows it).
  void ShowCaptionIcon() { captionIcon_ = true; }

  CZirIreButton* CloseButton() const { return closeButton_; }
  CZirIreButton* HelpButton() const { return helpButton_; }
  CZirIreButton* MinimizeButton() const { return minimizeButton_; }
  // The composed window background; null before the first size change after initialisation.
  const QImage* MemoryBackground() const { return memory_.isNull() ? nullptr : &memory_; }
  const QImage* SkinPiece(Piece p) const { return pieces_[p].get(); }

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

  std::array<std::unique_ptr<QImage>, kPieceCount> pieces_;
  QFont titleFont_;

private:
  CZirIreButton* MakeTitleButton(int id, const char* picture, const QString& tip);

  QImage memory_;
  CZirIreButton* minimizeButton_ = nullptr;
  CZirIreButton* helpButton_ = nullptr;
  CZirIreButton* closeButton_ = nullptr;
  QString title_;
  bool bottomBand_ = false;
  bool drawBackground_ = true;
  bool captionIcon_ = false;
  // A drag the window system could not take over: the press point within the window.
  bool dragging_ = false;
  QPoint dragOffset_;
};
