// qtv-naming: one Chinese naming run against the shipped name database, printed for checking by eye.
// It takes the window's run options, so any request the window makes can be reproduced here.
//
//   qtv-naming [options] <surname> [pattern] [男|女] [yyyy-mm-dd] [hour]
//
//   --first 字       the first given character is fixed ("定首字")
//   --last 字        the last given character is fixed (the other "指定字")
//   --single         one free given character ("取单字名")
//   --all-pairs      every combination ("全部组合") instead of the curated pairs ("美化组合")
//   --simplified     simplified stroke counts ("简体笔画") instead of Kangxi ones
//   --frequent-only  the request's frequency option off (the window sets it on); the engine reads
//                    it and proposes the same frequent characters either way
//   --page N         the page to show, from 1 (five groups a page, as the window shows them)
//   --names          only the names, one group a line (for counting)
//
// The pattern is the given name with "？" for each free character ("？？" by default, "明？" fixes the
// first), an older form of --first, --last and --single. Prints the child's chart summary, the
// number of groups, then the page's groups with their names. A run the name database cannot answer
// at all (a table missing or unreadable) is said so, as the naming window says it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/calendar/BaziChart.h"
#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "core/namerules/NameDbShape.h"
#include "interfaces/engine/TovinFuns.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Codepage.h"
#include "tools/ToolContext.h"

