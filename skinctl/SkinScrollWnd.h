#pragma once
// Gives an existing scrolling window skinned scroll bars without changing its code: a frame takes
// the window's place, holds the window in a clipping child, hides the window's own bars and lays two
// skinned bars over their places, kept in step with the window's scroll state.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPointer>
#include <QWidget>

#include "skinctl/ScrollBars.h"

class CSkinScrollWnd : public QWidget {
public:
  static constexpr int kHorizontalId = 100;
  static constexpr int kVerticalId = 101;
  static constexpr int kLimitId = 200;

  CSkinScrollWnd();
  ~CSkinScrollWnd() override;

  bool SkinWindow(QWidget* window);
  void Unskin();

  CSkinScrollBar* VerticalBar() const { return vbar_; }
  CSkinScrollBar* HorizontalBar() const { return hbar_; }
  QWidget* LimitWindow() const { return limit_; }
  QWidget* Wrapped() const { return window_; }
  int Corner() const { return corner_; }
  // Copies the window's scroll state onto the bars (what the frame's timer does every 500 ms).
  void Synchronise();

protected:
  bool event(QEvent*) override;  // the bars' WM_VSCROLL and WM_HSCROLL
  void resizeEvent(QResizeEvent*) override;
  void timerEvent(QTimerEvent*) override;
  void paintEvent(QPaintEvent*) override;

private:
  void Layout();
  static void SyncBar(CSkinScrollBar* bar, const QScrollBar* from);

  QPointer<QWidget> window_;
  QPointer<QAbstractScrollArea> area_;
  QWidget* limit_ = nullptr;
  CSkinScrollBar* hbar_ = nullptr;
  CSkinScrollBar* vbar_ = nullptr;
  int barWidth_ = 16;
  int corner_ = 0;
  bool busy_ = false;
  QBasicTimer timer_;
  Qt::ScrollBarPolicy oldV_ = Qt::ScrollBarAsNeeded, oldH_ = Qt::ScrollBarAsNeeded;
};

extern "C" {
// Wraps a window and returns its frame; the frame goes away with the window or UnskinWndScroll.
CSkinScrollWnd* SkinWndScroll(QWidget* window);
// Undoes the wrapping; true also when the window was not wrapped.
bool UnskinWndScroll(QWidget* window);
}
