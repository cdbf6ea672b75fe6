#pragma once
// CrashConfig.ini, the hand-over between the main program's crash handler (app/shell/CrashReport.h),
// which writes a crash's log and dump and records their names there, and the crash mailer, which
// reads them and sends them on.
#include <string>

#include "platform/core/AppPaths.h"

namespace crash {

struct Settings {
  std::string configFile;     // CrashConfig.ini (read now, results written at a crash)
  std::string defaultFolder;  // where the files go when the ini names no folder
  std::string programPath;    // the program file
  std::string mailerPath;     // started with the process id as its only argument
};

// The user's CrashConfig.ini and crash folder, this program, and crashmailer beside it.
inline Settings DefaultSettings() {
  Settings s;
  s.configFile = platform::UserConfigDir() + "/CrashConfig.ini";
  s.defaultFolder = platform::UserDataDir() + "/crash";
  s.programPath = platform::ProgramDir() + "/QarnTovin";
  s.mailerPath = platform::ProgramDir() + "/crashmailer";
  return s;
}

// The section and keys of CrashConfig.ini.
inline constexpr char kSection[] = "Crash Info";
inline constexpr char kLogPathKey[] = "Log Path";
inline constexpr char kDumpPathKey[] = "Dump Path";
inline constexpr char kExePathKey[] = "CashExe Path";
inline constexpr char kLogFileKey[] = "Log File";
inline constexpr char kDumpFileKey[] = "Dump File";

}  // namespace crash
