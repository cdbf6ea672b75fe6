/*
 * Works out the folder of the running program and the user's per-program folders, creating those
 * folders as needed.
 */
#include "platform/core/AppPaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {

std::string ProgramDir() {
  // The override is used only when set and non-empty; trailing slashes are dropped but a lone "/"
  // is kept, so "/opt/app//" gives "/opt/app".
  if (const char* env = std::getenv("QTV_APP_DIR"); env && *env) {
    std::string dir = env;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
  }
  char buf[4096];
  // readlink adds no terminator, so only the n bytes it returns are used.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string exe(buf, static_cast<size_t>(n));
  auto slash = exe.rfind('/');
  // "/usr/bin/prog" gives "/usr/bin", and "/prog" gives "/".
  return slash == std::string::npos || slash == 0 ? std::string("/") : exe.substr(0, slash);
}

bool MakeDirs(const std::string& path, unsigned mode) {
  if (path.empty()) return false;
  // Starting at 1 skips an empty prefix for an absolute path: "/a/b" makes "/a", then "/a/b".
  for (size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos == path.size() || path[pos] == '/') {
      std::string part = path.substr(0, pos);
      if (mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return false;
    }
  }
  struct stat st {};
  // EEXIST is also reported for an existing plain file, so the final stat checks that the path is
  // really a folder.
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {
std::string XdgDir(const char* var, const char* fallback) {
  std::string base;
  // The XDG variable counts only when it holds an absolute path; otherwise HOME plus the fallback
  // is used, or /tmp when HOME is empty.
  if (const char* v = std::getenv(var); v && *v == '/') {
    base = v;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : "/tmp") + "/" + fallback;
  }
  std::string dir = base + "/QarnTovin";
  // The path is returned whether or not MakeDirs succeeded.
  MakeDirs(dir);
  return dir;
}
}  // namespace

std::string UserConfigDir() {
  return XdgDir("XDG_CONFIG_HOME", ".config");
}
std::string UserDataDir() {
  return XdgDir("XDG_DATA_HOME", ".local/share");
}
std::string UserCacheDir() {
  return XdgDir("XDG_CACHE_HOME", ".cache");
}

std::string LocalServerDir() {
  return UserDataDir() + "/server";
}
std::string LocalServerCertificate() {
  return LocalServerDir() + "/tovin-server.pem";
}
std::string LocalServerKey() {
  return LocalServerDir() + "/tovin-server.key";
}

}  // namespace platform
