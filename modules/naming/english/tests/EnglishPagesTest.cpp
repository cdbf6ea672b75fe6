// The English workspace's pages on their page files: the list's pages of 19 and its links, the
// detail, the collected names and the comparison, and how the session moves between the views.
#include <gtest/gtest.h>

#include "cmake/TestPaths.h"
#include "modules/naming/english/EnglishCollectedPage.h"
#include "modules/naming/english/EnglishComparePage.h"
#include "modules/naming/english/EnglishDetailPage.h"
#include "modules/naming/english/EnglishListPage.h"
#include "modules/naming/english/tests/EnglishFixtures.h"
#include "platform/html/FakeHtmlView.h"

namespace {

using namespace naming;
using naming::testing::EnglishName;
using naming::testing::EnglishNames;
using naming::testing::FakeEnglishEngine;
using naming::testing::NumberedNames;
using naming::testing::RecordingPanes;
using platform::html::FakeHtmlView;
using Find = FakeHtmlView::Find;
using View = EnglishPanes::View;

// Each test gets four fake views loaded with their page files, a session attached to the four
// pages, and every page loaded.
class EnglishPagesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Pairs each view with its page's URL and its file under the test source directory. An ASSERT
    // failing inside SetUp ends the set-up, and the test body is then skipped.
    for (auto [view, url, file] : {std::tuple{&listView, EnglishListPage::kUrl, "eng_list.html"},
                                   std::tuple{&detailView, EnglishDetailPage::kUrl, "eng_detail.html"},
                                   std::tuple{&collectView, EnglishCollectedPage::kUrl, "eng_collect.html"},
                                   std::tuple{&compareView, EnglishComparePage::kUrl, "eng_compare.html"}}) {
      ASSERT_TRUE(view->AddPageFile(url, std::string(QTV_TEST_SOURCE_DIR "/english/pages/") + file));
    }
    session.AttachPages(&list, &detail, &collected, &compare);
    // The unary plus turns each captureless lambda into a plain function pointer, so that all four
    // share one type in the initializer list.
    for (auto load :
         {+[](EnglishPagesTest* t) { t->list.Load(); }, +[](EnglishPagesTest* t) { t->detail.Load(); },
          +[](EnglishPagesTest* t) { t->collected.Load(); }, +[](EnglishPagesTest* t) { t->compare.Load(); }})
      load(this);
    for (FakeHtmlView* v : {&listView, &detailView, &collectView, &compareView})
      ASSERT_TRUE(v->FinishLoading());
  }

  // The labels of the page links that are links now.
  std::vector<std::string> PageLinks() {
    std::vector<std::string> out;
    // A label counts as an active link only when exactly one "item" element carries it. The labels
    // come back in a fixed order: first, previous, next, last.
    for (const char* label : {"首页", "上一页", "下一页", "末页"})
      if (listView.Count(Find::Class("item").Text(label)) == 1) out.push_back(label);
    return out;
  }
  std::vector<std::string> ListedNames() { return listView.Texts(Find::Class("eng")); }
  bool ClickLink(const char* label) { return listView.Click(Find::Class("item").Text(label)); }

  FakeEnglishEngine engine;
  RecordingPanes panes;
  // Members are built in declaration order, so the engine and the panes already exist when the
  // session takes them, and the session exists before the four pages that take it.
  EnglishSession session{engine, panes};
  FakeHtmlView listView, detailView, collectView, compareView;
  EnglishListPage list{listView, session};
  EnglishDetailPage detail{detailView, session};
  EnglishCollectedPage collected{collectView, session};
  EnglishComparePage compare{compareView, session};
};

TEST_F(EnglishPagesTest, NoNamesShowAnEmptyListWithoutLinks) {
  // An empty run shows page 0 of 0 with no rows and no links, and the panes are still switched to
  // the list view.
  session.SetRun(EngNameRequest{}, {});
  EXPECT_EQ(listView.Text("PageNum"), "第0/0页");
  EXPECT_TRUE(ListedNames().empty());
  EXPECT_TRUE(PageLinks().empty());
  EXPECT_EQ(panes.view, View::List);
}

