#pragma once
// The company centre panel's data: the characters offered for each position of the name proper
// (by the stroke counts of the chosen combination), the user's pick per position, the analysis of
// the assembled name and the workspace's collection of names. The panel window shows it; the detail
// and compare pages read and edit the collection through it.
#include <array>
#include <string>
#include <vector>

#include "interfaces/engine/TovinRecords.h"
#include "modules/naming/company/CompanyEngine.h"

namespace naming {

// One collected company name, as the compare page shows it.
struct CollectedCompanyName {
  std::string sName;
  std::string sScore;
  std::string sXingYunLuck;
  std::string sShiYunLuck;
  std::string sZhuYunLuck;
  std::string sBaZiFit;  // "符合", "不符合" or "不考虑"
  std::string sRenXingYun;
  std::string sRenShiYun;
  std::string sRenZhuYun;
};

class CompanyCentre {
public:
  static constexpr int kPositions = 6;
  static constexpr int kMaxStrokes = 27;

  explicit CompanyCentre(CompanyEngine& engine) : engine_(engine) {}

  // The request of the search whose combinations the panel offers.
  void SetRequest(const COMPANY_PEOPLE_INFO& owner, const COMPANY_TOVIN_PARAM& param);
  const COMPANY_PEOPLE_INFO& Owner() const { return owner_; }
  const COMPANY_TOVIN_PARAM& Param() const { return param_; }
  int NameLength() const;
  bool IsFixed(int position) const;  // position 0 to 5

  // Empties the six lists and the analysis (a new search).
  void ClearLists();
  // "08-12": one stroke count per position; positions without one get 0. A list whose count did
  // not change keeps its characters and its pick. Returns the counts, for the stroke edits.
  std::array<int, kPositions> SetStrokeCombination(const std::string& combination);
  static std::array<int, kPositions> ParseCombination(const std::string& combination);
  // A stroke count typed or spun for one position; nothing before the first combination.
  void SetPositionStrokes(int position, int strokes);
  bool Ready() const { return ready_; }

  const std::vector<std::string>& Characters(int position) const { return lists_[position]; }
  int Strokes(int position) const { return strokes_[position]; }
  // The pick of a position ("" for none); a text not in the list picks nothing.
  void Select(int position, const std::string& character);
  const std::string& Selected(int position) const { return picks_[position]; }
  bool AllPositionsChosen() const;

  // Analyses the picked name; false (nothing analysed) while a shown position has no pick.
  bool Analyse();
  const COMPANY_TOVIN_INFO& Analysis() const { return analysis_; }
  bool HasAnalysis() const { return !analysis_.vecBrandChars.empty(); }
  const std::string& Relation() const { return relation_; }
  bool UsesOwnerChart() const { return param_.bUseBossBaZi; }

  // The collection.
  enum class Collected { Added, TooFewLines, NothingShown };
  bool IsCollected() const;
  Collected Collect();
  // Removes the first entry named as the name shown.
  void Uncollect();
  // Removes entry `index` (from 0); false when there is none. Whether it was the name shown comes back.
  bool RemoveCollected(int index, bool& wasShown);
  void RemoveAllCollected() { collection_.clear(); }
  const std::vector<CollectedCompanyName>& Collection() const { return collection_; }

  static CollectedCompanyName CollectedFrom(const COMPANY_TOVIN_INFO& info, bool useChart);
  // "吉" when the element of the grid text (its second character) is among the favourable ones.
  static std::string FavourableVerdict(const std::string& gridText, const std::string& favourable);
  // The guest (main grid) and host (brand grid) by their elements in the generating order.
  static std::string GuestHostRelation(const std::string& guest, const std::string& host);

private:
  void Fill(int position, int strokes);

  CompanyEngine& engine_;
  COMPANY_PEOPLE_INFO owner_;
  COMPANY_TOVIN_PARAM param_;
  std::array<std::vector<std::string>, kPositions> lists_;
  std::array<std::string, kPositions> picks_;
  std::array<int, kPositions> strokes_{};
  bool ready_ = false;
  COMPANY_TOVIN_INFO analysis_;
  std::string relation_;
  std::vector<CollectedCompanyName> collection_;
};

}  // namespace naming
