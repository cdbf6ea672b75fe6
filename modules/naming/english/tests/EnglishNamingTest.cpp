// The English search as the input panel and the top bar make it: the checks of what was typed, the
// query each category makes, the ranking's top N, the first-letter row, and the collection that the
// engine's compare list follows.
#include <gtest/gtest.h>

#include "modules/naming/common/NamingVocabulary.h"
#include "modules/naming/english/EnglishCollection.h"
#include "modules/naming/english/EnglishSearch.h"
#include "modules/naming/english/tests/EnglishFixtures.h"

namespace {

using namespace naming;
using naming::testing::EnglishName;
using naming::testing::EnglishNames;
using naming::testing::FakeEnglishEngine;
using naming::testing::NumberedNames;

// Builds a form for a female name in the given category, with the letter position "任何位置". The
// other fields keep their defaults, and each test overwrites only the fields it checks.
EnglishForm Form(const std::string& category) {
  EnglishForm f;
  f.sex = "女性";
  f.category = category;
  f.position = "任何位置";
  return f;
}

// Each row gives a category, what was typed in its edits, the message expected and the control id
// that should take the focus. With the input panel's ids, a refused Chinese name focuses 3210 and
// refused letters focus 3207.
TEST(EnglishSearchTest, InputChecksNameTheMessageAndTheEdit) {
  struct Case {
    const char* category;
    const char* letters;
    const char* chineseName;
    const char* message;  // "" when the form passes
    int focus;
  } cases[] = {
      {"中文谐音", "", "", "请输入您的大名", 3210},
      {"中文谐音", "", "欧阳晓明明", "", 0},  // five characters: the longest name
      {"中文谐音", "", "欧阳晓明明明", "名字超过5个字", 3210},
      {"中文谐音", "", "abcdefg", "名字超过5个字", 3210},  // counted in characters, not bytes
      {"中文谐音", "", "晓a", "名字包含非汉字", 3210},
      {"中文谐音", "", "晓Ａ", "名字包含非汉字", 3210},  // a full-width letter
      {"中文谐音", "", "１２", "名字包含非汉字", 3210},  // full-width digits
      {"中文谐音", "", "晓，", "名字包含非汉字", 3210},  // a full-width comma
      {"关键字", "", "", "请输入关键字母", 3207},
      {"关键字", "AnNa", "", "", 0},
      {"关键字", "an1", "", "关键字母包含非26个英文字母", 3207},
      {"关键字", "an na", "", "关键字母包含非26个英文字母", 3207},
      {"关键字", "ａｎ", "", "关键字母包含非26个英文字母", 3207},
      {"所有名字", "", "", "", 0},
      {"名字排行", "1", "x", "", 0},  // the other category's edits are not read
  };
  // A fresh EnglishSearch for each case, so that no earlier row's request can carry over into this
  // one.
  for (const Case& c : cases) {
    EnglishForm form = Form(c.category);
    form.letters = c.letters;
    form.chineseName = c.chineseName;
    EnglishSearch search;
    const auto fault = BuildEnglishSearch(form, kEnglishInputPanelIds, search);
    // Labels any failure inside this loop with the row's category and typed text, because the rows
    // share one set of assertions.
    SCOPED_TRACE(std::string(c.category) + " / " + c.letters + c.chineseName);
    if (*c.message == '\0') {
      // gtest evaluates the streamed message only when the expectation fails, so fault->message is
      // read only when a fault is present.
      EXPECT_FALSE(fault.has_value()) << fault->message;
    } else {
      // ASSERT rather than EXPECT, so that the dereferences below run only when there is a fault.
      ASSERT_TRUE(fault.has_value());
      EXPECT_EQ(fault->message, c.message);
      EXPECT_EQ(fault->controlId, c.focus);
    }
  }
  // The top bar's edits are named by its own ids.
  EnglishSearch search;
  // The same empty forms go through kEnglishTopBarIds and now focus 3219 and 3223. The id set
  // passed in decides which control is named, not the category alone.
  EXPECT_EQ(BuildEnglishSearch(Form("关键字"), kEnglishTopBarIds, search)->controlId, 3219);
  EXPECT_EQ(BuildEnglishSearch(Form("中文谐音"), kEnglishTopBarIds, search)->controlId, 3223);
}

// One EnglishSearch is reused across five builds, so each build must fully set the mode and the
// fields of its own category.
TEST(EnglishSearchTest, EachCategoryMakesItsQuery) {
  EnglishSearch s;
  EnglishForm form = Form("中文谐音");
  form.chineseName = "晓明";
  ASSERT_FALSE(BuildEnglishSearch(form, kEnglishInputPanelIds, s));
  EXPECT_EQ(s.request.iMode, kEnglishHomophone);
  // The position is "任何位置" here, which LetterKindOf maps to 0, yet iKind stays -1. The letter kind
  // is set only for the keyword category.
  EXPECT_EQ(s.request.iKind, -1);
  EXPECT_EQ(s.request.query.sChineseName, "晓明");
  // sSpell takes the first character whole, "晓", not its first byte of UTF-8.
  EXPECT_EQ(s.request.query.sSpell, "晓") << "the first character, whole";
  EXPECT_EQ(s.request.query.sSex, "女性");
  EXPECT_EQ(s.request.query.sCategory, "中文谐音");

  form = Form("关键字");
  form.letters = "an";
  form.position = "结尾字母";
  ASSERT_FALSE(BuildEnglishSearch(form, kEnglishInputPanelIds, s));
  EXPECT_EQ(s.request.iMode, kEnglishLetters);
  EXPECT_EQ(s.request.iKind, kLettersAtEnd);
  EXPECT_EQ(s.request.query.sEngLishName, "an");
  EXPECT_EQ(s.request.query.sPosition, "结尾字母");

  form = Form("名字排行");
  form.choice = "top50";
  ASSERT_FALSE(BuildEnglishSearch(form, kEnglishInputPanelIds, s));
  EXPECT_EQ(s.request.iMode, kEnglishRanking);
  // The limit is parsed from the grade text: "top50" gives 50, and the grade text itself is passed
  // on as sGrade.
  EXPECT_EQ(s.limit, 50);
  EXPECT_EQ(s.request.query.sGrade, "top50");

  form = Form("星座");
  form.choice = "双鱼座";
  ASSERT_FALSE(BuildEnglishSearch(form, kEnglishInputPanelIds, s));
  EXPECT_EQ(s.request.iMode, kEnglishStarSign);
  EXPECT_EQ(s.request.query.sPollux, "双鱼座");

  form = Form("名字来源");
  form.choice = "拉丁";
  ASSERT_FALSE(BuildEnglishSearch(form, kEnglishInputPanelIds, s));
  EXPECT_EQ(s.request.iMode, kEnglishOrigin);
  EXPECT_EQ(s.request.query.sFrmCountry, "拉丁");
  // The star-sign build just before set sPollux on the same search. Its being empty now shows that
  // each build replaces the request rather than merging into it.
  EXPECT_TRUE(s.request.query.sPollux.empty());
}

TEST(EnglishSearchTest, CategoriesPositionsAndRankingsMapToTheEngine) {
  const std::pair<std::string_view, int> modes[] = {{"所有名字", 0}, {"中文谐音", 5}, {"名字排行", 4},
                                                    {"星座", 3},     {"名字来源", 2}, {"关键字", 1}};
  // Checking the count first keeps the index loop below inside both arrays.
  ASSERT_EQ(std::size(modes), NamingVocabulary::EngSearchModes.size());
  for (size_t i = 0; i < NamingVocabulary::EngSearchModes.size(); ++i) {
    EXPECT_EQ(modes[i].first, NamingVocabulary::EngSearchModes[i]);
    EXPECT_EQ(EnglishModeOf(modes[i].first), modes[i].second) << modes[i].first;
  }
  // Unknown inputs map to -1, while an unlisted ranking such as "top5" maps to 0.
  EXPECT_EQ(EnglishModeOf("别的"), -1);
  EXPECT_EQ(LetterKindOf("任何位置"), 0);
  EXPECT_EQ(LetterKindOf("开始字母"), 1);
  EXPECT_EQ(LetterKindOf("中间字母"), 2);
  EXPECT_EQ(LetterKindOf("结尾字母"), 3);
  EXPECT_EQ(LetterKindOf(""), -1);
  EXPECT_EQ(RankingSizeOf("top10"), 10);
  EXPECT_EQ(RankingSizeOf("top50"), 50);
  EXPECT_EQ(RankingSizeOf("top100"), 100);
  EXPECT_EQ(RankingSizeOf("top500"), 500);
  EXPECT_EQ(RankingSizeOf("top5"), 0);
}

TEST(EnglishSearchTest, ARankingShowsItsTopNamesInTheEnginesOrder) {
  FakeEnglishEngine engine;
  engine.names = NumberedNames(120);
  EnglishSearch top;
  EnglishForm form = Form("名字排行");
  form.choice = "top500";
  ASSERT_FALSE(BuildEnglishSearch(form, kEnglishInputPanelIds, top));
  // Asking for the top 500 when the engine holds 120 names returns all 120, because the limit only
  // caps the result.
  EXPECT_EQ(EnglishSession::RunSearch(engine, top).size(), 120u) << "fewer names than asked for: all";
  form.choice = "top10";
  ASSERT_FALSE(BuildEnglishSearch(form, kEnglishInputPanelIds, top));
  const auto ten = EnglishSession::RunSearch(engine, top);
  ASSERT_EQ(ten.size(), 10u);
  // The first ten come out in the engine's own order, Name1 to Name10, with no re-sorting.
  EXPECT_EQ(ten.front().sEngLishName, "Name1");
  EXPECT_EQ(ten.back().sEngLishName, "Name10");
  // Every other category shows all it finds.
  EnglishSearch all;
  ASSERT_FALSE(BuildEnglishSearch(Form("所有名字"), kEnglishInputPanelIds, all));
  EXPECT_EQ(EnglishSession::RunSearch(engine, all).size(), 120u);
  // The all-names category still reaches the engine, with kEnglishAllNames and the form's sex.
  EXPECT_EQ(engine.calls.back().mode, kEnglishAllNames);
  EXPECT_EQ(engine.calls.back().query.sSex, "女性");
}

TEST(EnglishSearchTest, TheLetterRowTakesNamesBeginningWithTheLetterAsWritten) {
  const std::vector<EngNameInfo> names{EnglishName("Bob"), EnglishName("bobby"), EnglishName("Abby"),
                                       EnglishName("Bella")};
  // The match is case-sensitive and keeps the input order. "bobby" is left out of "B", and Bob
  // stays ahead of Bella.
  EXPECT_EQ(EnglishNames(NamesStartingWith(names, "B")), (std::vector<std::string>{"Bob", "Bella"}));
  EXPECT_EQ(EnglishNames(NamesStartingWith(names, "A")), (std::vector<std::string>{"Abby"}));
  EXPECT_TRUE(NamesStartingWith(names, "Z").empty());
}

TEST(EnglishCollectionTest, TheEnginesCompareListFollowsEveryChange) {
  FakeEnglishEngine engine;
  EnglishCollection kept(engine);
  // The check holds only when the engine's compare list and the collection have the same names in
  // the same order.
  const auto inStep = [&] { return EnglishNames(engine.CompareList()) == EnglishNames(kept.Names()); };
  EXPECT_TRUE(kept.Add(EnglishName("Anna", "女性")));
  EXPECT_TRUE(kept.Add(EnglishName("Anna", "男性"))) << "the same name of the other sex is another entry";
  EXPECT_TRUE(kept.Add(EnglishName("Bob", "男性")));
  // The same name with the same sex is a duplicate, so Add refuses it and leaves both lists
  // unchanged.
  EXPECT_FALSE(kept.Add(EnglishName("Anna", "女性")));
  EXPECT_EQ(kept.Names().size(), 3u);
  EXPECT_TRUE(inStep());
  EXPECT_TRUE(kept.Contains(EnglishName("Anna", "男性")));
  // "不限" is matched as a literal sex, not as a wildcard.
  EXPECT_FALSE(kept.Contains(EnglishName("Anna", "不限")));

  // Removes index 1, the male Anna, which leaves the female Anna at index 0 and Bob at index 1.
  EXPECT_TRUE(kept.Remove(1));
  EXPECT_EQ(EnglishNames(kept.Names()), (std::vector<std::string>{"Anna", "Bob"}));
  EXPECT_EQ(kept.Names()[0].sSex, "女性");
  EXPECT_TRUE(inStep());
  // The engine removed the same entry as the collection did, not simply the first Anna.
  EXPECT_EQ(engine.compare[0].sSex, "女性");
  // With two entries left, both index 2 and index -1 are out of range. Both are refused, and the
  // engine keeps its two entries.
  EXPECT_FALSE(kept.Remove(2));
  EXPECT_FALSE(kept.Remove(-1));
  EXPECT_EQ(engine.compare.size(), 2u);
}

}  // namespace
