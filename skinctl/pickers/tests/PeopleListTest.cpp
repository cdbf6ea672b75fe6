#include <gtest/gtest.h>

#include <QTest>

#include "skinctl/ExButtonIndexCtrl.h"
#include "skinctl/ScrollBars.h"
#include "skinctl/pickers/CalendarCtrl.h"
#include "skinctl/pickers/ExButtonCheckCtrl.h"
#include "skinctl/pickers/ExCheckChildCtrl.h"
#include "skinctl/testing/DropListWalker.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;

namespace {

std::vector<PeopleInfo> People(int n, int host = -1) {
  std::vector<PeopleInfo> people(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    PeopleInfo& p = people[static_cast<size_t>(i)];
    p.ipeopleId = 100 + i;
    p.dGuid.Data1 = static_cast<uint32_t>(i + 1);
    p.sPersonName = "王-" + std::to_string(i);
    p.sHeadPor = "00" + std::to_string(i % 3 + 1) + "-1.png";
    p.bIsHost = i == host;
  }
  return people;
}

// A window holding an owner that holds the list: notices go to the owner's parent.
struct Fixture {
  MessageSink top;
  QWidget* owner = new QWidget(&top);
  CExCheckChildCtrl list;
  std::vector<PeopleInfo> people;
  Fixture(int n, int host) : people(People(n, host)) {
    owner->setGeometry(0, 0, 200, 40);
    list.Create(QRect(0, 0, 200, 0), owner);
    for (auto& p : people) list.AddStringItem(&p);
    list.MoveRect();
  }
  void ClickName(int row) { QTest::mouseClick(&list, Qt::LeftButton, {}, list.NameRect(row).center()); }
  void ClickMarker(int row) { QTest::mouseClick(&list, Qt::LeftButton, {}, list.MarkerRect(row).center()); }
};

}  // namespace

TEST(PeopleList, HostSelectAndDelete) {
  SkinApp();
  Fixture f(4, 1);
  EXPECT_EQ(f.list.HostIndex(), 1);
  EXPECT_EQ(f.list.SetSelectItem(4), 0);  // the row count is past the end
  EXPECT_EQ(f.list.SetSelectItem(-1), 0);
  EXPECT_EQ(f.list.SetSelectItem(2), 1);
  PeopleInfo out;
  ASSERT_EQ(f.list.GetSelectItem(&out), 1);
  EXPECT_EQ(out.ipeopleId, 102);
  ASSERT_EQ(f.list.GetHostPeopleInfo(&out), 1);
  EXPECT_EQ(out.ipeopleId, 101);

  // The host is refused; another row goes and the host becomes the selection.
  EXPECT_EQ(f.list.DeleteItem(&f.people[1]), 0);
  EXPECT_EQ(f.list.RowCount(), 4);
  EXPECT_EQ(f.list.DeleteItem(&f.people[3]), 1);
  EXPECT_EQ(f.list.RowCount(), 3);
  EXPECT_EQ(f.list.SelectIndex(), 1);
  EXPECT_EQ(f.list.SelectedPerson().ipeopleId, 101);
  PeopleInfo stranger;
  stranger.dGuid.Data1 = 999;
  EXPECT_EQ(f.list.DeleteItem(&stranger), 0);

  // SetHostItem moves the flag in the caller's records.
  EXPECT_EQ(f.list.SetHostItem(2), 1);
  EXPECT_FALSE(f.people[1].bIsHost);
  EXPECT_TRUE(f.people[2].bIsHost);
  EXPECT_EQ(f.list.SetHostItem(3), 0);
}

TEST(PeopleList, DeletingWithoutAHostLeavesNoIndexPastTheEnd) {
  SkinApp();
  Fixture f(3, -1);
  f.list.SetSelectItem(2);
  EXPECT_EQ(f.list.DeleteItem(&f.people[2]), 1);
  EXPECT_EQ(f.list.HostIndex(), -1);
  EXPECT_EQ(f.list.SelectIndex(), -1);
  PeopleInfo out;
  EXPECT_EQ(f.list.GetSelectItem(&out), 0);
  // With no host the first row becomes it.
  EXPECT_EQ(f.list.SetHostItem(), 1);
  EXPECT_EQ(f.list.HostIndex(), 0);
  EXPECT_TRUE(f.people[0].bIsHost);

  // A list whose window was never made still keeps and drops rows.
  std::vector<PeopleInfo> many = People(12, 0);
  CExCheckChildCtrl bare;
  for (auto& p : many) bare.AddStringItem(&p);
  bare.OnActivate(true);
  bare.SetSelectItem(11);
  EXPECT_EQ(bare.DeleteItem(&many[5]), 1);
  EXPECT_EQ(bare.RowCount(), 11);
}