TEST_F(EnglishPagesTest, NamesArePagedNineteenAtATime) {
  // Exactly 19 names fit on one page with no links. A 20th name opens a second page holding Name20
  // alone.
  session.SetRun(EngNameRequest{}, NumberedNames(19));
  EXPECT_EQ(listView.Text("PageNum"), "第1/1页");
  EXPECT_EQ(ListedNames().size(), 19u);
  EXPECT_TRUE(PageLinks().empty());

  session.SetRun(EngNameRequest{}, NumberedNames(20));
  EXPECT_EQ(listView.Text("PageNum"), "第1/2页");
  EXPECT_EQ(ListedNames().size(), 19u);
  // On the first page only the links forward, to the next and the last page, are active.
  EXPECT_EQ(PageLinks(), (std::vector<std::string>{"下一页", "末页"}));
  ASSERT_TRUE(ClickLink("下一页"));
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Name20"}));
  EXPECT_EQ(listView.Text("PageNum"), "第2/2页");
  EXPECT_EQ(PageLinks(), (std::vector<std::string>{"首页", "上一页"}));
  // On the last page "下一页" is no longer a link, so the click finds nothing to press.
  EXPECT_FALSE(listView.Click(Find::Class("item").Text("下一页"))) << "an inactive label is no link";

  session.SetRun(EngNameRequest{}, NumberedNames(38));
  // 38 names are exactly two pages of 19. A 39th name makes a third page, which holds only Name39.
  EXPECT_EQ(list.PageCount(), 2);
  session.SetRun(EngNameRequest{}, NumberedNames(39));
  EXPECT_EQ(list.PageCount(), 3);
  ASSERT_TRUE(ClickLink("末页"));
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Name39"}));
  ASSERT_TRUE(ClickLink("上一页"));
  EXPECT_EQ(listView.Text("PageNum"), "第2/3页");
  EXPECT_EQ(PageLinks(), (std::vector<std::string>{"首页", "上一页", "下一页", "末页"}));
  // Page 2 starts at index 19, which is Name20.
  EXPECT_EQ(ListedNames().front(), "Name20");
  ASSERT_TRUE(ClickLink("首页"));
  EXPECT_EQ(ListedNames().front(), "Name1");
}

// 40 names make three pages, and page 2 holds Name20 to Name38.
TEST_F(EnglishPagesTest, MoreOnTheThirdRowOfPageTwoOpensName22) {
  session.SetRun(EngNameRequest{}, NumberedNames(40));
  ASSERT_TRUE(ClickLink("下一页"));
  const std::vector<std::string> more = listView.Texts(Find::Class("item").Text("更多…"));
  ASSERT_EQ(more.size(), 19u);
  // Row ids are indexes into the whole run, not into the page. Row 3 of page 2 is 19 + 2 = 21,
  // which is Name22 because the names are numbered from 1.
  ASSERT_TRUE(listView.Click(Find::Id("21").Text("更多…")));  // row 3: 19 + 2
  EXPECT_EQ(panes.view, View::Detail);
  EXPECT_EQ(detailView.Text("eng_name"), "Name22");
  EXPECT_EQ(detailView.Text("star_men"), "Anna Paquin、Anna Kournikova");
  EXPECT_EQ(detailView.Text("sex"), "女性");
  EXPECT_EQ(detailView.Text("area"), "拉丁");
  EXPECT_EQ(detailView.Text("e_explain"), "grace");
  // The popularity is drawn as a bar, which is checked through the width style in pop_state's
  // HTML.
  EXPECT_NE(detailView.InnerHtml("pop_state").find("width:60px"), std::string::npos);
  // "关闭查看" returns to the list, still on page 2.
  ASSERT_TRUE(detailView.Click(Find::Class("item").Text("关闭查看")));
  EXPECT_EQ(panes.view, View::List);
  EXPECT_EQ(listView.Text("PageNum"), "第2/3页");
  EXPECT_EQ(ListedNames().front(), "Name20");
}

