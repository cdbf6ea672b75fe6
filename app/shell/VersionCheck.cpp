#include "app/shell/VersionCheck.h"

#include <algorithm>

#include "interfaces/account/IPlayer.h"
#include "interfaces/account/IServer.h"
#include "interfaces/shell/IUserProfileMgr.h"

bool VersionCheck::AutoUpdateOn() const {
  // Without the profile the family's choice is unknown: an automatic check then starts nothing,
  // rather than an updater they may have turned off.
  if (!profile) return false;
  bool on = true;  // stays on when the item cannot be read
  profile->GetBool(kProfileAutoUpdate, on);
  return on;
}

void VersionCheck::StoreSeen(int version) const {
  if (profile) profile->SetInt(kProfileCurrentVersion, version);
}

int VersionCheck::Run(bool manual) const {
  if (!player || !server) return 0;
  const int published = server->GetVersion();
  if (published == 0) return 0;
  auto start = [this] {
    if (startUpdater) startUpdater();
  };

  if (player->IsGuest()) {
    // Offered at every automatic check while a newer program is published (the user turns the
    // reminder off with automatic update); never the version installed already, for which the
    // updater could only say there is nothing to get.
    if (!manual && published > std::max(kGuestVersionFloor, kClientVersion)) {
      if (AutoUpdateOn()) start();
      StoreSeen(published);
    }
    return 2;
  }

  int update = 0, show = 0, serverVersion = 0;
  std::string info;
  if (!server->GetVerInfo(kClientVersion, &update, &show, &serverVersion, info)) return 0;
  if (serverVersion <= kClientVersion) return 3;
  if (show > 0 && showInfo) showInfo(info);
  if (update > 0) {
    // The service asks for the update (or requires it): offered at every check.
    start();
    StoreSeen(published);
    return 1;
  }
  // A newer program is published: a manual check always starts the updater, an automatic one
  // whenever automatic update is on.
  if (manual || AutoUpdateOn()) start();
  return 1;
}
