#pragma once
// A thin bar the user drags to divide two areas of its parent. A bar taller than wide moves left
// and right, any other up and down; while dragged it keeps its centre inside a range of positions
// (parent coordinates) and reports each step to its parent as WM_NOTIFY with an NMSPLITTER carrying
// the distance moved, so the parent can resize the windows on either side (ChangePos, ChangeWidth,
// ChangeHeight). Until the parent sets a range, the bar cannot move.
#include <QWidget>

#include "platform/gui/Gdi.h"
#include "platform/gui/Message.h"

struct NMSPLITTER {
  platform::NMHDR hdr;  // code kSplitterMoved
  int delta;            // pixels along the bar's axis, positive to the right or downwards
};

class CSplitterCtrl : public QWidget {
public:
  static constexpr int kSplitterMoved = 1025;
  enum Orientation { kVertical = 1, kHorizontal = 2 };
  static constexpr platform::COLORREF kFill = 0x6BA6D4;

  explicit CSplitterCtrl(QWidget* parent = nullptr);

  bool Create(bool visible, const QRect& rect, QWidget* parent, int id);
  void SetRange(int minimum, int maximum);
  // (centre − below, centre + above); a negative centre means the bar's own centre now.
  void SetRange(int below, int above, int centre);
  int GetStyle() const { return orientation_; }
  int SetStyle(int orientation);
  int RangeMinimum() const { return minimum_; }
  int RangeMaximum() const { return maximum_; }

  // Moves a window by −dx horizontally and +dy vertically within its parent.
  static void ChangePos(QWidget* w, int dx, int dy);
  // Grows a window on one side: 1 right edge right, 2 left edge left; 3 bottom edge down, 4 top
  // edge up. Other sides change nothing.
  static void ChangeWidth(QWidget* w, int delta, unsigned side);
  static void ChangeHeight(QWidget* w, int delta, unsigned side);

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

private:
  int Centre() const;  // along the axis, parent coordinates
  int Along(const QPoint& p) const { return orientation_ == kVertical ? p.x() : p.y(); }
  void MoveWindowTo(const QPoint& parentPoint);
  void Notify(int delta);

  bool dragging_ = false;
  int orientation_ = kHorizontal;
  QPoint drag_;  // last accepted pointer position, screen coordinates
  int minimum_ = -1;
  int maximum_ = -1;
  int last_ = 0;  // drag coordinate along the axis at the last notice
};
