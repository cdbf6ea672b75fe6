// Page tests of the Chinese naming workspace: an engine that answers from groups a test makes up,
// and a workspace over the real model that records what the pages asked of it.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "modules/naming/chinese/ChineseEngine.h"
#include "modules/naming/chinese/ChineseNamingModel.h"
#include "modules/naming/chinese/ChineseWorkspace.h"

namespace naming::testing {

// A group of `count` names ("甲乙", "甲丙", ... all distinct) with its stroke code `code`.
TOVIN_GROUP MakeGroup(const std::string& surname, int code, int count, double score = 90.0,
                      bool threeCharacters = false);
// The gathered group: names of other codes, each with its own score and code.
TOVIN_GROUP MakeDepartGroup(int count, int firstCode = 900);
// A given name of n characters from the test alphabet.
std::string GivenName(int index, int characters = 2);

class FakeEngine : public ChineseEngine {
public:
  // Generate answers these; the page lists are cut from each group's full names.
  std::vector<TOVIN_GROUP> groups;
  std::vector<TOVIN_GROUP> filtered;
  bool databaseAnswers = true;
  std::optional<FixedCharClash> clash;  // what LastFixedCharClash answers
  int generations = 0;
  int pageFills = 0;
  std::vector<TOVIN_USER_INFO> requests;
  std::vector<TOVIN_FILTER_INFO> filters;

  std::vector<TOVIN_GROUP> Generate(const TOVIN_USER_INFO& request) override;
  bool DatabaseAnswers() override { return databaseAnswers; }
  std::optional<FixedCharClash> LastFixedCharClash() override { return clash; }
  void ApplyFilter(std::vector<TOVIN_GROUP>& out, const TOVIN_FILTER_INFO& filter) override;
  void FillPageNames(std::vector<TOVIN_GROUP>& page) override;
  void FillAllNames(TOVIN_GROUP& group) override;
  void FillCompareData(TOVIN_GROUP& group) override;
  // Characters get element 木 and strokes 10; explanation texts name the character.
  PEP_NAME_INFO_DETAIL SimpleDetail(const PEP_NAME& name) override;
  PEP_NAME_INFO_DETAIL FullDetail(const PEP_NAME& name, const std::string& zodiac,
                                  const TOVIN_USER_DETAIL& child) override;

private:
  // Every name of a group by its code (and the gathered names under the marker).
  const TOVIN_GROUP* Stored(const TOVIN_GROUP& g) const;
};

class TestWorkspace : public ChineseWorkspace {
public:
  explicit TestWorkspace(ChineseEngine& engine) : model(engine) {}

  const std::vector<TOVIN_GROUP>& GetShownGroups() const override { return model.GetShownGroups(); }
  void SetViewMode(int mode) override { model.SetViewMode(mode); }
  void SetPageGroups(std::vector<TOVIN_GROUP> page) override { model.SetPageGroups(std::move(page)); }
  std::string GetSurname() const override { return model.GetSurname(); }
  bool HasFixedCharacter() const override { return model.HasFixedCharacter(); }
  bool FilterIsSet() const override { return model.Filter().IsAnySet(); }
  void GetUserDetail(TOVIN_USER_DETAIL& out) const override { model.GetUserDetail(out); }
  bool IsKangxiStrokes() const override { return model.IsKangxiStrokes(); }
  void GetCollection(std::vector<TOVIN_GROUP>& g, std::vector<PEP_NAME_INFO_DETAIL>& d) const override {
    model.GetCollection(g, d);
  }
  void ShowNameDetail(const std::string& key) override { explained.push_back(key); }
  bool ShowGroupNames(int group) override {
    lookAll.push_back(group);
    return model.FillGroupNames(group) != nullptr;
  }
  void ShowResultPage() override { ++backs; }
  void CollectName(const std::string& key) override { collected.push_back(key); }
  bool AddToCollection(const std::string& key) override {
    return model.AddToCollection(key) == ChineseNamingModel::CollectResult::Added;
  }
  void RemoveCollected(int index, bool fromCompare) override {
    removed.push_back({index, fromCompare});
    model.RemoveCollected(index);
  }
  void ShowCompareView() override { ++compares; }
  void CloseCompareView() override { ++closes; }
  void OpenXysSetting() override { ++xysOpened; }
  void RunNaming() override { ++filterRuns; }
  bool IsGuest() const override { return guest; }
  void Notify(const std::string& text) override { notes.push_back(text); }
  // Records the offer; the family logs in when `loginSucceeds`.
  bool OfferLogin() override {
    notes.push_back("请您先登录软件");
    ++loginOffers;
    if (loginSucceeds) guest = false;
    return loginSucceeds;
  }

  ChineseNamingModel model;
  bool guest = false, loginSucceeds = false;
  int loginOffers = 0;
  std::vector<std::string> explained, collected, notes;
  std::vector<int> lookAll;
  std::vector<std::pair<int, bool>> removed;
  int backs = 0, compares = 0, closes = 0, xysOpened = 0, filterRuns = 0;
};

// A request for surname 王, a boy born 2024-03-15 10:30.
TOVIN_USER_INFO MakeRequest(const std::string& surname = "王");

}  // namespace naming::testing
