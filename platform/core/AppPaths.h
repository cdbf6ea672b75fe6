#pragma once
// Where the program lives and where it may write. Read-only data sits beside the executable;
// everything the program writes goes under the user's XDG folders.
#include <string>

namespace platform {

// Folder of the running executable (from /proc/self/exe), without a trailing '/'.
// QTV_APP_DIR in the environment overrides it (tests run programs from elsewhere).
std::string ProgramDir();

// The user's folders for this program, created on first use (mode 0700):
// $XDG_CONFIG_HOME/QarnTovin, $XDG_DATA_HOME/QarnTovin, $XDG_CACHE_HOME/QarnTovin.
std::string UserConfigDir();
std::string UserDataDir();
std::string UserCacheDir();

// The stand-in server's own folder for this user: its data, and the certificate and private key it
// makes at its first start. The certificate is what the program's clients trust by default.
std::string LocalServerDir();
std::string LocalServerCertificate();
std::string LocalServerKey();

// Creates a folder and its parents; true when it exists afterwards.
bool MakeDirs(const std::string& path, unsigned mode = 0700);

}  // namespace platform
