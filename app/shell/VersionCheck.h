#pragma once
// The version check: asks the version service whether a newer program is published and starts the
// updater when one is. An automatic check starts it every time while a newer program is published
// and automatic update (profile item 4) is on; profile item 14 records the last published version
// offered and decides nothing.
#include <functional>
#include <string>

#include "interfaces/shell/ClientVersion.h"

class IPlayer;
class IServer;
class IUserProfileMgr;

inline constexpr int kGuestVersionFloor = 1011;  // the guest is offered versions above it

struct VersionCheck {
  IPlayer* player = nullptr;  // null: no service client
  IServer* server = nullptr;
  // null: profile reads and writes are skipped, and an automatic check starts no updater
  IUserProfileMgr* profile = nullptr;
  std::function<void()> startUpdater;
  std::function<void(const std::string&)> showInfo;  // the service's information text

  // 0 no answer, 1 an update was offered (the updater started or, for an automatic check with
  // automatic update off, not), 2 the guest, 3 up to date.
  int Run(bool manual) const;

private:
  bool AutoUpdateOn() const;
  void StoreSeen(int version) const;
};
