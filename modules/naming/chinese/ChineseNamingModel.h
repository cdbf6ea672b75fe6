#pragma once
// What the Chinese naming workspace knows, apart from its windows: the pending and the last run's
// request, the child's chart, the generated, filtered and shown groups, the filter in force, the
// manual element verdict and the collection of names kept for comparison. The workspace window
// drives it and its pages read it; every engine call goes through the ChineseEngine it was given.
// UI thread only, except Generate, which a regeneration runs on a worker while the UI thread waits.
#include <optional>
#include <string>
#include <vector>

#include "interfaces/engine/TovinRecords.h"
#include "modules/naming/chinese/ChineseEngine.h"
#include "modules/naming/chinese/NameKey.h"
#include "modules/naming/chinese/XysSetting.h"

namespace naming {

// The marker the engine gives its group of gathered names.
inline constexpr const char* kDepartGroup = "depart";
inline bool IsDepartGroup(const TOVIN_GROUP& g) {
  return g.sFamilyName == kDepartGroup;
}

// Luck class as a word: 0 "凶", 1 "半吉", 2 "吉"; any other value leaves `out` as it was.
void LuckText(std::string& out, int luck);
// The same word, empty for any other value (as the pages show it).
std::string LuckWord(int luck);
// "%0.1f", as every page writes a score.
std::string ScoreText(double score);
// Characters in the longest full name (surname and given name) of `names`: the pages' grids give
// names of four characters or more (a two-character surname such as 欧阳, or a three-character given
// name) wider cells.
size_t LongestFullName(const std::vector<FIT_NAME_ITEM>& names, const std::string& surname);

// The given-name pattern the engine is asked for: "？" for each character it chooses, the fixed
// character in its place. `length` receives the pattern's length in characters.
std::string NamePattern(const TOVIN_USER_INFO& request, int* length = nullptr);
// The request the engine sees: the surname, the pattern, the name options and the run options;
// the birth data, the place and the fixed character's side stay at their defaults.
TOVIN_USER_INFO EngineRequest(const TOVIN_USER_INFO& request);

// Which per-position filters a request leaves to the user.
struct FilterPositions {
  bool firstFree = true;
  bool secondFree = true;
  bool combination = true;  // the beautified pairs can be chosen
};
FilterPositions PositionsFor(const TOVIN_USER_INFO& request);

// Splits the chart's verdict text into the four parts of the manual setting, and joins them back.
XysSetting XysFromDetail(const TOVIN_USER_DETAIL& detail);
std::string XysVerdictText(const XysSetting& setting);

// One name of the shown list, ready for the explanation window.
struct ExplainRequest {
  int groupIndex = 0;  // in the shown list, from 0
  int nameIndex = 0;   // in the group, from 0
  int nameCount = 0;
  std::string scoreText;  // the name's own score
  std::string zodiac;
  TOVIN_USER_DETAIL child;
  PEP_NAME name;
};

class ChineseNamingModel {
public:
  // View modes: which list the pages see.
  static constexpr int kViewGenerated = 0;  // a new run: all or filtered groups
  static constexpr int kViewPage = 1;       // the result list's shown page
  static constexpr int kViewAll = 2;        // a filter run or the look-all page: all or filtered

  explicit ChineseNamingModel(ChineseEngine& engine) : engine_(engine) {}
  ChineseEngine& Engine() { return engine_; }

  // Runs.
  void SetUserInfo(const TOVIN_USER_INFO& request) { current_ = request; }
  // Readies a run of the pending request: rebuilds the chart when the birth data changed; false
  // when the request is the last run's (wishes included), so nothing is to be done. Otherwise
  // the request becomes the last run's, the filter is reset and both run options are set.
  bool PrepareRun();
  // Generates the groups of the pending request and drops the groups after a repeated marker.
  void Generate();
  // Whether a filter from the panel differs from the one in force, and whether it needs the groups
  // generated again (another combination mode or stroke system).
  bool FilterChanged(const TOVIN_FILTER_INFO& filter) const { return !(filter == filter_); }
  bool NeedsRegeneration(const TOVIN_FILTER_INFO& filter) const;
  // Sets the pending request's run options from the filter, before Generate.
  void PrepareRegeneration(const TOVIN_FILTER_INFO& filter);
  // The filter comes into force: the engine refills the filtered groups; view mode 2.
  void ApplyFilter(const TOVIN_FILTER_INFO& filter);

