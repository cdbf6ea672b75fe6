#pragma once
// The Chinese naming workspace, the plug-in window's page 0: the child's data panel holds it,
// hands it each request and starts the run. This is the frame's side of it: it keeps the request
// and the manual element setting and shows what it was asked for; the result pages build on it.
#include "interfaces/engine/TovinRecords.h"
#include "modules/naming/plugin/TovChnXysSetDlg.h"
#include "platform/gui/Dialog.h"

class CZirIreButton;
class CZirIreStatic;

class CTovChinaNameDlg : public CDialog {
public:
  static constexpr int kTemplateId = 6057;
  static constexpr int kIdBack = 6100;

  explicit CTovChinaNameDlg(QWidget* parent = nullptr);
  ~CTovChinaNameDlg() override;

  // The request the next run is for.
  void SetUserInfo(TOVIN_USER_INFO info);
  void StartNaming();
  void SetXysSetting(const XysSetting* setting);

  const TOVIN_USER_INFO& PendingRequest() const { return pending_; }
  int Runs() const { return runs_; }
  const XysSetting& PendingXys() const { return xys_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

private:
  TOVIN_USER_INFO pending_;
  XysSetting xys_;
  int runs_ = 0;
  CZirIreStatic* summary_ = nullptr;
  CZirIreButton* back_ = nullptr;
};
