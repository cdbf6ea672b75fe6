#pragma once
// Owner-drawn push buttons: four state pictures from the skin pack (normal, mouse over, pressed,
// disabled) with a caption of their own colour, font and placement. A click reaches the parent
// as WM_COMMAND (control id, code 0) with the button in lParam.
#include "skinctl/CaptionButton.h"
#include "skinctl/SkinPack.h"

class CSkinButton : public skinctl::CaptionButton {
public:
  explicit CSkinButton(QWidget* parent = nullptr);
  ~CSkinButton() override;

  virtual void SetStyle(const QString& style, unsigned long textColour);
  virtual void SetPic(const char* normal, const char* hover, const char* pressed, const char* disabled);
  virtual void SetPic(const QString& normal, const QString& hover, const QString& pressed,
                      const QString& disabled);
  virtual void SetOverBk(const QString& packPath);

  void SetAutoSize();
  void SetBKPicNull();
  // The picture that lies under the button (a parent's buffer); null drops it.
  void SetTransparent(const QImage* background);
  void DrawParent(bool on) { repaintParent_ = on; }

  // State, for the owner and for tests.
  bool IsPressedFlag() const { return pressed_; }
  const QImage* Picture(int state) const;  // 1 normal, 2 hover, 3 pressed, 4 disabled

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;

  // The picture for the current state; null when that state has none.
  virtual const QImage* CurrentPicture() const;

  skinctl::ImagePtr pressedPic_, normalPic_, hoverPic_, disabledPic_, overBkPic_;
  bool overBkSet_ = false;
  bool pressed_ = false;
  const QImage* background_ = nullptr;
};

// The preset every program uses: the skin's default button pictures, and pack paths composed as
// "Image/" + style + relative path.
class CZirIreButton : public CSkinButton {
public:
  explicit CZirIreButton(QWidget* parent = nullptr);

  using CSkinButton::SetPic;
  void SetPic(const char* normal, const char* hover, const char* pressed, const char* disabled) override;
  void SetPic(const QString& normal, const QString& hover, const QString& pressed,
              const QString& disabled) override;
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
