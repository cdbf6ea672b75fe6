/*
 * Places four lists of child windows inside a nine-part background dialog and puts two toggle
 * buttons in the gaps between them. The Add functions record panes and set the shown and used
 * flags. RecalcLayout works out the top band first, then splits the height below it between left
 * and centre. It places each list, positions the toggles, and repaints. Each resize redraws the
 * base background and then lays out again. Each toggle command flips one flag and lays out again.
 * A paint first draws the optional split layer, then copies the base's background over it.
 */
#include "dialogs/SplitDialog.h"

#include <QPaintEvent>
#include <QPainter>

#include "skinctl/SkinButton.h"

namespace {

// MFC-style edges (right and bottom exclusive) to a Qt rectangle.
QRect Edges(int left, int top, int right, int bottom) {
  // For example, Edges(10,20,50,60) gives QRect(10,20,40,40).
  return QRect(left, top, right - left, bottom - top);
}

// Entries whose window has been destroyed are null and are skipped.
void Place(const std::vector<QPointer<QWidget>>& panes, const QRect& r) {
  for (const auto& w : panes)
    if (w) w->setGeometry(r);
}

void InvalidateVisible(const std::vector<QPointer<QWidget>>& panes) {
  for (const auto& w : panes)
    if (w && w->isVisible()) w->update();
}

}  // namespace

CSplitDialog::CSplitDialog(int templateId, QWidget* parent) : CJiuGongBaseDlg(templateId, parent) {}

CSplitDialog::~CSplitDialog() = default;

bool CSplitDialog::OnInitDialog() {
  CJiuGongBaseDlg::OnInitDialog();
  CreateBarButtons();
  return true;
}

void CSplitDialog::CreateBarButtons() {
  leftToggle_ = new CZirIreButton(this);
  leftToggle_->Create(QString(), true, QRect(0, 0, 7, 36), this, kLeftToggleId);
  leftToggle_->SetPic("/MainFrm/左右面版收缩按钮1-1.png", "/MainFrm/左右面版收缩按钮1-2.png",
                      "/MainFrm/左右面版收缩按钮1-1.png", "/MainFrm/左右面版收缩按钮1-1.png");
  leftToggle_->QuiteTransparent(true);
  leftToggle_->SetToolTip(QStringLiteral("隐藏或显示左边栏"));
  leftToggle_->SetAutoSize();
  // Both toggles start disabled and hidden; the Add functions bring them out once panes exist.
  leftToggle_->setEnabled(false);
  leftToggle_->hide();

  topToggle_ = new CZirIreButton(this);
  topToggle_->Create(QString(), true, QRect(0, 0, 36, 7), this, kTopToggleId);
  SetTopTogglePictures(1);
  topToggle_->QuiteTransparent(true);
  topToggle_->SetToolTip(QStringLiteral("隐藏或显示顶边栏"));
  topToggle_->SetAutoSize();
  topToggle_->setEnabled(false);
  topToggle_->hide();
}

void CSplitDialog::SetTopTogglePictures(int set) {
  // topToggleSet_ starts at 0, so the first call always loads pictures, and later relayouts with
  // an unchanged set skip reloading them.
  if (!topToggle_ || set == topToggleSet_) return;
  topToggleSet_ = set;
  if (set == 1)
    topToggle_->SetPic("/MainFrm/上下面版收缩按钮1-1.png", "/MainFrm/上下面版收缩按钮1-2.png",
                       "/MainFrm/上下面版收缩按钮1-1.png", "/MainFrm/上下面版收缩按钮1-1.png");
  else
    topToggle_->SetPic("/MainFrm/上下面版收缩按钮2-1.png", "/MainFrm/上下面版收缩按钮2-2.png",
                       "/MainFrm/上下面版收缩按钮2-1.png", "/MainFrm/上下面版收缩按钮2-1.png");
}

void CSplitDialog::AddTopWnd(QWidget* w) {
  top_.emplace_back(w);
  topShown_ = true;
  if (topToggle_) {
    topToggle_->setEnabled(true);
    topToggle_->show();
  }
}

void CSplitDialog::AddLeftWnd(QWidget* w) {
  left_.emplace_back(w);
  leftShown_ = true;
  // The left toggle appears only once a centre exists; AddCenterWnd shows it too, so left and
  // centre can be added in either order.
  if (leftToggle_ && centreUsed_) {
    leftToggle_->setEnabled(true);
    leftToggle_->show();
  }
}

void CSplitDialog::AddCenterWnd(QWidget* w) {
  centre_.emplace_back(w);
  centreUsed_ = true;
  if (leftToggle_) {
    leftToggle_->setEnabled(true);
    leftToggle_->show();
  }
}

void CSplitDialog::AddOverlayWnd(QWidget* w, bool relayoutNow) {
  if (!w) return;
  overlay_.emplace_back(w);
  if (relayoutNow) RecalcLayout();
  // The overlays cover the left bar: its toggle stays away until a relayout shows it again.
  if (leftToggle_) {
    // overlay_ already holds w at this point, so show is false and the toggle is hidden even after
    // the relayout above.
    const bool show = overlay_.empty() && centreUsed_;
    leftToggle_->setEnabled(show);
    leftToggle_->setVisible(show);
  }
}

void CSplitDialog::InvalidateLeftBar() {
  update(QRect(leftBarWidth_, topBarHeight_, kGap, height() - topBarHeight_));
}

