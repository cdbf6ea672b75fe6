// Candidate names of a group and of the shown page: curated pairs, the marker group, the pools and
// the diagonal walk of the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/NameEngine.h"
#include "engine/TextUtil.h"
#include "engine/tests/EngineFixture.h"
#include "platform/core/Codepage.h"
#include "platform/strings/StringHelpers.h"

namespace {

class NamesTest : public NameDbTest {
protected:
  std::vector<TOVIN_GROUP> Request(const char* pattern, int length, bool levels,
                                   const std::string& dislikes = "") {
    TOVIN_USER_INFO r;
    r.sFamilyName = "王";
    r.sSecondName = pattern;
    r.iNameNum = length;
    r.bUseNameLevel = levels;
    r.bDislikeWordsFlag = !dislikes.empty();
    r.sDislikeWords = dislikes;
    return engine.SetUserTQInfo(r);
  }
  TOVIN_GROUP Group(int code) const {
    for (const TOVIN_GROUP& g : engine.Groups()) {
      if (g.iGridCode == code) return g;
    }
    return {};
  }
  TOVIN_GROUP Marker() const { return engine.Groups().back(); }
  TOVIN_GROUP Strokes(int first, int second) const {
    TOVIN_GROUP g;
    g.iFirstSnameNum = first;
    g.iSecondSnameNum = second;
    return g;
  }
  static std::vector<std::string> Names(const TOVIN_GROUP& g) {
    std::vector<std::string> names;
    for (const FIT_NAME_ITEM& n : g.fit_name_vcr) names.push_back(n.sNameStr);
    return names;
  }
};

TEST_F(NamesTest, CuratedPairsFollowTheirLevels) {
  Request("？？", 2, true);
  TOVIN_GROUP g = Group(101);
  engine.GetAllNameByGroup(g);
  EXPECT_EQ(Names(g), (std::vector<std::string>{"明宁", "明华"}));  // level 1 first
  for (const FIT_NAME_ITEM& n : g.fit_name_vcr) {
    EXPECT_EQ(n.iFirstNameDetail, -1);
    EXPECT_EQ(n.iThirdNameDetail, -1);
    EXPECT_EQ(n.dNameScore, g.dNameScoreLow);
  }
  TOVIN_GROUP forty = Group(105);
  engine.GetAllNameByGroup(forty);
  EXPECT_EQ(forty.fit_name_vcr.size(), 40u);
  std::vector<TOVIN_GROUP> page = {Group(105), Group(102)};
  engine.GetShowNameByPage(page);
  EXPECT_EQ(page[0].fit_name_vcr.size(), 27u);
  EXPECT_EQ(page[0].fit_name_vcr[0].sNameStr, forty.fit_name_vcr[0].sNameStr);
  EXPECT_EQ(Names(page[1]), (std::vector<std::string>{"文安"}));
}

// A code's curated names come level 1 first and, within a level, in the order the database stores
// them (the data puts the names a parent would shortlist first and old-fashioned ones last), on the
// page and in the full list; never by the characters' order.
TEST_F(NamesTest, CuratedNamesKeepTheStoredOrderWithinALevel) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> stored;  // name and level, in storage order
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"one level", {{"子墨", 2}, {"浩宇", 2}, {"伟强", 2}}, {"子墨", "浩宇", "伟强"}},
      {"level 1 first, each level as stored",
       {{"伟强", 2}, {"宇辰", 1}, {"梓轩", 2}, {"博文", 1}, {"建华", 2}},
       {"宇辰", "博文", "伟强", "梓轩", "建华"}},
      {"the shortlist before the old-fashioned",
       {{"沐辰", 2}, {"浩宇", 2}, {"子墨", 2}, {"英杰", 2}, {"伟强", 2}},
       {"沐辰", "浩宇", "子墨", "英杰", "伟强"}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(db->RunSql("delete from NameLevels where iCode = 101"));
    for (const auto& [name, level] : c.stored) {
      const auto chars = SplitCharacters(name);
      ASSERT_TRUE(db->RunSql("insert into NameLevels values (101,1101,?,'口',?,'土','木','金',?)",
                             {chars[0], chars[1], level}));
    }
    Request("？？", 2, true);
    TOVIN_GROUP all = Group(101);
    engine.GetAllNameByGroup(all);
    EXPECT_EQ(Names(all), c.shown) << c.what;
    std::vector<TOVIN_GROUP> page = {Group(101)};
    engine.GetShowNameByPage(page);
    EXPECT_EQ(Names(page[0]), c.shown) << c.what;
  }
}

