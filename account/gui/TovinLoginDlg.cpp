/*
 * Runs the login dialog. Remembered accounts fill an editable, sorted combo box, the password
 * field and the remember check. The login button logs the player in through the host context, and
 * when the player reports status 1 it asks for a captcha in CLoginByCap and tries once more. After
 * a successful player login, the same name and password are typed into the platform's
 * authorisation page, which OnInitDialog loads in a hidden CExplorer1; if that page is not ready,
 * submitPending_ holds the submission until a finished document is the authorisation page. Each
 * completed navigation is checked as a redirect carrying a code for state_, and the first accepted
 * code goes to the service login, which ends the dialog with IDOK.
 */
#include "account/gui/TovinLoginDlg.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "account/Transport.h"
#include "account/WebLinks.h"
#include "account/gui/Explorer1.h"
#include "account/gui/LoginByCap.h"
#include "account/gui/RegisterPageDlg.h"
#include "dialogs/HostContext.h"
#include "interfaces/account/IPlayer.h"
#include "interfaces/shell/IAstroContext.h"
#include "platform/gui/DialogUnits.h"
#include "platform/http/Url.h"
#include "platform/strings/StringHelpers.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SecretText.h"
#include "skinctl/SecureEdit.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {

// Compared after trimming, so surrounding spaces do not get past it; the comparison is
// case-sensitive.
constexpr char kReservedUser[] = "guest";
constexpr platform::COLORREF kLabelColour = 0x082D71;
constexpr platform::COLORREF kButtonColour = 0x9DE8FF;

// Template 1266: font 8 "MS Shell Dlg", 227 x 121 units.
}  // namespace

// accounts_ is built from settings_, so settings_ must be declared before accounts_ to be
// constructed first.
CTovinLoginDlg::CTovinLoginDlg(QWidget* parent) : CBaseDialog(kTemplateId, parent), accounts_(settings_) {
  setWindowTitle(QStringLiteral("用户登录"));
  resize(platform::ShellDlgRect(0, 0, 227, 121).size());
}

// Wiped here as before every reassignment of passwordText_, so the typed password does not outlive
// the dialog in this member.
CTovinLoginDlg::~CTovinLoginDlg() {
  skinctl::Wipe(passwordText_);
}

bool CTovinLoginDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  SetTitle(QStringLiteral("用户登录"));
  CreateControls();
  InitControls();
  HideMinimizeButton();
  HideHelpButton();
  DisableMinimizeButton();
  DisableHelpButton();
  ShowCaptionIcon();
  Relayout();
  // Needs CreateControls to have run, because it fills user_, password_ and remember_.
  LoadUserInfos();
  // CheckRedirect reads both flags: codeTaken_ lets only one code count, and loginUsed_ says
  // whether the button login came first.
  loginUsed_ = false;
  codeTaken_ = false;
  IAstroContext* context = dialogs::AstroContext();
  // config_ stays empty when there is no context or loading fails; then no authorisation page
  // loads, SubmitWebLogin does nothing and registering shows an error.
  if (context) config_ = account::AccountConfig::Load(context->GetAppPath());
  if (config_) {
    // A fresh state for each dialog; CheckRedirect accepts only a redirect that carries this
    // value.
    state_ = account::NewLoginState();
    browser_->SetTrustAnchor(config_->caFile);
    browser_->Navigate(config_->AuthorizeUrl(state_));
  }
  return true;
}

