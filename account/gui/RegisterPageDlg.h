#pragma once
// "注册新用户": the account platform's registration page in a skinned window of the program, placed
// over the login dialog, through the program's own browser (CExplorer1), which takes the platform's
// certificate when it chains to the program's trust anchor (the stand-in server's self-signed one
// included), where the desktop's browser would stop at a warning or might not be set up at all.
// The window closes with IDOK on the page the platform ends a registration on, and hands over the
// new user name that page carries (checked: only ever a name to fill in). A page that cannot be
// opened is said in a message, and the window closes.
#include <optional>
#include <string>

#include "account/AccountConfig.h"
#include "dialogs/BaseDialog.h"

class CExplorer1;

class CRegisterPageDlg : public CBaseDialog {
public:
  enum : int { kTemplateId = 160, kBrowserId = 1300 };
  static constexpr const char* kCannotOpen = "无法打开注册页面：";

  // `config`: where the platform is and the program's trust anchor; the page is its registration
  // page.
  explicit CRegisterPageDlg(account::AccountConfig config, QWidget* parent = nullptr);
  ~CRegisterPageDlg() override;

  CExplorer1* Browser() const { return browser_; }
  // The account the page made, once the window has closed with IDOK.
  const std::string& RegisteredUser() const { return registered_; }

protected:
  bool OnInitDialog() override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  // Centred over the window it was opened from, kept on that window's screen.
  void PlaceOverOwner();
  void OnNavigated(const std::string& url);
  void OnLoadFailed();

  account::AccountConfig config_;
  std::string url_;
  std::string registered_;
  CExplorer1* browser_ = nullptr;
};