  // The lists.
  const std::vector<TOVIN_GROUP>& GetShownGroups() const;
  const std::vector<TOVIN_GROUP>& AllGroups() const { return all_; }
  void SetViewMode(int mode) { viewMode_ = mode; }
  int ViewMode() const { return viewMode_; }
  // The result list's shown page becomes the shown list (view mode 1).
  void SetPageGroups(std::vector<TOVIN_GROUP> page);
  // Fills one group of the list behind the look-all page with all its names (view mode 2); the
  // group, or null when the number is out of range or the group has no names.
  const TOVIN_GROUP* FillGroupNames(int groupNumber);

  // The run's data.
  const TOVIN_USER_INFO& Request() const { return current_; }
  const TOVIN_USER_INFO& LastRun() const { return lastRun_; }
  std::string GetSurname() const { return current_.sFamilyName; }
  bool HasFixedCharacter() const { return current_.bSetName && !current_.sSetName.empty(); }
  const TOVIN_USER_DETAIL& Detail() const { return detail_; }
  void GetUserDetail(TOVIN_USER_DETAIL& out) const { out = detail_; }
  bool IsKangxiStrokes() const { return current_.bUseBhNum; }
  const TOVIN_FILTER_INFO& Filter() const { return filter_; }
  FilterPositions Positions() const { return PositionsFor(current_); }

  // A key of the shown list: the group (reduced to the page while view mode is 1) and the name.
  struct Resolved {
    int groupIndex = 0;
    int nameIndex = 0;
    const TOVIN_GROUP* group = nullptr;
    const FIT_NAME_ITEM* item = nullptr;
  };
  std::optional<Resolved> Resolve(const std::string& key) const;
  // The full name of a resolved item (the run's surname for the gathered group).
  PEP_NAME NameOf(const TOVIN_GROUP& group, const FIT_NAME_ITEM& item) const;
  std::optional<ExplainRequest> ExplainRequestFor(const std::string& key) const;

  // The collection: one entry per name, with the name's own score.
  enum class CollectResult { Added, AlreadyThere, NoSuchName };
  CollectResult AddToCollection(const std::string& key);
  // False when the index names no entry.
  bool RemoveCollected(int index);
  void GetCollection(std::vector<TOVIN_GROUP>& groups, std::vector<PEP_NAME_INFO_DETAIL>& details) const {
    groups = collected_;
    details = collectedDetails_;
  }
  const std::vector<TOVIN_GROUP>& CollectedGroups() const { return collected_; }
  const std::vector<PEP_NAME_INFO_DETAIL>& CollectedDetails() const { return collectedDetails_; }

  // The manual element verdict.
  XysSetting GetXysSetting() const { return XysFromDetail(detail_); }
  void SetXysSetting(const XysSetting& setting) { xys_ = setting; }
  const XysSetting& PendingXys() const { return xys_; }
  // Takes the pending setting into the chart; false when the verdict text stayed the same.
  bool ApplyXysSetting();

private:
  ChineseEngine& engine_;
  TOVIN_USER_INFO current_;
  TOVIN_USER_INFO lastRun_;
  TOVIN_USER_DETAIL detail_;
  std::vector<TOVIN_GROUP> all_;
  std::vector<TOVIN_GROUP> filtered_;
  std::vector<TOVIN_GROUP> page_;
  std::vector<TOVIN_GROUP> collected_;
  std::vector<PEP_NAME_INFO_DETAIL> collectedDetails_;
  TOVIN_FILTER_INFO filter_;
  XysSetting xys_;
  int viewMode_ = kViewGenerated;
};

}  // namespace naming