void CTovinLoginDlg::CreateControls() {
  userLabel_ = new CZirIreStatic(this);
  userLabel_->Create(QStringLiteral("用户名"), true, platform::ShellDlgRect(15, 30, 34, 8), this,
                     kUserLabelId);
  passwordLabel_ = new CZirIreStatic(this);
  passwordLabel_->Create(QStringLiteral("密码"), true, platform::ShellDlgRect(15, 62, 24, 8), this,
                         kPasswordLabelId);
  user_ = new CExComboBox(this);
  // CBS_SORT orders the entries, which is why LoadUserInfos finds the preselected one by text and
  // not by its index in accounts_.
  user_->Create(CBS_DROPDOWN | CBS_SORT, platform::ShellDlgRect(50, 28, 101, 59), this, kUserId);
  password_ = new CZirIreSecureEdit(this);
  password_->Create(true, platform::ShellDlgRect(50, 60, 101, 12), this, kPasswordId, kKeyboardId);
  login_ = new CZirIreButton(this);
  login_->Create(QStringLiteral("登录"), true, platform::ShellDlgRect(49, 96, 50, 14), this, kLoginId);
  register_ = new CZirIreButton(this);
  register_->Create(QStringLiteral("注册新用户"), true, platform::ShellDlgRect(163, 27, 50, 14), this,
                    kRegisterId);
  remember_ = new CZirIreCheckButton(this);
  remember_->Create(QStringLiteral("记住密码"), true, platform::ShellDlgRect(158, 59, 55, 14), this,
                    kRememberId);
  cancel_ = new CZirIreButton(this);
  cancel_->Create(QStringLiteral("取消"), true, platform::ShellDlgRect(122, 96, 50, 14), this, kCancelId);
  browser_ = new CExplorer1(this);
  // Never shown: a speck of it would sit on the dialog's frame. A hidden view loads and runs its
  // page all the same.
  browser_->Create(QStringLiteral("authorise"), false, platform::ShellDlgRect(221, 115, 6, 6), this,
                   kBrowserId);
  browser_->SetNavigateComplete([this](const std::string& url) { OnNavigateComplete2(url); });
  browser_->SetDocumentComplete([this](const std::string& url) { OnDocumentComplete(url); });
}

void CTovinLoginDlg::InitControls() {
  const platform::LOGFONTA normal = platform::MakeLogFont(14, 400, "宋体");
  const platform::LOGFONTA bold = platform::MakeLogFont(14, 700, "宋体");
  for (CZirIreStatic* label : {userLabel_, passwordLabel_}) {
    label->SetTextColor(kLabelColour);
    label->SetTextFont(normal);
  }
  password_->SetTextFont(normal);
  password_->SetBKColor(0xFFFFFF);
  password_->SetTextColor(0x000000);
  password_->SetBorderColor(0x748CA0);
  for (CZirIreButton* button : {login_, cancel_}) {
    button->SetPic("/Dialog/按钮-1.png", "/Dialog/按钮-2.png", "/Dialog/按钮-3.png", "/Dialog/按钮-2.png");
    button->QuiteTransparent(true);
    button->SetTextFont(bold);
    button->SetTextColor(kButtonColour);
    button->SetAutoSize();
  }
  register_->SetTextColor(kLabelColour);
  register_->SetTextFont(normal);
  register_->SetBKPicNull();
  register_->QuiteTransparent(true);
  register_->SetUnderLine(true);
  register_->SetTextPosition(SBP_LEFT);
  remember_->SetPic("/Dialog/通用复选框-3.png", "/Dialog/通用复选框-1.png", "/Dialog/通用复选框-2.png",
                    "/Dialog/通用复选框-1.png");
  remember_->QuiteTransparent(true);
  remember_->SetTextFont(normal);
  remember_->SetTextColor(kLabelColour);
  remember_->SetAutoSize();
}

bool CTovinLoginDlg::OnCommand(unsigned id, unsigned code, QWidget* from) {
  switch (id) {
    case kLoginId:
      OnBtnLogin();
      return true;
    case kRegisterId:
      OnBtnRegister();
      return true;
    case kRememberId:
      OnCheckRemember();
      return true;
    case kCancelId:
      EndDialog(platform::IDCANCEL);
      return true;
    case kUserId:
      if (code == platform::CBN_SELCHANGE) OnSelChangeUser();
      if (code == platform::CBN_EDITCHANGE) OnEditChangeUser();
      return true;
    default:
      return CBaseDialog::OnCommand(id, code, from);
  }
}

void CTovinLoginDlg::LoadUserInfos() {
  // Unlike SaveUserInfos, this adds every loaded account with no kLimit cap; without a
  // preselection only the list is filled and the fields stay empty.
  accounts_.Load();
  for (const account::UserInfo& record : accounts_.Accounts())
    user_->AddString(QString::fromStdString(record.UserName()));
  auto chosen = accounts_.Preselected();
  if (!chosen) return;
  const account::UserInfo& record = accounts_.Accounts()[*chosen];
  // The list is sorted, so the entry is found by its text.
  user_->SetCurSel(user_->findText(QString::fromStdString(record.UserName()), Qt::MatchExactly));
  userName_ = platform::TrimRight(record.UserName());
  skinctl::Wipe(passwordText_);
  passwordText_ = platform::TrimRight(record.Password());
  rememberPassword_ = record.remember != 0;
  flag_ = record.flag;
  kind_ = record.kind;
  ShowSavedPassword();
}

