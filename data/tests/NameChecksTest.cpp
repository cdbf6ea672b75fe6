// The verdicts families expect of the name test (tests/name_checks.tsv), held against the shipped
// name database as the name test answers: each name through the host's API (its plate and its
// report) and what the report tells of it by the test it reports by (namerules::FindTelling). A
// verdict we hold otherwise stands in tests/name_checks_argued.tsv with its reason, and is held too.
#include <gtest/gtest.h>

#include <map>
#include <optional>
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

using datacheck::kSourceDir;
using datacheck::ReadTable;
using datacheck::Shown;

// What the report does with a name.
struct Report {
  bool tested = false;                        // the test took the name and could judge it
  std::optional<namerules::Refusal> telling;  // the word it tells, and how it is heard
  std::string comment;
};

bool Refused(const Report& r) {
  return r.telling && (r.telling->kind == HeardKind::kTease || r.telling->kind == HeardKind::kOmen);
}

// Told a word in any way: refused, firmly or mildly.
bool Told(const Report& r) {
  return r.telling && !r.telling->word.empty() && r.telling->kind != HeardKind::kNone;
}

// Whether the report holds the verdict: refuse, refused as a tease or an omen; warn, refused or told
// the word; keep, neither refused nor told firmly that it is near an ill word.
bool Holds(const std::string& verdict, const Report& r) {
  if (!r.tested) return false;
  if (verdict == "refuse") return Refused(r);
  if (verdict == "warn") return Told(r);
  return !Refused(r) && !(r.telling && r.telling->kind == HeardKind::kNear);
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

  // The name test of "surname-given", as qtv-nametest-list reads it.
  Report Test(const std::string& full) {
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
};

// How a failure shows a name: the verdict held, then what the report told.
std::string Described(const std::string& name, const std::string& verdict, const Report& r) {
  std::string told = !r.tested ? "untested" : !r.telling ? "kept" : r.telling->word;
  if (r.telling && r.tested) told += "/" + std::to_string(static_cast<int>(r.telling->kind));
  return name + "(" + verdict + ":" + told + ")";
}

TEST_F(NameChecksTest, EveryNameHasTheVerdictAFamilyExpects) {
  std::map<std::string, std::string> argued;  // name: the verdict we hold instead
  for (const auto& row : ReadTable(kSourceDir + "tests/name_checks_argued.tsv")) {
    EXPECT_FALSE(row.at("reason").empty()) << row.at("name");
    argued[row.at("name")] = row.at("verdict");
  }
  std::map<std::string, std::vector<std::string>> failed;  // by the verdict held
  std::map<std::string, size_t> held;
  std::vector<std::string> arguedAlike, unreported;
  for (const auto& row : ReadTable(kSourceDir + "tests/name_checks.tsv")) {
    const std::string& name = row.at("name");
    std::string verdict = row.at("expect");
    if (const auto it = argued.find(name); it != argued.end()) {
      if (it->second == verdict) arguedAlike.push_back(name);
      verdict = it->second;
      argued.erase(it);
    }
    ++held[verdict];
    const Report report = Test(name);
    if (!Holds(verdict, report)) {
      failed[verdict].push_back(Described(name, verdict, report));
      continue;
    }
    // What the report shows the family: a word it tells stands in its comment.
    if (Told(report) && report.comment.find("“" + report.telling->word + "”") == std::string::npos)
      unreported.push_back(name);
  }
  EXPECT_EQ(held.size(), 3u) << "refuse, warn and keep, and no other verdict";
  for (const char* verdict : {"refuse", "warn", "keep"})
    EXPECT_TRUE(failed[verdict].empty())
        << verdict << " of " << held[verdict] << " " << Shown(failed[verdict]);
  EXPECT_TRUE(unreported.empty()) << "a word told the comment does not name: " << Shown(unreported);
  EXPECT_TRUE(arguedAlike.empty()) << "argued as the table already holds: " << Shown(arguedAlike);
  std::vector<std::string> stale;
  for (const auto& [name, verdict] : argued) stale.push_back(name);
  EXPECT_TRUE(stale.empty()) << "argued but not in the table: " << Shown(stale);
}

}  // namespace