TEST_F(NamesTest, MarkerGroupCollectsTheGatheredCodes) {
  Request("？？", 2, true);
  TOVIN_GROUP all = Marker();
  engine.GetAllNameByGroup(all);
  EXPECT_EQ(all.fit_name_vcr.size(), 32u);  // 53, 54 and the thirty of 120

  // The page reads the codes above 88 first and stops after the first code that reaches 27 names.
  std::vector<TOVIN_GROUP> page = {Marker()};
  engine.GetShowNameByPage(page);
  ASSERT_EQ(page[0].fit_name_vcr.size(), 30u);
  for (const FIT_NAME_ITEM& n : page[0].fit_name_vcr) EXPECT_EQ(n.iThirdNameDetail, 120);

  // With a filter, only the codes that passed it; each name carries its own code and score.
  std::vector<TOVIN_GROUP> out;
  TOVIN_FILTER_INFO filter;
  filter.iFirstNameWx = 3;
  engine.SetFilterInfo(out, filter);
  TOVIN_GROUP filtered = out.back();
  engine.GetAllNameByGroup(filtered);
  ASSERT_EQ(Names(filtered), (std::vector<std::string>{"明安"}));
  EXPECT_EQ(filtered.fit_name_vcr[0].iThirdNameDetail, 53);
  EXPECT_EQ(filtered.fit_name_vcr[0].dNameScore, engine.GatheredPassed()[0].dNameScoreLow);

  // The numbers of a gathered name's code.
  engine.GetCompareDataByName(filtered);
  EXPECT_EQ(filtered.iGridCode, 53);
  EXPECT_EQ(filtered.sFamilyName, "depart");
  EXPECT_EQ(filtered.fit_name_vcr.size(), 1u);
  TOVIN_GROUP unknown;
  unknown.fit_name_vcr.push_back(FIT_NAME_ITEM());
  engine.GetCompareDataByName(unknown);
  EXPECT_EQ(unknown.iGridCode, 0);
}

// The banned list pairs the surname with words it makes with a character (王宁 here), refused right
// after the surname, and with echoes of its own syllable (王安 here), refused wherever the free
// character stands: on the curated road, in the marker group, in the pools, with a fixed first
// character and as a one-character name. A word of another surname (华宁, for 华) is no given pair.
TEST_F(NamesTest, SurnameWordsAndEchoesRefuseNamesOnEveryRoad) {
  ASSERT_TRUE(db->RunSql(
      "insert into DEROGATORYWORD (sBadWord, iScope) values ('王宁', 2), ('王安', 6), ('华宁', 2)"));
  Request("？？", 2, true);
  TOVIN_GROUP curated = Group(101);
  engine.GetAllNameByGroup(curated);
  EXPECT_EQ(Names(curated), (std::vector<std::string>{"明宁", "明华"}));
  std::vector<TOVIN_GROUP> page = {Group(101), Marker()};
  engine.GetShowNameByPage(page);
  EXPECT_EQ(Names(page[0]), (std::vector<std::string>{"明宁", "明华"}));
  ASSERT_FALSE(page[1].fit_name_vcr.empty());
  for (const std::string& name : Names(page[1])) EXPECT_EQ(name.find("安"), std::string::npos) << name;

  Request("？？", 2, false);
  TOVIN_GROUP pool = Strokes(14, 14);
  engine.GetAllNameByGroup(pool);
  EXPECT_EQ(Names(pool), (std::vector<std::string>{"华宁"}));  // 华华 repeats a syllable

  Request("明？", 2, false);
  TOVIN_GROUP fixedFirst = Strokes(8, 6);
  engine.GetAllNameByGroup(fixedFirst);
  EXPECT_TRUE(fixedFirst.fit_name_vcr.empty());  // 明安 only, and 安 echoes 王

  Request("？", 1, false);
  std::vector<TOVIN_GROUP> single = {Strokes(14, 0)};
  engine.GetShowNameByPage(single);
  EXPECT_EQ(Names(single[0]), (std::vector<std::string>{"华"}));
}

