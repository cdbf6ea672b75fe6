#pragma once
// "喜用神手工调整": lets the user overrule the chart's verdict — which of the four strength verdicts
// applies and which elements are favourable and unfavourable — and hands the edited setting to the
// Chinese naming workspace on "确定调整". An element is never favourable and unfavourable at once;
// each side takes one to three elements.
#include <QString>
#include <array>
#include <string>

#include "dialogs/BaseDialog.h"
#include "modules/naming/chinese/XysSetting.h"

class CZirIreButton;
class CZirIreCheckButton;
class CZirIreRadioButton;
class CZirIreStatic;

namespace naming {
// Who receives the confirmed setting (the Chinese naming workspace).
class XysSettingOwner {
public:
  virtual void SetXysSetting(const XysSetting* setting) = 0;

protected:
  ~XysSettingOwner() = default;
};
}  // namespace naming

class CTovChnXysSetDlg : public CBaseDialog {
public:
  static constexpr int kTemplateId = 2103;
  enum ControlId {
    kIdVerdictLabel = 2189,
    kIdFavourableLabel = 2190,
    kIdUnfavourableLabel = 2191,
    kIdHint = 2192,
    kIdFirstVerdict = 2069,       // 2069-2072
    kIdFirstFavourable = 2179,    // 2179-2183: 木 火 土 金 水
    kIdFirstUnfavourable = 2184,  // 2184-2188
    kIdConfirm = 2057,
    kIdCancel = 2058,
  };
  static constexpr std::array<const char*, 4> kVerdicts{
      "八字很旺,属于从旺格局,越旺越好", "八字偏旺,属于身旺格局,须抑制耗泄", "八字偏弱,属于身弱格局,顺扶助",
      "八字很弱,属于从弱格局,越弱越好"};
  static constexpr std::array<const char*, 5> kElements{"木", "火", "土", "金", "水"};

  // Works on a copy of the setting; the caller's record is never written.
  CTovChnXysSetDlg(const XysSetting* setting, QWidget* parent = nullptr);
  ~CTovChnXysSetDlg() override;

  // The workspace that receives the confirmed setting; set before the dialog shows.
  void SetOwner(naming::XysSettingOwner* owner) { owner_ = owner; }

  void OnConfirm();
  CZirIreRadioButton* VerdictRadio(int i) const { return verdicts_[i]; }
  CZirIreCheckButton* FavourableBox(int i) const { return favourable_[i]; }
  CZirIreCheckButton* UnfavourableBox(int i) const { return unfavourable_[i]; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

private:
  void FillFromCopies();

  XysSetting copy_;
  naming::XysSettingOwner* owner_ = nullptr;
  std::array<CZirIreRadioButton*, 4> verdicts_{};
  std::array<CZirIreCheckButton*, 5> favourable_{};
  std::array<CZirIreCheckButton*, 5> unfavourable_{};
};
