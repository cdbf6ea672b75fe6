// The recent-requests page: which rows it lists, how it shows them, and what its clicks ask of the
// panel that owns the history.
#include <gtest/gtest.h>

#include "cmake/TestPaths.h"
#include "modules/naming/chinese/HistoryListPage.h"
#include "platform/html/FakeHtmlView.h"

namespace {

using platform::html::FakeHtmlView;
using Find = FakeHtmlView::Find;

class FakeOwner : public naming::HistoryOwner {
public:
  std::vector<TovinHistoryRow> GetHistoryRows() const override { return rows; }
  void ApplyHistoryRow(int code) override { applied.push_back(code); }
  void DeleteHistoryRow(int code) override { deleted.push_back(code); }
  void ClearHistory() override { ++clears; }

  std::vector<TovinHistoryRow> rows;
  std::vector<int> applied, deleted;
  int clears = 0;
};

TovinHistoryRow Row(int code, const char* surname, const char* province, const char* city, bool boy = true) {
  TovinHistoryRow row;
  row.iAutoCode = code;
  row.info.sFamilyName = surname;
  row.info.sProvince = province;
  row.info.sCity = city;
  row.info.bSex = boy;
  row.info.iYear = 2024, row.info.iMonth = 3, row.info.iDay = 9;
  return row;
}

class HistoryListPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(
        view.AddPageFile(naming::HistoryListPage::kUrl, QTV_TEST_SOURCE_DIR "/chinese/pages/history.html"));
  }
  void Open() {
    page.Load();
    ASSERT_TRUE(view.FinishLoading());
  }

  FakeHtmlView view;
  FakeOwner owner;
  bool answer = false;
  int asked = 0;
  naming::HistoryListPage page{view, owner, [this] {
                                 ++asked;
                                 return answer;
                               }};
};

TEST_F(HistoryListPageTest, ListsTheFifteenNewestRowsNewestFirst) {
  for (int code = 1; code <= 20; ++code) owner.rows.push_back(Row(code, "王", "福建", "福州"));
  Open();
  ASSERT_EQ(view.Count(Find::Class("row")), 15);
  const auto names = view.Texts(Find::Class("row"));
  EXPECT_EQ(names.front(), view.Text("sel_20"));
  EXPECT_TRUE(view.Exists("sel_6"));
  EXPECT_FALSE(view.Exists("sel_5"));
  EXPECT_EQ(view.Text("sel_20"), "王男2024-03-09福建福州");
}

// "还没有取名记录" comes with the rows' answer, never from the page file by itself: a history that
// has rows must not say it is empty while they come.
TEST_F(HistoryListPageTest, SaysItIsEmptyOnlyOnceItKnows) {
  const std::string none = "还没有取名记录";
  Open();
  EXPECT_EQ(view.Text("collect_list"), none);
  owner.rows = {Row(1, "王", "福建", "福州")};
  page.RefreshList();
  EXPECT_EQ(view.Count(Find{}.Text(none)), 0);
  EXPECT_EQ(view.Count(Find::Class("row")), 1);
  owner.rows.clear();
  page.RefreshList();
  EXPECT_EQ(view.Text("collect_list"), none);
  ASSERT_TRUE(view.Click(Find{}.Text(none)));
  EXPECT_TRUE(owner.applied.empty()) << "the note is no row";
}

TEST_F(HistoryListPageTest, LongPlacesAreCutWithTheWholePlaceAsTooltip) {
  owner.rows = {Row(1, "欧阳", "福建省", "福州市", false), Row(2, "李", "福建", "福州")};
  Open();
  const auto places = view.Texts(Find::Class("col-place"));  // the column heading first
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[1], "福建福州") << "eight bytes are shown whole";
  EXPECT_EQ(places[2], "福建省..");
  EXPECT_NE(view.InnerHtml("sel_1").find("title=\"福建省福州市\""), std::string::npos);
  EXPECT_EQ(naming::HistoryListPage::ShortPlace("北京市中心"), "北京市..");
}

TEST_F(HistoryListPageTest, TextsFromTheStoreAreShownAsText) {
  owner.rows = {Row(3, "<b>王</b>", "福\"建", "&城")};
  Open();
  EXPECT_EQ(view.Texts(Find::Class("col-name")).at(1), "<b>王</b>");
  EXPECT_EQ(view.Count(Find{}.Text("王")), 0) << "no element made of a stored name";
  EXPECT_EQ(view.Texts(Find::Class("col-place")).at(1), "福\"建&城");
}

TEST_F(HistoryListPageTest, ClicksReachTheOwnerByRowKey) {
  owner.rows = {Row(37, "王", "福建", "福州"), Row(38, "李", "福建", "福州")};
  Open();
  ASSERT_TRUE(view.Click(Find::Id("sel_37")));
  EXPECT_EQ(owner.applied, std::vector<int>{37});
  ASSERT_TRUE(view.Click(Find::Id("del_37")));
  EXPECT_EQ(owner.deleted, std::vector<int>{37});
  EXPECT_EQ(owner.applied, std::vector<int>{37}) << "the delete button does not also pick the row";
}

TEST_F(HistoryListPageTest, ClearingAsksFirst) {
  owner.rows = {Row(1, "王", "福建", "福州")};
  Open();
  ASSERT_TRUE(view.Click(Find::Id("OnClickHref")));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(owner.clears, 0);
  answer = true;
  view.Click(Find::Id("OnClickHref"));
  EXPECT_EQ(owner.clears, 1);
  owner.rows.clear();
  page.RefreshList();
  EXPECT_EQ(view.Count(Find::Class("row")), 0);
}

}  // namespace