// A name whose surname and first given character come within one tone of a word of the strongest ill
// themes (薄琪 beside 勃起), which the name test passes, is kept from every road where the engine
// chooses that character: by the pair's place after a surname of the list's rows (王), by the sound
// kept from proposals after one heard by its reading (李). Its place is taken by the next character,
// so every road keeps its groups and every page as many names. A database without those rows proposes
// the names as before. A first character the family fixed is held back by the kind of the row: near
// an ill word the name test tells firmly (燕思 beside 淹死), the request finds no names, as for a
// character that clashes; one it tells mildly (秘思 beside 必死, a rarer word) or not at all is the
// family's own choice, and the request finds the names it finds without the rows.
TEST_F(NamesTest, ProposalsKeepClearOfTheStrongestIllWordsAndFillThePlace) {
  const std::string near = SyntheticChar(0);  // 9 strokes, read ka0 (first tone)
  ASSERT_TRUE(db->RunSql("insert into DEROGATORYWORD values (?, 8, '勃起', 1)", {"王" + near}));
  ASSERT_TRUE(
      db->RunSql("alter table DEROGATORYSOUND add column iProposalsOnly integer not null default 0;"
                 "insert into DEROGATORYSOUND values ('li3 ka01', 1, '勃起', '', 1, 1)"));
  auto before = MakeNameDb();
  const struct {
    std::string pattern;
    bool curated;
  } roads[] = {{"？？", true}, {"？？", false}, {"？安", false}, {"？", false}, {"？？？", false}};
  for (const char* surname : {"王", "李"}) {
    for (const auto& road : roads) {
      TOVIN_USER_INFO r;
      r.sFamilyName = surname;
      r.sSecondName = road.pattern;
      r.iNameNum = static_cast<int>(SplitCharacters(road.pattern).size());
      r.bUseNameLevel = road.curated;
      const std::string what = surname + road.pattern + (road.curated ? " curated" : "");
      CNameEngine was, is;
      was.SetDbAccess(before.get());
      is.SetDbAccess(db.get());
      std::vector<TOVIN_GROUP> wasGroups = was.SetUserTQInfo(r), isGroups = is.SetUserTQInfo(r);
      ASSERT_EQ(isGroups.size(), wasGroups.size()) << what;
      ASSERT_FALSE(isGroups.empty()) << what;
      if (r.iNameNum != 3) {  // a three-character name's groups come with their names
        was.GetShowNameByPage(wasGroups);
        is.GetShowNameByPage(isGroups);
      }
      size_t nearBefore = 0;
      for (size_t i = 0; i < isGroups.size(); ++i) {
        for (const std::string& name : Names(wasGroups[i])) nearBefore += name.rfind(near, 0) == 0;
        for (const std::string& name : Names(isGroups[i])) EXPECT_NE(name.rfind(near, 0), 0u) << what << name;
        // A page shows 27 names a group, the marker group's whole codes until it holds 27.
        EXPECT_GE(isGroups[i].fit_name_vcr.size(), std::min<size_t>(wasGroups[i].fit_name_vcr.size(), 27))
            << what << " " << isGroups[i].iFirstSnameNum << "-" << isGroups[i].iSecondSnameNum;
      }
      EXPECT_GT(nearBefore, 0u) << what << ": the database without the rows proposes them";
    }
  }
  const struct {
    HeardKind kind;
    bool found;
  } rows[] = {{HeardKind::kNear, false}, {HeardKind::kShared, true}, {HeardKind::kNone, true}};
  for (const auto& row : rows) {
    const int kind = static_cast<int>(row.kind);
    ASSERT_TRUE(db->RunSql("update DEROGATORYWORD set iKind = ? where iScope = 8", {kind}));
    ASSERT_TRUE(db->RunSql("update DEROGATORYSOUND set iKind = ? where iProposalsOnly = 1", {kind}));
    for (const char* surname : {"王", "李"})
      for (const std::string free : {"？", "？？"}) {
        TOVIN_USER_INFO fixed;
        fixed.sFamilyName = surname;
        fixed.sSecondName = near + free;
        fixed.iNameNum = 1 + static_cast<int>(SplitCharacters(free).size());
        fixed.bUseNameLevel = false;
        const std::string what = surname + fixed.sSecondName + " kind " + std::to_string(kind);
        CNameEngine was, is;
        was.SetDbAccess(before.get());
        is.SetDbAccess(db.get());
        std::vector<TOVIN_GROUP> wasGroups = was.SetUserTQInfo(fixed), isGroups = is.SetUserTQInfo(fixed);
        ASSERT_FALSE(wasGroups.empty()) << what;
        if (!row.found) {
          EXPECT_TRUE(isGroups.empty()) << what;
          continue;
        }
        ASSERT_EQ(isGroups.size(), wasGroups.size()) << what;
        if (fixed.iNameNum != 3) is.GetShowNameByPage(isGroups);
        size_t names = 0;
        for (const TOVIN_GROUP& g : isGroups)
          for (const std::string& name : Names(g)) {
            EXPECT_EQ(name.rfind(near, 0), 0u) << what << name;
            ++names;
          }
        EXPECT_GT(names, 0u) << what;
      }
  }
}

