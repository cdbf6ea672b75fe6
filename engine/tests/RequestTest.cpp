// The naming request: input checks, the four roads to the groups, the marker group and the gathered
// codes, the three-character path.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/NameEngine.h"
#include "engine/TextUtil.h"
#include "engine/tests/EngineFixture.h"
#include "platform/strings/StringHelpers.h"

namespace {

// Builds a request with Kangxi stroke counts (bUseBhNum) always on; a test that wants simplified
// counts clears the flag afterwards. The levels argument picks the curated road when true and the
// stroke road when false.
TOVIN_USER_INFO Request(const std::string& surname, const std::string& pattern, int length,
                        bool levels = true, bool boy = true) {
  TOVIN_USER_INFO r;
  r.sFamilyName = surname;
  r.sSecondName = pattern;
  r.iNameNum = length;
  r.bUseNameLevel = levels;
  r.bUseBhNum = true;
  r.bSex = boy;
  return r;
}

// Checks that dNameScoreLow never rises over the first count groups. The count lets a caller leave
// out the trailing marker group. Zero or one group passes.
bool SortedByScore(const std::vector<TOVIN_GROUP>& groups, size_t count) {
  for (size_t i = 1; i < count; ++i) {
    if (groups[i - 1].dNameScoreLow < groups[i].dNameScoreLow) return false;
  }
  return true;
}

using RequestTest = NameDbTest;

// Each pair below is expected to be refused outright: the call returns no groups, and Groups() is
// left empty rather than holding the result of an earlier call.
TEST_F(RequestTest, RefusedInputGivesNoGroups) {
  const std::pair<const char*, const char*> cases[] = {
      {"欧阳王", "？？"}, {"王", "？？？？"}, {"王", "a？"}, {"", "？？"}, {"Wang", "？？"}, {"王", ""},
  };
  for (const auto& [surname, pattern] : cases) {
    EXPECT_TRUE(engine.SetUserTQInfo(Request(surname, pattern, 2)).empty()) << surname << pattern;
    EXPECT_TRUE(engine.Groups().empty());
  }
}

TEST_F(RequestTest, CuratedRoadSplitsCodesAtTwentyNames) {
  const auto groups = engine.SetUserTQInfo(Request("王", "？？", 2));
  // There are three main groups and then the marker group named "depart", which always comes last.
  // A code with twenty or more names gets its own group; the smaller codes are only reachable
  // through GatheredGroups().
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(groups.back().sFamilyName, "depart");
  std::set<int> main, gathered;
  for (size_t i = 0; i + 1 < groups.size(); ++i) main.insert(groups[i].iGridCode);
  for (const TOVIN_GROUP& g : engine.GatheredGroups()) gathered.insert(g.iGridCode);
  EXPECT_EQ(main, (std::set<int>{101, 102, 105}));    // 25, exactly 20 and 40 names
  EXPECT_EQ(gathered, (std::set<int>{53, 54, 120}));  // 19, 5 and 3 names
  EXPECT_TRUE(SortedByScore(groups, groups.size() - 1));
  const auto g101 =
      std::find_if(groups.begin(), groups.end(), [](const TOVIN_GROUP& g) { return g.iGridCode == 101; });
  // Surname 王 (4 strokes), given strokes 8 and 14.
  EXPECT_EQ(g101->sFamilyName, "王");
  // Worked numbers for surname 4 with given 8 and 14: tian 4+1=5, ren 4+8=12, di 8+14=22, zong
  // 4+8+14=26, wai 14+1=15.
  EXPECT_EQ(std::vector<int>({g101->iTianGe, g101->iRenGe, g101->iDiGe, g101->iZongGe, g101->iWaiGe}),
            std::vector<int>({5, 12, 22, 26, 15}));
  EXPECT_EQ(g101->dNameScoreLow, g101->dNameScoreHigh);
  EXPECT_EQ(g101->iNameNumber, 25);
}

TEST_F(RequestTest, CuratedRoadBySimplifiedStrokesReadsTheOtherTable) {
  auto request = Request("王", "？？", 2);
  request.bUseBhNum = false;
  const auto groups = engine.SetUserTQInfo(request);
  ASSERT_FALSE(groups.empty());
  // Dividing the grid code by 1000 tells which level table it came from.
  EXPECT_EQ(groups.front().iGridCode / 1000, 1);  // codes of NameLevelJt
}

TEST_F(RequestTest, StrokeRoadPairsEveryStrokeCount) {
  const auto groups = engine.SetUserTQInfo(Request("王", "？？", 2, false));
  const size_t n = engine.StrokeTable().size();
  EXPECT_EQ(n, 12u);
  // With 12 stroke counts, every ordered pair gives one group, so 144 groups. None of them carries
  // a grid code or a name count.
  ASSERT_EQ(groups.size(), n * n);
  EXPECT_TRUE(SortedByScore(groups, groups.size()));
  for (const TOVIN_GROUP& g : groups) {
    EXPECT_EQ(g.iGridCode, 0);
    EXPECT_EQ(g.iNameNumber, 0);
    EXPECT_EQ(g.sFamilyName, "王");
  }
  // A boy is not offered girls' characters (丽 is the only 19-stroke one).
  EXPECT_EQ(engine.StrokeTable().count(19), 0u);
}

TEST_F(RequestTest, WishedCharactersComeFirstAndTheOthersFollow) {
  auto request = Request("王", "？？", 2, false);
  request.vecWishesCode = {2};
  engine.SetUserTQInfo(request);
  // at() throws if there is no 14-stroke entry, which fails the test instead of reading out of
  // range.
  const auto& fourteen = engine.StrokeTable().at(14);
  ASSERT_EQ(fourteen.size(), 2u);
  EXPECT_EQ(fourteen[0].sCharacter, "华");  // wish code 2
  EXPECT_EQ(fourteen[1].sCharacter, "宁");  // no wish code, taken too
}

TEST_F(RequestTest, NameShapes) {
  struct Case {
    const char* surname;
    const char* pattern;
    int length;
    int shape;
    int firstFixedStrokes;  // -1: free
  };
  // Shape 1 fixes the first character, 2 fixes the second and 3 is a one-character name. Shape 0
  // covers the two cases noted below. A firstFixedStrokes of -1 skips the stroke check, because
  // the test only runs it for values above zero.
  const Case cases[] = {
      {"王", "明？", 2, 1, 8},  {"王", "？明", 2, 2, -1}, {"王", "？", 1, 3, -1},
      {"王", "㐀？", 2, 0, -1},  // a fixed character the dictionary lacks is a free position
      {"王", "明", 1, 0, -1},    // one fixed character of a one-character name keeps shape 0
  };
  for (const Case& c : cases) {
    const auto groups = engine.SetUserTQInfo(Request(c.surname, c.pattern, c.length, false));
    EXPECT_EQ(engine.NameShape(), c.shape) << c.pattern;
    ASSERT_FALSE(groups.empty()) << c.pattern;
    for (const TOVIN_GROUP& g : groups) {
      if (c.firstFixedStrokes > 0) {
        EXPECT_EQ(g.iFirstSnameNum, c.firstFixedStrokes);
      }
      if (c.shape == 2) {
        EXPECT_EQ(g.iSecondSnameNum, 8);
      }
      if (c.shape == 3) {
        EXPECT_EQ(g.iSecondSnameNum, 0);
        // For a one-character name, di is the character's strokes plus one and wai is 1+1=2.
        EXPECT_EQ(g.iDiGe, g.iFirstSnameNum + 1);
        EXPECT_EQ(g.iWaiGe, 2);
      }
    }
  }
}

TEST_F(RequestTest, UnknownSecondSurnameCharacterCountsAsOneCharacterSurname) {
  const auto groups = engine.SetUserTQInfo(Request("王㐀", "？", 1, false));
  ASSERT_FALSE(groups.empty());
  // The unknown 㐀 adds nothing, so the surname counts as 王 alone: 4 strokes and tian 4+1=5.
  EXPECT_EQ(groups[0].iFirstFnameNum, 4);
  EXPECT_EQ(groups[0].iSecondFnameNum, 0);
  EXPECT_EQ(groups[0].iTianGe, 5);
  // A surname the dictionary does not know at all has nothing to count.
  EXPECT_TRUE(engine.SetUserTQInfo(Request("㐀", "？", 1, false)).empty());
}

TEST_F(RequestTest, TwoCharacterSurnameNumbers) {
  const auto groups = engine.SetUserTQInfo(Request("欧阳", "？？", 2, false));
  ASSERT_FALSE(groups.empty());
  for (const TOVIN_GROUP& g : groups) {
    EXPECT_EQ(g.iTianGe, 32);
    // From these sums, 欧 counts 15 and 阳 counts 17. Tian is 15+17=32 with no added one, unlike a
    // one-character surname.
    EXPECT_EQ(g.iRenGe, 17 + g.iFirstSnameNum);
    EXPECT_EQ(g.iWaiGe, 15 + g.iSecondSnameNum);
    EXPECT_EQ(g.iZongGe, 32 + g.iFirstSnameNum + g.iSecondSnameNum);
  }
}

TEST_F(RequestTest, ThreeCharacterPathBuildsNamedGroups) {
  // This earlier two-character request fills StrokeTable, so that the three-character request
  // below can be shown to clear it.
  engine.SetUserTQInfo(Request("李", "？？", 2, false));
  ASSERT_FALSE(engine.StrokeTable().empty());
  const auto groups = engine.SetUserTQInfo(Request("王", "？？？", 3));
  ASSERT_FALSE(groups.empty());
  EXPECT_LE(groups.size(), 101u);
  EXPECT_TRUE(engine.StrokeTable().empty());  // nothing of the earlier request survives
  for (const TOVIN_GROUP& g : groups) {
    EXPECT_EQ(g.sFamilyName, "王");
    EXPECT_EQ(g.iTianGe, 5);
    // With surname 王 (4 strokes), di is the sum of all three given characters and wai is 1 plus
    // the last two.
    EXPECT_EQ(g.iRenGe, 4 + g.iFirstSnameNum);
    EXPECT_EQ(g.iDiGe, g.iFirstSnameNum + g.iSecondSnameNum + g.iThirdSnameNum);
    EXPECT_EQ(g.iWaiGe, 1 + g.iSecondSnameNum + g.iThirdSnameNum);
    EXPECT_EQ(g.iZongGe, 4 + g.iDiGe);
    ASSERT_FALSE(g.fit_name_vcr.empty());
    EXPECT_LE(g.fit_name_vcr.size(), 1000u);
    for (const FIT_NAME_ITEM& name : g.fit_name_vcr) {
      // Every name in a group carries the group's own score.
      EXPECT_EQ(name.dNameScore, g.dNameScoreLow);
      const auto chars = SplitCharacters(name.sNameStr);
      ASSERT_EQ(chars.size(), 3u);
      EXPECT_FALSE(chars[0] == chars[1] && chars[1] == chars[2]);
    }
  }
}

TEST_F(RequestTest, ThreeCharacterPathWithFixedSecondCharacterHasNoGenerator) {
  // A fixed middle character on the three-character road yields no groups at all.
  EXPECT_TRUE(engine.SetUserTQInfo(Request("王", "？明？", 3)).empty());
}

TEST_F(RequestTest, LuckyTriplesAreThinnedToAtMostTwoHundred) {
  // Every number and code lucky: every triple passes.
  ASSERT_TRUE(db->RunSql("update RESULTNUM set sJiXion='吉'"));
  for (int code = 0; code < 1000; ++code) {
    // Adding 1000 and dropping the first digit pads the code to three digits: code 7 gives "1007"
    // and then "007". Types 1 to 3 take the last two digits, here "07", and only for codes below
    // 100.
    const std::string digits = std::to_string(code + 1000).substr(1);
    ASSERT_TRUE(db->RunSql("insert into RESULTSANCAI values (0,'吉',?)", {digits}));
    for (int type = 1; type < 4 && code < 100; ++type) {
      ASSERT_TRUE(db->RunSql("insert into RESULTSANCAI values (?,'吉',?)", {type, digits.substr(1)}));
    }
  }
  std::vector<std::string> triples;
  engine.SetUserTQInfo(Request("王", "？？？", 3));
  // BuildLuckyTriples replaces the vector's contents on each call; the later sizes, 121 and then
  // 22, would not hold if it appended.
  engine.BuildLuckyTriples(triples);
  EXPECT_EQ(triples.size(), 101u);  // 22^3 = 10648 found, every 106th kept
  EXPECT_EQ(triples.front(), "1-1-1");
  engine.SetUserTQInfo(Request("王", "明？？", 3));
  engine.BuildLuckyTriples(triples);
  EXPECT_EQ(triples.size(), 121u);  // 22^2 = 484 found, every 4th kept
  // The first number stays at 8, the strokes of the fixed 明. Keeping every fourth triple moves the
  // second kept one four steps along the last position.
  EXPECT_EQ(triples[1], "8-1-5");
  engine.SetUserTQInfo(Request("王", "明？明", 3));
  engine.BuildLuckyTriples(triples);
  EXPECT_EQ(triples.size(), 22u);  // fewer than 100: all kept
}

}  // namespace
