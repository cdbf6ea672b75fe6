// inviter: invites friends to try the program by e-mail. Started from the desktop menu; one
// instance per user (a second start raises the first).
#include <QApplication>
#include <QDir>

#include "invite/core/Invite.h"
#include "invite/gui/InviterDlg.h"
#include "platform/core/AppPaths.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/Translations.h"
#include "platform/html/WebHtmlView.h"
#include "skinctl/SkinPack.h"

int main(int argc, char** argv) {
  platform::InstallFontAliases();
  platform::html::PrepareWebEngine();  // the QQ page
  QApplication app(argc, argv);
  platform::InstallQtTranslations();
  platform::SingleInstance instance(platform::SingleInstance::DefaultFolder(), "QarnDivineInviter");
  if (!instance.Claim()) return 0;  // the running inviter was asked to show itself

  const std::string programDir = platform::ProgramDir();
  const std::string pack = programDir + "/ImageTovin.vh";
  skinctl::PackReader().CreateMemoryFile(pack.c_str(), pack.c_str());
  const std::string settingsFile = invite::InviteSettings::DefaultFile();
  invite::CInvite invite(invite::InviteSettings::Load(settingsFile), settingsFile);

  CInviterDlg frame;
  instance.SetRaiseHandler([&frame] {
    frame.showNormal();
    frame.raise();
    frame.activateWindow();
  });
  frame.DoModal();
  return 0;
}