// A fixed character that reads as a banned word with the surname would put the clash into every
// name of its road (吴赖 as 无赖): the request finds no names, on the two-character roads and the
// three-character one alike. Right after the surname a word of scope 2 clashes; in the second
// place only an echo of the surname's syllable (scope 4) does. A word the name test tells firmly
// clashes too (kNear: 杨伟 as 阳痿, which many bear); an ill word it tells only mildly, as many real
// names share its sound (kShared: 王玲 as 亡灵), is the family's choice: the road proposes names, each
// told so.
TEST_F(NamesTest, AFixedCharacterThatClashesWithTheSurnameFindsNoNames) {
  for (const char* pattern : {"明？", "明？？", "安？", "？安", "？？安", "宁？", "宁？？", "华？", "华？？"})
    ASSERT_FALSE(Request(pattern, static_cast<int>(SplitCharacters(pattern).size()), false).empty())
        << pattern;
  ASSERT_TRUE(db->RunSql(
      "insert into DEROGATORYWORD (sBadWord, iScope) values ('王明', 2), ('王文', 1), ('王安', 6)"));
  ASSERT_TRUE(db->RunSql("insert into DEROGATORYWORD values ('王宁', 2, '亡宁', ?), ('王华', 2, '亡华', ?)",
                         {static_cast<int>(HeardKind::kShared), static_cast<int>(HeardKind::kNear)}));
  engine = CNameEngine();  // the banned words are read once per engine
  engine.SetDbAccess(db.get());
  const struct {
    const char* pattern;
    bool found;
  } cases[] = {
      {"明？", false}, {"明？？", false}, {"？明", true},     // 王明 only right after the surname
      {"安？", false}, {"？安", false},   {"？？安", false},  // 安 echoes 王 wherever it stands
      {"文？", true},  {"？文", true},                        // 王文 is banned only as the given pair
      {"宁？", true},  {"宁？？", true},                      // told mildly: many real names share it
      {"华？", false}, {"华？？", false},                     // told firmly
  };
  for (const auto& c : cases) {
    const int length = static_cast<int>(SplitCharacters(c.pattern).size());
    const std::vector<TOVIN_GROUP> groups = Request(c.pattern, length, false);
    EXPECT_EQ(!groups.empty(), c.found) << c.pattern;
    EXPECT_EQ(!engine.Groups().empty(), c.found) << c.pattern;
  }
}

// A whole name that reads as a refused word is left out, by its toneless syllables or, where the
// tones decide, only with the same tones: 王明华 (wang2 ming2 hua2) reads as "wang ming hua".
TEST_F(NamesTest, WholeNamesThatReadAsARefusedWordAreLeftOut) {
  const struct {
    const char* sound;
    std::vector<std::string> curated;
    std::vector<std::string> fixedFirst;  // 明 fixed, 14 strokes second
  } cases[] = {
      {"wang ming hua", {"明宁"}, {"明宁"}},
      {"wang2 ming2 hua2", {"明宁"}, {"明宁"}},
      {"wang2 ming2 hua4", {"明宁", "明华"}, {"明华", "明宁"}},  // another tone: kept
      {"wang ming ning", {"明华"}, {"明华"}},
  };
  for (const auto& c : cases) {
    db = MakeNameDb();
    engine = CNameEngine();
    engine.SetDbAccess(db.get());
    ASSERT_TRUE(
        db->RunSql(std::string("insert into DEROGATORYSOUND values ('") + c.sound + "', 0, '', '', 0)"));
    Request("？？", 2, true);
    TOVIN_GROUP curated = Group(101);
    engine.GetAllNameByGroup(curated);
    EXPECT_EQ(Names(curated), c.curated) << c.sound;
    Request("明？", 2, false);
    TOVIN_GROUP fixedFirst = Strokes(8, 14);
    engine.GetAllNameByGroup(fixedFirst);
    EXPECT_EQ(Names(fixedFirst), c.fixedFirst) << c.sound;
  }
}