void CTovinLoginDlg::SaveUserInfos() {
  // The current name, password and flags go to Save first, then the list is rebuilt from Accounts
  // capped at kLimit and the typed name is put back into the edit.
  accounts_.Save({userName_, passwordText_, rememberPassword_, flag_, kind_});
  user_->ResetContent();
  const auto& records = accounts_.Accounts();
  for (size_t i = 0; i < records.size() && i < account::RememberedAccounts::kLimit; ++i)
    user_->AddString(QString::fromStdString(records[i].UserName()));
  user_->SetEditText(QString::fromStdString(userName_));
}

void CTovinLoginDlg::ShowSavedPassword() {
  password_->SetPwd(passwordText_);
  remember_->SetCheck(rememberPassword_ ? 1 : 0);
}

void CTovinLoginDlg::ForgetPassword() {
  skinctl::Wipe(passwordText_);
}

void CTovinLoginDlg::OnSelChangeUser() {
  // The first saved account whose name matches the chosen text exactly wins; with no match the
  // fields keep what they had.
  const int index = user_->GetCurSel();
  if (index < 0) return;
  const std::string name = user_->GetLBText(index).toStdString();
  for (const account::UserInfo& record : accounts_.Accounts()) {
    if (record.UserName() != name) continue;
    ForgetPassword();
    passwordText_ = platform::TrimRight(record.Password());
    rememberPassword_ = record.remember != 0;
    flag_ = record.flag;
    kind_ = record.kind;
    ShowSavedPassword();
    return;
  }
}

// Any typing in the user field drops the password and the remember flag, so a saved password is
// never shown under another name; kind_ is kept.
void CTovinLoginDlg::OnEditChangeUser() {
  ForgetPassword();
  rememberPassword_ = false;
  flag_ = 0;
  ShowSavedPassword();
}

void CTovinLoginDlg::OnCheckRemember() {
  // Only check state 1 counts as remembering.
  rememberPassword_ = remember_->GetCheck() == 1;
}

void CTovinLoginDlg::OnBtnLogin() {
  IAstroContext* context = dialogs::AstroContext();
  IPlayer* player = nullptr;
  if (!context || !context->GetPlayer(&player) || !player) return;
  userName_ = user_->GetWindowText().toStdString();
  ForgetPassword();
  // Read after the name, and before the reserved-name check, so the message leaves the typed
  // password in passwordText_.
  passwordText_ = password_->GetPwd();
  // The guest is the program's own state without an account, never an account to log in to.
  if (platform::Trim(userName_) == kReservedUser) {
    ExMessageBox(6, "guest是系统保留的名字，请输入您的Zell账号", "提示", 0);
    return;
  }
  context->SetLoginInfo(userName_, passwordText_, "", "", false);
  std::string error;
  int status = 0;
  // Status decides the path: 2 shows the captcha-file message, any other failure except 1 shows
  // the error, and 1 opens the captcha dialog. Cancelling that dialog returns without a message.
  if (!player->Login(userName_, passwordText_, "", false, &error, &status)) {
    if (status == 2) {
      ExMessageBox(6, "创建验证码文件失败！", "提示", 0);
      return;
    }
    if (status != 1) {
      ExMessageBox(6, error.c_str(), "提示", 0);
      return;
    }
    CLoginByCap captcha;
    if (captcha.DoModal() != platform::IDOK) return;
    // Reset before the retry; a second failure shows the error whatever status it sets.
    status = 0;
    if (!player->Login(userName_, passwordText_, captcha.CaptchaText().toStdString(), false, &error,
                       &status)) {
      ExMessageBox(6, error.c_str(), "提示", 0);
      return;
    }
  }
  // Reached only after a successful player login, so a failed or cancelled login neither submits
  // the web form nor saves the account.
  loginUsed_ = true;
  SubmitWebLogin();
  SaveUserInfos();
}

