#pragma once
// Passive skinned controls: a text label drawn over the skin, a picture that changes on mouse-over
// and hands clicks to the windows under it, and a progress bar drawn from two pictures.
#include <QLabel>
#include <QPointer>
#include <vector>

#include "platform/gui/Gdi.h"
#include "skinctl/SkinPack.h"

// A static text of its own colour and font on a transparent background.
class CSkinStatic : public QLabel {
public:
  explicit CSkinStatic(QWidget* parent = nullptr);
  ~CSkinStatic() override;

  bool Create(const QString& text, bool visible, const QRect& rect, QWidget* parent, int id);

  virtual void SetStyle(const QString& style, unsigned long textColour);
  virtual void SetPic(const QString& path);
  virtual void SetPic(const char* path);

  void SetTextColor(platform::COLORREF colour);
  void SetTextFont(platform::LOGFONTA font);
  void SetBKColor(platform::COLORREF) { DoInvalidate(); }  // always drawn on the skin
  void SetFreshWindow(QWidget* w) { freshWindow_ = w; }
  void SetWindowText(const QString& text);
  void DoInvalidate();
  platform::COLORREF TextColor() const { return textColour_; }

protected:
  platform::COLORREF textColour_ = 0;
  QPointer<QWidget> freshWindow_;
};

class CZirIreStatic : public CSkinStatic {
public:
  explicit CZirIreStatic(QWidget* parent = nullptr);
  void SetStyle(const QString& style, unsigned long textColour) override;
};

// A picture that shows its hover look under the mouse and passes clicks to the windows it covers.
class CSkinPicStatic : public QWidget {
public:
  explicit CSkinPicStatic(QWidget* parent = nullptr);

  virtual void SetStyle(const QString& style, unsigned long textColour);
  virtual void SetPic(const char* normal, const char* hover, const char* disabled);
  virtual void SetPic(const QString& normal, const QString& hover, const QString& disabled);

  // Registers a window whose part under this picture receives the clicks falling there.
  void AddItem(QWidget* w);
  void QuiteTransparent(bool on) { transparent_ = on; }
  bool IsHover() const { return hover_; }
  size_t ItemCount() const { return items_.size(); }

protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

  skinctl::ImagePtr normalPic_, hoverPic_, disabledPic_;
  bool hover_ = false;
  bool transparent_ = false;

private:
  struct Item {
    QRect rect;  // in this widget's coordinates
    QPointer<QWidget> window;
  };
  std::vector<Item> items_;
  QPointer<QWidget> hovered_;
};

// Preset: pictures read from files beside the program ("/image/" + "normal" + relative path).
class CZirIrePicStatic : public CSkinPicStatic {
public:
  explicit CZirIrePicStatic(QWidget* parent = nullptr);
  using CSkinPicStatic::SetPic;
  void SetPic(const char* normal, const char* hover, const char* disabled) override;
  void SetPic(const QString& normal, const QString& hover, const QString& disabled) override;
  void SetStyle(const QString& style, unsigned long textColour) override;

private:
  void Load(int i);
  QString style_ = QStringLiteral("normal");
  QString rel_[3] = {QStringLiteral("/controls/SkinStatic/skin_static_up.png"),
                     QStringLiteral("/controls/SkinStatic/skin_static_in.png"),
                     QStringLiteral("/controls/SkinStatic/skin_static_grey.png")};
};

// A progress bar with its own range and position, drawn from a tiled background and a stretched bar.
class CSkinProgress : public QWidget {
public:
  explicit CSkinProgress(QWidget* parent = nullptr);

  virtual void SetStyle(const QString& style, unsigned long colour);
  virtual void SetItemPic(const char* path);
  virtual void SetItemPic(const QString& path);
  virtual void SetBKPic(const char* path);
  virtual void SetBKPic(const QString& path);

  void SetRange(int lower, int upper);
  void SetPos(int pos);
  int GetPos() const { return pos_; }
  bool StepIt(bool forward);
  void SetStep(int step);
  void SetBorderColor(platform::COLORREF c);
  void SetFrameBorder(int n);
  void SetFrameHeight(int h);
  void SetFrameWidth(int w);
  int Lower() const { return lower_; }
  int Upper() const { return upper_; }
  // Width in pixels the bar picture covers at the current position.
  int DoneWidth() const;

protected:
  void paintEvent(QPaintEvent*) override;

  skinctl::ImagePtr barPic_, bkPic_;
  int frameWidth_ = 0, frameHeight_ = 0, frameBorder_ = 2;
  int lower_ = 0, upper_ = 1, step_ = 1, pos_ = 0;
  platform::COLORREF borderColour_ = 0xFF61AC;
};

class CZirIreProgress : public CSkinProgress {
public:
  explicit CZirIreProgress(QWidget* parent = nullptr);
  void SetItemPic(const char* path) override;
  void SetItemPic(const QString& path) override;
  void SetBKPic(const char* path) override;
  void SetBKPic(const QString& path) override;
  void SetStyle(const QString& style, unsigned long colour) override;

private:
  QString style_ = QStringLiteral("Normal");
  QString barRel_ = QStringLiteral("/controls/SkinProgress/skin_progress_item.png");
  QString bkRel_ = QStringLiteral("/controls/SkinProgress/skin_progress_bk.png");
};
