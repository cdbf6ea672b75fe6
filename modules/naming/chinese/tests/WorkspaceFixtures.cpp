#include "modules/naming/chinese/tests/WorkspaceFixtures.h"

#include "platform/strings/StringHelpers.h"

namespace naming::testing {

namespace {

const std::vector<std::string>& Alphabet() {
  static const std::vector<std::string> chars =
      SplitCharacters("安宝晨德恩芳歌浩佳静凯乐明宁鹏琪然思婷伟欣雅泽子博楚丹帆海嘉");
  return chars;
}

constexpr size_t kPageNames = 27;

}  // namespace

std::string GivenName(int index, int characters) {
  const auto& a = Alphabet();
  std::string name;
  int rest = index;
  for (int i = 0; i < characters; ++i) {
    name = a[rest % a.size()] + name;
    rest /= static_cast<int>(a.size());
  }
  return name;
}

TOVIN_GROUP MakeGroup(const std::string& surname, int code, int count, double score, bool threeCharacters) {
  TOVIN_GROUP g;
  g.sFamilyName = surname;
  g.iFirstFnameNum = 4;
  g.iFirstSnameNum = code / 100;
  g.iSecondSnameNum = code % 100;
  g.iThirdSnameNum = threeCharacters ? 6 : 0;
  g.iGridCode = code;
  g.dNameScoreLow = g.dNameScoreHigh = score;
  g.iTianGeJX = 2, g.iRenGeJX = 2, g.iDiGeJX = 1, g.iZongGeJX = 0, g.iWaiGeJX = 2;
  g.sThreeTalent = "木火土";
  g.iThreeTalentJX = 2, g.iRenJiGuanXiJX = 1, g.iChengGongYunJX = 2, g.iJiChuYunJX = 0;
  for (int i = 0; i < count; ++i) {
    FIT_NAME_ITEM name;
    name.sNameStr = GivenName(i, threeCharacters ? 3 : 2);
    name.dNameScore = score;
    g.fit_name_vcr.push_back(name);
  }
  return g;
}

TOVIN_GROUP MakeDepartGroup(int count, int firstCode) {
  TOVIN_GROUP g;
  g.sFamilyName = kDepartGroup;
  g.iFirstFnameNum = 4;
  for (int i = 0; i < count; ++i) {
    FIT_NAME_ITEM name;
    name.sNameStr = GivenName(500 + i);
    name.iThirdNameDetail = firstCode + i;
    name.dNameScore = 80.0 + i * 0.5;
    g.fit_name_vcr.push_back(name);
  }
  return g;
}

TOVIN_USER_INFO MakeRequest(const std::string& surname) {
  TOVIN_USER_INFO r;
  r.sFamilyName = surname;
  r.bSex = true;
  r.iYear = 2024, r.iMonth = 3, r.iDay = 15, r.iHour = 10, r.iMinute = 30;
  r.iNameNum = 2;
  r.bTackCareNNc = true;
  return r;
}

const TOVIN_GROUP* FakeEngine::Stored(const TOVIN_GROUP& g) const {
  for (const TOVIN_GROUP& s : groups)
    if (IsDepartGroup(s) ? IsDepartGroup(g) : s.iGridCode == g.iGridCode && !IsDepartGroup(g)) return &s;
  return nullptr;
}

std::vector<TOVIN_GROUP> FakeEngine::Generate(const TOVIN_USER_INFO& request) {
  ++generations;
  requests.push_back(request);
  std::vector<TOVIN_GROUP> out = groups;
  for (TOVIN_GROUP& g : out) g.fit_name_vcr.clear();
  return out;
}

void FakeEngine::ApplyFilter(std::vector<TOVIN_GROUP>& out, const TOVIN_FILTER_INFO& filter) {
  filters.push_back(filter);
  out = filtered;
  for (TOVIN_GROUP& g : out) g.fit_name_vcr.clear();
}

void FakeEngine::FillPageNames(std::vector<TOVIN_GROUP>& page) {
  ++pageFills;
  for (TOVIN_GROUP& g : page) {
    g.fit_name_vcr.clear();
    if (const TOVIN_GROUP* s = Stored(g))
      g.fit_name_vcr.assign(s->fit_name_vcr.begin(),
                            s->fit_name_vcr.begin() + std::min(kPageNames, s->fit_name_vcr.size()));
  }
}

void FakeEngine::FillAllNames(TOVIN_GROUP& group) {
  const TOVIN_GROUP* s = Stored(group);
  group.fit_name_vcr = s ? s->fit_name_vcr : std::vector<FIT_NAME_ITEM>();
}

void FakeEngine::FillCompareData(TOVIN_GROUP& group) {
  if (group.fit_name_vcr.empty()) return;
  const int code = group.fit_name_vcr.front().iThirdNameDetail;
  TOVIN_GROUP source = MakeGroup("甲", code, 0, 70.0);
  source.sFamilyName = group.sFamilyName;
  source.fit_name_vcr = group.fit_name_vcr;
  group = source;
}

PEP_NAME_INFO_DETAIL FakeEngine::SimpleDetail(const PEP_NAME& name) {
  PEP_NAME_INFO_DETAIL d;
  const auto surname = SplitCharacters(name.sFamilyName);
  const auto given = SplitCharacters(name.sSecondName);
  for (size_t i = 0; i < surname.size() && i < 2; ++i) d.KXName.chrKxFamilyName[i].sCharacter = surname[i];
  for (size_t i = 0; i < given.size() && i < 3; ++i) d.KXName.chrKxSecondName[i].sCharacter = given[i];
  for (CHARACTER* c :
       {&d.KXName.chrKxFamilyName[0], &d.KXName.chrKxFamilyName[1], &d.KXName.chrKxSecondName[0],
        &d.KXName.chrKxSecondName[1], &d.KXName.chrKxSecondName[2]}) {
    if (c->sCharacter.empty()) continue;
    c->sTraditChar = c->sCharacter;
    c->sFiveElement = "木";
    c->iWordCount = 10;
    c->sPhonetic = "pin|yin";
    c->sWordMean = c->sCharacter + "的字义";
  }
  d.iToneValue = 4;
  d.iPopularValue = 2;
  return d;
}

PEP_NAME_INFO_DETAIL FakeEngine::FullDetail(const PEP_NAME& name, const std::string& zodiac,
                                            const TOVIN_USER_DETAIL&) {
  PEP_NAME_INFO_DETAIL d = SimpleDetail(name);
  if (d.KXName.chrKxFamilyName[0].sCharacter.empty()) return d;
  d.sBuShouSuggest = "宜用部首：木、水*忌用部首：火$" + zodiac;
  for (int i = 0; i < 5; ++i) d.sFivePatternExp[i] = TITLE_EXP(std::to_string(10 + i), "格的解释");
  d.sFamilyNameExp[0] = TITLE_EXP("历史来源", name.sFamilyName + "姓的来源");
  return d;
}

}  // namespace naming::testing
