#include "app/shell/AboutDlg.h"

#include "account/AccountConfig.h"
#include "account/Transport.h"
#include "dialogs/HostContext.h"
#include "interfaces/shell/IAstroContext.h"
#include "platform/core/AppPaths.h"
#include "platform/core/FileText.h"
#include "platform/core/Ini.h"
#include "platform/gui/Gdi.h"
#include "skinctl/OpenOrSay.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {

constexpr QSize kSize(500, 280);

// A rights line from the settings; an absent one stays empty.
QString RightsText(const std::string& appPath, const char* key) {
  const auto text = platform::ReadFileText(appPath + "/config.ini");
  const auto value =
      text ? platform::ini::Find(*text, "About", key, platform::ini::Rules::PrivateProfile()) : std::nullopt;
  return QString::fromStdString(value.value_or(std::string()));
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CPictureDialog(kTemplateId, kPicture, parent) {
  setWindowTitle(QStringLiteral("关于Zell取名"));
}

CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::OnInitDialog() {
  CPictureDialog::OnInitDialog();
  IAstroContext* context = dialogs::AstroContext();
  const std::string appPath = context ? context->GetAppPath() : platform::ProgramDir();
  if (auto config = account::AccountConfig::Load(appPath)) {
    homeUrl_ = zukclient::JoinUrl(config->portalOrigin, "/Default.aspx");
    feedbackUrl_ = zukclient::JoinUrl(config->forumOrigin, kFeedbackPath);
  }
  version_ = new CZirIreStatic(this);
  version_->Create(QString::fromUtf8(kVersionText), true, {84, 76, 380, 20}, this, kVersionId);
  rights1_ = new CZirIreStatic(this);
  rights1_->Create(RightsText(appPath, "rights1"), true, {40, 138, 420, 18}, this, kRights1Id);
  rights2_ = new CZirIreStatic(this);
  rights2_->Create(RightsText(appPath, "rights2"), true, {40, 160, 420, 18}, this, kRights2Id);
  home_ = new CZirIreButton(this);
  home_->Create(QString::fromStdString(homeUrl_), true, {40, 200, 300, 20}, this, kHomeId);
  feedback_ = new CZirIreButton(this);
  feedback_->Create(QStringLiteral("反馈意见"), true, {40, 228, 100, 20}, this, kFeedbackId);

  const auto heavy = platform::PointFont(9, 900, "宋体");
  const auto normal = platform::PointFont(9, 400, "宋体");
  // Colours (0xBBGGRR) that read on the paper as well as the version line does on the banner
  // (contrast above 4.5:1): the rights lines in soft ink, the links in cinnabar.
  version_->SetTextColor(0x8CB2D4);
  version_->SetTextFont(heavy);
  for (CZirIreStatic* line : {rights1_, rights2_}) {
    line->SetTextColor(0x485A6B);
    line->SetTextFont(normal);
  }
  for (CZirIreButton* link : {home_, feedback_}) {
    link->SetTextColor(0x2A36B0);
    link->SetTextFont(normal);
    link->SetBKPicNull();
    link->QuiteTransparent(true);
    link->SetUnderLine(true);
    link->SetTextPosition(SBP_LEFT);
  }
  HideMinimizeButton();
  HideHelpButton();
  resize(kSize);
  return true;
}

bool CAboutDlg::OnCommand(unsigned id, unsigned code, QWidget* from) {
  if (id == kHomeId) {
    OnHomePage();
    return true;
  }
  if (id == kFeedbackId) {
    OnFeedback();
    return true;
  }
  return CPictureDialog::OnCommand(id, code, from);
}

void CAboutDlg::OnHomePage() {
  skinctl::OpenWebPageOrSay(homeUrl_, this);
}

void CAboutDlg::OnFeedback() {
  skinctl::OpenWebPageOrSay(feedbackUrl_, this);
}