TEST_F(EnglishPagesTest, CollectingTwiceTellsTheFamilyAndTheOtherSexIsAnotherName) {
  session.SetRun(EngNameRequest{}, {EnglishName("Anna", "女性"), EnglishName("Anna", "男性")});
  // Rows 0 and 1 are the female and the male Anna, both new to the collection, so no note is
  // shown.
  ASSERT_TRUE(listView.Click(Find::Id("0").Text("加入比较")));
  ASSERT_TRUE(listView.Click(Find::Id("1").Text("加入比较")));
  EXPECT_TRUE(panes.notes.empty());
  // Clicking row 0 again tries to add a duplicate, which produces the single note and no second
  // entry.
  ASSERT_TRUE(listView.Click(Find::Id("0").Text("加入比较")));
  EXPECT_EQ(panes.notes, (std::vector<std::string>{"该英文名已加入对比"}));
  // The detail page's "加入对比" is the same check.
  session.ShowDetail(EnglishName("Anna", "男性"));
  // The detail's button runs the same duplicate check, so the male Anna gives a second note and
  // the collection stays at two.
  ASSERT_TRUE(detailView.Click(Find::Class("item").Text("加入对比")));
  EXPECT_EQ(panes.notes.size(), 2u);
  EXPECT_EQ(collectView.Texts(Find::Class("names")), (std::vector<std::string>{"Anna", "Anna"}));
  EXPECT_EQ(collectView.Texts(Find::Class("sex")), (std::vector<std::string>{"女性", "男性"}));
  EXPECT_EQ(engine.compare.size(), 2u);
}

TEST_F(EnglishPagesTest, SpeakersPronounceTheirRowsName) {
  session.SetRun(EngNameRequest{}, NumberedNames(3));
  // Speaker ids are "fy" plus the row index. fy2 in the list is Name3, and fy0 in the collected
  // list is its first entry, Zoe.
  ASSERT_TRUE(listView.Click(Find::Id("fy2")));
  session.CollectName(EnglishName("Zoe"));
  ASSERT_TRUE(collectView.Click(Find::Id("fy0")));
  session.ShowDetail(EnglishName("Yvonne"));
  ASSERT_TRUE(detailView.Click(Find::Class("spell")));
  EXPECT_EQ(panes.spoken, (std::vector<std::string>{"Name3", "Zoe", "Yvonne"}));
}

TEST_F(EnglishPagesTest, TextsFromTheDatabaseAreShownAsText) {
  EngNameInfo odd = EnglishName("<b>Al</b>");
  odd.sChineseName = "阿尔\"><img src=x>";
  odd.sStarName = "<script>x</script>";
  session.SetRun(EngNameRequest{}, {odd});
  // The shown text is the raw string, markup included, so the name is treated as text.
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"<b>Al</b>"}));
  EXPECT_EQ(listView.Count(Find::Class("InfoOver")), 2);
  // The list's HTML holds no literal tags from the data, so every field was escaped before it was
  // inserted.
  EXPECT_EQ(listView.InnerHtml("EgNameList").find("<b>"), std::string::npos);
  EXPECT_EQ(listView.InnerHtml("EgNameList").find("<img src=x"), std::string::npos);
  session.CollectName(odd);
  EXPECT_EQ(collectView.InnerHtml("collect_list").find("<b>"), std::string::npos);
  session.OpenCompareView();
  EXPECT_EQ(compareView.InnerHtml("CompareList").find("<script>"), std::string::npos);
}

