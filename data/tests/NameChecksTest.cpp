// The verdicts families expect of the name test (tests/name_checks.tsv), held against the shipped
// name database as the name test answers: each name through the host's API (its plate and its
// report) and what the report tells of it by the test it reports by (namerules::FindTelling). A
// verdict or a word we hold otherwise stands in tests/name_checks_argued.tsv with its reason, and is
// held too.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/db/AstroDbMgr.h"
#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "core/nameapi/AstroApiMgr.h"
#include "core/nameapi/NameChecks.h"
#include "core/namerules/RefusedReading.h"
#include "data/tests/TestTables.h"
#include "interfaces/shell/IAstroApiFacader.h"
#include "testing/TempDir.h"

namespace {

using datacheck::CountedRows;
using datacheck::kSourceDir;
using datacheck::ReadTable;
using datacheck::Shown;
using datacheck::TellsTheWord;

// What the report does with a name.
struct Report {
  bool tested = false;                        // the test took the name and could judge it
  std::optional<namerules::Refusal> telling;  // the word it tells, and how it is heard
  std::string comment;
};

bool Refused(const Report& r) {
  return r.telling && (r.telling->kind == HeardKind::kTease || r.telling->kind == HeardKind::kOmen);
}

bool ToldFirmly(const Report& r) {
  return r.telling && r.telling->kind == HeardKind::kNear;
}

// Told a word in any way: refused, firmly or mildly.
bool Told(const Report& r) {
  return r.telling && !r.telling->word.empty() && r.telling->kind != HeardKind::kNone;
}

// The verdicts of the table.
const std::vector<std::string> kVerdicts = {"refuse", "warn", "tell", "keep"};

// Whether the report holds the verdict: refuse, refused as a tease or an omen or told firmly that it
// is near an ill word (a word a family must not hear praised); warn, refused or told the word; tell,
// told the word, mildly or firmly, and not refused; keep, neither refused nor told firmly.
bool Holds(const std::string& verdict, const Report& r) {
  if (!r.tested) return false;
  if (verdict == "refuse") return Refused(r) || ToldFirmly(r);
  if (verdict == "warn") return Told(r);
  if (verdict == "tell") return Told(r) && !Refused(r);
  return verdict == "keep" && !Refused(r) && !ToldFirmly(r);
}

class NameChecksTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(api_.Init());
    ASSERT_TRUE(accessors_.Init(&databases_));
    ASSERT_TRUE(accessors_.GetNameDbAccess(&names_));
    ASSERT_NE(names_, nullptr);
  }
  void TearDown() override {
    accessors_.Uninit();
    api_.UnInit();
  }

  // The name test of "surname-given", as qtv-nametest-list reads it. Every name asked is noted, so the
  // test can show it asked the name test of each row.
  Report Test(const std::string& full) {
    asked_.insert(full);
    Report report;
    PEP_NAME name;
    NT_PLATE_INFO plate;
    NT_EXPLAIN_INFO explain;
    if (!nameapi::SplitPersonName(full, name) || !api_.Call(kApiNamePlate, &name, &plate) ||
        !api_.Call(kApiNameExplain, &name, &explain))
      return report;
    report.comment = explain.strNameComments;
    namerules::BannedWordLookup words;
    words.SetSource(names_);
    report.telling = namerules::FindTelling(words, plate.pep_kxname);
    report.tested = !(report.telling && report.telling->unanswered);
    return report;
  }

  qtv::testing::TempDir users_;
  CDbAccessMgr databases_{QTV_RUNTIME_DIR, users_.Path(), ResultDbKey()};
  CAstroApiMgr api_{&databases_};
  CAstroDbMgr accessors_;
  INameDbAccess* names_ = nullptr;
  std::set<std::string> asked_;
};

// How a failure shows a name: the verdict held, then what the report told, and the word held where
// the report told another.
std::string Described(const std::string& name, const std::string& verdict, const Report& r,
                      const std::string& word = "") {
  std::string told = !r.tested ? "untested" : !r.telling ? "kept" : r.telling->word;
  if (r.telling && r.tested) told += "/" + std::to_string(static_cast<int>(r.telling->kind));
  return name + "(" + verdict + ":" + told + (word.empty() ? "" : " not " + word) + ")";
}

// A row of the argued table: what we hold of a name in place of the table's verdict and word.
struct Argued {
  std::string verdict;  // empty: the table's
  std::string word;     // empty: the table's, or none where the row argues neither
};

