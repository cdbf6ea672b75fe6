// The given names most used for newborns after the commonest surnames: a family expects the program
// to propose them, so each must pass the sound check the naming engine keeps every proposal to and
// stand in the name pool for its sex and place, unless the whole name reads as a word the family
// would avoid itself or is told one many real names share (tests/common_name_refusals.tsv, each with
// the word and why) or comes within a tone of one the engine keeps its proposals from
// (tests/common_names_unproposed.tsv).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/db/ResultDbKey.h"
#include "core/db/SqliteDbAccess.h"
#include "core/namerules/RefusedReading.h"
#include "data/builder/Dictionary.h"
#include "data/tests/TestTables.h"
#include "platform/sqlite/SqliteDb.h"
#include "platform/strings/StringHelpers.h"

namespace {

using datacheck::kDataDir;
using datacheck::kSourceDir;
using datacheck::ReadTable;
using datacheck::Shown;
using datacheck::Words;

// The surnames a family is most likely to bring: the table's first hundred, in frequency order.
constexpr size_t kCommonSurnames = 100;

// What a listing of common names says: each whole name it lists with the word it reads as.
std::map<std::string, std::string> ListedNames(const std::string& path) {
  std::map<std::string, std::string> listed;
  for (const auto& row : ReadTable(path)) {
    EXPECT_FALSE(row.at("reason").empty()) << row.at("name");
    for (const std::string& name : Words(row.at("name"))) listed[name] = row.at("word");
  }
  return listed;
}

// Holds every common given name after every common surname to a listing: a name `finds` a word for
// must be listed with that word, and a listed name must be one it finds a word for, so that the
// listing stays the list of what a family loses.
using Finder = std::function<std::optional<namerules::Refusal>(
    namerules::BannedWordLookup&, const std::string& last, const std::vector<std::string>& given)>;
void HoldCommonNamesTo(const std::string& listing, const Finder& finds) {
  SqliteDbAccess db(SqliteDbAccess::OpenMode::ReadOnly);
  ASSERT_TRUE(db.Open(kDataDir + "/NameResult.db", "", ResultDbKey()));
  namerules::BannedWordLookup words;
  words.SetDb(&db);
  const std::map<std::string, std::string> listed = ListedNames(listing);
  std::vector<std::string> surnames;
  for (const auto& row : ReadTable(kSourceDir + "tables/surnames.tsv"))
    if (surnames.size() < kCommonSurnames) surnames.push_back(row.at("surname"));
  ASSERT_EQ(kCommonSurnames, surnames.size());

  std::vector<std::string> unlisted, kept;
  std::set<std::string> met;
  size_t names = 0;
  for (const auto& row : ReadTable(kSourceDir + "tests/common_names.tsv")) {
    for (const std::string& given : Words(row.at("names"))) {
      ++names;
      for (const std::string& surname : surnames) {
        const std::string whole = surname + given;
        const auto found = finds(words, SplitCharacters(surname).back(), SplitCharacters(given));
        const auto it = listed.find(whole);
        if (!found) {
          if (it != listed.end()) kept.push_back(whole);
          continue;
        }
        met.insert(whole);
        if (it == listed.end() || it->second != found->word)
          unlisted.push_back(whole + "(" + found->written + "=" + found->word + ")");
      }
    }
  }
  EXPECT_GE(names, 80u);
  EXPECT_TRUE(unlisted.empty()) << "for a word the listing does not accept: " << Shown(unlisted);
  EXPECT_TRUE(kept.empty()) << "listed but not held back: " << Shown(kept);
  std::vector<std::string> unmet;
  for (const auto& [name, word] : listed)
    if (!met.count(name) && std::find(kept.begin(), kept.end(), name) == kept.end()) unmet.push_back(name);
  EXPECT_TRUE(unmet.empty()) << "listed names that are no common surname with a common given name: "
                             << Shown(unmet);
}

TEST(CommonNames, AreProposedAfterTheCommonestSurnamesUnlessTheyReadAsAWordAFamilyAvoids) {
  HoldCommonNamesTo(kSourceDir + "tests/common_name_refusals.tsv", namerules::FindRefusal);
}

// Of the names the name test does not refuse, the engine holds back from its proposals only those
// whose surname and first given character come within one tone of an ill word it keeps away from (the
// strongest themes, insults, crude words and nicknames: tests/common_names_unproposed.tsv, 陈可欣
// beside 沉疴, 谭宇轩 beside 痰盂).
TEST(CommonNames, AreHeldBackFromProposalsOnlyWhereListed) {
  HoldCommonNamesTo(kSourceDir + "tests/common_names_unproposed.tsv",
                    [](namerules::BannedWordLookup& words, const std::string& last,
                       const std::vector<std::string>& given) -> std::optional<namerules::Refusal> {
                      if (namerules::FindRefusal(words, last, given)) return std::nullopt;
                      return namerules::FindUnproposed(words, last, given.front());
                    });
}

// Each character of those names is one the engine proposes for the sex (frequent, of the ordinary
// kind, not kept from the sex) where it stands in them (iNamePlace: 1 a boy's first, 2 a boy's
// second, 4 a girl's first, 8 a girl's second).
TEST(CommonNames, StandInTheNamePoolForTheirSexAndPlace) {
  platform::SqliteDb db;
  db.Open(kDataDir + "/NameResult.db", ResultDbKey(), platform::SqliteDb::OpenMode::ReadOnly);
  std::vector<std::string> missing;
  for (const auto& row : ReadTable(kSourceDir + "tests/common_names.tsv")) {
    const bool boy = row.at("sex") == "男";
    for (const std::string& given : Words(row.at("names"))) {
      const auto chars = SplitCharacters(given);
      for (size_t i = 0; i < chars.size(); ++i) {
        const int place = boy ? (i == 0 ? 1 : 2) : (i == 0 ? 4 : 8);
        auto q = db.Query(
            "select count(*) from DICTINFO where sJtWord = ? and iUseFrequency = 1 and iwordkind = 1 and "
            "iSexFlag <> ? and (iNamePlace & ?) <> 0",
            {chars[i], boy ? 2 : 1, place});
        ASSERT_TRUE(q.Step());
        if (q.GetInt64(0) == 0) missing.push_back(row.at("sex") + given + ":" + chars[i]);
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << Shown(missing);
}

}  // namespace
