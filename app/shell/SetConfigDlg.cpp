/*
 * OnInitDialog makes both pages and four skin buttons; page_ says which page is shown, and
 * SelectPage applies it by placing that page, setting both pages' visibility and disabling the tab
 * of the shown page. OnCommand maps the four button ids to a page switch, saving or closing, and
 * passes every other id to the base dialog. The tabs start with the first page shown and its tab
 * disabled.
 */
#include "app/shell/SetConfigDlg.h"

#include "app/shell/SetConfigPages.h"
#include "platform/gui/Gdi.h"
#include "skinctl/SkinButton.h"

namespace {

constexpr QSize kDialogSize(530, 340);

CZirIreButton* MakeButton(QWidget* parent, const char* text, const QRect& rect, int id) {
  auto* b = new CZirIreButton(parent);
  // The id given here is the one OnCommand switches on.
  b->Create(QString::fromUtf8(text), true, rect, parent, id);
  b->QuiteTransparent(true);
  return b;
}

}  // namespace

CSetConfigDlg::CSetConfigDlg(QWidget* parent) : CBaseDialog(kTemplateId, parent) {
  setWindowTitle(QStringLiteral("算命软件设置"));
  resize(kDialogSize);
}

CSetConfigDlg::~CSetConfigDlg() = default;

bool CSetConfigDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  DisableMinimizeButton();
  ShowBottomBand();
  SetTitle(QStringLiteral("算命软件设置"));

  userPage_ = new CUserSetDlg;
  userPage_->Create(this, true);
  updatePage_ = new CUpdateSetDlg;
  updatePage_->Create(this, true);

  userTab_ = MakeButton(this, "高级设置", {30, 45, 80, 28}, kUserPageId);
  updateTab_ = MakeButton(this, "升级设置", {30, 85, 80, 28}, kUpdatePageId);
  ok_ = MakeButton(this, "确定", {330, 293, 80, 28}, kOkId);
  cancel_ = MakeButton(this, "取消", {425, 293, 80, 28}, kCancelId);

  // SelectPage uses both pages without null checks, so it must come after they are made.
  SelectPage();
  const auto small = platform::MakeLogFont(12, 700, "宋体");
  for (CZirIreButton* b : {ok_, cancel_}) {
    b->SetPic("/Dialog/按钮-1.png", "/Dialog/按钮-2.png", "/Dialog/按钮-3.png", "/Dialog/按钮-3.png");
    b->SetTextFont(small);
    b->SetTextColor(0xC7EDFD);
    b->SetAutoSize();
  }
  const auto tab = platform::MakeLogFont(14, 700, "宋体");
  for (CZirIreButton* b : {userTab_, updateTab_}) {
    b->SetPic("/Dialog/按钮3-1.png", "/Dialog/按钮3-2.png", "/Dialog/按钮3-1.png", "/Dialog/按钮3-2.png");
    b->SetTextFont(tab);
    b->SetTextColor(0x082D71);
    b->SetAutoSize();
  }
  // These match what SelectPage set for page_ 0.
  userTab_->setEnabled(false);
  updateTab_->setEnabled(true);
  Relayout();
  return true;
}

CZirIreButton* CSetConfigDlg::Button(int id) const {
  switch (id) {
    case kOkId:
      return ok_;
    case kCancelId:
      return cancel_;
    case kUserPageId:
      return userTab_;
    case kUpdatePageId:
      return updateTab_;
    default:
      return nullptr;
  }
}

void CSetConfigDlg::SelectPage() {
  SetDrawBkgnd(false);
  // A page_ outside 0 and 1 leaves both pages hidden and both tabs enabled.
  if (page_ == 0 || page_ == 1) {
    // The cast gives both branches of the conditional their common base type.
    CSetConfigBaseDlg* shown = page_ == 0 ? static_cast<CSetConfigBaseDlg*>(userPage_) : updatePage_;
    shown->setGeometry(kPageRect);
  }
  userPage_->setVisible(page_ == 0);
  updatePage_->setVisible(page_ == 1);
  if (userTab_) userTab_->setEnabled(page_ != 0);
  if (updateTab_) updateTab_->setEnabled(page_ != 1);
  SetDrawBkgnd(true);
}

bool CSetConfigDlg::OnCommand(unsigned id, unsigned code, QWidget* from) {
  switch (id) {
    case kOkId:
      OnOK();
      return true;
    case kCancelId:
      EndDialog(platform::IDCANCEL);
      return true;
    case kUserPageId:
      page_ = 0;
      SelectPage();
      return true;
    case kUpdatePageId:
      page_ = 1;
      SelectPage();
      return true;
    default:
      // Every id not handled here goes to the base dialog.
      return CBaseDialog::OnCommand(id, code, from);
  }
}

void CSetConfigDlg::OnOK() {
  // The update page is saved before the user page.
  updatePage_->Save();
  userPage_->Save();
  EndDialog(platform::IDCANCEL);
}
