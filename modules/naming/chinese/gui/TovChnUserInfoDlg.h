#pragma once
// "宝宝八字取名": the child's data panel of the guide. The user enters the surname, the sex, the
// birth moment and place, a one- or two-character given name and, behind an expander, wishes, a
// fixed character and characters to avoid. "中文取名" checks the input, records the request in the
// naming history when it differs from the last one recorded, hands it to the Chinese naming
// workspace and shows the workspace. The panel owns the surname and wish pickers, the history page
// and the workspace.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/engine/TovinRecords.h"
#include "modules/naming/chinese/HistoryListPage.h"
#include "modules/naming/chinese/NamingHistory.h"
#include "modules/naming/chinese/gui/TovChnBabyWishDlg.h"
#include "modules/naming/chinese/gui/TovChnFamilyNameDlg.h"
#include "modules/naming/common/InputChecks.h"
#include "modules/naming/frame/TqBaseDialog.h"

class CalendarCtrl;
class CityProCtrl;
class CTovChinaNameDlg;
class CTovChnHistoryListDlg;
class CZirIreButton;
class CZirIreCheckButton;
class CZirIreEdit;
class CZirIreRadioButton;
class CZirIreStatic;
class IDbAccess;

class CTovChnUserInfoDlg : public CTqBaseDialog,
                           public naming::HistoryOwner,
                           public naming::SurnamePickOwner,
                           public naming::WishPickOwner {
public:
  static constexpr int kTemplateId = 2074;
  enum ControlId {
    kIdSurnameLabel = 2085,
    kIdSurname = 2073,
    kIdSurnamePicker = 2118,
    kIdSexLabel = 2086,
    kIdBoy = 2069,
    kIdGirl = 2074,
    kIdBirthLabel = 2087,
    kIdPlaceLabel = 2088,
    kIdSingleName = 2075,
    kIdDoubleName = 2076,
    kIdMore = 2057,
    kIdWishLabel = 2089,
    kIdWishes = 2077,
    kIdWishPicker = 2144,
    kIdFineLabel = 2091,
    kIdFixedChar = 2078,
    kIdFixedFirst = 2079,
    kIdFixedLast = 2080,
    kIdFirstChar = 2081,
    kIdLastChar = 2082,
    kIdDislike = 2083,
    kIdDislikeChars = 2084,
    kIdDislikeHint = 2090,
    kIdStart = 2056,
    kIdBirthPicker = 20300,
    kIdPlacePicker = 20302,
  };
  static constexpr const char* kMoreCollapsed = "更多个性取名(可选项)▼";
  static constexpr const char* kMoreExpanded = "更多个性取名(可选项)▲";

  explicit CTovChnUserInfoDlg(QWidget* parent = nullptr);
  ~CTovChnUserInfoDlg() override;

  // For the surname picker.
  void SetFamilyName(const std::string& surname) override;
  void ClearFamilyName() override;
  // For the wish picker: the chosen words and their wish codes.
  void SetWishes(const std::vector<std::string>& words, const std::vector<int>& codes) override;

  // The history, for its page.
  std::vector<TovinHistoryRow> GetHistoryRows() const override { return history_.Rows(); }
  void ApplyHistoryRow(int code) override;
  void DeleteHistoryRow(int code) override;
  void ClearHistory() override;
  void RefreshHistoryList();
  // Stores the request as a new row of the history; a failed insert is told to the user.
  void AddHistory(const TOVIN_USER_INFO& request);

  void OnBtnStart();
  void OnBtnMore();
  void OnBtnSurnamePicker();
  void OnBtnWishPicker();

  // What the form holds now, as the start button reads it.
  naming::ChildForm ReadForm() const;
  bool ValidateInput();
  TOVIN_USER_INFO FillUserInfo() const { return naming::BuildChildRequest(ReadForm()); }
  // Whether the request differs from the last one recorded (wishes and run options aside). The
  // panel remembers only what it recorded itself since it was made, so the first start of each
  // program run is always recorded.
  bool IsInputChanged(const TOVIN_USER_INFO& request) const { return !(request == lastRequest_); }

  bool Expanded() const { return expanded_; }
  const std::vector<int>& WishCodes() const { return wishCodes_; }
  const CNamingHistory& History() const { return history_; }
  // The Chinese workspace (its web pages): made once this panel has painted (after the history
  // list's page), so the panel shows at once and the workspace's pages load while the family fills
  // it in; made here if asked for sooner.
  CTovChinaNameDlg* Workspace();
  CTovChnFamilyNameDlg* SurnamePicker() const { return surnamePicker_.get(); }
  CTovChnBabyWishDlg* WishPicker() const { return wishPicker_.get(); }
  CTovChnHistoryListDlg* HistoryPage() const { return historyPage_.get(); }
  CalendarCtrl* BirthPicker() const { return birth_; }
  CityProCtrl* PlacePicker() const { return place_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

private:
  void CreateControls();
  void ApplyStyles();
  void Layout();
  void ShowOptional(bool show);
  QRect WishPickerRect() const;
  void OnCheckFixedChar();
  void OnRadioFirstChar();
  void OnRadioLastChar();
  void OnCheckDislike();
  void OnRadioSingleName();
  void OnRadioDoubleName();
  void Check(int id, bool on);
  bool Checked(int id) const;
  void Enable(int id, bool on);
  std::string Text(int id) const;
  void SetText(int id, const std::string& text);

  std::unique_ptr<CTovChnFamilyNameDlg> surnamePicker_;
  std::unique_ptr<CTovChnHistoryListDlg> historyPage_;
  std::unique_ptr<CTovChnBabyWishDlg> wishPicker_;
  CalendarCtrl* birth_ = nullptr;
  CityProCtrl* place_ = nullptr;
  bool expanded_ = false;
  std::vector<int> wishCodes_;
  std::unique_ptr<CTovChinaNameDlg> workspace_;
  bool pagesQueued_ = false;
  CNamingHistory history_;
  IDbAccess* peopleDb_ = nullptr;
  TOVIN_USER_INFO lastRequest_;
};