void CTovinLoginDlg::OnBtnRegister() {
  if (!config_) {
    ExMessageBox(6, "读取配置信息失败", "提示", 0);
    return;
  }
  // In the program's own browser, which trusts the program's anchor as the login does.
  CRegisterPageDlg page(*config_, this);
  if (page.DoModal() != platform::IDOK) return;
  // The new account's name, as if typed; its password is the user's to type.
  user_->SetEditText(QString::fromStdString(page.RegisteredUser()));
  // The registered name has no saved password, so the password and the remember flag are cleared
  // as if the name had been typed.
  OnEditChangeUser();
  password_->setFocus();
}

void CTovinLoginDlg::SubmitWebLogin() {
  if (!config_) return;
  // Typing waits until the view has loaded and stands on the authorisation page;
  // OnDocumentComplete runs this again when such a document finishes.
  if (!browser_->IsLoaded() || !account::IsAuthorizePage(*config_, browser_->LocationUrl())) {
    submitPending_ = true;  // the page is still on its way
    return;
  }
  submitPending_ = false;
  // Both values are set before the click so the form goes out with them.
  SetWebElement("txtUserName", WebAction::kSetValue, userName_);
  SetWebElement("txtPassword", WebAction::kSetValue, passwordText_);
  SetWebElement("btnLogin", WebAction::kClick);
}

void CTovinLoginDlg::SetWebElement(const std::string& elementName, WebAction action,
                                   const std::string& value) {
  auto origin = platform::http::ParseUrl(config_ ? config_->platformOrigin : std::string());
  // Nothing runs unless the platform origin parses as https, so credentials are never typed into a
  // page reached over plain http.
  if (!origin || origin->scheme != "https") return;
  // The values travel as JSON text, never as script; the page's address is checked again where the
  // script runs, in case it moved on since.
  const QJsonArray args{QString::fromStdString(origin->host), QString::number(origin->port),
                        QString::fromStdString(elementName), action == WebAction::kClick,
                        QString::fromStdString(value)};
  // The script returns -1 on any other origin, with '443' standing in for a location with no
  // explicit port. Otherwise it returns how many elements carry the name; no callback is given, so
  // this count is dropped.
  const QString script =
      QStringLiteral(
          "(function(a){var l=window.location;"
          "if(l.protocol!=='https:'||l.hostname!==a[0]||(l.port||'443')!==a[1])return -1;"
          "var e=document.getElementsByName(a[2]);"
          "for(var i=0;i<e.length;++i){if(a[3])e[i].click();else e[i].setAttribute('value',a[4]);}"
          "return e.length;})(%1)")
          .arg(QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact)));
  browser_->RunScript(script);
}

void CTovinLoginDlg::OnDocumentComplete(const std::string& url) {
  // Acts only while a submission is pending, so later loads of the authorisation page do not type
  // the password again.
  if (submitPending_ && config_ && account::IsAuthorizePage(*config_, url)) SubmitWebLogin();
}

void CTovinLoginDlg::OnNavigateComplete2(const std::string& url) {
  CheckRedirect(url);
}

void CTovinLoginDlg::CheckRedirect(const std::string& url) {
  // After one code has been taken, every later navigation is ignored.
  if (codeTaken_ || !config_) return;
  const account::RedirectCheck check = account::CheckAccessRedirect(*config_, url, state_);
  if (check.verdict != account::RedirectVerdict::kAccepted) return;
  // Stored before the context check; the code itself comes only from a redirect judged kAccepted
  // for state_.
  code_ = check.code;
  IAstroContext* context = dialogs::AstroContext();
  if (!context) return;
  int userId = 0;
  std::string token, error;
  if (!context->LoginService(userName_, code_, &userId, &token, &error)) {
    // A failed service login leaves codeTaken_ false, so a later accepted redirect tries again.
    ExMessageBox(6, error.c_str(), "提示", 0);
    return;
  }
  codeTaken_ = true;
  // Shown when the accepted redirect comes before any successful button login in this dialog.
  if (!loginUsed_) ExMessageBox(6, "您己经登录，若要切换用户登录，请先退出软件！", "Zell取名", 0);
  EndDialog(platform::IDOK);
}
