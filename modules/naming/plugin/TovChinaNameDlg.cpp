/*
 * The Chinese naming page keeps the request and element setting it is handed and counts
 * StartNaming calls. It shows a one-line summary of the pending request, and its back button
 * closes the page through the plug-in window.
 */
#include "modules/naming/plugin/TovChinaNameDlg.h"

#include "modules/naming/plugin/HostAccess.h"
#include "modules/naming/plugin/PlugInWindows.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

CTovChinaNameDlg::CTovChinaNameDlg(QWidget* parent) : CDialog(kTemplateId, parent) {
  setObjectName("CTovChinaNameDlg");
}

CTovChinaNameDlg::~CTovChinaNameDlg() = default;

bool CTovChinaNameDlg::OnInitDialog() {
  summary_ = new CZirIreStatic(this);
  summary_->Create(QString(), true, QRect(40, 40, 600, 60), this, 0);
  summary_->SetTextFont(naming::PointFont(12, 400));
  summary_->SetTextColor(0x002661);
  back_ = new CZirIreButton(this);
  back_->Create(QStringLiteral("返回"), true, QRect(40, 110, 120, 30), this, kIdBack);
  back_->SetPic("/Dialog/长按钮-1.png", "/Dialog/长按钮-2.png", "/Dialog/长按钮-3.png",
                "/Dialog/长按钮-4.png");
  back_->SetTextFont(naming::PixelFont(14, 700));
  back_->SetTextColor(0x9DE8FF);
  back_->SetAutoSize();
  return true;
}

void CTovChinaNameDlg::SetUserInfo(TOVIN_USER_INFO info) {
  pending_ = std::move(info);
}

void CTovChinaNameDlg::StartNaming() {
  // A run is counted even before OnInitDialog, when there is no summary to update.
  ++runs_;
  if (!summary_) return;
  const TOVIN_USER_INFO& r = pending_;
  // Surname 王, a boy, born 2024-2-4 gives "王家男宝宝，2024年2月4日出生".
  summary_->SetWindowText(QString::fromStdString(
      r.sFamilyName + "家" + (r.bSex ? "男宝宝" : "女宝宝") + "，" + std::to_string(r.iYear) + "年" +
      std::to_string(r.iMonth) + "月" + std::to_string(r.iDay) + "日出生"));
}

void CTovChinaNameDlg::SetXysSetting(const XysSetting* setting) {
  // A null setting keeps whatever setting was stored before.
  if (setting) xys_ = *setting;
}

bool CTovChinaNameDlg::OnCommand(unsigned id, unsigned, QWidget*) {
  if (id != kIdBack) return false;
  // Back hides the page and selects the Chinese section. Without a plug-in window the command is
  // still consumed.
  if (CTqPlugInWnd* wnd = naming::PlugInWindowOf(this)) wnd->CloseCurrentPage(kPageChinese);
  return true;
}
