/*
 * Shows the QQ friend page in a browser filling the step page and reads back each loaded
 * document's body HTML for the invite client to parse. Leaving forward is refused, after a reload
 * and a sign-in prompt, until a parse has succeeded.
 */
#include "invite/gui/QQInviteDlg.h"

#include <QVariant>

#include "account/gui/Explorer1.h"
#include "invite/core/Invite.h"
#include "skinctl/ExMessageBox.h"

bool CQQInviteDlg::OnInitDialog() {
  browser_ = new CExplorer1(this);
  // The border of the browser lies outside the page.
  browser_->Create("QQ", true, rect().adjusted(-2, -2, 2, 2), this, 1037);
  if (const invite::CInvite* invite = invite::CInvite::Instance()) {
    browser_->SetTrustAnchor(invite->Settings().caFile);
  }
  browser_->SetDocumentComplete([this](const std::string&) { OnDocumentComplete(); });
  return true;
}

void CQQInviteDlg::Navigate() {
  if (const invite::CInvite* invite = invite::CInvite::Instance()) {
    browser_->setGeometry(rect().adjusted(-2, -2, 2, 2));
    browser_->Navigate(invite->Settings().QQFriendPage());
  }
}

bool CQQInviteDlg::OnStepChange(bool leaving) {
  if (!leaving) {
    // Entering clears the flag, so friends taken on an earlier visit never let the user through
    // again unseen.
    taken_ = false;
    Navigate();
    return true;
  }
  if (taken_) return true;
  Navigate();
  ExMessageBox("请先登录", nullptr, platform::MB_OK, nullptr, 0, 0);
  return false;
}

void CQQInviteDlg::OnDocumentComplete() {
  browser_->RunScript("document.body ? document.body.innerHTML : ''", [this](const QVariant& html) {
    invite::CInvite* invite = invite::CInvite::Instance();
    // The script answers asynchronously, so an answer that arrives after the page was hidden, or
    // with no client, is dropped.
    if (!invite || !isVisible()) return;
    taken_ = invite->ParseQQFriends(html.toString().toStdString());
    if (taken_ && onTaken_) onTaken_();
  });
}