void CSplitDialog::RecalcLayout() {
  // With no top, left or centre panes, nothing is placed and the toggles are not moved.
  if (top_.empty() && left_.empty() && centre_.empty()) return;
  // A horizontal gap exists only between a left and a centre list, and a vertical gap only between
  // a top list and something beneath it.
  const int hGap = !left_.empty() && !centre_.empty() ? kGap : 0;
  const int vGap = !top_.empty() && (!left_.empty() || !centre_.empty()) ? kGap : 0;
  // The gap is kept on both sides, which gives the left toggle room at the left edge when the left
  // bar is hidden.
  const int left = hGap, right = width() - hGap, top = vGap, bottom = height();
  const int w = right - left, h = bottom - top;

  // Example: width 1000 with both left and centre panes gives hGap 8 and w 984. A shown left bar
  // is 208 wide, so the centre gets 984-208-8 = 768. A hidden left bar gives the centre all 984.
  // Without a centre, the left list takes all of w.
  int leftWidth = leftShown_ && !left_.empty() ? leftBarWidth_ : 0;
  int centreWidth = 0;
  if (!centreUsed_ || centre_.empty())
    leftWidth = w;
  else
    centreWidth = leftWidth == 0 ? w : w - leftWidth - hGap;
  const bool topOn = topShown_ && !top_.empty();
  int topHeight = topOn ? topBarHeight_ : 0;
  const int topGap = topOn ? vGap : 0;
  int middleHeight = 0;
  // When the left bar is hidden and no centre is used, the top list takes the whole height.
  if (!leftShown_ && !centreUsed_)
    topHeight = h;
  else
    middleHeight = topHeight == 0 ? h : h - topHeight - vGap;

  Place(top_, Edges(left, top, right, top + topHeight));
  Place(left_,
        Edges(left, top + topHeight + topGap, left + leftWidth, top + topHeight + topGap + middleHeight));
  // The centre is anchored to the right and bottom edges and extends back by its own width and
  // height.
  Place(centre_, Edges(right - centreWidth, bottom - middleHeight, right, bottom));
  if (!leftToggle_ || !topToggle_) return;

  SetTopTogglePictures(topShown_ ? 1 : 2);
  const int bandTop = top + topHeight + vGap;
  // The left toggle is centred vertically in the band below the top bar. For height 600, top 8,
  // topHeight 100 and vGap 8: bandTop is 116, and toggleTop is 116 + (600-116-36)/2 = 340.
  const int toggleTop = bandTop + (bottom - bandTop - kToggleLength) / 2;
  // With both the left bar and the centre shown, the toggle sits in the gap between them;
  // otherwise it sits in the left margin.
  if (leftShown_ && centreUsed_)
    leftToggle_->setGeometry(
        Edges(left + leftWidth, toggleTop, right - centreWidth, toggleTop + kToggleLength));
  else
    leftToggle_->setGeometry(Edges(left - hGap, toggleTop, left, toggleTop + kToggleLength));
  const int toggleLeft = (w - kToggleLength) / 2;
  // A shown top bar puts the toggle in the gap under it; a hidden one puts it in the margin above
  // top.
  if (topShown_)
    topToggle_->setGeometry(
        Edges(toggleLeft, top + topHeight, toggleLeft + kToggleLength, top + topHeight + vGap));
  else
    topToggle_->setGeometry(Edges(toggleLeft, top - vGap, toggleLeft + kToggleLength, top));
  // Overlays span from below the top toggle to the bottom, between the two side margins.
  Place(overlay_, Edges(left, topToggle_->geometry().y() + topToggle_->height(), right, bottom));

  update();
  // This is where the left toggle comes back after AddOverlayWnd has hidden it.
  if (leftShown_ && !left_.empty()) {
    InvalidateVisible(left_);
    leftToggle_->setEnabled(true);
    leftToggle_->show();
    leftToggle_->update();
  }
  if (centreUsed_ && !centre_.empty()) InvalidateVisible(centre_);
  if (topShown_ && !top_.empty()) InvalidateVisible(top_);
}

void CSplitDialog::OnBtnToggleLeft() {
  leftShown_ = !leftShown_;
  RecalcLayout();
}

void CSplitDialog::OnBtnToggleTop() {
  topShown_ = !topShown_;
  RecalcLayout();
}

bool CSplitDialog::OnCommand(unsigned id, unsigned code, QWidget* from) {
  // The toggles are recognised by their command ids, not by their control ids; any other command
  // goes to the base.
  if (id == kLeftToggleCommand) {
    OnBtnToggleLeft();
    return true;
  }
  if (id == kTopToggleCommand) {
    OnBtnToggleTop();
    return true;
  }
  return CJiuGongBaseDlg::OnCommand(id, code, from);
}

void CSplitDialog::OnSize(int cx, int cy) {
  CJiuGongBaseDlg::OnSize(cx, cy);
  RecalcLayout();
}

bool CSplitDialog::OnEraseBkgnd(QPainter& p, const QRect& clip) {
  // The layer is drawn only where the clip meets the client area, and not at all while
  // EnableBkgndPaint has switched it off.
  if (splitBackground_ && !splitLayer_.isNull()) {
    const QRect area = clip.intersected(rect());
    // The source rectangle matches the target, so the layer stays aligned with client coordinates.
    if (!area.isEmpty()) p.drawImage(area.topLeft(), splitLayer_, area);
  }
  return CJiuGongBaseDlg::OnEraseBkgnd(p);
}

void CSplitDialog::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.setClipRect(e->rect());
  // This replaces the base's paint so that the split layer is drawn before the background copy.
  OnEraseBkgnd(p, e->rect());
}

void CSplitDialog::resizeEvent(QResizeEvent* e) {
  // Calling CDialog rather than CJiuGongBaseDlg keeps the base's resizeEvent from running its own
  // OnSize, so this class's OnSize is the only one that runs.
  CDialog::resizeEvent(e);
  OnSize(width(), height());
}
