// qtv-nametest-list: the name test's verdict on every name of a list, against the shipped name
// database, one line a name: for measuring held-out sets of names without a process per name.
//
//   qtv-nametest-list [file]
//
// Reads TSV (the file, else standard input) whose first column is a name written "surname-given"
// ('#' lines and lines whose first column holds no '-' are skipped: a header). Prints one TSV line
// per name: the name, the score, what the report does with it (refused: it reads as a tease or an
// ill omen, no name to give; told: it names a word the name is heard as or near, without refusing
// it; unproposed: the report says nothing, but the engine would not propose it, as the surname said
// twice, 方芳; kept; untested: not a name the test takes, or a database that cannot say), the
// characters that read so, the word the report tells, how it is heard (tease, omen, near, everyday,
// person, shared, none), the ill word a name the test does not refuse comes within a tone of,
// which keeps it from the engine's proposals (燕思 beside 淹死), and the report's comment.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/db/AstroDbMgr.h"
#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "core/nameapi/AstroApiMgr.h"
#include "core/nameapi/NameChecks.h"
#include "core/namerules/NameRules.h"
#include "core/namerules/RefusedReading.h"
#include "interfaces/shell/IAstroApiFacader.h"
#include "platform/core/AppPaths.h"

namespace {

const char* HeardText(HeardKind kind) {
  switch (kind) {
    case HeardKind::kTease:
      return "tease";
    case HeardKind::kOmen:
      return "omen";
    case HeardKind::kEverydayWord:
      return "everyday";
    case HeardKind::kPerson:
      return "person";
    case HeardKind::kNear:
      return "near";
    case HeardKind::kShared:
      return "shared";
    case HeardKind::kNone:
      break;
  }
  return "none";
}

// What the report does with a name, by what it tells (namerules::FindTelling).
const char* VerdictText(const std::optional<namerules::Refusal>& telling) {
  if (!telling) return "kept";
  if (telling->unanswered) return "untested";
  if (telling->word.empty() || telling->kind == HeardKind::kNone) return "unproposed";
  return telling->kind == HeardKind::kTease || telling->kind == HeardKind::kOmen ? "refused" : "told";
}

// One line of the listing: the report through the host's API, what it tells by the test it reports by.
void PrintVerdict(CAstroApiMgr& api, INameDbAccess& names, const std::string& full) {
  PEP_NAME name;
  NT_PLATE_INFO plate;
  NT_EXPLAIN_INFO explain;
  if (!nameapi::SplitPersonName(full, name) || !api.Call(kApiNamePlate, &name, &plate) ||
      !api.Call(kApiNameExplain, &name, &explain)) {
    std::printf("%s\t\tuntested\t\t\t\t\t\n", full.c_str());
    return;
  }
  // The characters as the plate holds them (陈 for a 陳 typed), as the report hears them.
  std::vector<std::string> given;
  for (const CHARACTER& c : plate.pep_kxname.chrKxSecondName)
    if (!c.sCharacter.empty()) given.push_back(c.sCharacter);
  namerules::BannedWordLookup words;
  words.SetSource(&names);
  const std::string surname = namerules::SurnameWritten(plate.pep_kxname);
  const auto telling = namerules::FindTelling(words, surname, given);
  const auto near = given.empty() || namerules::FindRefusal(words, surname, given)
                        ? std::nullopt
                        : namerules::FindUnproposed(words, surname, given[0]);
  std::printf("%s\t%.1f\t%s\t%s\t%s\t%s\t%s\t%s\n", full.c_str(), explain.dNameScore, VerdictText(telling),
              telling ? telling->written.c_str() : "", telling ? telling->word.c_str() : "",
              telling ? HeardText(telling->kind) : "", near ? near->word.c_str() : "",
              explain.strNameComments.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fputs("usage: qtv-nametest-list [file of surname-given names]\n", stderr);
    return 2;
  }
  std::ifstream file;
  if (argc == 2) {
    file.open(argv[1]);
    if (!file) {
      std::fprintf(stderr, "qtv-nametest-list: cannot read %s\n", argv[1]);
      return 1;
    }
  }
  std::istream& in = argc == 2 ? static_cast<std::istream&>(file) : std::cin;

  CDbAccessMgr databases(platform::ProgramDir(), platform::UserDataDir(), ResultDbKey());
  CAstroApiMgr api(&databases);
  CAstroDbMgr accessors;
  INameDbAccess* names = nullptr;
  if (!api.Init() || !accessors.Init(&databases) || !accessors.GetNameDbAccess(&names) || names == nullptr) {
    std::fprintf(stderr, "qtv-nametest-list: cannot open %s/data/NameResult.db\n",
                 platform::ProgramDir().c_str());
    return 1;
  }
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string full = line.substr(0, line.find('\t'));
    if (full.empty() || full[0] == '#' || full.find('-') == std::string::npos) continue;
    PrintVerdict(api, *names, full);
  }
  accessors.Uninit();
  api.UnInit();
  return 0;
}
