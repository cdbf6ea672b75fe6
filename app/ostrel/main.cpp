// Ostrel: the updater QarnTovin starts when a newer version is published. It tells the user that
// an update exists and where to get it; it never downloads or runs anything itself.
#include <QApplication>

#include "account/AccountConfig.h"
#include "account/DivClient.h"
#include "app/ostrel/UpdateOffer.h"
#include "platform/core/AppPaths.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/Translations.h"
#include "skinctl/SkinPack.h"

namespace {

// The program folder is the one above this program's own ("update").
std::string ProgramFolder() {
  const std::string own = platform::ProgramDir();
  return own.substr(0, own.rfind('/'));
}

// The service client needs only the program folder: the updater never logs in.
class UpdaterHost : public account::IAccountHost {
public:
  std::string GetAppPath() const override { return ProgramFolder(); }
  bool GetLoginInfo(account::LoginInfo&) const override { return false; }
  void SetLoginTicket(const std::string&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  platform::InstallFontAliases(ProgramFolder());
  QApplication app(argc, argv);
  platform::InstallQtTranslations();
  skinctl::StartLibrary(ProgramFolder(), "Ostrel");
  UpdaterHost host;
  DivClient client(host);
  const auto config = account::AccountConfig::Load(ProgramFolder());
  return ostrel::ShowNotice(ostrel::CheckForUpdate(client, config ? config->versionOrigin : std::string()));
}
