#pragma once
// The window of the "最近取名记录" page beside the child's data panel. The page's logic
// (HistoryListPage) draws the rows its owner holds and reports clicks back to it.
#include <memory>

#include "dialogs/HtmlPageDlg.h"
#include "modules/naming/chinese/HistoryListPage.h"

class CTovChnHistoryListDlg : public CHtmlPageDlg {
public:
  static constexpr int kTemplateId = 2095;

  explicit CTovChnHistoryListDlg(QWidget* parent = nullptr);
  ~CTovChnHistoryListDlg() override;

  // Set after Create; the page's rows come from the owner.
  void SetOwner(naming::HistoryOwner* owner);
  void RefreshList();

protected:
  void CreateLogic(platform::html::HtmlView& view) override;

private:
  // Forwards to the owner once it is set.
  class OwnerRelay : public naming::HistoryOwner {
  public:
    naming::HistoryOwner* owner = nullptr;
    std::vector<TovinHistoryRow> GetHistoryRows() const override {
      return owner ? owner->GetHistoryRows() : std::vector<TovinHistoryRow>();
    }
    void ApplyHistoryRow(int code) override {
      if (owner) owner->ApplyHistoryRow(code);
    }
    void DeleteHistoryRow(int code) override {
      if (owner) owner->DeleteHistoryRow(code);
    }
    void ClearHistory() override {
      if (owner) owner->ClearHistory();
    }
  };

  OwnerRelay relay_;
  std::unique_ptr<naming::HistoryListPage> logic_;
};
