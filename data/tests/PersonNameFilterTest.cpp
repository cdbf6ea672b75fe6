// Which of jieba's names of people are names people bear: the order of the rules on a small table
// written here, the table's faults the reader stops on, and the shipped review on names of each kind.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "data/builder/PersonNameFilter.h"
#include "data/tests/TestTables.h"
#include "testing/TempDir.h"

namespace {

using databuild::PersonNameFilter;

constexpr char kReviewColumns[] = "kind\tmatch\tentries\treason\n";

PersonNameFilter LoadReview(const qtv::testing::TempDir& dir, const std::string& rows) {
  const std::string path = dir.File("not_given_names.tsv");
  std::ofstream(path) << "# a review\n" << kReviewColumns << rows;
  return PersonNameFilter::Load(path);
}

TEST(PersonNameFilter, LeavesOutByTheFirstRuleThatMatchesAndKeepsTheRealNames) {
  qtv::testing::TempDir dir;
  const PersonNameFilter filter = LoadReview(dir,
                                             "音译\tfirst\t尔\t\n"
                                             "音译\tsecond\t斯 尔\t\n"
                                             "称谓\tpair\t师伯 先生\t\n"
                                             "片段\thead\t郭靖\t\n"
                                             "片段\tsurname\t那\t\n"
                                             "恶名\tname\t潘金莲 秦桧\t\n"
                                             "地名\tname\t罗尔斯\t\n"
                                             "真名\tname\t罗尔纲 郭靖宇\t\n");
  const struct {
    const char* name;
    const char* kind;
  } cases[] = {
      {"查尔斯", "音译"},
      {"丁德尔", "音译"},
      {"万师伯", "称谓"},
      {"王先生", "称谓"},
      {"郭靖笑", "片段"},
      {"那宝玉", "片段"},
      {"潘金莲", "恶名"},
      // A whole name before a pair, a pair before the surname's rule.
      {"罗尔斯", "地名"},
      {"那先生", "称谓"},
      // A kept name whatever the rules say: 尔 first, 郭靖 as its head.
      {"罗尔纲", ""},
      {"郭靖宇", ""},
      {"王建华", ""},
      {"潘金凤", ""},
      {"师伯", ""},
      // A name of other than three characters meets the whole names alone: 秦桧, not 尔 of 王尔.
      {"秦桧", "恶名"},
      {"王尔", ""},
      {"欧阳尔斯", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.kind, filter.LeftOutAs(c.name)) << c.name;
    EXPECT_EQ(std::string(c.kind).empty(), filter.BearsAsName(c.name)) << c.name;
  }
}

TEST(PersonNameFilter, StopsOnARowItCannotReadAsAReview) {
  const struct {
    const char* row;
    const char* says;
  } cases[] = {
      {"音译\tletter\t尔\t\n", "no match letter"},
      {"\tpair\t师伯\t\n", "no kind"},
      {"称谓\tpair\t师\t\n", "师 is no entry of 2 characters"},
      {"片段\thead\t郭靖笑\t\n", "郭靖笑 is no entry of 2 characters"},
      {"音译\tsecond\t斯斯\t\n", "斯斯 is no entry of 1 characters"},
      {"称谓\tpair\t师伯\t\n地名\tpair\t家庄 师伯\t\n", "师伯 is listed twice"},
      {"真名\tpair\t罗尔\t\n", "a kept name is matched by name"},
  };
  for (const auto& c : cases) {
    qtv::testing::TempDir dir;
    try {
      LoadReview(dir, c.row);
      ADD_FAILURE() << "read: " << c.row;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.row << " -> " << e.what();
    }
  }
}

// The shipped review on names of each kind it leaves out, and on real names its rules come near: the
// Chinese names with 尔 or 斯, 和尚 and 帝 pairs' neighbours, a given pair a place shares.
TEST(PersonNameFilter, TheShippedReviewLeavesOutWhatNoOneIsNamedAndKeepsRealNames) {
  const PersonNameFilter filter =
      PersonNameFilter::Load(datacheck::kSourceDir + "tables/not_given_names.tsv");
  const struct {
    const char* name;
    const char* kind;
  } cases[] = {
      {"查尔斯", "音译"}, {"乔纳斯", "音译"}, {"安德森", "音译"}, {"万师伯", "称谓"}, {"唐和尚", "称谓"},
      {"王先生", "称谓"}, {"宋仁宗", "称谓"}, {"周武帝", "称谓"}, {"白虎堂", "地名"}, {"秦长城", "地名"},
      {"宋朝廷", "地名"}, {"周庄镇", "地名"}, {"唐贞观", "年号"}, {"潘金莲", "恶名"}, {"秦桧", "恶名"},
      {"那宝玉", "片段"}, {"郭靖笑", "片段"}, {"于长安", "片段"}, {"单元格", "词语"}, {"罗尔纲", ""},
      {"赵尔巽", ""},     {"郑斯林", ""},     {"陈佩斯", ""},     {"童安格", ""},     {"李德林", ""},
      {"朱祁镇", ""},     {"包天笑", ""},     {"王丽娜", ""},     {"张建华", ""},     {"侯长安", ""},
      {"刘志强", ""},     {"曹景宗", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.kind, filter.LeftOutAs(c.name)) << c.name;
}

}  // namespace
