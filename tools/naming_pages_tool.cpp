// qtv-naming-pages: the first page of every road of the Chinese naming for many surnames, both
// sexes, against the shipped name database: one engine runs every request, as the window keeps it,
// so a list of a hundred surnames takes seconds, not a process each.
//
//   qtv-naming-pages [--names N] [--first 字] [--last 字] [surname ...]
//
//   --names N   at most N names of each first page (all of them by default)
//   --first 字  the fixed first character of the 定首字 road (思 by default)
//   --last 字   the fixed last character of the road that fixes it (轩 by default)
//
// The surnames come from the arguments, else from standard input, one a line ('#' lines skipped).
// Prints one TSV line per surname, sex and road: surname, 男 or 女, the road (美化组合 the curated
// pairs, 全部组合 every combination, 定首字, 定尾字, 单字 one character, 三字 three), the number of
// groups the request finds and the names of its first page (the first five groups, as the window
// shows them; a three-character name's groups as the request gives them), space-separated. The
// request is the window's: every frequency, Kangxi strokes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "core/namerules/NameDbShape.h"
#include "interfaces/engine/TovinFuns.h"
#include "platform/core/AppPaths.h"
#include "platform/strings/StringHelpers.h"
#include "tools/ToolContext.h"

namespace {

constexpr size_t kGroupsPerPage = 5;  // as the window's result list
constexpr char kUsage[] = "usage: qtv-naming-pages [--names N] [--first 字] [--last 字] [surname ...]\n";

struct Road {
  std::string name;
  std::string pattern;  // "？" for each free character
  bool curated;
};

// The first page's names of one request, at most `limit` (0: all), and the number of groups.
std::pair<size_t, std::string> FirstPage(const std::string& surname, bool boy, const Road& road,
                                         size_t limit) {
  TOVIN_USER_INFO request;
  request.sFamilyName = surname;
  request.sSecondName = road.pattern;
  request.iNameNum = static_cast<int>(platform::Utf8CharCount(road.pattern));
  request.bSex = boy;
  request.bTackCareNNc = true;
  request.bUseNameLevel = road.curated;
  request.bUseBhNum = true;
  const std::vector<TOVIN_GROUP> groups = TqModule_SetUserTQInfo(request);
  std::vector<TOVIN_GROUP> page(groups.begin(),
                                groups.begin() + static_cast<long>(std::min(groups.size(), kGroupsPerPage)));
  // A three-character name's groups come with their names; the page calls fill the others.
  if (request.iNameNum != 3) TqModule_GetShowNameByPage(page);
  std::string names;
  size_t count = 0;
  for (const TOVIN_GROUP& g : page) {
    for (const FIT_NAME_ITEM& name : g.fit_name_vcr) {
      if (limit != 0 && count == limit) break;
      names += (count++ == 0 ? "" : " ") + name.sNameStr;
    }
  }
  return {groups.size(), names};
}

}  // namespace

int main(int argc, char** argv) {
  size_t limit = 0;
  std::string first = "思", last = "轩";
  std::vector<std::string> surnames;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool valued = arg == "--names" || arg == "--first" || arg == "--last";
    if (valued && i + 1 >= argc) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    if (arg == "--names") {
      limit = static_cast<size_t>(std::atoi(argv[++i]));
    } else if (arg == "--first") {
      first = argv[++i];
    } else if (arg == "--last") {
      last = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      std::fputs(kUsage, stderr);
      return 2;
    } else {
      surnames.push_back(arg);
    }
  }
  if (platform::Utf8CharCount(first) != 1 || platform::Utf8CharCount(last) != 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (surnames.empty()) {
    for (std::string line; std::getline(std::cin, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] != '#') surnames.push_back(line.substr(0, line.find('\t')));
    }
  }

  CDbAccessMgr manager(platform::ProgramDir(), platform::UserDataDir(), ResultDbKey());
  tools::ToolContext context(&manager);
  IDbAccess* names = nullptr;
  if (!TqModule_SetAstroContext(&context) || !manager.GetDbAccess(4, &names) ||
      !namerules::ProbeNameDb(names).CanName()) {
    std::fprintf(stderr, "qtv-naming-pages: %s\n", namerules::kNameDbCannotAnswer);
    return 1;
  }
  const Road roads[] = {
      {"美化组合", "？？", true},      {"全部组合", "？？", false},
      {"定首字", first + "？", false}, {"定尾字", std::string("？") + last, false},
      {"单字", "？", false},           {"三字", "？？？", false},
  };
  for (const std::string& surname : surnames) {
    for (const bool boy : {true, false}) {
      for (const Road& road : roads) {
        const auto [groups, page] = FirstPage(surname, boy, road, limit);
        std::printf("%s\t%s\t%s\t%zu\t%s\n", surname.c_str(), boy ? "男" : "女", road.name.c_str(), groups,
                    page.c_str());
      }
    }
  }
  return 0;
}