TEST(PeopleList, TenRowsFitElevenScroll) {
  SkinApp();
  ASSERT_GT(Fixture(1, 0).list.RowHeight(), 0);
  Fixture ten(10, 0);
  EXPECT_EQ(ten.list.height(), 10 * ten.list.RowHeight());
  EXPECT_FALSE(ten.list.ScrollBar()->isVisibleTo(&ten.list));
  Fixture eleven(11, 0);
  EXPECT_EQ(eleven.list.height(), 10 * eleven.list.RowHeight());
  EXPECT_TRUE(eleven.list.ScrollBar()->isVisibleTo(&eleven.list));
  eleven.list.OnActivate(true);
  EXPECT_EQ(eleven.list.ScrollBar()->maximum, 1);
  // The bar's report scrolls the rows.
  eleven.list.ScrollBar()->ScrollDown();
  EXPECT_EQ(eleven.list.FirstVisibleRow(), 1);
  QTest::keyClick(&eleven.list, Qt::Key_Home);
  EXPECT_EQ(eleven.list.FirstVisibleRow(), 0);
}

TEST(PeopleList, ClicksChooseAndMakeHost) {
  SkinApp();
  Fixture f(3, 0);
  // The marker column of the host keeps it host and says so with equal indexes.
  f.ClickMarker(0);
  ASSERT_EQ(f.top.Count(WM_HOST_PERSON_CHANGED), 1u);
  EXPECT_EQ(f.top.seen.back().wParam, 0u);
  EXPECT_EQ(f.top.seen.back().lParam, 0);
  f.ClickMarker(2);
  EXPECT_EQ(f.top.seen.back().wParam, 2u);
  EXPECT_EQ(f.top.seen.back().lParam, 0);
  EXPECT_TRUE(f.people[2].bIsHost);
  EXPECT_FALSE(f.people[0].bIsHost);
  EXPECT_EQ(f.list.HostPerson().ipeopleId, 102);

  // Before the list was ever activated a name click reports the row; afterwards the person's id.
  f.list.ShowWindow(1);
  f.ClickName(1);
  EXPECT_FALSE(f.list.isVisible());
  ASSERT_EQ(f.top.Count(WM_PERSON_SELECTED), 1u);
  EXPECT_EQ(f.top.seen.back().wParam, 1u);
  f.list.OnActivate(true);
  f.ClickName(1);
  EXPECT_EQ(f.top.seen.back().message, WM_PERSON_SELECTED);
  EXPECT_EQ(f.top.seen.back().wParam, 101u);

  // Losing activation hides the list; only a never-activated list says it closed.
  f.list.OnActivate(false);
  EXPECT_EQ(f.top.Count(WM_PEOPLE_LIST_CLOSED), 0u);
  Fixture g(2, 0);
  g.list.OnActivate(false);
  EXPECT_EQ(g.top.Count(WM_PEOPLE_LIST_CLOSED), 1u);
}

TEST(PeopleList, NamesAndFade) {
  SkinApp();
  struct Row {
    const char* stored;
    const char* shown;
  } rows[] = {{"张-三", "张三"}, {"欧阳-修-远", "欧阳修-远"}, {"李四", "李四"}, {"", ""}};
  for (const Row& row : rows) EXPECT_EQ(CExCheckChildCtrl::GetNewNameString(row.stored), row.shown);

  Fixture f(2, 0);
  EXPECT_EQ(f.list.Alpha(), CExCheckChildCtrl::kFirstAlpha);
  f.list.ShowWindow(1);
  QTRY_VERIFY_WITH_TIMEOUT(f.list.Alpha() > CExCheckChildCtrl::kFirstAlpha, 2000);
  QTRY_COMPARE_WITH_TIMEOUT(f.list.Alpha(), CExCheckChildCtrl::kFirstAlpha,
                            3000);  // ready for the next showing
  f.list.ShowWindow(0);
}

