#include "account/gui/RegisterPageDlg.h"

#include <QTimer>

#include "account/gui/Explorer1.h"
#include "platform/gui/DialogCodes.h"
#include "skinctl/ExMessageBox.h"

CRegisterPageDlg::CRegisterPageDlg(std::string url, std::string caFile, QWidget* parent)
    : CDialog(kTemplateId, parent), url_(std::move(url)), caFile_(std::move(caFile)) {
  setWindowTitle(QStringLiteral("注册新用户"));
  resize(820, 620);
}

CRegisterPageDlg::~CRegisterPageDlg() = default;

bool CRegisterPageDlg::OnInitDialog() {
  browser_ = new CExplorer1(this);
  browser_->SetTrustAnchor(caFile_);
  browser_->Create(QStringLiteral("register"), true, rect(), this, kBrowserId);
  browser_->SetLoadFailed([this](const std::string&) {
    // Said once the load's own signal has returned.
    QTimer::singleShot(0, this, [this] { OnLoadFailed(); });
  });
  if (!browser_->Navigate(url_)) QTimer::singleShot(0, this, [this] { OnLoadFailed(); });
  return true;
}

void CRegisterPageDlg::OnLoadFailed() {
  if (!isVisible()) return;
  const std::string text = std::string(kCannotOpen) + url_ + "\n请检查网络连接，或稍后再试。";
  ExMessageBox(6, text.c_str(), "提示", platform::MB_OK, this);
  EndDialog(platform::IDCANCEL);
}

void CRegisterPageDlg::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  if (browser_) browser_->setGeometry(rect());
}
