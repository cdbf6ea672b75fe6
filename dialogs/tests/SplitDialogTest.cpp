#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QMimeData>

#include "dialogs/MyDropTarget.h"
#include "dialogs/SplitDialog.h"
#include "dialogs/tests/DialogTestApp.h"
#include "skinctl/SkinButton.h"

namespace {

struct Panes {
  bool top = true, left = true, centre = true;
  int topHeight = 80;
};

class Workspace : public CSplitDialog {
public:
  explicit Workspace(Panes panes) : CSplitDialog(6057), panes_(panes) { resize(800, 600); }
  QWidget *top = nullptr, *left = nullptr, *centre = nullptr, *overlay = nullptr;

protected:
  bool OnInitDialog() override {
    CSplitDialog::OnInitDialog();
    SetTopBarHeight(panes_.topHeight);
    if (panes_.top) AddTopWnd(top = new QWidget(this));
    if (panes_.left) AddLeftWnd(left = new QWidget(this));
    if (panes_.centre) AddCenterWnd(centre = new QWidget(this));
    overlay = new QWidget(this);
    overlay->hide();
    return true;
  }

private:
  Panes panes_;
};

// MFC-style edges, as the layout is described.
QRect Edges(int l, int t, int r, int b) {
  return QRect(l, t, r - l, b - t);
}

}  // namespace

TEST(SplitDialog, PanesGapsAndTogglesFollowTheBars) {
  DialogApp();
  Workspace d({});
  d.show();
  EXPECT_EQ(d.GetLeftBarWidth(), 208);
  EXPECT_EQ(d.top->geometry(), Edges(8, 8, 792, 88));
  EXPECT_EQ(d.left->geometry(), Edges(8, 96, 216, 600));
  EXPECT_EQ(d.centre->geometry(), Edges(224, 96, 792, 600));
  EXPECT_EQ(d.TopToggle()->geometry(), Edges(374, 88, 410, 96));  // (800 - 52) / 2
  EXPECT_EQ(d.LeftToggle()->geometry(), Edges(216, 330, 224, 366));
  EXPECT_TRUE(d.LeftToggle()->isVisible() && d.LeftToggle()->isEnabled());
  EXPECT_TRUE(d.TopToggle()->isVisible() && d.TopToggle()->isEnabled());

  d.LeftToggle()->click();  // the centre takes the width and the toggle moves into the margin
  EXPECT_FALSE(d.LeftShown());
  EXPECT_EQ(d.left->geometry(), Edges(8, 96, 8, 600));
  EXPECT_EQ(d.centre->geometry(), Edges(8, 96, 792, 600));
  EXPECT_EQ(d.LeftToggle()->geometry(), Edges(0, 330, 8, 366));

  d.TopToggle()->click();  // the top bar folds away; the panes start 8 pixels below the top
  EXPECT_EQ(d.top->geometry().height(), 0);
  EXPECT_EQ(d.centre->geometry(), Edges(8, 8, 792, 600));
  EXPECT_EQ(d.TopToggle()->geometry(), Edges(374, 0, 410, 8));
  EXPECT_EQ(d.TopToggle()->RelativePath(1), "/MainFrm/上下面版收缩按钮2-1.png");

  d.TopToggle()->click();
  d.LeftToggle()->click();
  EXPECT_EQ(d.TopToggle()->RelativePath(1), "/MainFrm/上下面版收缩按钮1-1.png");
  EXPECT_EQ(d.left->geometry(), Edges(8, 96, 216, 600));
}

TEST(SplitDialog, OverlaysCoverLeftAndCentreAndHideTheLeftToggle) {
  DialogApp();
  Workspace d({});
  d.show();
  d.AddOverlayWnd(nullptr, true);  // ignored
  d.AddOverlayWnd(d.overlay, true);
  EXPECT_EQ(d.overlay->geometry(), Edges(8, 96, 792, 600));
  EXPECT_FALSE(d.LeftToggle()->isVisible());
  EXPECT_FALSE(d.LeftToggle()->isEnabled());
  d.RecalcLayout();  // a relayout with the left bar shown brings it back
  EXPECT_TRUE(d.LeftToggle()->isVisible());
}

TEST(SplitDialog, SingleAreas) {
  DialogApp();
  const struct {
    Panes panes;
    QRect top, left, centre;
  } cases[] = {
      // Only top panes: they get the whole client area.
      {{true, false, false, 80}, Edges(0, 0, 800, 600), {}, {}},
      // Only a centre: no gaps at all.
      {{false, false, true, 0}, {}, {}, Edges(0, 0, 800, 600)},
      // A left bar without a centre takes the full width.
      {{false, true, false, 0}, {}, Edges(0, 0, 800, 600), {}},
      // Top and centre: the top gap only.
      {{true, false, true, 100}, Edges(0, 8, 800, 108), {}, Edges(0, 116, 800, 600)},
  };
  for (const auto& c : cases) {
    Workspace d(c.panes);
    d.show();
    if (d.top) {
      EXPECT_EQ(d.top->geometry(), c.top);
    }
    if (d.left) {
      EXPECT_EQ(d.left->geometry(), c.left);
    }
    if (d.centre) {
      EXPECT_EQ(d.centre->geometry(), c.centre);
    }
  }
}

TEST(MyDropTarget, NothingCanBeDroppedOnTheViewOrInsideIt) {
  DialogApp();
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/tmp/名字.html")});
  auto enter = [&](QWidget* w) {
    QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction | Qt::LinkAction, &files, Qt::LeftButton, Qt::NoModifier);
    e.acceptProposedAction();
    QApplication::sendEvent(w, &e);
    return e.isAccepted() && e.dropAction() != Qt::IgnoreAction;
  };
  QWidget view;
  view.setAcceptDrops(true);
  EXPECT_TRUE(enter(&view));  // a widget that takes drops, until the target is attached
  CMyDropTarget target;
  target.Attach(&view);
  auto* inner = new QWidget(&view);  // made after attaching, as a web view makes its surface
  inner->setAcceptDrops(true);
  EXPECT_FALSE(enter(&view));
  EXPECT_FALSE(enter(inner));
}
