/*
 * Builds the tip shown to a user who is not logged in, on a picture background: nine static text
 * rows placed in dialog units, an underlined ">>注册" link and a "下次不再出现提示" check box. OnInitDialog
 * creates every control, then InitControls colours and sizes them by their index in kTexts, and
 * the window is centred on the primary screen. OnCommand sends the check box to the user profile
 * and the link to the platform's registration page; every other id goes to CPictureDialog.
 */
#include "account/gui/UnLoginTipDlg.h"

#include <QGuiApplication>
#include <QScreen>

#include "account/AccountConfig.h"
#include "account/Transport.h"
#include "dialogs/HostContext.h"
#include "interfaces/shell/IAstroContext.h"
#include "interfaces/shell/IUserProfileMgr.h"
#include "platform/gui/DialogUnits.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/OpenOrSay.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {

// Template 141: font 8 "MS Shell Dlg".
struct TextRow {
  const char* text;
  // x, y, width and height in dialog units, turned into pixels by platform::ShellDlgRect when each
  // row is created.
  QRect units;
};
// The order matters: InitControls styles rows by index, so 0–1 are large, 2–6 small and 7–8
// middle. The count must match the size of texts_, since OnInitDialog indexes this table by
// texts_.size().
const TextRow kTexts[9] = {
    {"欢迎试用Zell取名，您当前可以使用：", {60, 20, 223, 15}},
    {"紫微算命/八字算命/取名功能/......", {60, 36, 224, 12}},
    {"Zell账号登陆更可以体验Zell算命开发团队精心打造的如下功能", {18, 80, 242, 8}},
    {"每日提醒", {18, 93, 37, 8}},
    {"运势爱情", {18, 106, 37, 8}},
    {"......", {56, 109, 48, 8}},
    {"只有登陆后才能正常使用同步人员列表哦！", {18, 119, 220, 8}},
    {"还没有Zell账号，马上", {17, 136, 83, 8}},
    {"一个吧！", {141, 136, 57, 8}},
};

// Pixel size used both for the first resize and for centring in OnInitDialog.
constexpr int kWidth = 500, kHeight = 280;

}  // namespace

CUnLoginTipDlg::CUnLoginTipDlg(QWidget* parent) : CPictureDialog(kTemplateId, kPicture, parent) {
  setWindowTitle(QStringLiteral("Zell取名未登录提示"));
  resize(kWidth, kHeight);
}

CUnLoginTipDlg::~CUnLoginTipDlg() = default;

bool CUnLoginTipDlg::OnInitDialog() {
  CPictureDialog::OnInitDialog();
  SetTitle(QStringLiteral("Zell取名未登录提示"));
  // Row i gets id kFirstTextId + i, so 33000 to 33008, which stays below kNoTipId (33010).
  for (size_t i = 0; i < texts_.size(); ++i) {
    texts_[i] = new CZirIreStatic(this);
    texts_[i]->Create(QString::fromUtf8(kTexts[i].text), true,
                      platform::ShellDlgRect(kTexts[i].units.x(), kTexts[i].units.y(),
                                             kTexts[i].units.width(), kTexts[i].units.height()),
                      this, kFirstTextId + static_cast<int>(i));
  }
  register_ = new CZirIreButton(this);
  // The link sits between rows 7 and 8: row 7 ends at 17 + 83 = 100, the link spans 101 to 137,
  // and row 8 starts at 141.
  register_->Create(QStringLiteral(">>注册"), true, platform::ShellDlgRect(101, 130, 36, 20), this,
                    kRegisterId);
  noTip_ = new CZirIreCheckButton(this);
  noTip_->Create(QStringLiteral("下次不再出现提示"), true, platform::ShellDlgRect(18, 153, 86, 10), this,
                 kNoTipId);
  InitControls();
  HideMinimizeButton();
  HideHelpButton();
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen the area is the dialog's own size, so the window lands at 0,0. On a
  // 1920×1080 screen it lands at (710, 400).
  const QRect area = screen ? screen->geometry() : QRect(0, 0, kWidth, kHeight);
  setGeometry((area.width() - kWidth) / 2, (area.height() - kHeight) / 2, kWidth, kHeight);
  return true;
}

void CUnLoginTipDlg::InitControls() {
  const auto large = platform::PointFont(11, 900, "宋体");
  const auto small = platform::PointFont(9, 400, "宋体");
  const auto middle = platform::PointFont(10, 400, "宋体");
  for (int i : {0, 1}) {
    texts_[i]->SetTextColor(0x8CB2D4);
    texts_[i]->SetTextFont(large);
  }
  for (int i = 2; i <= 6; ++i) {
    texts_[i]->SetTextColor(0x497CBA);
    texts_[i]->SetTextFont(small);
  }
  for (int i : {7, 8}) {
    texts_[i]->SetTextColor(0x0468C0);
    texts_[i]->SetTextFont(middle);
  }
  register_->SetTextColor(0x1299BF);
  register_->SetTextFont(large);
  register_->SetBKPicNull();
  register_->QuiteTransparent(true);
  register_->SetUnderLine(true);
  register_->SetTextPosition(SBP_LEFT);
  noTip_->SetPic("/Dialog/通用复选框-3.png", "/Dialog/通用复选框-1.png", "/Dialog/通用复选框-2.png",
                 "/Dialog/通用复选框-1.png");
  noTip_->QuiteTransparent(true);
  noTip_->SetTextColor(0x497CBA);
  noTip_->SetTextFont(small);
}

bool CUnLoginTipDlg::OnCommand(unsigned id, unsigned code, QWidget* from) {
  if (id == kNoTipId) {
    OnCheckNoTip();
    return true;
  }
  if (id == kRegisterId) {
    OnBtnRegister();
    return true;
  }
  return CPictureDialog::OnCommand(id, code, from);
}

void CUnLoginTipDlg::OnCheckNoTip() {
  IAstroContext* context = dialogs::AstroContext();
  IUserProfileMgr* profile = nullptr;
  // The setting is written only when both the context and the profile manager are available;
  // otherwise the click changes nothing that is stored. Each click writes the box's current state,
  // so unchecking it stores true again.
  if (!context || !context->GetUserProfileMgr(&profile) || !profile) return;
  // A checked box turns the tip off for later runs.
  profile->SetBool(kProfileRemindUnlogin, noTip_->GetCheck() == 0);
}

void CUnLoginTipDlg::OnBtnRegister() {
  IAstroContext* context = dialogs::AstroContext();
  // The account config is read from the program folder on each click. With no context or no
  // config, the link does nothing.
  auto config = context ? account::AccountConfig::Load(context->GetAppPath()) : std::nullopt;
  if (!config) return;
  skinctl::OpenWebPageOrSay(zukclient::JoinUrl(config->platformOrigin, "/VhUser_Register.aspx"), this);
}
