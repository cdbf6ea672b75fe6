// qtv-naming: one Chinese naming run against the shipped name database, printed for checking by eye.
//
//   qtv-naming <surname> [pattern] [男|女] [yyyy-mm-dd] [hour]
//
// The pattern is the given name with "？" for each free character ("？？" by default, "明？" fixes the
// first). Prints the child's chart summary, then the first page of groups with their names.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/calendar/BaziChart.h"
#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "interfaces/engine/TovinFuns.h"
#include "interfaces/shell/testing/StubAstroContext.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Codepage.h"

namespace {

constexpr size_t kGroupsPerPage = 8;

// The host as far as the engine needs it: the database manager, and no name-test API.
class ToolContext : public shell::testing::StubAstroContext {
public:
  explicit ToolContext(IDbAccessMgr* manager) : manager_(manager) {}
  bool GetDbAccessMgr(IDbAccessMgr** out) override {
    *out = manager_;
    return true;
  }

private:
  IDbAccessMgr* manager_;
};

const char* LuckWord(int luck) {
  return luck == 2 ? "吉" : luck == 1 ? "半吉" : "凶";
}

void PrintGroup(const TOVIN_GROUP& g) {
  if (g.sFamilyName == "depart") {
    std::printf("\n[其他名字] %zu 个\n", g.fit_name_vcr.size());
  } else {
    std::printf("\n[%s %d-%d%s] 评分 %.1f  天格%d 人格%d(%s) 地格%d(%s) 总格%d(%s) 外格%d  三才%s(%s)\n",
                g.sFamilyName.c_str(), g.iFirstSnameNum, g.iSecondSnameNum,
                g.iThirdSnameNum ? ("-" + std::to_string(g.iThirdSnameNum)).c_str() : "", g.dNameScoreLow,
                g.iTianGe, g.iRenGe, LuckWord(g.iRenGeJX), g.iDiGe, LuckWord(g.iDiGeJX), g.iZongGe,
                LuckWord(g.iZongGeJX), g.iWaiGe, g.sThreeTalent.c_str(), LuckWord(g.iThreeTalentJX));
  }
  std::string line;
  for (const FIT_NAME_ITEM& name : g.fit_name_vcr) line += "  " + name.sNameStr;
  std::printf("%s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: qtv-naming <surname> [pattern] [男|女] [yyyy-mm-dd] [hour]\n");
    return 2;
  }
  TOVIN_USER_INFO request;
  request.sFamilyName = argv[1];
  request.sSecondName = argc > 2 ? argv[2] : "？？";
  request.bSex = argc > 3 ? std::string(argv[3]) != "女" : true;
  request.iYear = 2024;
  request.iMonth = 3;
  request.iDay = 15;
  request.iHour = argc > 5 ? std::atoi(argv[5]) : 10;
  if (argc > 4 && std::sscanf(argv[4], "%d-%d-%d", &request.iYear, &request.iMonth, &request.iDay) != 3) {
    std::fprintf(stderr, "qtv-naming: the date reads yyyy-mm-dd\n");
    return 2;
  }
  request.iNameNum = static_cast<int>(platform::ToWide(request.sSecondName, platform::Codepage::Utf8).size());
  request.bUseNameLevel = true;
  request.bUseBhNum = true;

  CDbAccessMgr manager(platform::ProgramDir(), platform::UserDataDir(), ResultDbKey());
  ToolContext context(&manager);
  if (!TqModule_SetAstroContext(&context)) {
    std::fprintf(stderr, "qtv-naming: cannot open %s/data/NameResult.db\n", platform::ProgramDir().c_str());
    return 1;
  }

  TOVIN_USER_DETAIL chart;
  calendar::GetBaZiChart(request.iYear, request.iMonth, request.iDay, request.iHour, request.bSex, chart);
  std::printf("%s%s%s%s  %s %s %s %s  生肖%s\n%s\n", chart.sGlDateYear.c_str(), chart.sGlDateMonth.c_str(),
              chart.sGlDateDay.c_str(), chart.sGlDateHour.c_str(), chart.sBzYearInfo.c_str(),
              chart.sBzMonInfo.c_str(), chart.sBzDayInfo.c_str(), chart.sBzHourInfo.c_str(),
              chart.sSxInfo.c_str(), chart.sBaZiAdvice.c_str());

  const std::vector<TOVIN_GROUP> groups = TqModule_SetUserTQInfo(request);
  std::printf("%zu 组\n", groups.size());
  if (groups.empty()) return 1;
  std::vector<TOVIN_GROUP> page(groups.begin(), groups.begin() + std::min(groups.size(), kGroupsPerPage));
  // The group of the other names stands last; show it with the first page too.
  if (groups.back().sFamilyName == "depart" && page.back().sFamilyName != "depart")
    page.push_back(groups.back());
  TqModule_GetShowNameByPage(page);
  for (const TOVIN_GROUP& g : page) PrintGroup(g);
  return 0;
}
