#pragma once
// Owner-drawn push buttons: four state pictures from the skin pack (normal, mouse over, pressed,
// disabled) with a caption of their own colour, font and placement. A click reaches the parent
// as WM_COMMAND (control id, code 0) with the button in lParam.
#include <QAbstractButton>
#include <QPointer>

#include "gui/Gdi.h"
#include "skinctl/SkinPack.h"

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
}  // namespace skinctl

class CSkinButton : public QAbstractButton {
public:
  explicit CSkinButton(QWidget* parent = nullptr);
  ~CSkinButton() override;

  // Creates the window: caption, visibility, geometry, parent and control id.
  bool Create(const QString& caption, bool visible, const QRect& rect, QWidget* parent, int id);

  virtual void SetStyle(const QString& style, unsigned long textColour);
  virtual void SetPic(const char* normal, const char* hover, const char* pressed, const char* disabled);
  virtual void SetPic(const QString& normal, const QString& hover, const QString& pressed, const QString& disabled);
  virtual void SetOverBk(const QString& packPath);

  void SetTextColor(const platform::COLORREF& colour);
  void SetTextFont(const platform::LOGFONTA& font);
  void SetTextPosition(SkinButtonPosition placement);
  void SetTextPosition(int x, int y);
  void SetUnderLine(bool on) { underline_ = on; }
  void QuiteTransparent(bool on) { transparent_ = on; }
  void SetAutoSize();
  void SetBKPicNull();
  void SetToolTip(const QString& text);
  void GetToolTip(QString& text) const { text = toolTip(); }
  // The picture that lies under the button (a parent's buffer); null drops it.
  void SetTransparent(const QImage* background);
  void DrawParent(bool on) { repaintParent_ = on; }
  void SetFreshWindow(QWidget* w) { freshWindow_ = w; }
  void DoInvalidate();

  // State, for the owner and for tests.
  bool IsHover() const { return hover_; }
  bool IsPressedFlag() const { return pressed_; }
  bool IsTransparent() const { return transparent_; }
  int Placement() const { return placement_; }
  QPoint CaptionOffset() const { return {offsetX_, offsetY_}; }
  const QImage* Picture(int state) const;  // 1 normal, 2 hover, 3 pressed, 4 disabled
  platform::COLORREF TextColor() const { return textColour_; }

protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;
  void changeEvent(QEvent*) override;

  // The picture for the current state; null when that state has none.
  virtual const QImage* CurrentPicture() const;

  skinctl::ImagePtr pressedPic_, normalPic_, hoverPic_, disabledPic_, overBkPic_;
  bool hover_ = false;
  bool transparent_ = false;
  bool underline_ = false;
  bool overBkSet_ = false;
  bool repaintParent_ = true;
  bool pressed_ = false;
  int offsetX_ = 0, offsetY_ = 0;
  platform::COLORREF textColour_ = 0;
  platform::LOGFONTA font_;
  int placement_ = SBP_CENTER;
  QPointer<QWidget> freshWindow_;
  const QImage* background_ = nullptr;

private:
  void OnClicked();
};

// The preset every program uses: the skin's default button pictures, and pack paths composed as
// "Image/" + style + relative path.
class CZirIreButton : public CSkinButton {
public:
  explicit CZirIreButton(QWidget* parent = nullptr);

  using CSkinButton::SetPic;
  void SetPic(const char* normal, const char* hover, const char* pressed, const char* disabled) override;
  void SetPic(const QString& normal, const QString& hover, const QString& pressed, const QString& disabled) override;
  void SetStyle(const QString& style, unsigned long textColour) override;

  const QString& Style() const { return style_; }
  // The relative path of a state (1 normal, 2 hover, 3 pressed, 4 disabled).
  const QString& RelativePath(int state) const;

protected:
  QString GetRunPath() const { return skinctl::ProgramFolder(); }
  // Program folder + "/" + prefix + style + relative: a picture file beside the program.
  QString UniteFilePath(const QString& prefix, const QString& style, const QString& relative) const;
  void Reload();

  QString prefix_ = QStringLiteral("Image/");
  QString style_ = QStringLiteral("Normal");
  QString pressedRel_ = QStringLiteral("/Controls/SkinButton/skin_button_down.png");
  QString normalRel_ = QStringLiteral("/Controls/SkinButton/skin_button_up.png");
  QString hoverRel_ = QStringLiteral("/Controls/SkinButton/skin_button_in.png");
  QString disabledRel_ = QStringLiteral("/Controls/SkinButton/skin_button_grey.png");
};
