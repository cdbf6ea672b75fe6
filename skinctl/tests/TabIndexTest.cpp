#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "skinctl/IndexCtrl.h"
#include "skinctl/TabCtrl.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;

namespace {

struct TabFixture {
  QApplication& app = SkinApp();
  MessageSink parent;
  CZirIreTabCtrl* tab;
  // 180 + 3 tabs of the active tab picture's width: three tabs fit.
  explicit TabFixture(int fit = 3) {
    tab = new CZirIreTabCtrl(&parent);
    int tabW = skinctl::LoadPackImage("Image/Normal/Kidora/标签页-4.png")->width();
    parent.resize(180 + fit * tabW + 10, 300);
    tab->Create(1, QRect(0, 0, 180 + fit * tabW, 280), &parent, 77);
    parent.show();
  }
  QWidget* Page() { return new QWidget; }
};

}  // namespace

TEST(ZirIreTabCtrl, AddActivateAndTitlesAreKeys) {
  TabFixture f;
  auto* a = f.Page();
  f.tab->AddPage(a, "张三", "");
  f.tab->AddPage(f.Page(), "李四", "");
  EXPECT_EQ(f.tab->GetActiveIndex(), 1);
  EXPECT_EQ(f.tab->GetCurrentCount(), 2);
  QWidget spare;  // not taken: the title is already there
  EXPECT_EQ(f.tab->AddPage(&spare, "张三", "")->Page(), a);
  EXPECT_EQ(spare.parentWidget(), nullptr);
  EXPECT_EQ(f.tab->GetCurrentCount(), 2);
  EXPECT_EQ(f.tab->GetActiveIndex(), 0);
  EXPECT_EQ(a->geometry(), f.tab->PageRect());
  EXPECT_TRUE(f.tab->ModifyPage("张三丰", "张三"));
  EXPECT_FALSE(f.tab->ModifyPage("x", "无此页"));
  EXPECT_EQ(f.tab->IsHavePage("张三丰"), 0);
  EXPECT_EQ(f.tab->IsHavePage("张三"), -1);
  f.tab->SetActivePage(CZirIreTabCtrl::kFirstTab);
  EXPECT_TRUE(f.tab->FirstTabActive());
  EXPECT_EQ(f.tab->GetActivePage(), nullptr);
}

TEST(ZirIreTabCtrl, ScrollingShowsTheLastPagesAndArrowsStepBack) {
  TabFixture f(3);
  for (int i = 0; i < 5; ++i) f.tab->AddPage(f.Page(), QString("第%1页").arg(i).toUtf8().constData(), "");
  EXPECT_EQ(f.tab->VisibleCount(), 3);
  EXPECT_EQ(f.tab->FirstVisible(), 2);
  EXPECT_TRUE(f.tab->LeftButton()->isEnabled());
  EXPECT_FALSE(f.tab->RightButton()->isEnabled());
  SendMessage(f.tab, WM_COMMAND, MakeWParam(CZirIreTabCtrl::kLeftButtonId, 0),
              WidgetToLParam(f.tab->LeftButton()));
  EXPECT_EQ(f.tab->FirstVisible(), 1);
  EXPECT_TRUE(f.tab->RightButton()->isEnabled());
  f.tab->OnMoveLeft();
  EXPECT_EQ(f.tab->FirstVisible(), 0);
  EXPECT_FALSE(f.tab->LeftButton()->isEnabled());
  f.tab->resize(f.tab->width() + 1, f.tab->height());  // a layout not from an arrow: last pages again
  EXPECT_EQ(f.tab->FirstVisible(), 2);
}

TEST(ZirIreTabCtrl, ClickNotifiesVisiblePositionAndCloseRemovesThePage) {
  TabFixture f(2);
  for (int i = 0; i < 3; ++i) f.tab->AddPage(f.Page(), QString("页%1").arg(i).toUtf8().constData(), "");
  Render(*f.tab);  // lays out the close button of the active tab
  ASSERT_EQ(f.tab->FirstVisible(), 1);
  auto* second = f.tab->GetPageItem(1);
  QPoint onTab = second->TabRect().center() - QPoint(30, 0);
  QTest::mouseClick(f.tab, Qt::LeftButton, {}, onTab);
  EXPECT_EQ(f.tab->GetActiveIndex(), 1);
  ASSERT_EQ(f.parent.Count(WM_NOTIFY), 1u);
  EXPECT_EQ(f.parent.seen.back().wParam, 0u);  // first visible tab
  EXPECT_EQ(f.parent.seen.back().hdr.code, CZirIreTabCtrl::kTabNotify);

  Render(*f.tab);
  QPointer<QWidget> doomed = f.tab->GetPageItem(1)->Page();
  QTest::mouseClick(f.tab, Qt::LeftButton, {}, f.tab->CloseRect().center());
  EXPECT_TRUE(doomed.isNull());
  EXPECT_EQ(f.tab->GetCurrentCount(), 2);
  EXPECT_EQ(f.tab->GetActiveIndex(), 0);
  EXPECT_EQ(f.parent.Count(WM_NOTIFY), 2u);

  QTest::mouseClick(f.tab, Qt::LeftButton, {}, f.tab->FirstTabRect().center());
  EXPECT_EQ(static_cast<int>(f.parent.seen.back().wParam), -2);
}