TEST_F(NamesTest, DislikedCharactersNeverComeFromAQuery) {
  Request("？？", 2, true, "宁安");
  TOVIN_GROUP g = Group(101);
  engine.GetAllNameByGroup(g);
  EXPECT_EQ(Names(g), (std::vector<std::string>{"明华"}));
  TOVIN_GROUP marker = Marker();
  engine.GetAllNameByGroup(marker);
  for (const std::string& name : Names(marker)) EXPECT_EQ(name.find("安"), std::string::npos) << name;

  Request("？？", 2, false, "明");
  TOVIN_GROUP pool = Strokes(8, 6);
  engine.GetAllNameByGroup(pool);
  EXPECT_TRUE(pool.fit_name_vcr.empty());
  // A fixed character is used as it is.
  Request("明？", 2, false, "明");
  TOVIN_GROUP fixed = Strokes(8, 6);
  engine.GetAllNameByGroup(fixed);
  EXPECT_EQ(Names(fixed), (std::vector<std::string>{"明安"}));
}

TEST_F(NamesTest, PoolNamesByShape) {
  Request("？", 1, false);
  TOVIN_GROUP single = Strokes(14, 0);
  engine.GetAllNameByGroup(single);
  EXPECT_EQ(Names(single), (std::vector<std::string>{"华", "宁"}));
  EXPECT_EQ(single.fit_name_vcr[0].iSecondNameDetail, -1);
  EXPECT_EQ(single.iDiGe, 15);
  EXPECT_EQ(single.iWaiGe, 2);
  EXPECT_EQ(single.sFamilyName, "王");

  Request("？安", 2, false);
  TOVIN_GROUP second = Strokes(14, 6);
  engine.GetAllNameByGroup(second);
  EXPECT_EQ(Names(second), (std::vector<std::string>{"华安"}));  // 宁安 is a banned word

  Request("？？", 2, false);
  TOVIN_GROUP same = Strokes(6, 6);
  engine.GetAllNameByGroup(same);
  EXPECT_TRUE(Names(same).empty());  // 安安: a character with itself repeats its syllable
  TOVIN_GROUP pair = Strokes(6, 14);
  engine.GetAllNameByGroup(pair);
  EXPECT_EQ(Names(pair), (std::vector<std::string>{"安华", "安宁"}));
  EXPECT_EQ(pair.dNameScoreLow, pair.dNameScoreHigh);
  EXPECT_EQ(pair.fit_name_vcr[0].dNameScore, pair.dNameScoreLow);
  EXPECT_EQ(pair.fit_name_vcr[0].iFirstNameDetail, 5211);  // earth, lucky, frequent, ordinary
}

// A one-character given name takes only characters that stand alone as a name for the child's sex;
// a stroke count without one gets no group, and such characters still make two-character names.
TEST_F(NamesTest, OneCharacterNamesTakeOnlyCharactersThatStandAlone) {
  const auto hasStrokes = [this](int strokes) {
    for (const TOVIN_GROUP& g : engine.Groups())
      if (g.iFirstSnameNum == strokes) return true;
    return false;
  };
  Request("？", 1, false);
  ASSERT_TRUE(hasStrokes(14));
  ASSERT_TRUE(db->RunSql("update DICTINFO set iNameAlone = 0 where sJtWord = '宁'"));
  TOVIN_GROUP single = Strokes(14, 0);
  engine.GetAllNameByGroup(single);
  EXPECT_EQ(Names(single), (std::vector<std::string>{"华"}));
  std::vector<TOVIN_GROUP> page = {Strokes(14, 0)};
  engine.GetShowNameByPage(page);
  EXPECT_EQ(Names(page[0]), (std::vector<std::string>{"华"}));

  ASSERT_TRUE(db->RunSql("update DICTINFO set iNameAlone = 2 where sJtWord = '华'"));  // for girls only
  Request("？", 1, false);
  EXPECT_FALSE(hasStrokes(14));
  Request("？？", 2, false);
  TOVIN_GROUP pair = Strokes(8, 14);
  engine.GetAllNameByGroup(pair);
  EXPECT_EQ(Names(pair), (std::vector<std::string>{"明华", "明宁"}));
}

