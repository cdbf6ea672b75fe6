#include "engine/EngNameEngine.h"

#include <algorithm>

#include "engine/EngineDb.h"
#include "engine/TextUtil.h"
#include "platform/strings/StringHelpers.h"

namespace {
const char kAnySex[] = "不限";
}  // namespace

bool CEngNameEngine::SetModule(CTqModule* m) {
  if (m == nullptr) return false;
  module = m;
  return true;
}

bool CEngNameEngine::SetDbAccess(IDbAccess* access) {
  if (access == nullptr) return false;
  db = access;
  return true;
}

bool CEngNameEngine::LoadNames() {
  if (db == nullptr) return false;
  if (loaded) return true;
  const std::string columns =
      "select sEngLishName, sChineseName, sSpell, sSex, sExplain, sFrmCountry, sPollux, sStarName, iGrade, "
      "sEnglishExplain from EngLishName ";
  struct ListQuery {
    std::vector<EngNameInfo>* list;
    const char* tail;
  };
  const ListQuery lists[] = {
      {&namesByName, "order by sEnglishName asc"},
      {&namesByGrade, "order by iGrade desc, sEnglishName asc"},
      {&femaleNames, "where sSex = '女' order by iGrade desc"},
      {&maleNames, "where sSex = '男' order by iGrade desc"},
  };
  std::vector<EngNameInfo> loadedLists[4];
  for (size_t i = 0; i < 4; ++i) {
    auto rows = tovin::Query(db, columns + lists[i].tail, 10);
    if (!rows) return false;  // nothing is kept: the next call loads again from the start
    for (const tovin::Row& row : *rows) {
      EngNameInfo name;
      std::string* fields[] = {&name.sEngLishName, &name.sChineseName,   &name.sSpell,  &name.sSex,
                               &name.sExplain,     &name.sFrmCountry,    &name.sPollux, &name.sStarName,
                               &name.sGrade,       &name.sEnglishExplain};
      for (size_t c = 0; c < 10; ++c) *fields[c] = tovin::Cell(row, c);
      name.sSex += "性";
      loadedLists[i].push_back(std::move(name));
    }
  }
  for (size_t i = 0; i < 4; ++i) *lists[i].list = std::move(loadedLists[i]);
  loaded = true;
  return true;
}

bool CEngNameEngine::SexMatches(const EngNameInfo& name, const std::string& sex) {
  return sex == kAnySex || name.sSex == sex;
}

std::string CEngNameEngine::GetPinyin(const std::string& text) const {
  auto rows = tovin::Query(db, "select sPinYin from DictInfo where sJtWord = ?", 1, {text});
  if (!rows || rows->empty()) return "";
  const auto chars = SplitCharacters(tovin::Cell(rows->back(), 0));
  std::string prefix;
  for (size_t i = 0; i < chars.size() && i < 2; ++i) prefix += chars[i];
  return prefix;
}

void CEngNameEngine::Query(int mode, EngNameInfo query, std::vector<EngNameInfo>& out, int kind) {
  const auto scan = [&](auto&& accept) {
    for (const EngNameInfo& name : namesByName) {
      if (accept(name) && SexMatches(name, query.sSex)) out.push_back(name);
    }
  };
  switch (mode) {
    case 0:
      scan([](const EngNameInfo&) { return true; });
      break;
    case 1: {
      const std::string pattern = platform::AsciiLower(query.sEngLishName);
      const size_t n = query.sEngLishName.size();
      scan([&](const EngNameInfo& name) {
        const size_t p = platform::AsciiLower(name.sEngLishName).find(pattern);
        if (p == std::string::npos) return false;
        const size_t m = name.sEngLishName.size();
        switch (kind) {
          case 0:
            return true;
          case 1:
            return p == 0;
          case 2:
            return p != 0 && p + n != m;
          case 3:
            return p + n == m;
          default:
            return false;
        }
      });
      break;
    }
    case 2:
      scan([&](const EngNameInfo& name) {
        return name.sFrmCountry.find(query.sFrmCountry) != std::string::npos;
      });
      break;
    case 3:
      scan([&](const EngNameInfo& name) { return name.sPollux.find(query.sPollux) != std::string::npos; });
      break;
    case 4: {
      const std::vector<EngNameInfo>* list = nullptr;
      if (query.sSex == kAnySex) list = &namesByGrade;
      if (query.sSex == "女性") list = &femaleNames;
      if (query.sSex == "男性") list = &maleNames;
      if (list != nullptr) out.insert(out.end(), list->begin(), list->end());
      break;
    }
    case 5: {
      query.sSpell = GetPinyin(query.sSpell);
      scan([&](const EngNameInfo& name) {
        return name.sSpell.compare(0, query.sSpell.size(), query.sSpell) == 0;
      });
      break;
    }
    case 7:
      out.insert(out.end(), compareList.begin(), compareList.end());
      break;
    case 8:
      if (kind == 4) compareList.push_back(query);
      if (kind == 5) {
        const auto it = std::find_if(compareList.begin(), compareList.end(), [&](const EngNameInfo& name) {
          return name.sEngLishName == query.sEngLishName && name.sSex == query.sSex;
        });
        if (it != compareList.end()) compareList.erase(it);
      }
      break;
    default:
      break;
  }
}
