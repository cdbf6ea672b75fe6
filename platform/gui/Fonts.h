#pragma once
// The program's fontconfig file maps every face name the windows ask for ("宋体", "黑体", "Tahoma" ...)
// onto the installed Noto CJK faces. Call before the QApplication is made.
#include <string>

namespace platform {

// Points fontconfig at <dir>/fonts/fonts.conf unless FONTCONFIG_FILE is already set.
// Returns whether the file exists. The default dir is the program folder.
bool InstallFontAliases(const std::string& programDir = {});

}  // namespace platform
