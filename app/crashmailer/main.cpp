// crashmailer <pid>: started by QarnTovin's crash handler. Asks the user whether to send the crash
// report, and sends it only when the user agrees.
#include <QApplication>
#include <string>

#include "account/AccountConfig.h"
#include "app/crashmailer/CrashUpload.h"
#include "interfaces/shell/CrashConfig.h"
#include "platform/core/AppPaths.h"
#include "platform/gui/DialogCodes.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/Translations.h"
#include "skinctl/ExMessageBox.h"

namespace {

constexpr char kCaption[] = "错误报告";
constexpr char kQuestion[] =
    "Zell取名意外退出了，给您带来不便，深表歉意。\n\n"
    "是否把这次的错误报告发送给我们，帮助我们改进软件？报告记录了出错时程序的运行状态，"
    "其中可能含有您当时输入的文字。";

}  // namespace

int main(int argc, char** argv) {
  platform::InstallFontAliases();
  QApplication app(argc, argv);
  platform::InstallQtTranslations();
  const crash::Settings settings = crash::DefaultSettings();
  crashmailer::Report report;
  if (!crashmailer::ReadReport(settings.configFile, settings.defaultFolder, report)) return 1;
  if (ExMessageBox(6, kQuestion, kCaption, platform::MB_YESNO) != platform::IDYES) return 0;

  const auto config = account::AccountConfig::Load(platform::ProgramDir());
  std::string error = "没有找到服务器的设置";
  if (config && crashmailer::SendReport(report, config->versionOrigin + crashmailer::kReportPath,
                                        config->caFile, &error)) {
    ExMessageBox(6, "错误报告已经发送，谢谢您的帮助！", kCaption, 0);
    return 0;
  }
  ExMessageBox(6, ("错误报告没能发送（" + error + "），请稍后再试。").c_str(), kCaption, 0);
  return 1;
}
