#pragma once
// The professional filter of the results ("专业过滤"): minimum pattern score and three-talent
// luck, the combination mode and stroke system, the child's favourable elements and zodiac
// radicals, and under "更多高级过滤" the strokes, element and radicals of each given-name
// character. "过 滤" hands the settings to the workspace; "重 置" clears them. Radicals are picked
// in the radical picker beside the panel.
#include <QImage>
#include <array>
#include <vector>

#include "modules/naming/chinese/ChineseWorkspace.h"
#include "modules/naming/chinese/FilterChoices.h"
#include "modules/naming/chinese/gui/BuShouFilterDlg.h"
#include "modules/naming/frame/PanelControls.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Gdi.h"

class CExComboBox;
class CZirIreButton;
class CZirIreCheckButton;
class CZirIreStatic;

class CNameSplitDlg : public CDialog, public naming::ControlTable, public naming::RadicalPickOwner {
public:
  static constexpr int kTemplateId = 2050;
  enum ControlId {
    kIdScoreLabel = 2130,
    kIdScore = 2131,
    kIdTalentLabel = 2140,
    kIdTalent = 2141,
    kIdCombinationLabel = 2153,
    kIdCombination = 2151,
    kIdStrokeSystemLabel = 2154,
    kIdStrokeSystem = 2152,
    kIdFavourable = 2171,
    kIdZodiac = 2172,
    kIdAdvanced = 2142,
    kIdFirstStrokesLabel = 2143,
    kIdFirstStrokes = 2144,
    kIdSecondStrokesLabel = 2145,
    kIdSecondStrokes = 2146,
    kIdFirstElementLabel = 2147,
    kIdFirstElement = 2148,
    kIdSecondElementLabel = 2149,
    kIdSecondElement = 2150,
    kIdFirstRadicalLabel = 2164,
    kIdFirstRadicalButton = 2162,
    kIdFirstRadicals = 2165,
    kIdSecondRadicalLabel = 2166,
    kIdSecondRadicalButton = 2163,
    kIdSecondRadicals = 2167,
    kIdFilter = 2057,
    kIdReset = 2056,
  };
  static constexpr platform::COLORREF kText = platform::RGB(86, 26, 0);
  static constexpr platform::COLORREF kBackground = platform::RGB(212, 166, 107);

  CNameSplitDlg(naming::ChineseWorkspace& workspace, QWidget* parent = nullptr);
  ~CNameSplitDlg() override;

  // The engine's filter from the panel's settings and the child's chart.
  void GetFilterInfo(TOVIN_FILTER_INFO& out) const;
  // Back to the first item of every list but the combination mode, no radicals, both chart boxes
  // cleared (which controls are enabled stays as it is).
  void ResetFilter();
  // Whether the engine chooses the first (second) given-name character: its lists and radical
  // button are enabled with it.
  void SetFirstCharFree(bool free);
  void SetSecondCharFree(bool free);
  // On: "美化组合" and the list enabled; off: "全部组合", disabled.
  void EnableCombination(bool on);
  // The picker's choice for a position (1 first, else second).
  void ShowRadicalSelection(const std::vector<RADICAL_PICK>& picks, int mode) override;

  // The settings as the panel holds them.
  naming::FilterChoices Choices() const;
  CExComboBox* Combo(int id) const;
  CZirIreCheckButton* Check(int id) const;
  CBuShouFilterDlg& Picker() { return picker_; }

  void OnFilter();
  void OnAdvanced();
  void OnRadicalButton(int mode);

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void CreateControls();
  void Layout();
  void ShowAdvanced(bool show);
  void UpdateElementLists();
  void UpdateRadicalButtons();

  naming::ChineseWorkspace& workspace_;
  CBuShouFilterDlg picker_;
  std::vector<RADICAL_PICK> firstRadicals_, secondRadicals_;
  bool firstFree_ = true;
  bool secondFree_ = true;
};
