#pragma once
// A tooltip that sits just below the mouse cursor, sized to its text with rounded corners, and a
// slider whose channel, tick dots and thumb are pictures. Both read their pictures from files
// beside the program.
#include <QSlider>
#include <QWidget>
#include <vector>

#include "skinctl/SkinPack.h"

class CSkinToolTip : public QWidget {
public:
  static constexpr int kMargin = 10;
  explicit CSkinToolTip(QWidget* parent = nullptr);

  void SetPic(const QString& relativePath);
  void SetText(const QString& text) { text_ = text; }
  QString Text() const { return text_; }
  // The tip's place for a cursor at `cursor`: below the cursor, sized to the text, kept 20 pixels
  // inside the screen's right edge.
  QRect Placement(QPoint cursor, int cursorHeight, int screenWidth) const;
  // Places the tip under the cursor and shows it.
  void ShowAt(QPoint cursor);
  bool HasPicture() const { return static_cast<bool>(background_); }

protected:
  void paintEvent(QPaintEvent*) override;

private:
  QStringList Lines() const;
  skinctl::ImagePtr background_;
  QString text_;
};

class CZirIreSliderControl : public QSlider {
public:
  explicit CZirIreSliderControl(QWidget* parent = nullptr);

  void SetPic(const QString& thumb, const QString& channel, const QString& tick);
  // path := the program folder + separator + path; "/" separators unless slash is 0.
  static void TransExeAbPath(QString& path, int slash);
  // The number of tick marks the slider shows.
  int TickCount() const;
  // x positions of the tick dots across a channel that starts at `left` and is `width` wide.
  std::vector<int> TickPositions(int left, int width) const;

protected:
  void paintEvent(QPaintEvent*) override;

private:
  skinctl::ImagePtr thumb_, channel_, tick_;
  QString paths_[3];
};
