// Tests of the English naming pages: an engine that answers from names a test makes up (and keeps
// a compare list as the real one does), and panes that record what the session asked of them.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "modules/naming/english/EnglishEngine.h"
#include "modules/naming/english/EnglishSession.h"

namespace naming::testing {

inline EngNameInfo EnglishName(const std::string& name, const std::string& sex = "女性", int grade = 3) {
  EngNameInfo n;
  n.sEngLishName = name;
  n.sSex = sex;
  n.sGrade = std::to_string(grade);
  n.sChineseName = "安娜";
  n.sFrmCountry = "拉丁";
  n.sPollux = "双鱼座";
  n.sStarName = "Anna Paquin|Anna Kournikova";
  n.sExplain = "优雅";
  n.sEnglishExplain = "grace";
  return n;
}

// "Name1" .. "NameN", in that order.
inline std::vector<EngNameInfo> NumberedNames(int count) {
  std::vector<EngNameInfo> names;
  for (int i = 1; i <= count; ++i) names.push_back(EnglishName("Name" + std::to_string(i)));
  return names;
}

class FakeEnglishEngine : public EnglishEngine {
public:
  struct Call {
    int mode;
    EngNameInfo query;
    int kind;
  };
  std::vector<EngNameInfo> names;  // every search answers these (filtered by letters for mode 1)
  std::vector<Call> calls;
  std::vector<EngNameInfo> compare;

  std::vector<EngNameInfo> Search(int mode, const EngNameInfo& query, int kind) override {
    calls.push_back({mode, query, kind});
    if (mode != kEnglishLetters) return names;
    std::vector<EngNameInfo> out;
    for (const EngNameInfo& n : names)
      if (n.sEngLishName.find(query.sEngLishName) != std::string::npos) out.push_back(n);
    return out;
  }
  void AddToCompare(const EngNameInfo& name) override { compare.push_back(name); }
  void RemoveFromCompare(const EngNameInfo& name) override {
    const auto it = std::find_if(compare.begin(), compare.end(), [&](const EngNameInfo& n) {
      return n.sEngLishName == name.sEngLishName && n.sSex == name.sSex;
    });
    if (it != compare.end()) compare.erase(it);
  }
  std::vector<EngNameInfo> CompareList() override { return compare; }
};

class RecordingPanes : public EnglishPanes {
public:
  View view = View::List;
  std::vector<View> views;
  std::vector<std::string> notes;
  std::vector<std::string> spoken;

  void ShowView(View v) override {
    view = v;
    views.push_back(v);
  }
  void Notify(const std::string& text) override { notes.push_back(text); }
  void Speak(const std::string& word) override { spoken.push_back(word); }
};

// The English names of a list, in order.
inline std::vector<std::string> EnglishNames(const std::vector<EngNameInfo>& names) {
  std::vector<std::string> out;
  for (const EngNameInfo& n : names) out.push_back(n.sEngLishName);
  return out;
}

}  // namespace naming::testing
