#pragma once
// "英文取名": the English section's input panel of the guide. The family picks a sex and one of six
// ways to search (all names, names that sound like their child's Chinese name, the most popular,
// by star sign, by origin, by letters), enters the way's value and presses "英文取名". The panel checks
// the input, runs the search on a worker behind the wait box when it takes a moment, and shows the
// names in the English workspace, which it owns.
#include <chrono>
#include <map>
#include <memory>

#include "modules/naming/english/EnglishSearch.h"
#include "modules/naming/frame/TqBaseDialog.h"

class CEngTovinDlg;
class CExComboBox;

class CEngTqInputDlg : public CTqBaseDialog {
public:
  static constexpr int kTemplateId = 3100;
  enum ControlId {
    kIdIcon = 3258,
    kIdTitle = 3200,
    kIdSexLabel = 3201,
    kIdSex = 3202,
    kIdCategoryLabel = 3199,
    kIdCategory = 3203,
    kIdChoiceLabel = 3257,
    kIdChoice = 3204,
    kIdPositionLabel = 3198,
    kIdPosition = 3205,
    kIdLettersLabel = 3206,
    kIdLetters = 3207,
    kIdNameLabel = 3209,
    kIdName = 3210,
    kIdNote = 3211,
    kIdStart = 3208,
  };

  explicit CEngTqInputDlg(QWidget* parent = nullptr);
  ~CEngTqInputDlg() override;

  void OnCategoryChange();
  void OnBtnStart();
  // How long a search may take before the wait box comes up: the engine keeps the names once it
  // has read them, so most searches are quick.
  static constexpr std::chrono::milliseconds kQuickSearch{150};

  CExComboBox* Combo(int id) const;
  // Types into an edit (the letters or the Chinese name).
  void SetEditText(int id, const std::string& text);
  // The workspace, made at the first call; null before the panel's window exists.
  CEngTovinDlg* Workspace();
  const naming::EngNameRequest& LastRequest() const { return request_; }
  const std::vector<EngNameInfo>& ShownNames() const { return shown_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void CreateControls();
  void InitStyles();
  void InitControls();
  void LayoutControls();
  naming::EnglishForm ReadForm() const;

  std::unique_ptr<CEngTovinDlg> workspace_;
  naming::EngNameRequest request_;
  std::vector<EngNameInfo> shown_;
};
