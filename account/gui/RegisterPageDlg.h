#pragma once
// "注册新用户": the account platform's registration page in a window of the program, through the
// program's own browser (CExplorer1), which takes the platform's certificate when it chains to the
// program's trust anchor (the stand-in server's self-signed one included), where the desktop's
// browser would stop at a warning or might not be set up at all. A page that cannot be opened is
// said in a message, and the window closes.
#include <string>

#include "platform/gui/Dialog.h"

class CExplorer1;

class CRegisterPageDlg : public CDialog {
public:
  enum : int { kTemplateId = 160, kBrowserId = 1300 };
  static constexpr const char* kCannotOpen = "无法打开注册页面：";

  // `url`: the registration page; `caFile`: the program's trust anchor.
  CRegisterPageDlg(std::string url, std::string caFile, QWidget* parent = nullptr);
  ~CRegisterPageDlg() override;

  CExplorer1* Browser() const { return browser_; }

protected:
  bool OnInitDialog() override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void OnLoadFailed();

  std::string url_, caFile_;
  CExplorer1* browser_ = nullptr;
};
