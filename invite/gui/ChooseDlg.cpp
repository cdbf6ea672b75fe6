/*
 * Builds the chooser page with its four way buttons. Once the page has its place in the frame, it
 * creates the page lists of all four ways: a single send page for the direct way, and for each
 * import way its account page, the friend list and a send page. A button press picks the way by
 * its position in kButtons, clears the invite singleton's last import and runs the frame's Next
 * callback.
 */
#include "invite/gui/ChooseDlg.h"

#include "invite/core/Invite.h"
#include "invite/gui/AccountPages.h"
#include "invite/gui/FriendListDlg.h"
#include "invite/gui/QQInviteDlg.h"
#include "invite/gui/SendDlg.h"
#include "platform/gui/Gdi.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

using namespace invite::gui;

namespace {

struct WayButton {
  int id;
  const char* caption;
  QRect units;
};
constexpr ButtonPictures kWayButton{"/inviter/邀请好友按钮-1.png", "/inviter/邀请好友按钮-2.png",
                                    "/inviter/邀请好友按钮-3.png", "/inviter/邀请好友按钮-3.png"};
// The order must follow Way, since OnInitDialog and OnCommand use the index into this array as the
// way.
constexpr WayButton kButtons[] = {
    {1033, "直接发送Email邀请", {36, 79, 106, 30}},
    {1035, "导入邮箱通讯录邀请", {206, 79, 106, 30}},
    {1034, "导入MSN联系人邀请", {36, 123, 106, 30}},
    {1038, "导入QQ好友邀请", {206, 123, 106, 30}},
};

struct ImportWay {
  const char* prompt;
  const char* sendTitle;
};
// Indexed by the way minus kMailbox: mailbox, MSN, QQ. Each "~" is filled in by CFriendListDlg
// with the number of contacts.
constexpr ImportWay kImports[] = {
    {"您的邮箱有~个联系人未注册Qarn算命软件,选择朋友的邮箱地址发送邀请吧!", "E-Mail邀请好友"},
    {"您的MSN上有~个联系人未注册Qarn算命软件,选择朋友的地址发送邀请吧!", "MSN邀请好友"},
    {"您的QQ上有~个联系人未注册Qarn算命软件,选择朋友的QQ邮箱发送邀请吧!", "QQ邀请好友"},
};

}  // namespace

CInviteChooseDlg::CInviteChooseDlg(std::function<void()> next, QWidget* parent)
    : CBaseStepDlg(kTemplateId, parent), next_(std::move(next)) {}

CInviteChooseDlg::~CInviteChooseDlg() {
  for (StepList& list : lists_) {
    for (CBaseStepDlg* page : list.pages) delete page;
  }
}

bool CInviteChooseDlg::OnInitDialog() {
  MakeLabel(this, 1003, "您可以通过邀请好友一起学习", {27, 9, 273, 10}, 12, 400)->hide();
  MakeLabel(this, 1036, "共同享受Qarn算命带来的游戏化学习乐趣", {27, 38, 256, 14}, 12, 400);
  for (int way = 0; way < kWayCount; ++way) {
    const WayButton& b = kButtons[way];
    buttons_[way] = MakeButton(this, b.id, b.caption, b.units, kWayButton, 14);
  }
  return true;
}

bool CInviteChooseDlg::CreateStep(const QRect& rect, QWidget* parent) {
  // BuildLists uses this page's geometry and parent, so it runs only after the base CreateStep has
  // succeeded.
  if (!CBaseStepDlg::CreateStep(rect, parent)) return false;
  BuildLists();
  return true;
}

void CInviteChooseDlg::BuildLists() {
  QWidget* frame = parentWidget();
  const auto add = [&](Way way, CBaseStepDlg* page) {
    // Each page gets the chooser's own rectangle in the frame. The setters called after add run on
    // the page once it has been created.
    page->CreateStep(geometry(), frame);
    lists_[way].pages.push_back(page);
  };
  auto* directSend = new CSendDlg;
  add(kDirect, directSend);
  directSend->SetTitleText("E-Mail邀请好友");

  for (int i = 0; i < 3; ++i) {
    const Way way = static_cast<Way>(kMailbox + i);
    CBaseStepDlg* account = nullptr;
    if (way == kMailbox) account = new CEmailInfoDlg;
    if (way == kMsn) account = new CMsnInviteDlg;
    if (way == kQQ) {
      auto* qq = new CQQInviteDlg;
      qq->SetOnFriendsTaken(next_);
      account = qq;
    }
    add(way, account);
    auto* friends = new CFriendListDlg;
    add(way, friends);
    friends->SetPromptTemplate(kImports[i].prompt);
    auto* send = new CSendDlg;
    add(way, send);
    send->SetTitleText(kImports[i].sendTitle);
    // The import ways' send pages take their recipients from the friend list, not from typing.
    send->SetRecipientsEditable(false);
  }
}

void CInviteChooseDlg::Choose(Way way) {
  if (invite::CInvite* invite = invite::CInvite::Instance()) {
    invite->ClearLastAccount();
    invite->ClearLists();
  }
  current_ = way;
  if (next_) next_();
}

bool CInviteChooseDlg::OnCommand(unsigned id, unsigned, QWidget*) {
  for (int way = 0; way < kWayCount; ++way) {
    if (static_cast<int>(id) == kButtons[way].id) {
      Choose(static_cast<Way>(way));
      return true;
    }
  }
  return false;
}