// A free character stands only where it reads well for the sex (iNamePlace bits: 1 a boy's first,
// 2 a boy's second, 4 a girl's first, 8 a girl's second), beside a fixed character as in the pools;
// a stroke count left without a character for the place makes no group.
TEST_F(NamesTest, FreeCharactersStandOnlyWhereTheyReadWell) {
  const struct {
    int placeOfNing;  // 宁, 14 strokes, beside 华
    const char* pattern;
    int first, second;
    std::vector<std::string> names;
  } cases[] = {
      {15, "？？", 14, 14, {"华宁", "宁华"}}, {5, "？？", 14, 14, {"宁华"}},  // first only
      {10, "？？", 14, 14, {"华宁"}},         {5, "明？", 8, 14, {"明华"}},   // second only
      {5, "？华", 14, 14, {"宁华"}},          {10, "？华", 14, 14, {}},
      {13, "明？", 8, 14, {"明华"}},         // a boy's first only
      {7, "明？", 8, 14, {"明华", "明宁"}},  // a girl's first only: the request is a boy's
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(db->RunSql("update DICTINFO set iNamePlace = " + std::to_string(c.placeOfNing) +
                           " where sJtWord = '宁'"));
    Request(c.pattern, 2, false);
    TOVIN_GROUP g = Strokes(c.first, c.second);
    engine.GetAllNameByGroup(g);
    std::vector<std::string> names = Names(g);
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = c.names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << c.pattern << " " << c.placeOfNing;
  }
}

TEST_F(NamesTest, RadicalFilterThatLeavesNothing) {
  Request("？？", 2, false);
  std::vector<TOVIN_GROUP> out;
  TOVIN_FILTER_INFO filter;
  filter.sFirstNameBs = "宀|";
  engine.SetFilterInfo(out, filter);
  TOVIN_GROUP g = Strokes(8, 6);  // 明 has the radical 日
  engine.GetAllNameByGroup(g);
  EXPECT_TRUE(g.fit_name_vcr.empty());
  EXPECT_EQ(g.iRenGe, 12);  // recomputed
  EXPECT_EQ(g.dNameScoreLow, 100.0);
  EXPECT_EQ(g.dNameScoreHigh, 0.0);
}

TEST_F(NamesTest, PageWalksDiagonally) {
  Request("？？", 2, false);
  const auto indexPairs = [](const TOVIN_GROUP& g, int secondBase) {
    std::vector<std::pair<int, int>> pairs;
    for (const FIT_NAME_ITEM& n : g.fit_name_vcr) {
      const auto chars = SplitCharacters(n.sNameStr);
      const auto index = [](const std::string& ch) {
        return static_cast<int>(platform::ToWide(ch, platform::Codepage::Utf8)[0]) - 0x5000;
      };
      pairs.emplace_back(index(chars[0]), index(chars[1]) - secondBase);
    }
    return pairs;
  };
  std::vector<TOVIN_GROUP> page = {Strokes(9, 9), Strokes(9, 10)};
  engine.GetShowNameByPage(page);
  const auto same = indexPairs(page[0], 0);
  ASSERT_EQ(same.size(), 27u);
  EXPECT_EQ(same[0], std::make_pair(0, 1));
  EXPECT_EQ(same[25], std::make_pair(25, 26));
  EXPECT_EQ(same[26], std::make_pair(26, 1));
  const auto different = indexPairs(page[1], 100);
  ASSERT_EQ(different.size(), 27u);
  for (int i = 0; i < 27; ++i) EXPECT_EQ(different[i], std::make_pair(i, i));

  Request("？", 1, false);
  std::vector<TOVIN_GROUP> singles = {Strokes(9, 0)};
  engine.GetShowNameByPage(singles);
  EXPECT_EQ(singles[0].fit_name_vcr.size(), 27u);
}

// Short lists bring the walk round to pairs it has given: two characters of 9 strokes and five of 10
// make ten turns over five pairs, and each name shows once.
TEST_F(NamesTest, PageShowsEachNameOnceWhenTheWalkComesRound) {
  ASSERT_TRUE(db->RunSql("delete from DICTINFO where iBhNum = 9 and iTovinUseful > 101"));
  ASSERT_TRUE(db->RunSql("delete from DICTINFO where iBhNum = 10 and iTovinUseful > 104"));
  Request("？？", 2, false);
  std::vector<TOVIN_GROUP> page = {Strokes(9, 10)};
  engine.GetShowNameByPage(page);
  std::vector<std::string> names;
  for (const FIT_NAME_ITEM& n : page[0].fit_name_vcr) names.push_back(n.sNameStr);
  ASSERT_GE(names.size(), 5u);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name shown twice";
}

}  // namespace