// What the report of a name held to `verdict` and `word` fails by: nothing where it holds them.
std::optional<std::string> Failure(const std::string& name, const std::string& verdict,
                                   const std::string& word, const Report& report) {
  if (!Holds(verdict, report)) return Described(name, verdict, report);
  if (verdict != "keep" && !word.empty() && !TellsTheWord(report.telling->word, word))
    return Described(name, verdict, report, word);
  return std::nullopt;
}

// The names of `names` that `among` lacks, for a failure to show.
std::vector<std::string> Lacking(const std::set<std::string>& names, const std::set<std::string>& among) {
  std::vector<std::string> lacking;
  for (const std::string& name : names)
    if (!among.count(name)) lacking.push_back(name);
  return lacking;
}

TEST_F(NameChecksTest, EveryNameHasTheVerdictAFamilyExpects) {
  std::map<std::string, Argued> argued;
  for (const auto& row : ReadTable(kSourceDir + "tests/name_checks_argued.tsv")) {
    EXPECT_FALSE(row.at("reason").empty()) << row.at("name");
    argued[row.at("name")] = {row.at("verdict"), row.at("word")};
  }
  // Each row is judged on the report the name test gave its name, and only the judgements are counted
  // (held, or failed with how), so no row can be counted as held without its report.
  struct Judgement {
    std::string verdict;
    std::optional<std::string> failure;
  };
  std::map<std::string, Judgement> judged;
  std::set<std::string> rows;
  std::vector<std::string> arguedAlike, unreported;
  const std::string table = kSourceDir + "tests/name_checks.tsv";
  for (const auto& row : ReadTable(table)) {
    const std::string& name = row.at("name");
    rows.insert(name);
    std::string verdict = row.at("expect");
    std::string word = row.at("word");  // the word a refuse, warn or tell row must be told
    if (const auto it = argued.find(name); it != argued.end()) {
      const Argued& a = it->second;
      if (a.verdict == verdict || (!a.word.empty() && a.word == word)) arguedAlike.push_back(name);
      if (!a.verdict.empty()) verdict = a.verdict;
      if (!a.word.empty() || a.verdict.empty()) word = a.word;  // a reason alone: any word told
      argued.erase(it);
    }
    const Report report = Test(name);
    const Judgement& j = judged[name] = {verdict, Failure(name, verdict, word, report)};
    // What the report shows the family: a word it tells stands in its comment.
    if (!j.failure && Told(report) &&
        report.comment.find("“" + report.telling->word + "”") == std::string::npos)
      unreported.push_back(name);
  }
  EXPECT_EQ(rows.size(), CountedRows(table)) << "every row of the table read, each name once";
  EXPECT_TRUE(Lacking(rows, asked_).empty())
      << "never asked of the name test: " << Shown(Lacking(rows, asked_));
  std::map<std::string, std::vector<std::string>> failed;
  std::map<std::string, size_t> held;
  std::set<std::string> judgedNames;
  for (const auto& [name, j] : judged) {
    judgedNames.insert(name);
    if (j.failure)
      failed[j.verdict].push_back(*j.failure);
    else
      ++held[j.verdict];
  }
  EXPECT_TRUE(Lacking(rows, judgedNames).empty()) << "never judged: " << Shown(Lacking(rows, judgedNames));
  // And each judgement is tallied, held or failed: a row judged and then passed over fails here.
  size_t tallied = 0;
  for (const auto& [verdict, count] : held) tallied += count;
  for (const auto& [verdict, names] : failed) tallied += names.size();
  EXPECT_EQ(tallied, CountedRows(table)) << "rows tallied as held or failed";
  const auto known = [](const std::string& v) {
    return std::count(kVerdicts.begin(), kVerdicts.end(), v) != 0;
  };
  for (const auto& [verdict, count] : held) EXPECT_TRUE(known(verdict)) << "no such verdict: " << verdict;
  for (const auto& [verdict, names] : failed) EXPECT_TRUE(known(verdict)) << "no such verdict: " << verdict;
  for (const std::string& verdict : kVerdicts)
    EXPECT_TRUE(failed[verdict].empty())
        << verdict << " of " << held[verdict] + failed[verdict].size() << " " << Shown(failed[verdict]);
  EXPECT_TRUE(unreported.empty()) << "a word told the comment does not name: " << Shown(unreported);
  EXPECT_TRUE(arguedAlike.empty()) << "argued as the table already holds: " << Shown(arguedAlike);
  std::vector<std::string> stale;
  for (const auto& [name, a] : argued) stale.push_back(name);
  EXPECT_TRUE(stale.empty()) << "argued but not in the table: " << Shown(stale);
}

}  // namespace