TEST(PeopleSelector, ShowsTheChosenPersonsPortrait) {
  SkinApp();
  MessageSink parent;
  CExButtonCheckCtrl box(&parent);
  box.Create(true, QRect(20, 20, 180, 60), &parent, 3300);
  // Nothing chosen: the empty person's portrait.
  Render(box);
  EXPECT_EQ(box.HeadImagePath(), "Image/Normal/HeadImg/000-1.png");

  std::vector<PeopleInfo> people = People(3, 1);
  people[0].sHeadPor = "";
  people[2].sHeadPor = "../../etc/passwd";
  for (auto& p : people) box.AddStringItem(&p);
  struct Row {
    int row;
    const char* head;
  } rows[] = {{1, "002-1.png"}, {0, "001-1.png"}, {2, "001-1.png"}};  // a path is never followed
  for (const Row& row : rows) {
    EXPECT_EQ(box.SetSelectItem(row.row), 1);
    EXPECT_EQ(box.HeadImagePath(), QStringLiteral("Image/Normal/HeadImg/") + row.head) << row.row;
  }
  EXPECT_EQ(box.SetSelectItem(3), 0);
  EXPECT_EQ(box.SetHostItem(), 1);
  EXPECT_EQ(box.SetHostItem(0), 1);
  PeopleInfo host;
  ASSERT_EQ(box.GetHostPeopleInfo(&host), 1);
  EXPECT_EQ(host.ipeopleId, 100);

  // The arrow opens the list under the box and tells the parent; a press elsewhere closes it.
  QTest::mousePress(&box, Qt::LeftButton, {}, box.ArrowRect().center());
  QTest::mouseRelease(&box, Qt::LeftButton, {}, box.ArrowRect().center());
  EXPECT_TRUE(box.List().isVisible());
  EXPECT_EQ(box.List().pos(), box.mapToGlobal(QPoint(0, box.height())));
  ASSERT_EQ(parent.Count(WM_PEOPLE_LIST_OPENING), 1u);
  EXPECT_EQ(parent.seen.back().wParam, 1u);
  EXPECT_EQ(parent.seen.back().lParam, 3300);
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(box.List().isVisible());

  box.SetAutoSize();
  EXPECT_EQ(box.pos(), QPoint(0, 0));
}

// The pickers' drop lists opened as a user opens them, by a click: the date picker's six lists
// (201 years, 12 months, ...) and people selectors of a small household and of a large one. Each
// opens under its field on the first click with every entry in sight, up to its own limit.
TEST(PickerDropLists, OpenUnderTheirFieldsWhole) {
  SkinApp();
  QWidget window;
  window.setGeometry(80, 40, 660, 180);
  CalendarCtrl date;
  date.Create(true, QRect(10, 10, 640, 30), &window, 20300);
  date.SetDateRange(1900, 2100);
  date.IsShowHourAndMiteCtrl(true);
  std::vector<PeopleInfo> few = People(3, 0), many = People(14, 2);
  CExButtonCheckCtrl fewBox(&window), manyBox(&window);
  const std::pair<CExButtonCheckCtrl*, std::vector<PeopleInfo>*> boxes[] = {{&fewBox, &few},
                                                                            {&manyBox, &many}};
  int left = 10;
  for (const auto& [box, people] : boxes) {
    box->Create(true, QRect(left, 60, 200, 64), &window, 3300 + left);
    for (PeopleInfo& p : *people) box->AddStringItem(&p);
    box->SetSelectItem(0);
    left += 240;
  }
  window.show();
  EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(&window, 8));
}

TEST(IndexButtons, HoverSelectAndTheUnavailableButton) {
  SkinApp();
  MessageSink parent;
  auto* index = new CExButtonIndexCtrl(&parent);
  platform::SetControlId(index, 4400);
  index->resize(180, 400);
  index->SetItemPicPath("Image/Normal/PeopleList/左侧菜单栏-常态.png",
                        "Image/Normal/PeopleList/左侧菜单栏-经过态.png",
                        "Image/Normal/PeopleList/左侧菜单栏-选中.png");
  for (int i = 0; i < 22; ++i) index->AddItemButton(QString("分类%1").arg(i));
  EXPECT_EQ(index->Count(), CExButtonIndexCtrl::kMaxItems);
  ASSERT_GT(index->ButtonRect(1).height(), 0);
  EXPECT_EQ(index->ButtonRect(1).top(), index->ButtonRect(0).bottom() + 1);

  // The first move over a button records it; the second lights it.
  const QPoint onTwo = index->ButtonRect(2).center();
  SendMouseMove(index, onTwo);
  EXPECT_EQ(index->HoverIndex(), 2);
  const QImage* before = index->CurrentHoverImage();
  SendMouseMove(index, onTwo + QPoint(1, 0));
  EXPECT_NE(index->CurrentHoverImage(), before);

  QTest::mouseClick(index, Qt::LeftButton, {}, onTwo);
  EXPECT_EQ(index->GetListIndex(), 2);
  ASSERT_EQ(parent.Count(WM_INDEX_ITEM_CLICKED), 1u);
  EXPECT_EQ(parent.seen.back().wParam, 2u);
  EXPECT_EQ(parent.seen.back().lParam, 4400);

  // Button 7 is unavailable: clicks do nothing, SetIndexItem still selects it.
  QTest::mouseClick(index, Qt::LeftButton, {}, index->ButtonRect(7).center());
  EXPECT_EQ(index->GetListIndex(), 2);
  EXPECT_EQ(parent.Count(WM_INDEX_ITEM_CLICKED), 1u);
  index->SetIndexItem(7);
  EXPECT_EQ(index->GetListIndex(), 7);
  EXPECT_EQ(index->StateOf(4), CExButtonIndexCtrl::kBadged);

  index->SetItemPicPath("", "x", "y");  // keeps the pictures
  EXPECT_GT(index->ButtonRect(0).height(), 0);
}
