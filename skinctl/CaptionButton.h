#pragma once
// What every skinned button shares: the caption's font, colour and placement, hover tracking,
// the repaint of the parent's area under the button, and the click notice to the parent.
#include <QAbstractButton>
#include <QPointer>

#include "platform/gui/Gdi.h"

enum SkinButtonPosition {
  SBP_TOP = 0,
  SBP_LEFT = 1,
  SBP_RIGHT = 2,
  SBP_BOTTOM = 3,
  SBP_CENTER = 4,
  SBP_INSET = 5,
};

namespace skinctl {

// Draws a caption by a placement code; `raiseBottom` applies placement 3's 5-pixel lift.
void DrawCaption(QPainter& p, QRect rect, const QString& text, int placement, int offsetX, int offsetY,
                 bool raiseBottom);

class CaptionButton : public QAbstractButton {
public:
  explicit CaptionButton(QWidget* parent = nullptr);

  // Creates the window: caption, visibility, geometry, parent and control id.
  bool Create(const QString& caption, bool visible, const QRect& rect, QWidget* parent, int id);

  void SetTextColor(const platform::COLORREF& colour);
  void SetTextFont(const platform::LOGFONTA& font);
  void SetTextPosition(SkinButtonPosition placement);  // the inset (5) is ignored: it needs offsets
  void SetTextPosition(int x, int y);
  void SetUnderLine(bool on) { underline_ = on; }
  void QuiteTransparent(bool on) { transparent_ = on; }
  void SetToolTip(const QString& text) { setToolTip(text); }
  void GetToolTip(QString& text) const { text = toolTip(); }
  void SetFreshWindow(QWidget* w) { freshWindow_ = w; }
  void DoInvalidate();

  bool IsHover() const { return hover_; }
  bool IsTransparent() const { return transparent_; }
  int Placement() const { return placement_; }
  QPoint CaptionOffset() const { return {offsetX_, offsetY_}; }
  platform::COLORREF TextColor() const { return textColour_; }
  const platform::LOGFONTA& TextFont() const { return font_; }

protected:
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;  // tells the parent, as WM_MOUSEMOVE (0, 0)
  void changeEvent(QEvent*) override;
  QFont CaptionFont(bool underlined) const;

  bool hover_ = false;
  bool transparent_ = false;
  bool underline_ = false;
  bool repaintParent_ = true;
  int offsetX_ = 0, offsetY_ = 0;
  platform::COLORREF textColour_ = 0;
  platform::LOGFONTA font_;
  int placement_ = SBP_CENTER;
  QPointer<QWidget> freshWindow_;
};

}  // namespace skinctl
