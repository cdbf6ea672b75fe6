#pragma once
// Scroll bars drawn from skin pictures, one for each kind of owner:
//  - CSkinVerticleScrollbar: a free-standing vertical bar for owner-drawn lists; reports every move
//    to its owner as WM_VSCROLL with the position in the high word, and 0x1E90 to its parent on
//    every left-button release.
//  - CSkinScrollBar: stands in for a wrapped window's own bar inside the scroll-bar frame.
//  - CSkinVertScrollBar: the thumb bar beside the skinned list control.
#include <QBasicTimer>
#include <QPointer>
#include <QWidget>

#include "platform/gui/Message.h"
#include "skinctl/DrawBase.h"

// What the thumb bar asks of the list it scrolls. The list implements it and hands itself over with
// CSkinVertScrollBar::SetOwner, so the bar knows no list class.
class IScrolledList {
public:
  virtual QWidget* ListWidget() = 0;  // receives the bar's WM_VSCROLL
  virtual int TopRow() const = 0;
  virtual int ScrollLimit() const = 0;  // the largest top row
  virtual void ScrollRows(int rows) = 0;
  virtual void UpdateList() = 0;

protected:
  ~IScrolledList() = default;
};

// The message a bar sends its parent when the left button is released (WM_USER + 6800).
constexpr platform::UINT WM_SKINSCROLL_RELEASED = 0x1E90;

class CSkinVerticleScrollbar : public QWidget {
public:
  explicit CSkinVerticleScrollbar(QWidget* parent = nullptr);

  bool Create(bool visible, const QRect& rect, QWidget* parent, int id);
  void LoadResourceImg();
  void VerticleScrollbarAutoSize(int range);
  bool SetScrollRange(int minimum, int maximum, bool redraw);
  bool SetScrollPos(int position, bool redraw);
  void UpdateThumbPosition();
  void LimitThumbPosition(int dragging);
  void ScrollUp();
  void ScrollDown();
  void PageUp();
  void PageDown();
  bool GetIsPress() const { return thumbDragged_; }

  QRect ThumbRect() const { return thumb_; }
  QRect UpRect() const { return up_; }
  QRect DownRect() const { return down_; }
  int FreeTrack() const { return freeTrack_; }

  // Public as the owners use them.
  QPointer<QWidget> owner;  // receives WM_VSCROLL
  int range = 100;
  int position = 0;
  int minimum = 0;
  int maximum = 100;

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;
  void timerEvent(QTimerEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void wheelEvent(QWheelEvent*) override;

private:
  void Notify(int code);
  void KeepThumbInTrack();
  void UpdatePageAreas();
  int Height() const;

  skinctl::ImagePtr upPic_[3], downPic_[3], thumbPic_[3], trackPic_;
  skinctl::ThumbPieces thumbPieces_[3];
  QRect up_, thumb_, down_, upperPage_, lowerPage_;
  bool pressed_ = false;
  bool thumbDragged_ = false, upperPagePressed_ = false, lowerPagePressed_ = false, upPressed_ = false,
       downPressed_ = false;
  int step_ = 0;
  int prevDragY_ = 0;
  int freeTrack_ = 0;
  int hoverPart_ = 0;  // 1 up arrow, 2 thumb, 3 down arrow
  QBasicTimer upTimer_, downTimer_;
};

// The kept scroll state of CSkinScrollBar, as the wrapped windows report theirs.
struct SkinScrollInfo {
  int min = 0;
  int max = 0;
  int page = 0;
  int pos = 0;
  int trackPos = -1;
};

class CSkinScrollBar : public QWidget {
public:
  CSkinScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  bool IsVertical() const { return vertical_; }
  void SetScrollInfo(const SkinScrollInfo& info, bool redraw);
  SkinScrollInfo GetScrollInfo() const { return info_; }
  int HitTest(QPoint p) const;  // a scroll code
  bool IsDragging() const { return dragging_; }
  // Sets the thickness across the bar's axis.
  void SetThickness(int thickness);
  int Thickness() const { return thickness_; }

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override {}
  void resizeEvent(QResizeEvent*) override;
  void Scroll(int code, int value);  // applies a code to the kept position

private:
  int Length() const { return vertical_ ? height() : width(); }
  int ThumbLength() const;
  void Notify(int code, int position);

  bool vertical_;
  SkinScrollInfo info_;
  bool dragging_ = false;
  QPoint dragStart_;
  int dragStartPos_ = 0;
  int thickness_ = 16;
  mutable QRect zones_[5];  // up arrow, page up, thumb, page down, down arrow
  skinctl::ImagePtr upPic_, thumbPic_, trackPic_, downPic_;
  skinctl::ThumbPieces thumbPieces_;
};

class CSkinVertScrollBar : public QWidget {
public:
  explicit CSkinVertScrollBar(QWidget* parent = nullptr);

  void Init(const QImage& up, const QImage& down, const QImage& span, const QImage& thumb);
  void UpdateThumbPosition();
  void SetOwner(IScrolledList* list);
  QRect ThumbRect() const { return QRect(0, thumbTop_, width(), thumbHeight_); }
  QRect SpanRect() const { return span_; }

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void resizeEvent(QResizeEvent*) override;

private:
  void Layout();
  void ClampThumb();

  IScrolledList* owner_ = nullptr;  // used only while ownerWidget_ lives
  QPointer<QWidget> ownerWidget_;
  QImage up_, down_, span_img_, thumb_;
  bool initialised_ = false;
  bool dragging_ = false;
  int thumbTop_ = 0;
  int lastY_ = 0;
  QRect span_;
  int thumbHeight_ = 0;
};
