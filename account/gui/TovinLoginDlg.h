#pragma once
// The login dialog: two logins in a row. The name and password typed here first log in to the
// account platform (with the captcha entry when it asks for one); then the dialog types them into
// the platform's web authorisation page, loaded in a browser it never shows, and presses its login
// button. The page's redirect to the service's access address carries a code (and the request's
// state) that the host's LoginService exchanges; only that ends the dialog with IDOK. Up to 15
// accounts are remembered: their names fill the combo box and the most recent one whose password
// was kept is preselected. "注册新用户" opens the platform's registration page over the dialog; the
// name of an account made there is filled in.
#include <memory>
#include <optional>
#include <string>

#include "account/AccountConfig.h"
#include "account/RememberedAccounts.h"
#include "dialogs/BaseDialog.h"
#include "platform/core/SettingsStore.h"

class CExComboBox;
class CExplorer1;
class CZirIreButton;
class CZirIreCheckButton;
class CZirIreSecureEdit;
class CZirIreStatic;

class CTovinLoginDlg : public CBaseDialog {
public:
  enum : int {
    kTemplateId = 1266,
    kUserLabelId = 1267,
    kPasswordLabelId = 1268,
    kUserId = 1269,
    kPasswordId = 1270,
    kLoginId = 1271,
    kRegisterId = 1272,
    kRememberId = 1273,
    kCancelId = 1274,
    kBrowserId = 1255,
    kKeyboardId = 1275,
  };

  explicit CTovinLoginDlg(QWidget* parent = nullptr);
  ~CTovinLoginDlg() override;

  // The window's parts, for the tests.
  CExComboBox* UserCombo() const { return user_; }
  CZirIreSecureEdit* PasswordEdit() const { return password_; }
  CZirIreCheckButton* RememberBox() const { return remember_; }
  CZirIreButton* LoginButton() const { return login_; }
  CZirIreButton* RegisterLink() const { return register_; }
  CZirIreButton* CancelButton() const { return cancel_; }
  CExplorer1* Browser() const { return browser_; }
  // The state the authorisation request carries.
  const std::string& LoginState() const { return state_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

private:
  void CreateControls();
  void InitControls();
  void LoadUserInfos();
  void SaveUserInfos();
  void ShowSavedPassword();
  void OnBtnLogin();
  void OnBtnRegister();
  void OnSelChangeUser();
  void OnEditChangeUser();
  void OnCheckRemember();
  void OnNavigateComplete2(const std::string& url);
  void OnDocumentComplete(const std::string& url);
  void CheckRedirect(const std::string& url);
  // Fills and submits the authorisation form, now or once the page has loaded.
  void SubmitWebLogin();
  // Sets an attribute of, or clicks, every element of that name; only on the authorisation origin.
  enum class WebAction { kSetValue, kClick };
  void SetWebElement(const std::string& elementName, WebAction action, const std::string& value = {});
  void ForgetPassword();

  CZirIreStatic* userLabel_ = nullptr;
  CZirIreStatic* passwordLabel_ = nullptr;
  CExComboBox* user_ = nullptr;
  CZirIreSecureEdit* password_ = nullptr;
  CZirIreButton* login_ = nullptr;
  CZirIreButton* register_ = nullptr;
  CZirIreButton* cancel_ = nullptr;
  CZirIreCheckButton* remember_ = nullptr;
  CExplorer1* browser_ = nullptr;

  platform::FileSettingsStore settings_;
  account::RememberedAccounts accounts_;
  std::optional<account::AccountConfig> config_;
  std::string userName_;
  std::string passwordText_;  // wiped when replaced and when the dialog goes
  std::string code_;
  std::string state_;
  bool rememberPassword_ = false;
  uint8_t flag_ = 0;
  int kind_ = 2;
  bool codeTaken_ = false;
  bool loginUsed_ = false;
  bool submitPending_ = false;
};
