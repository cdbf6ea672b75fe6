#pragma once
// The radical picker of the result filter: the radicals of the name database grouped by element,
// up to six ticked for the first or the second given-name character (the picker's modes 1 and 2),
// handed to the filter panel on "确定". The picker filters nothing itself.
#include <array>
#include <string>
#include <vector>

#include "dialogs/JiuGongBaseDlg.h"
#include "modules/naming/chinese/RadicalPicks.h"

class CZirIreButton;
class CZirIreCheckButton;
class CZirIreStatic;
class IDbAccess;

namespace naming {
// The panel that opens the picker and takes its choice.
class RadicalPickOwner {
public:
  virtual void ShowRadicalSelection(const std::vector<RADICAL_PICK>& picks, int mode) = 0;

protected:
  ~RadicalPickOwner() = default;
};
}  // namespace naming

class CBuShouFilterDlg : public CJiuGongBaseDlg {
public:
  static constexpr int kTemplateId = 2100;
  enum ControlId {
    kIdTitle = 2156,
    kIdClose = 2155,
    kIdElementLabel = 2157,
    kIdFirstElement = 2147,  // 2147-2151 木火土金水, 2152 未确定
    kIdUnknownElement = 2152,
    kIdChosenLabel = 2158,
    kIdChosen = 2159,
    kIdClear = 2160,
    kIdOk = 2161,
    kIdMessage = 2168,
    kIdFirstBox = 1724,
  };
  static constexpr int kBoxCount = static_cast<int>(naming::kRadicalBoxes);

  explicit CBuShouFilterDlg(QWidget* parent = nullptr);
  ~CBuShouFilterDlg() override;

  void SetOwnerPanel(naming::RadicalPickOwner* owner) { owner_ = owner; }
  // 1 the first given-name character, 2 the second; anything else is refused with a message.
  void SetMode(int mode);
  // The current mode's choice := the list; then the "木" group shows.
  void SetSelection(const std::vector<RADICAL_PICK>& picks);
  void ClearSelection();

  void OnElementButton(const std::string& element);
  void OnRadicalClick(int id);
  void OnClear();
  void OnOK();

  int Mode() const { return mode_; }
  const std::string& ShownElement() const { return shown_; }
  const naming::RadicalPickList& Picks(int mode) const { return mode == 2 ? second_ : first_; }
  CZirIreCheckButton* Box(int i) const { return boxes_[i]; }
  CZirIreStatic* ChosenStatic() const { return chosen_; }
  CZirIreStatic* MessageStatic() const { return message_; }

protected:
  // False without a name database: the picker then has no radicals.
  bool OnInitDialog() override;
  void LoadSkinImages() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void changeEvent(QEvent* e) override;

private:
  void ResetAndLoad();
  void SetupControls();
  void ShowElement(const std::string& element);
  void HighlightElement(const std::string& element);
  void ShowSelection(const naming::RadicalPickList& list);
  void RestoreChecks();
  naming::RadicalPickList* Current();
  void ModeError();

  naming::RadicalPickOwner* owner_ = nullptr;
  IDbAccess* db_ = nullptr;
  naming::RadicalGroups groups_;
  std::vector<std::string> shownRadicals_;
  naming::RadicalPickList first_, second_;
  int mode_ = 1;
  std::string shown_;
  CZirIreStatic *title_ = nullptr, *elementLabel_ = nullptr, *chosenLabel_ = nullptr, *chosen_ = nullptr,
                *message_ = nullptr;
  CZirIreButton *close_ = nullptr, *clear_ = nullptr, *ok_ = nullptr;
  std::array<CZirIreButton*, 6> elements_{};
  std::array<CZirIreCheckButton*, kBoxCount> boxes_{};
};