TEST(ZirIreTabCtrl, DeletesOnlyThePagesItOwns) {
  QApplication& app = SkinApp();
  (void)app;
  QPointer<QWidget> owned, kept, handed;
  auto keptPage = new QWidget;
  auto handedPage = new QWidget;
  {
    TabFixture f;
    owned = f.tab->AddPage(f.Page(), "甲", "")->Page();
    f.tab->AddPage(keptPage, "乙", "")->SetAutoDelete(0);
    f.tab->AddPage(handedPage, "丙", "")->SetAutoDelete(0);
    kept = keptPage;
    handed = handedPage;
    QWidget* out = reinterpret_cast<QWidget*>(1);
    EXPECT_TRUE(f.tab->RemovePage(2, &out));
    EXPECT_EQ(out, handedPage);
    EXPECT_EQ(handedPage->pos(), QPoint(-1000, -1000));
    EXPECT_FALSE(f.tab->RemovePage(5, &out));
    EXPECT_FALSE(f.tab->RemovePage("无此页", &out));
  }
  EXPECT_TRUE(owned.isNull());
  ASSERT_FALSE(kept.isNull());
  ASSERT_FALSE(handed.isNull());
  delete keptPage;
  delete handedPage;
}

TEST(ZirIreTabCtrl, RemovingTheOnlyPageLeavesNoActivePage) {
  TabFixture f;
  f.tab->AddPage(f.Page(), "唯一", "");
  EXPECT_TRUE(f.tab->RemovePage(0, nullptr));
  EXPECT_EQ(f.tab->GetActiveIndex(), -1);
  f.tab->resize(100, 100);  // narrower than 180: every page counts as visible, nothing divides by 0
  Render(*f.tab);
}

TEST(ZirIreIndexCtrl, ClickSelectsAndNotifies1025BeforeRepainting) {
  SkinApp();
  MessageSink parent;
  parent.resize(220, 600);
  auto* index = new CZirIreIndexCtrl(&parent);
  index->setGeometry(0, 0, 200, 560);
  index->SetTitlePath("Image/Normal/PeopleList/标题栏-1.png", "Image/Normal/PeopleList/标题栏-2.png",
                      "Image/Normal/PeopleList/标题栏-3.png");
  index->SetItemPicPath("Image/Normal/PeopleList/左侧菜单栏-常态.png",
                        "Image/Normal/PeopleList/左侧菜单栏-经过态.png",
                        "Image/Normal/PeopleList/左侧菜单栏-选中.png");
  for (const char* s : {"全部", "家人", "朋友"}) EXPECT_TRUE(index->AddItemButton(s));
  EXPECT_FALSE(index->AddItemButton(""));
  parent.show();
  index->SetBkPic();
  EXPECT_EQ(index->GetListIndex(), 0);
  QTest::mouseClick(index, Qt::LeftButton, {}, index->ItemRect(2).center());
  EXPECT_EQ(index->GetListIndex(), 2);
  ASSERT_EQ(parent.Count(WM_NOTIFY), 1u);
  EXPECT_EQ(parent.seen.back().hdr.code, 1025);
  EXPECT_EQ(parent.seen.back().wParam, 2u);
  EXPECT_EQ(index->CheckPosition(QPoint(-5, -5)), -1);
}

TEST(ZirIreIndexCtrl, TwentySlotsAndNoSelectionPastTheItems) {
  SkinApp();
  CZirIreIndexCtrl index;
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(index.AddItemButton(QString::number(i)));
  EXPECT_FALSE(index.AddItemButton("21"));
  EXPECT_EQ(index.ItemCount(), 20);
  EXPECT_FALSE(index.SetIndexItem(20));
  EXPECT_TRUE(index.SetIndexItem(-1));
  EXPECT_EQ(index.GetListIndex(), -1);
}
