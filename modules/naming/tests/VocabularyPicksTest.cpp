// The naming word tables' lookups and the radical picker's groups and choices.
#include <gtest/gtest.h>

#include "modules/naming/chinese/RadicalPicks.h"
#include "modules/naming/common/NamingVocabulary.h"

namespace {

using namespace NamingVocabulary;

// Rows are indexed by zodiac animal; an unknown animal or an empty text falls back to row 0.
TEST(NamingVocabularyTest, ZodiacRowsAndFilterLists) {
  EXPECT_EQ(ZodiacRow("狗"), 10u);
  EXPECT_EQ(ZodiacRow("猪"), 11u);
  EXPECT_EQ(ZodiacRow("龍"), 0u) << "no animal: the 鼠 row";
  EXPECT_EQ(ZodiacRow(""), 0u);
  // Each radical is followed by "|", and repeated radicals are kept, as 石 shows.
  EXPECT_EQ(ToFilterRadicals(UnluckyRadicals[ZodiacRow("狗")]), "火|石|石|糸|山|日|酉|车|刀|父|言|");
  EXPECT_EQ(ModuleTitles[3], "测试中文名");
}

// Each row has two cells: the radical and the text naming its element.
DbRowList Rows(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  DbRowList rows;
  for (const auto& [radical, element] : pairs) {
    DbRow row(new std::string[2]{radical, element});
    rows.push_back(std::move(row));
  }
  return rows;
}

TEST(RadicalPicksTest, EachRadicalJoinsTheFirstElementItsTextNames) {
  const auto groups =
      naming::GroupRadicals(Rows({{"木", "木"}, {"氵", "水"}, {"沐", "木水"}, {"口", "无"}, {"火", "属火"}}));
  // Every group exists even when it is empty, as 金 shows; a radical joins the first element its
  // text names, so "木水" joins 木 only, and the text "无" puts it under 未确定.
  ASSERT_EQ(groups.size(), 6u);
  EXPECT_EQ(groups.at("木"), (std::vector<std::string>{"木", "沐"}));
  EXPECT_EQ(groups.at("水"), (std::vector<std::string>{"氵"}));
  EXPECT_EQ(groups.at("火"), (std::vector<std::string>{"火"}));
  EXPECT_EQ(groups.at("未确定"), (std::vector<std::string>{"口"}));
  EXPECT_TRUE(groups.at("金").empty());
}

// The list holds at most six picks: the seventh Add is refused, and Text shows the picks in the
// order they were added.
TEST(RadicalPicksTest, SixPicksAtMostKeptInTheOrderPicked) {
  naming::RadicalPickList list;
  EXPECT_EQ(list.Text(), "[未选择]");
  const char* wood[] = {"木", "艹", "禾"};
  const char* water[] = {"氵", "雨", "冫"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(list.Add("木", wood[i], i));
    ASSERT_TRUE(list.Add("水", water[i], i));
  }
  EXPECT_FALSE(list.Add("火", "火", 0));
  EXPECT_EQ(list.Text(), "[木][氵][艹][雨][禾][冫]");
  EXPECT_EQ(list.BoxesOf("水"), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(list.BoxesOf("火").empty());
  // A pick is removed by its element and box index, and removing one makes room for another Add.
  list.Remove("水", 1);
  EXPECT_EQ(list.Text(), "[木][氵][艹][禾][冫]");
  EXPECT_TRUE(list.Add("火", "火", 0));
}

}  // namespace
