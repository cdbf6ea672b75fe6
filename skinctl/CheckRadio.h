#pragma once
// Owner-drawn check boxes and radio buttons that keep their state in the object and draw it from
// skin pictures, beside the caption or stretched over the whole button.
#include "skinctl/CaptionButton.h"
#include "skinctl/SkinPack.h"

using SkinCheckButtonPosition = SkinButtonPosition;
using SkinRadioButtonPosition = SkinButtonPosition;

// Shared by the two families: four state pictures, side-by-side or full-size layout.
class CSkinStateButton : public skinctl::CaptionButton {
public:
  explicit CSkinStateButton(QWidget* parent = nullptr) : CaptionButton(parent) {}

  void SetFullScreen(bool on);
  void SetUnderLine(bool on);
  void SetBKPicNull();

protected:
  // Draws a picture and the caption in the side-by-side or full-size layout; `layoutPic` sizes it.
  void DrawState(QPainter& p, const QImage* pic, const skinctl::ImagePtr& layoutPic, bool underlined,
                 bool centreFullSize);

  skinctl::ImagePtr checkedPic_, normalPic_, hoverPic_, disabledPic_;
  bool checked_ = false;
  bool fullSize_ = false;
};

class CSkinCheckButton : public CSkinStateButton {
public:
  explicit CSkinCheckButton(QWidget* parent = nullptr);

  virtual void SetStyle(const QString& style, unsigned long textColour);
  virtual void SetPic(const char* checked, const char* unchecked, const char* hover, const char* disabled);
  virtual void SetPic(const QString& checked, const QString& unchecked, const QString& hover,
                      const QString& disabled);

  int GetCheck() const { return checked_ ? 1 : 0; }
  void SetCheck(int value);
  void SetAutoSize();

protected:
  void paintEvent(QPaintEvent*) override;
  void nextCheckState() override;  // one toggle per click, before the parent hears of it
};

class CSkinRadioButton : public CSkinStateButton {
public:
  explicit CSkinRadioButton(QWidget* parent = nullptr);

  virtual void SetStyle(const QString& style, unsigned long textColour);
  virtual void SetPic(const char* normal, const char* hover, const char* checked, const char* disabled);
  virtual void SetPic(const QString& normal, const QString& hover, const QString& checked,
                      const QString& disabled);

  void SetAutoSize();
  void SetWindowText(const QString& text);
  // Starts a group: the run of radio buttons from here to the next group start (WS_GROUP).
  void SetGroupStart(bool on) { groupStart_ = on; }
  bool GroupStart() const { return groupStart_; }
  int GetCheck() const { return checked_ ? 1 : 0; }

protected:
  bool event(QEvent*) override;  // answers BM_GETCHECK and BM_SETCHECK
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void nextCheckState() override {}

private:
  void UncheckGroup();
  bool groupStart_ = false;
};

// Presets: the skin's default pictures, composed as "Image/" + style + relative path.
class CZirIreCheckButton : public CSkinCheckButton {
public:
  explicit CZirIreCheckButton(QWidget* parent = nullptr);
  using CSkinCheckButton::SetPic;
  void SetPic(const char* checked, const char* unchecked, const char* hover, const char* disabled) override;
  void SetPic(const QString& checked, const QString& unchecked, const QString& hover,
              const QString& disabled) override;
  void SetStyle(const QString& style, unsigned long textColour) override;

private:
  QString style_ = QStringLiteral("Normal");
  QString rel_[4] = {QStringLiteral("/Controls/SkinCheckButton/skin_checkbutton_sel.png"),
                     QStringLiteral("/Controls/SkinCheckButton/skin_checkbutton_unsel.png"),
                     QStringLiteral("/Controls/SkinCheckButton/skin_checkbutton_in.png"),
                     QStringLiteral("/Controls/SkinCheckButton/skin_checkbutton_grey.png")};
};

class CZirIreRadioButton : public CSkinRadioButton {
public:
  explicit CZirIreRadioButton(QWidget* parent = nullptr);
  using CSkinRadioButton::SetPic;
  void SetPic(const char* normal, const char* hover, const char* checked, const char* disabled) override;
  void SetPic(const QString& normal, const QString& hover, const QString& checked,
              const QString& disabled) override;
  void SetStyle(const QString& style, unsigned long textColour) override;

private:
  QString style_ = QStringLiteral("Normal");
  QString rel_[4] = {QStringLiteral("/Controls/skinradiobutton/skin_radiobutton_up.png"),
                     QStringLiteral("/Controls/skinradiobutton/skin_radiobutton_in.png"),
                     QStringLiteral("/Controls/skinradiobutton/skin_radiobutton_down.png"),
                     QStringLiteral("/Controls/skinradiobutton/skin_radiobutton_grey.png")};
};
