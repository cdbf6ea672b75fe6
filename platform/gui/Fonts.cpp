#include "platform/gui/Fonts.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/core/AppPaths.h"

namespace platform {

bool InstallFontAliases(const std::string& programDir) {
  std::string file = (programDir.empty() ? ProgramDir() : programDir) + "/fonts/fonts.conf";
  struct stat st {};
  if (stat(file.c_str(), &st) != 0) return false;
  if (const char* cur = std::getenv("FONTCONFIG_FILE"); !cur || !*cur)
    setenv("FONTCONFIG_FILE", file.c_str(), 1);
  return true;
}

}  // namespace platform
