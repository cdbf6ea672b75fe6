#include "modules/naming/chinese/ChineseNamingModel.h"

#include <algorithm>
#include <cstdio>

#include "core/calendar/BaziChart.h"
#include "platform/strings/StringHelpers.h"

namespace naming {

void LuckText(std::string& out, int luck) {
  switch (luck) {
    case 0:
      out = "凶";
      break;
    case 1:
      out = "半吉";
      break;
    case 2:
      out = "吉";
      break;
    default:
      break;
  }
}

std::string LuckWord(int luck) {
  std::string word;
  LuckText(word, luck);
  return word;
}

std::string ScoreText(double score) {
  char text[32];
  std::snprintf(text, sizeof text, "%0.1f", score);
  return text;
}

size_t LongestFullName(const std::vector<FIT_NAME_ITEM>& names, const std::string& surname) {
  size_t longest = 0;
  for (const FIT_NAME_ITEM& name : names) longest = std::max(longest, SplitCharacters(name.sNameStr).size());
  return longest == 0 ? 0 : SplitCharacters(surname).size() + longest;
}

std::string NamePattern(const TOVIN_USER_INFO& r, int* length) {
  static const std::string kFree = "？";
  const int n = r.iNameNum == 1 ? 1 : r.iNameNum == 2 ? 2 : 3;
  std::string pattern;
  if (n == 1 || !r.bSetName) {
    for (int i = 0; i < n; ++i) pattern += kFree;
  } else {
    const std::string free = n == 2 ? kFree : kFree + kFree;
    pattern = r.bFristName ? r.sSetName + free : free + r.sSetName;
  }
  if (length) *length = n;
  return pattern;
}

TOVIN_USER_INFO EngineRequest(const TOVIN_USER_INFO& r) {
  TOVIN_USER_INFO e;
  e.sFamilyName = r.sFamilyName;
  e.sSecondName = NamePattern(r, &e.iNameNum);
  e.bTackCareNNc = r.bTackCareNNc;
  e.bSex = r.bSex;
  e.bOneName = r.bOneName;
  e.bSetName = r.bSetName;
  e.sSetName = r.sSetName;
  e.bConsiderSex = r.bConsiderSex;
  e.bDislikeWordsFlag = r.bDislikeWordsFlag;
  e.sDislikeWords = r.sDislikeWords;
  e.vecWishesCode = r.vecWishesCode;
  e.bUseBhNum = r.bUseBhNum;
  e.bUseNameLevel = r.bUseNameLevel;
  return e;
}

FilterPositions PositionsFor(const TOVIN_USER_INFO& r) {
  if (r.bOneName) return {true, false, false};
  if (r.bSetName) return {!r.bFristName, r.bFristName, false};
  return {true, true, true};
}

XysSetting XysFromDetail(const TOVIN_USER_DETAIL& d) {
  XysSetting s;
  const std::string& text = d.sBaZiAdvice;
  const size_t p = text.find(",八字");
  const size_t q = text.find(",宜补充");
  if (p != std::string::npos) s.sChartText = text.substr(0, p);
  if (p != std::string::npos && q != std::string::npos && q > p) s.sVerdict = text.substr(p + 1, q - p - 1);
  s.sFavourable = d.sXiXin;
  s.sUnfavourable = d.sJiXin;
  return s;
}

std::string XysVerdictText(const XysSetting& s) {
  return s.sChartText + "," + s.sVerdict + ",宜补充" + s.sFavourable + ",忌" + s.sUnfavourable;
}

bool ChineseNamingModel::PrepareRun() {
  if (!current_.SameBirthData(lastRun_)) {
    detail_ = TOVIN_USER_DETAIL();
    calendar::GetBaZiChart(current_.iYear, current_.iMonth, current_.iDay, current_.iHour, current_.iMinute,
                           current_.bSex, detail_);
  }
  // A changed wish list asks for other names, though the request compares equal without it.
  if (current_ == lastRun_ && current_.vecWishesCode == lastRun_.vecWishesCode) return false;
  lastRun_ = current_;
  detail_.sXing = current_.sFamilyName;
  detail_.sSex = current_.bSex ? "男" : "女";
  filter_.Reset();
  filtered_.clear();
  current_.bUseBhNum = true;
  current_.bUseNameLevel = true;
  viewMode_ = kViewGenerated;
  return true;
}

void ChineseNamingModel::Generate() {
  all_.clear();
  all_ = engine_.Generate(EngineRequest(current_));
  // Only the first of two markers stands for the gathered names; what follows it is dropped.
  if (!all_.empty() && IsDepartGroup(all_.back())) {
    for (size_t i = 0; i + 1 < all_.size(); ++i) {
      if (IsDepartGroup(all_[i])) {
        all_.resize(i + 1);
        break;
      }
    }
  }
}

bool ChineseNamingModel::NeedsRegeneration(const TOVIN_FILTER_INFO& f) const {
  return f.iZuHeYh != filter_.iZuHeYh || f.iGjBihua != filter_.iGjBihua;
}

void ChineseNamingModel::PrepareRegeneration(const TOVIN_FILTER_INFO& f) {
  current_.bUseNameLevel = f.iZuHeYh == 0;
  current_.bUseBhNum = f.iGjBihua == 0;
  viewMode_ = kViewGenerated;
}

void ChineseNamingModel::ApplyFilter(const TOVIN_FILTER_INFO& f) {
  filter_ = f;
  std::vector<TOVIN_GROUP>().swap(filtered_);
  engine_.ApplyFilter(filtered_, filter_);
  viewMode_ = kViewAll;
}

const std::vector<TOVIN_GROUP>& ChineseNamingModel::GetShownGroups() const {
  if (viewMode_ == kViewPage) return page_;
  return filter_.IsAnySet() ? filtered_ : all_;
}

void ChineseNamingModel::SetPageGroups(std::vector<TOVIN_GROUP> page) {
  viewMode_ = kViewPage;
  page_ = std::move(page);
}

const TOVIN_GROUP* ChineseNamingModel::FillGroupNames(int groupNumber) {
  viewMode_ = kViewAll;
  std::vector<TOVIN_GROUP>& groups = filter_.IsAnySet() ? filtered_ : all_;
  if (groupNumber < 1 || groupNumber > static_cast<int>(groups.size())) return nullptr;
  TOVIN_GROUP& group = groups[groupNumber - 1];
  engine_.FillAllNames(group);
  return group.fit_name_vcr.empty() ? nullptr : &group;
}

std::optional<ChineseNamingModel::Resolved> ChineseNamingModel::Resolve(const std::string& key) const {
  const auto k = ParseNameKey(key);
  if (!k) return std::nullopt;
  const std::vector<TOVIN_GROUP>& groups = GetShownGroups();
  Resolved r;
  r.groupIndex = viewMode_ == kViewPage ? (k->group - 1) % 5 : k->group - 1;
  r.nameIndex = k->name - 1;
  if (r.groupIndex >= static_cast<int>(groups.size())) return std::nullopt;
  r.group = &groups[r.groupIndex];
  if (r.nameIndex >= static_cast<int>(r.group->fit_name_vcr.size())) return std::nullopt;
  r.item = &r.group->fit_name_vcr[r.nameIndex];
  return r;
}

PEP_NAME ChineseNamingModel::NameOf(const TOVIN_GROUP& group, const FIT_NAME_ITEM& item) const {
  PEP_NAME name;
  name.sFamilyName = IsDepartGroup(group) ? GetSurname() : group.sFamilyName;
  name.sSecondName = item.sNameStr;
  return name;
}

std::optional<ExplainRequest> ChineseNamingModel::ExplainRequestFor(const std::string& key) const {
  const auto r = Resolve(key);
  if (!r) return std::nullopt;
  ExplainRequest q;
  q.groupIndex = r->groupIndex;
  q.nameIndex = r->nameIndex;
  q.nameCount = static_cast<int>(r->group->fit_name_vcr.size());
  q.scoreText = ScoreText(r->item->dNameScore);
  q.zodiac = detail_.sSxInfo;
  q.child = detail_;
  q.name = NameOf(*r->group, *r->item);
  return q;
}

ChineseNamingModel::CollectResult ChineseNamingModel::AddToCollection(const std::string& key) {
  const auto r = Resolve(key);
  if (!r) return CollectResult::NoSuchName;
  const TOVIN_GROUP& group = *r->group;
  const FIT_NAME_ITEM& item = *r->item;
  const PEP_NAME name = NameOf(group, item);
  TOVIN_GROUP entry;
  if (IsDepartGroup(group)) {
    entry.sFamilyName = kDepartGroup;
    FIT_NAME_ITEM code;
    code.iThirdNameDetail = item.iThirdNameDetail;
    entry.fit_name_vcr.push_back(code);
    engine_.FillCompareData(entry);
  } else {
    entry.iFirstFnameNum = group.iFirstFnameNum;
    entry.iSecondFnameNum = group.iSecondFnameNum;
    entry.iFirstSnameNum = group.iFirstSnameNum;
    entry.iSecondSnameNum = group.iSecondSnameNum;
    entry.iTianGeJX = group.iTianGeJX;
    entry.iRenGeJX = group.iRenGeJX;
    entry.iDiGeJX = group.iDiGeJX;
    entry.iZongGeJX = group.iZongGeJX;
    entry.iWaiGeJX = group.iWaiGeJX;
    entry.sThreeTalent = group.sThreeTalent;
    entry.iThreeTalentJX = group.iThreeTalentJX;
    entry.iRenJiGuanXiJX = group.iRenJiGuanXiJX;
    entry.iChengGongYunJX = group.iChengGongYunJX;
    entry.iJiChuYunJX = group.iJiChuYunJX;
  }
  // The name's own score, whichever group it was shown in.
  entry.dNameScoreLow = item.dNameScore;
  entry.sFamilyName = name.sFamilyName + name.sSecondName;
  for (const TOVIN_GROUP& kept : collected_)
    if (kept == entry) return CollectResult::AlreadyThere;
  collected_.push_back(std::move(entry));
  collectedDetails_.push_back(engine_.SimpleDetail(name));
  return CollectResult::Added;
}

bool ChineseNamingModel::RemoveCollected(int index) {
  if (index < 0 || index >= static_cast<int>(collected_.size())) return false;
  collected_.erase(collected_.begin() + index);
  collectedDetails_.erase(collectedDetails_.begin() + index);
  return true;
}

bool ChineseNamingModel::ApplyXysSetting() {
  const std::string text = XysVerdictText(xys_);
  if (text == detail_.sBaZiAdvice) return false;
  detail_.sBaZiAdvice = text;
  detail_.sXiXin = xys_.sFavourable;
  detail_.sJiXin = xys_.sUnfavourable;
  return true;
}

}  // namespace naming
