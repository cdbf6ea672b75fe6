#pragma once
// What the updater tells the user: whether a newer program is published and where to get it. It
// never downloads or runs anything; the user follows the address in the browser if they wish.
#include <string>

#include "interfaces/shell/ClientVersion.h"

class IServer;

namespace ostrel {

// This build: the version the program reports, so the updater and the program's own check agree.
inline constexpr int kInstalledVersion = kClientVersion;
inline constexpr char kDownloadPath[] = "/QarnAstro/Download.html";

struct Notice {
  enum Kind { kNoAnswer, kUpToDate, kNewer } kind = kNoAnswer;
  std::string text;         // the message for the user
  std::string downloadUrl;  // for kNewer: the page to get the new version from
};

// "3.0.1" for 30001: major, minor and patch in the version number's decimal places.
std::string VersionText(int version);

// Asks the version service for the published version; `origin` is the version service's address.
Notice CheckForUpdate(IServer& server, const std::string& origin);

}  // namespace ostrel