namespace {

constexpr size_t kGroupsPerPage = 5;  // as the window's result list
constexpr char kFree[] = "？";
constexpr char kUsage[] =
    "usage: qtv-naming [--first 字|--last 字|--single] [--all-pairs] [--simplified] [--frequent-only]\n"
    "                  [--page N] [--names] <surname> [pattern] [男|女] [yyyy-mm-dd] [hour]\n";

const char* LuckWord(int luck) {
  return luck == 2 ? "吉" : luck == 1 ? "半吉" : "凶";
}

void PrintGroup(const TOVIN_GROUP& g, bool namesOnly) {
  std::string line;
  for (const FIT_NAME_ITEM& name : g.fit_name_vcr) line += (line.empty() ? "" : " ") + name.sNameStr;
  if (namesOnly) {
    std::printf("%s\n", line.c_str());
    return;
  }
  if (g.sFamilyName == "depart") {
    std::printf("\n[其他名字] %zu 个\n", g.fit_name_vcr.size());
  } else {
    std::printf("\n[%s %d-%d%s] 评分 %.1f  天格%d 人格%d(%s) 地格%d(%s) 总格%d(%s) 外格%d  三才%s(%s)\n",
                g.sFamilyName.c_str(), g.iFirstSnameNum, g.iSecondSnameNum,
                g.iThirdSnameNum ? ("-" + std::to_string(g.iThirdSnameNum)).c_str() : "", g.dNameScoreLow,
                g.iTianGe, g.iRenGe, LuckWord(g.iRenGeJX), g.iDiGe, LuckWord(g.iDiGeJX), g.iZongGe,
                LuckWord(g.iZongGeJX), g.iWaiGe, g.sThreeTalent.c_str(), LuckWord(g.iThreeTalentJX));
  }
  std::printf("  %s\n", line.c_str());
}

size_t CharCount(const std::string& text) {
  return platform::ToWide(text, platform::Codepage::Utf8).size();
}

struct Options {
  std::string fixedFirst, fixedLast;
  bool single = false;
  bool allPairs = false;
  bool simplified = false;
  bool frequentOnly = false;
  bool namesOnly = false;
  int page = 1;
  std::vector<std::string> positional;
};

// False (after a message) on an option it does not know or one missing its value.
bool ReadOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string pageText;
    if (arg == "--first") {
      if (!value(o.fixedFirst) || CharCount(o.fixedFirst) != 1) return false;
    } else if (arg == "--last") {
      if (!value(o.fixedLast) || CharCount(o.fixedLast) != 1) return false;
    } else if (arg == "--single") {
      o.single = true;
    } else if (arg == "--all-pairs") {
      o.allPairs = true;
    } else if (arg == "--simplified") {
      o.simplified = true;
    } else if (arg == "--frequent-only") {
      o.frequentOnly = true;
    } else if (arg == "--names") {
      o.namesOnly = true;
    } else if (arg == "--page") {
      if (!value(pageText) || (o.page = std::atoi(pageText.c_str())) < 1) return false;
    } else if (arg.rfind("--", 0) == 0) {
      return false;
    } else {
      o.positional.push_back(arg);
    }
  }
  const int shapes = !o.fixedFirst.empty() + !o.fixedLast.empty() + o.single;
  return shapes <= 1 && !o.positional.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ReadOptions(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::vector<std::string>& args = o.positional;
  TOVIN_USER_INFO request;
  request.sFamilyName = args[0];
  // The pattern is optional: a second word holding "？" or of Chinese characters other than 男 and 女.
  std::string pattern = std::string(kFree) + kFree;
  if (args.size() > 1 && args[1] != "男" && args[1] != "女" && args[1].find('-') == std::string::npos) {
    pattern = args[1];
    args.erase(args.begin() + 1);
  }
  if (o.single) pattern = kFree;
  if (!o.fixedFirst.empty()) pattern = o.fixedFirst + kFree;
  if (!o.fixedLast.empty()) pattern = kFree + o.fixedLast;
  request.sSecondName = pattern;
  request.bSex = args.size() > 1 ? args[1] != "女" : true;
  request.iYear = 2024;
  request.iMonth = 3;
  request.iDay = 15;
  request.iHour = args.size() > 3 ? std::atoi(args[3].c_str()) : 10;
  if (args.size() > 2 &&
      std::sscanf(args[2].c_str(), "%d-%d-%d", &request.iYear, &request.iMonth, &request.iDay) != 3) {
    std::fprintf(stderr, "qtv-naming: the date reads yyyy-mm-dd\n");
    return 2;
  }
  request.iNameNum = static_cast<int>(CharCount(pattern));
  // The window's request: every frequency, curated pairs and Kangxi strokes unless the filter
  // panel asks otherwise.
  request.bTackCareNNc = !o.frequentOnly;
  request.bUseNameLevel = !o.allPairs;
  request.bUseBhNum = !o.simplified;

  CDbAccessMgr manager(platform::ProgramDir(), platform::UserDataDir(), ResultDbKey());
  tools::ToolContext context(&manager);
  if (!TqModule_SetAstroContext(&context)) {
    std::fprintf(stderr, "qtv-naming: %s\nqtv-naming: cannot open %s/data/NameResult.db\n",
                 namerules::kNameDbCannotAnswer, platform::ProgramDir().c_str());
    return 1;
  }

  TOVIN_USER_DETAIL chart;
  calendar::GetBaZiChart(request.iYear, request.iMonth, request.iDay, request.iHour, request.bSex, chart);
  if (!o.namesOnly) {
    std::printf("%s%s%s%s  %s %s %s %s  生肖%s\n%s\n", chart.sGlDateYear.c_str(), chart.sGlDateMonth.c_str(),
                chart.sGlDateDay.c_str(), chart.sGlDateHour.c_str(), chart.sBzYearInfo.c_str(),
                chart.sBzMonInfo.c_str(), chart.sBzDayInfo.c_str(), chart.sBzHourInfo.c_str(),
                chart.sSxInfo.c_str(), chart.sBaZiAdvice.c_str());
  }

  const std::vector<TOVIN_GROUP> groups = TqModule_SetUserTQInfo(request);
  if (!o.namesOnly) std::printf("%zu 组\n", groups.size());
  if (groups.empty()) {
    // As the window says it: a database that cannot answer is not a request that finds nothing.
    IDbAccess* names = nullptr;
    if (!manager.GetDbAccess(4, &names) || !namerules::ProbeNameDb(names).CanName())
      std::fprintf(stderr, "qtv-naming: %s\n", namerules::kNameDbCannotAnswer);
    return 1;
  }
  const size_t first = (static_cast<size_t>(o.page) - 1) * kGroupsPerPage;
  if (first >= groups.size()) {
    std::fprintf(stderr, "qtv-naming: there are only %zu pages\n",
                 (groups.size() + kGroupsPerPage - 1) / kGroupsPerPage);
    return 1;
  }
  std::vector<TOVIN_GROUP> page(
      groups.begin() + static_cast<long>(first),
      groups.begin() + static_cast<long>(std::min(groups.size(), first + kGroupsPerPage)));
  // A three-character name's groups come with their names; the page call fills the others.
  if (request.iNameNum != 3) TqModule_GetShowNameByPage(page);
  for (const TOVIN_GROUP& g : page) PrintGroup(g, o.namesOnly);
  return 0;
}
