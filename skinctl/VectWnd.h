#pragma once
// A scrolled container: it takes another window (the content) as its child and scrolls it
// vertically with a skinned scroll bar whenever the content's full height (the show rectangle) is
// taller than the container. When the content fits, the bar goes and the content fills the
// container, or is centred in it.
#include <QPointer>

#include "platform/gui/Message.h"
#include "skinctl/DrawBase.h"

class CSkinVerticleScrollbar;

// Posted to the content after a layout (WM_USER + 885) and passed on from the container (+ 886);
// the container's own relayout requests (+ 887, + 888).
constexpr platform::UINT WM_VECT_LAID_OUT = platform::WM_USER + 885;
constexpr platform::UINT WM_VECT_REFRESH = platform::WM_USER + 886;
constexpr platform::UINT WM_VECT_TAKE_SIZE = platform::WM_USER + 887;
constexpr platform::UINT WM_VECT_RELAYOUT = platform::WM_USER + 888;

class CVectWnd : public CBaseDrawWnd {
public:
  static constexpr int kBarRoom = 17;  // kept free at the right edge for the bar
  static constexpr int kScrollBarId = 1000;

  CVectWnd();
  ~CVectWnd() override;

  // Takes the content as a child (the container's window stands where the content's parent is);
  // later calls only change the content. The caller places the container.
  void SetWnd(QWidget* content);
  void SetParentDc(const QImage* background) { parentBackground_ = background; }
  void SetBkImg(const QString& packPath);
  // The content's full-size rectangle in container coordinates.
  void SaveShowRect(const QRect& rect) { showRect_ = rect; }
  void ReshSaveSize(const QRect& rect);
  void SetMidShowWnd(int centre) { centre_ = centre != 0; }
  // The view: the client rectangle less the bar while the bar is in use.
  QRect GetClientRect() const;
  // Lays the content and the bar out.
  void MoveVect();

  QWidget* Content() const { return content_; }
  QRect ShowRect() const { return showRect_; }
  int Overflow() const { return overflow_; }
  int ScrollPosition() const { return position_; }
  bool BarShown() const { return barShown_; }
  CSkinVerticleScrollbar* ScrollBar() const { return bar_; }

protected:
  bool event(QEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void wheelEvent(QWheelEvent*) override;

private:
  void MoveCurentState();
  bool ShowRectUnset() const { return showRect_.top() == 0 && showRect_.bottom() == 0; }

  int position_ = 0;  // 0 to 100
  QPointer<QWidget> content_;
  CSkinVerticleScrollbar* bar_ = nullptr;
  int overflow_ = 0;
  bool barShown_ = false;
  bool centre_ = false;
  QRect showRect_{0, 0, 0, 1};  // unset while its top and bottom are both 0
  const QImage* parentBackground_ = nullptr;
};

// Creates a container for an existing window, shows the window in it and returns the container.
CVectWnd* AddVectWnd(QWidget* content);
// Frees a container (null is fine). Its content is handed back to the caller, hidden and without a
// parent, so the caller's window object stays valid. Always 1.
int ReleaseVectWnd(CVectWnd* wnd);