namespace {

TEST_F(NamesTest, GatheredCodesComeLuckiestFirst) {
  // Forty more small codes (60..99) with one name each, strokes 9-10: for 王 (4 strokes) they score
  // 100 like code 54 (14-4), while code 53 (8-6: 人格 12, 凶) scores lower. The list runs from the
  // luckiest code down, codes of one score in table order; the page reads the codes above 88 first.
  for (int code = 60; code < 100; ++code) {
    ASSERT_TRUE(db->RunSql("insert into NameLevel values (?,1,9,10,'男')", {code}));
    ASSERT_TRUE(db->RunSql("insert into NameLevels values (?,?,?,'口',?,'土','木','金',2)",
                           {code, code + 1000, SyntheticChar(code - 60), SyntheticChar(100 + code - 60)}));
  }
  ASSERT_TRUE(db->RunSql("delete from NameLevels where iCode = 120"));
  Request("？？", 2, true);
  const auto& gathered = engine.GatheredGroups();
  for (size_t i = 1; i < gathered.size(); ++i)
    EXPECT_GE(gathered[i - 1].dNameScoreLow, gathered[i].dNameScoreLow) << gathered[i].iGridCode;
  TOVIN_GROUP all = Marker();
  engine.GetAllNameByGroup(all);
  ASSERT_EQ(all.fit_name_vcr.size(), 42u);
  std::vector<int> codes;
  for (const FIT_NAME_ITEM& n : all.fit_name_vcr) codes.push_back(n.iThirdNameDetail);
  std::vector<int> expected = {54};
  for (int code = 60; code < 100; ++code) expected.push_back(code);
  expected.push_back(53);
  EXPECT_EQ(codes, expected);

  std::vector<TOVIN_GROUP> page = {Marker()};
  engine.GetShowNameByPage(page);
  ASSERT_EQ(page[0].fit_name_vcr.size(), 27u);
  EXPECT_EQ(page[0].fit_name_vcr[0].iThirdNameDetail, 89);  // level 2 names of the high codes first
  EXPECT_EQ(page[0].fit_name_vcr[10].iThirdNameDetail, 99);
  EXPECT_EQ(page[0].fit_name_vcr[11].iThirdNameDetail, 54);
  EXPECT_EQ(page[0].fit_name_vcr[12].iThirdNameDetail, 60);
}

// Two given characters within a tone of an ill word of the strongest themes (place 16: 思仁 beside
// 死人) are proposed on no road where the engine chose either of them, while the road keeps its groups.
TEST_F(NamesTest, GivenPairsNearTheStrongestIllWordsAreNotProposed) {
  const auto pairsOf = [&](const std::string& pattern) {
    std::vector<TOVIN_GROUP> groups = Request(pattern.c_str(), 2, false);
    EXPECT_FALSE(groups.empty()) << pattern;
    engine.GetShowNameByPage(groups);
    std::set<std::string> pairs;
    for (const TOVIN_GROUP& g : groups)
      for (const std::string& name : Names(g)) pairs.insert(name);
    return pairs;
  };
  const std::set<std::string> before = pairsOf("？？");
  ASSERT_FALSE(before.empty());
  const std::string pair = *before.begin();
  const std::vector<std::string> chars = SplitCharacters(pair);
  ASSERT_EQ(chars.size(), 2u);
  const std::string roads[] = {"？？", chars[0] + "？", "？" + chars[1]};
  std::map<std::string, bool> proposedBefore;
  for (const std::string& road : roads) proposedBefore[road] = pairsOf(road).count(pair) > 0;
  ASSERT_TRUE(db->RunSql("insert into DEROGATORYWORD values (?, 16, '死人', 5)", {pair}));
  engine = CNameEngine();  // the banned words are read once per engine
  engine.SetDbAccess(db.get());
  for (const std::string& road : roads) {
    EXPECT_TRUE(proposedBefore[road]) << road << ": the database without the row proposes " << pair;
    EXPECT_EQ(pairsOf(road).count(pair), 0u) << road;
  }
}

}  // namespace
