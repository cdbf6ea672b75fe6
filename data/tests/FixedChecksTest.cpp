// What families expect of the naming engine when they fix the first given character
// (tests/fixed_checks.tsv), held against the shipped name database as the naming window asks it,
// with the curated pairs asked and not: a character that says an ill word with the surname, or opens
// an ill saying, finds no names and gives the clash answer, which names the word for the window to
// tell; an ordinary one fills a first page, counted by its names as qtv-naming shows them, also where
// the name test tells the pair a word mildly (李鹏, 奖金; 任志 as 人质, the road's 任志强 aside), which it
// must still tell.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/db/ResultDbKey.h"
#include "core/db/SqliteDbAccess.h"
#include "core/namerules/RefusedReading.h"
#include "data/tests/TestTables.h"
#include "engine/NameEngine.h"

namespace {

using datacheck::CountedRows;
using datacheck::kSourceDir;
using datacheck::ReadTable;
using datacheck::Shown;
using datacheck::TellsTheWord;

constexpr size_t kGroupsPerPage = 5;  // as the window's result list
constexpr size_t kNamesOfAnOrdinaryChoice = 20;

// What a request finds: its groups and the names of its first page, and the word of its clash answer
// (none where it gives none).
struct Found {
  size_t groups = 0;
  size_t names = 0;
  std::optional<std::string> clash;
};

// The naming window's request with the first given character fixed, for the birth the choices were
// reviewed with (2022-06-01, 9 o'clock).
Found FindFixedFirst(CNameEngine& engine, const std::map<std::string, std::string>& row, bool curated) {
  TOVIN_USER_INFO request;
  request.sFamilyName = row.at("surname");
  request.sSecondName = row.at("fixed") + "？";
  request.iNameNum = 2;
  request.bSex = row.at("sex") == "男";
  request.bTackCareNNc = true;
  request.bUseNameLevel = curated;
  request.iYear = 2022;
  request.iMonth = 6;
  request.iDay = 1;
  request.iHour = 9;
  std::vector<TOVIN_GROUP> page = engine.SetUserTQInfo(request);
  Found found{page.size(), 0, std::nullopt};
  if (const auto& clash = engine.LastFixedCharClash()) found.clash = clash->word;
  page.resize(std::min(page.size(), kGroupsPerPage));
  engine.GetShowNameByPage(page);
  for (const TOVIN_GROUP& g : page) found.names += g.fit_name_vcr.size();
  return found;
}

TEST(FixedChecksTest, EveryFixedFirstCharacterGetsTheAnswerAFamilyExpects) {
  SqliteDbAccess db(SqliteDbAccess::OpenMode::ReadOnly);
  ASSERT_TRUE(db.Open(std::string(QTV_RUNTIME_DIR) + "/data/NameResult.db", "", ResultDbKey()));
  CNameEngine engine;  // one engine for every request, as the window keeps it
  ASSERT_TRUE(engine.SetDbAccess(&db));
  namerules::BannedWordLookup words;
  words.SetDb(&db);
  std::map<std::string, std::vector<std::string>> failed;  // by the answer expected
  std::vector<std::string> untold;  // ordinary choices with a word that the name test tells nothing of
  size_t judged = 0;
  const std::string table = kSourceDir + "tests/fixed_checks.tsv";
  for (const auto& row : ReadTable(table)) {
    const std::string& expect = row.at("expect");
    ASSERT_TRUE(expect == "none" || expect == "some") << row.at("surname") << row.at("fixed");
    ++judged;
    const std::string& word = row.at("word");
    if (expect == "some" && !word.empty()) {
      const auto told = namerules::FindTelling(words, row.at("surname"), {row.at("fixed")});
      if (!told || told->unanswered || told->word.empty() ||
          (told->kind != HeardKind::kShared && told->kind != HeardKind::kEverydayWord &&
           told->kind != HeardKind::kPerson))
        untold.push_back(row.at("surname") + row.at("fixed") + "(" + word + ")");
    }
    for (const bool curated : {true, false}) {
      const Found found = FindFixedFirst(engine, row, curated);
      const bool holds = expect == "none" ? found.groups == 0 && found.clash && !found.clash->empty() &&
                                                TellsTheWord(*found.clash, word)
                                          : found.names >= kNamesOfAnOrdinaryChoice;
      if (!holds)
        failed[expect].push_back(row.at("surname") + row.at("fixed") + "？" + row.at("sex") +
                                 (curated ? "/curated" : "/all") + "(" + (word.empty() ? "" : word + ": ") +
                                 std::to_string(found.groups) + " groups, " + std::to_string(found.names) +
                                 " names, clash " + found.clash.value_or("none") + ")");
    }
  }
  EXPECT_EQ(judged, CountedRows(table)) << "every row of the table judged";
  EXPECT_TRUE(failed["none"].empty()) << "found names or no clash naming the word: " << Shown(failed["none"]);
  EXPECT_TRUE(failed["some"].empty()) << "found fewer than " << kNamesOfAnOrdinaryChoice
                                      << " names on the first page: " << Shown(failed["some"]);
  EXPECT_TRUE(untold.empty()) << "an ordinary choice with a word the name test does not tell mildly: "
                              << Shown(untold);
}

}  // namespace
