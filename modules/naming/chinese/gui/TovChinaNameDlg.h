#pragma once
// The Chinese naming workspace, the plug-in window's page 0. The child's data panel hands it each
// request and starts the run; it computes the child's chart, has the engine make the candidate
// groups and lays out the result frame (centre), the options bar with the filter and the
// collection (left), the look-all page (in place of the results) and the compare table (over
// everything). Its pages read the run through the ChineseWorkspace operations; the data itself lives
// in the model.
#include <memory>

#include "dialogs/SplitDialog.h"
#include "modules/naming/chinese/ChineseNamingModel.h"
#include "modules/naming/chinese/ChineseWorkspace.h"
#include "modules/naming/chinese/gui/ChinesePageDlgs.h"
#include "modules/naming/chinese/gui/NameExplainDlg.h"
#include "modules/naming/chinese/gui/NameOptDlg.h"
#include "modules/naming/chinese/gui/NameResultDlg.h"
#include "modules/naming/chinese/gui/TovChnXysSetDlg.h"
#include "modules/naming/chinese/gui/TovinChineseEngine.h"

namespace naming {
class PageHost;
}

class CTovChinaNameDlg : public CSplitDialog,
                         public naming::ChineseWorkspace,
                         public naming::XysSettingOwner {
public:
  static constexpr int kTemplateId = 6057;

  explicit CTovChinaNameDlg(QWidget* parent = nullptr);
  ~CTovChinaNameDlg() override;

  // The host that shows the workspace; ">>返回" closes the page there.
  void SetPageHost(naming::PageHost* host) { pageHost_ = host; }

  // Runs.
  void SetUserInfo(TOVIN_USER_INFO info);
  // A run of the pending request; 0, or the message box's answer when the user is not logged in.
  int StartNaming();
  void RunNaming() override;

  // What the pages ask (ChineseWorkspace).
  const std::vector<TOVIN_GROUP>& GetShownGroups() const override { return model_.GetShownGroups(); }
  void SetViewMode(int mode) override { model_.SetViewMode(mode); }
  void SetPageGroups(std::vector<TOVIN_GROUP> page) override { model_.SetPageGroups(std::move(page)); }
  std::string GetSurname() const override { return model_.GetSurname(); }
  bool HasFixedCharacter() const override { return model_.HasFixedCharacter(); }
  bool FilterIsSet() const override { return model_.Filter().IsAnySet(); }
  void GetUserDetail(TOVIN_USER_DETAIL& out) const override { model_.GetUserDetail(out); }
  bool IsKangxiStrokes() const override { return model_.IsKangxiStrokes(); }
  void GetCollection(std::vector<TOVIN_GROUP>& groups,
                     std::vector<PEP_NAME_INFO_DETAIL>& details) const override {
    model_.GetCollection(groups, details);
  }
  void ShowNameDetail(const std::string& key) override;
  bool ShowGroupNames(int groupNumber) override;
  void ShowResultPage() override;
  void CollectName(const std::string& key) override;
  bool AddToCollection(const std::string& key) override;
  void RemoveCollected(int index, bool fromCompare) override;
  void ShowCompareView() override;
  void CloseCompareView() override;
  void RebuildCompareView();
  void OpenXysSetting() override;
  bool IsGuest() const override;
  void Notify(const std::string& text) override;
  bool OfferLogin() override;

  // The manual element dialog hands its confirmed setting here.
  void SetXysSetting(const XysSetting* setting) override;
  static void LuckText(std::string& out, int luck) { naming::LuckText(out, luck); }

  // The parts, for the plug-in's tests.
  naming::ChineseNamingModel& Model() { return model_; }
  CNameResultDlg& ResultFrame() { return result_; }
  CNameOptDlg& OptionsBar() { return options_; }
  TovChinaNameRightLookAllDlg& LookAll() { return lookAll_; }
  // The explanation window, made with the workspace's window; null before.
  CNameExplainDlg* ExplainWindow() const { return explain_.get(); }
  CTovChinaNameLeftAllCmpDlg& Compare() { return compare_; }
  const TOVIN_USER_INFO& PendingRequest() const { return model_.Request(); }
  const XysSetting& PendingXys() const { return model_.PendingXys(); }
  // How often a run was asked for (StartNaming calls).
  int Runs() const { return runs_; }

protected:
  bool OnInitDialog() override;
  void LoadSkinImages() override;
  void hideEvent(QHideEvent* e) override;

private:
  // The result list shows the shown groups from their first page.
  void ReloadResultPages();
  // Shows the results and the options bar, hides the look-all page and the compare table.
  void ShowResultPanes();
  // The explanation window, made (and its page loading) on first call.
  CNameExplainDlg& ExplainDialog();

  naming::TovinChineseEngine engine_;
  naming::ChineseNamingModel model_{engine_};
  CNameResultDlg result_;
  CNameOptDlg options_;
  CTovChinaNameLeftAllCmpDlg compare_;
  TovChinaNameRightLookAllDlg lookAll_;
  std::unique_ptr<CNameExplainDlg> explain_;
  int runs_ = 0;
  naming::PageHost* pageHost_ = nullptr;
};
