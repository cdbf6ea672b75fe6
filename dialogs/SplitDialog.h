#pragma once
// The base of the large workspace dialogs: child windows arranged in panes (a top bar, a left bar,
// a centre area and overlays over left and centre together), separated by 8-pixel gaps, with two
// small skinned toggles in the gaps that hide or show the left bar and the top bar.
#include <QImage>
#include <QPointer>
#include <QString>
#include <vector>

#include "dialogs/JiuGongBaseDlg.h"

class CZirIreButton;

class CSplitDialog : public CJiuGongBaseDlg {
public:
  enum : int { kLeftToggleId = 155666, kTopToggleId = 155667 };
  enum : unsigned { kLeftToggleCommand = 24594, kTopToggleCommand = 24595 };
  static constexpr int kGap = 8;
  static constexpr int kToggleLength = 36;

  explicit CSplitDialog(int templateId, QWidget* parent = nullptr);
  ~CSplitDialog() override;

  // Called from a derived OnInitDialog, after the base's. The panes are not owned.
  void AddTopWnd(QWidget* w);
  void AddLeftWnd(QWidget* w);
  void AddCenterWnd(QWidget* w);
  // A null window is ignored.
  void AddOverlayWnd(QWidget* w, bool relayoutNow);
  void SetTopBarHeight(int height) { topBarHeight_ = height; }
  int GetLeftBarWidth() const { return leftBarWidth_; }
  int GetTopBarHeight() const { return topBarHeight_; }
  // The workspaces pause the split background while they hide and show panes.
  void EnableBkgndPaint(int on) { splitBackground_ = on; }
  // Repaints the gap right of the left bar.
  void InvalidateLeftBar();
  // Places every pane and both toggles.
  void RecalcLayout();

  bool LeftShown() const { return leftShown_; }
  bool TopShown() const { return topShown_; }
  CZirIreButton* LeftToggle() const { return leftToggle_; }
  CZirIreButton* TopToggle() const { return topToggle_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void OnPreEraseBkgnd(QPainter&) override {}

  virtual void CreateBarButtons();

  void OnSize(int cx, int cy);
  bool OnEraseBkgnd(QPainter& p, const QRect& clip);
  void OnBtnToggleLeft();
  void OnBtnToggleTop();

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

  // An extra background under everything, for a derived dialog that has one.
  void SetSplitBackground(QImage layer) { splitLayer_ = std::move(layer); }

private:
  // Sets the top toggle's pictures: set 1 while the top bar shows, set 2 while it is hidden.
  void SetTopTogglePictures(int set);

  CZirIreButton* leftToggle_ = nullptr;
  CZirIreButton* topToggle_ = nullptr;
  int topToggleSet_ = 0;
  std::vector<QPointer<QWidget>> top_, left_, centre_, overlay_;
  int leftBarWidth_ = 208;
  int topBarHeight_ = 0;
  bool leftShown_ = false;
  bool centreUsed_ = false;
  bool topShown_ = false;
  int splitBackground_ = 1;
  QImage splitLayer_;
};
