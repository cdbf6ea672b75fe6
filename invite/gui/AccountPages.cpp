/*
 * Builds the mailbox and MSN account pages. When the wizard leaves either one forward, it checks
 * the fields, passes the account and password to the CInvite singleton's contact fetch and reports
 * the answer. Both pages share the password note, the emptying of the password field and the
 * report. Their OnStepChange returns false to keep the wizard on the page.
 */
#include "invite/gui/AccountPages.h"

#include "invite/core/Invite.h"
#include "platform/gui/Gdi.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinStatic.h"

using namespace invite::gui;

namespace {

// Where the password goes, said as it is.
constexpr char kPasswordNote[] = "*注意:密码只经加密连接交给邀请服务读取通讯录,用后即清除,我们不做记录!";

// The answer of a fetch, told to the user; true when the contacts are in place.
bool Report(invite::FetchResult result, const invite::CInvite& invite) {
  // Only kContacts lets the wizard move on. kFailed shows the fetch's own error text, and any
  // other result is reported as an empty address book.
  if (result == invite::FetchResult::kContacts) return true;
  if (result == invite::FetchResult::kFailed) {
    ExMessageBox(1, ("没能读取联系人：" + invite.FetchError()).c_str(), "错误", platform::MB_OK);
  } else {
    ShowHint("没有在邮箱内查到联系人");
  }
  return false;
}

// The text of an edit, wiped from it once read (the password goes nowhere else).
std::string TakePassword(CZirIreEdit* edit) {
  // The text is read before the field is emptied, so coming back to this page finds the password
  // field blank and its leaving check asks for it again.
  std::string text = edit->text().toStdString();
  edit->clear();
  return text;
}

}  // namespace

bool CEmailInfoDlg::OnInitDialog() {
  MakeLabel(this, 1003, "导入邮箱联系人名单,选择发送邀请邮件", {20, 49, 301, 15}, 14, 700);
  MakeLabel(this, 1004, "E-Mail", {27, 80, 24, 8}, 12, 400);
  user_ = MakeEdit(this, 1000, {69, 77, 132, 14});
  MakeLabel(this, 1007, "@", {205, 80, 8, 8}, 12, 400)->setAlignment(Qt::AlignHCenter);
  // The program's own drop list, which opens under its field on the first click.
  provider_ = new CExComboBox(this);
  provider_->Create(CBS_DROPDOWNLIST | CBS_HASSTRINGS, platform::MapDialogRect({217, 78, 60, 81}), this,
                    1006);
  provider_->AddString("请选择邮箱");
  for (const std::string& domain : invite::MailProviders())
    provider_->AddString(QString::fromStdString(domain));
  provider_->SetItmHight(CExComboBox::kItemHeight);
  provider_->SetCurSel(0);
  MakeLabel(this, 1005, "密码", {32, 102, 17, 8}, 12, 400);
  password_ = MakeEdit(this, 1001, {69, 99, 208, 14}, true);
  MakeLabel(this, 1027, kPasswordNote, {27, 144, 320, 11}, 12, 400);
  return true;
}

bool CEmailInfoDlg::OnStepChange(bool leaving) {
  if (!leaving) return true;
  const QString user = user_->text();
  const QString provider = provider_->currentText();
  // The comma makes each check show its hint and then return false, which keeps the wizard on this
  // page.
  if (user.isEmpty()) return ShowHint("请输入Email"), false;
  // Index 0 is the placeholder that OnInitDialog adds first and selects, so it counts as no
  // choice.
  if (provider.isEmpty() || provider_->currentIndex() == 0) return ShowHint("请选择邮箱"), false;
  if (password_->text().isEmpty()) return ShowHint("请输入密码"), false;
  invite::CInvite* invite = invite::CInvite::Instance();
  const auto result = invite->GetMailContact((user + "@" + provider).toStdString(), TakePassword(password_));
  return Report(result, *invite);
}

bool CMsnInviteDlg::OnInitDialog() {
  MakeLabel(this, 1003, "从MSN导入朋友名单,选择待邀请人并发送邀请邮件.", {20, 49, 301, 15}, 14, 700);
  MakeLabel(this, 1004, "MSN登录名", {21, 80, 43, 8}, 12, 400);
  account_ = MakeEdit(this, 1000, {69, 77, 208, 14});
  MakeLabel(this, 1005, "密码", {38, 102, 17, 8}, 12, 400);
  password_ = MakeEdit(this, 1001, {69, 99, 208, 14}, true);
  MakeLabel(this, 1027, kPasswordNote, {27, 144, 320, 11}, 12, 400);
  return true;
}

bool CMsnInviteDlg::OnStepChange(bool leaving) {
  if (!leaving) return true;
  if (account_->text().isEmpty()) return ShowHint("请输入Email"), false;
  if (password_->text().isEmpty()) return ShowHint("请输入密码"), false;
  invite::CInvite* invite = invite::CInvite::Instance();
  const auto result = invite->GetMsnContact(account_->text().toStdString(), TakePassword(password_));
  return Report(result, *invite);
}
