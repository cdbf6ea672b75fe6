// The engine on name databases of other shapes: cut to the tables and columns every name database
// has (the banned words a bare list, the dictionary without the columns we added), it proposes on
// every road and refuses exactly the names holding a banned word, the same names the name test's
// accessor refuses; with a table missing it proposes nothing, and the probe says the database
// cannot answer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/db/NameDbAccess.h"
#include "core/namerules/NameDbShape.h"
#include "core/namerules/RefusedReading.h"
#include "engine/NameEngine.h"
#include "engine/tests/EngineFixture.h"
#include "platform/strings/StringHelpers.h"

namespace {

// DEROGATORYWORD with sBadWord alone, every row kept, and no refused sounds.
const char kBareBannedWords[] =
    "create table BARE as select sBadWord from DEROGATORYWORD; drop table DEROGATORYWORD;"
    "alter table BARE rename to DEROGATORYWORD; drop table DEROGATORYSOUND;";
// DICTINFO without iNameAlone, iNamePlace and sHeardReadings.
const char kOwnDictionaryColumns[] =
    "create table OWN as select sJtWord, sFtWord, sPinYin, sWuXing, sJiXion, iBhNum, iJtBhNum, sTone, "
    "iUseFrequency, iwordkind, sWordMean, sPronunciation, sSimpleWordMean, sBuShou, iTovinUseful, iSexFlag, "
    "sWishCode from DICTINFO; drop table DICTINFO; alter table OWN rename to DICTINFO;";

// The fixture's banned words and these: 王华 right after the surname, 明华 as the given pair, 王宁 that
// a bare list refuses right after the surname only (明宁 keeps it, second).
const std::vector<std::string> kBanned = {"王八", "明文", "宁安", "王华", "明华", "王宁"};

struct ShapeRoad {
  const char* name;
  const char* pattern;
  bool levels;
};
const ShapeRoad kShapeRoads[] = {
    {"curated pairs", "？？", true}, {"every pair", "？？", false},  {"first fixed", "明？", false},
    {"last fixed", "？安", false},   {"one character", "？", false}, {"three characters", "？？？", false},
};

std::unique_ptr<SqliteDbAccess> CutDb(const std::string& cut, bool withWords) {
  auto db = MakeNameDb();
  EXPECT_TRUE(db->RunSql(cut + (withWords ? "" : "delete from DEROGATORYWORD;"))) << cut;
  if (withWords) {
    for (const std::string& w : kBanned)
      EXPECT_TRUE(db->RunSql("insert into DEROGATORYWORD (sBadWord) values (?)", {w}));
  }
  return db;
}

// Every name of every group of the road, the gathered ones included.
std::set<std::string> NamesOfRoad(IDbAccess& db, const ShapeRoad& road) {
  CNameEngine engine;
  engine.SetDbAccess(&db);
  TOVIN_USER_INFO r;
  r.sFamilyName = "王";
  r.sSecondName = road.pattern;
  r.iNameNum = static_cast<int>(SplitCharacters(road.pattern).size());
  r.bUseNameLevel = road.levels;
  std::set<std::string> names;
  for (TOVIN_GROUP g : engine.SetUserTQInfo(r)) {
    engine.GetAllNameByGroup(g);
    for (const FIT_NAME_ITEM& n : g.fit_name_vcr) names.insert(n.sNameStr);
  }
  return names;
}

// What every name database's list bans: the surname's last character with the first given
// character, or two neighbouring given characters.
bool HoldsABannedWord(const std::string& given) {
  const std::vector<std::string> chars = SplitCharacters(given);
  std::vector<std::string> pairs = {"王" + chars[0]};
  for (size_t i = 0; i + 1 < chars.size(); ++i) pairs.push_back(chars[i] + chars[i + 1]);
  for (const std::string& pair : pairs)
    for (const std::string& w : kBanned)
      if (pair == w) return true;
  return false;
}

TEST(DbShapeTest, ProposesOnEveryRoadAndRefusesExactlyTheNamesHoldingABannedWord) {
  const struct {
    const char* name;
    std::string cut;
    bool bareList;
  } cuts[] = {
      {"the fixture", "", false},
      {"bare banned words", kBareBannedWords, true},
      {"own dictionary columns", kOwnDictionaryColumns, false},
      {"both", std::string(kBareBannedWords) + kOwnDictionaryColumns, true},
  };
  for (const auto& cut : cuts) {
    auto db = CutDb(cut.cut, true);
    auto unbanned = CutDb(cut.cut, false);
    EXPECT_TRUE(namerules::ProbeNameDb(db.get()).CanName()) << cut.name;
    // The name test asks through its accessor, as it does for a family's name.
    CNameDbAccess nameTest;
    ASSERT_TRUE(nameTest.Init(db.get()));
    namerules::BannedWordLookup words;
    words.SetSource(&nameTest);
    size_t refused = 0;
    for (const ShapeRoad& road : kShapeRoads) {
      SCOPED_TRACE(std::string(cut.name) + ", " + road.name);
      const std::set<std::string> proposed = NamesOfRoad(*db, road);
      const std::set<std::string> candidates = NamesOfRoad(*unbanned, road);
      EXPECT_FALSE(proposed.empty());
      std::set<std::string> expected;
      for (const std::string& name : candidates) {
        if (!HoldsABannedWord(name)) expected.insert(name);
        if (!cut.bareList) continue;
        // A bare list tells every refusal with its word: the name test warns of exactly these.
        const auto refusal = namerules::FindRefusal(words, "王", SplitCharacters(name));
        EXPECT_EQ(refusal && !refusal->unanswered && !refusal->word.empty(), HoldsABannedWord(name)) << name;
      }
      refused += candidates.size() - expected.size();
      EXPECT_EQ(proposed, expected);
    }
    EXPECT_GT(refused, 5u) << cut.name << ": the banned words met the candidates";
  }
}

// A table missing, or the banned words without their one column: the database cannot answer a run
// and the probe says so; a run finds no groups rather than groups without names. Without the
// curated names only the curated road is lost.
TEST(DbShapeTest, ADatabaseThatCannotAnswerProposesNothing) {
  const struct {
    const char* damage;
    bool everyPairProposes;
  } cases[] = {
      {"drop table DEROGATORYWORD", false},
      {"create table W as select iScope, sWord, iKind from DEROGATORYWORD; drop table DEROGATORYWORD;"
       "alter table W rename to DEROGATORYWORD",
       false},
      {"drop table DICTINFO", false},
      {"drop table RESULTSANCAI", false},
      {"drop table RESULTNUM", false},
      {"drop table NameLevels", true},
  };
  for (const auto& c : cases) {
    auto db = MakeNameDb();
    ASSERT_TRUE(db->RunSql(c.damage)) << c.damage;
    EXPECT_FALSE(namerules::ProbeNameDb(db.get()).CanName()) << c.damage;
    EXPECT_TRUE(NamesOfRoad(*db, kShapeRoads[0]).empty()) << c.damage;
    EXPECT_EQ(!NamesOfRoad(*db, kShapeRoads[1]).empty(), c.everyPairProposes) << c.damage;
    CNameEngine engine;
    engine.SetDbAccess(db.get());
    TOVIN_USER_INFO r;
    r.sFamilyName = "王";
    r.sSecondName = "？？";
    r.iNameNum = 2;
    r.bUseNameLevel = true;
    EXPECT_TRUE(engine.SetUserTQInfo(r).empty()) << c.damage;
  }
  EXPECT_FALSE(namerules::ProbeNameDb(nullptr).CanName());
}

}  // namespace