TEST_F(EnglishPagesTest, TheComparisonDeletesInBothListsAndClosesToTheListView) {
  // With nothing collected, the compare button only shows a note and does not switch to the
  // compare view.
  ASSERT_TRUE(collectView.Click(Find::Class("titleright")));
  EXPECT_NE(panes.view, View::Compare);
  EXPECT_EQ(panes.notes, (std::vector<std::string>{"没有英文名可以对比，请选择"}));
  session.SetRun(EngNameRequest{}, NumberedNames(5));
  for (const char* id : {"0", "1", "2"}) ASSERT_TRUE(listView.Click(Find::Id(id).Text("加入比较")));
  // A detail is open before the comparison starts, so that the close below can be checked against
  // it.
  session.ShowDetail(EnglishName("Name4"));
  ASSERT_TRUE(collectView.Click(Find::Class("titleright")));
  EXPECT_EQ(panes.view, View::Compare);
  // The comparison shows the three collected names in the order they were added. Name4 is only
  // being viewed, so it is not among them.
  EXPECT_EQ(EnglishNames(compare.Names()), (std::vector<std::string>{"Name1", "Name2", "Name3"}));

  // Deleting d1 renumbers the rows: d0 and d1 remain, and d2 is gone.
  ASSERT_TRUE(compareView.Click(Find::Id("d1")));
  EXPECT_EQ(compareView.Count(Find::Class("delete")), 2);
  EXPECT_TRUE(compareView.Exists("d0"));
  EXPECT_TRUE(compareView.Exists("d1"));
  EXPECT_FALSE(compareView.Exists("d2"));
  EXPECT_EQ(compareView.Texts(Find::Class("eng")), (std::vector<std::string>{"Name1", "Name3"}));
  // One delete in the comparison reaches the collected page and the engine's compare list alike.
  EXPECT_EQ(collectView.Texts(Find::Class("names")), (std::vector<std::string>{"Name1", "Name3"}));
  EXPECT_EQ(EnglishNames(engine.compare), (std::vector<std::string>{"Name1", "Name3"}));

  ASSERT_TRUE(compareView.Click(Find::Class("close")));
  EXPECT_EQ(panes.view, View::List) << "back to the list even though a detail was open before";

  // The collected page's d0 is its first entry, Name1, and deleting it there reaches the engine
  // too.
  ASSERT_TRUE(collectView.Click(Find::Id("d0")));
  EXPECT_EQ(collectView.Texts(Find::Class("names")), (std::vector<std::string>{"Name3"}));
  EXPECT_EQ(EnglishNames(engine.compare), (std::vector<std::string>{"Name3"}));
}

TEST_F(EnglishPagesTest, FilterAndLettersWorkOnTheLastRunsNames) {
  engine.names = {EnglishName("Bob"), EnglishName("Bella"), EnglishName("Abby"), EnglishName("bobby")};
  EnglishForm form;
  form.sex = "女性";
  form.category = "所有名字";
  EnglishSearch run;
  ASSERT_FALSE(BuildEnglishSearch(form, kEnglishInputPanelIds, run));
  session.SetRun(run.request, EnglishSession::RunSearch(engine, run));
  // "B" keeps only the capitalised names, in the run's order. "bobby" is left out.
  session.ShowLetter("B");
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Bob", "Bella"}));
  // The same letter again gives the same two names, so each letter filters the run's full list and
  // not the list the previous letter left.
  session.ShowLetter("B");
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Bob", "Bella"}))
      << "each letter filters the whole list";
  // No name starts with Q, so the list falls back to page 0 of 0.
  session.ShowLetter("Q");
  EXPECT_EQ(listView.Text("PageNum"), "第0/0页");

  // "过滤" queries again on the spot; the run's request stays, the letters filter the new names.
  EnglishForm filter = form;
  filter.category = "关键字";
  filter.letters = "bb";
  filter.position = "任何位置";
  // Filter returns no fault. The list then shows the names the new query returned, while Request()
  // still holds the run's request.
  EXPECT_FALSE(session.Filter(filter));
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Abby", "bobby"}));
  EXPECT_EQ(session.Request().query.sCategory, "所有名字");
  // Letters now filter the names the filter returned, not the original run.
  session.ShowLetter("A");
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Abby"}));

  filter.letters = "b2";
  const auto fault = session.Filter(filter);
  ASSERT_TRUE(fault);
  // The digit in "b2" is refused and 3219 takes the focus, the same id the top bar uses for its
  // letters edit.
  EXPECT_EQ(fault->controlId, 3219);
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Abby"})) << "a refused filter changes nothing";

  // "过滤" with a Chinese name sends its first character only.
  filter.category = "中文谐音";
  filter.chineseName = "晓明";
  // A Chinese-name filter sends only the first character, "晓", as sSpell.
  EXPECT_FALSE(session.Filter(filter));
  EXPECT_EQ(engine.calls.back().mode, kEnglishHomophone);
  EXPECT_EQ(engine.calls.back().query.sSpell, "晓");
}

}  // namespace
