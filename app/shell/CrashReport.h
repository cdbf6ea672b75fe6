#pragma once
// The crash report. When the program dies of a fatal signal the handler writes a readable crash
// log and a compact dump into the folders CrashConfig.ini names (by default the user's crash
// folder), records the two file names there, starts the crash mailer with the process id, and
// lets the signal end the process as usual. Everything the handler needs is prepared by Install;
// the handler itself only makes async-signal-safe calls, and it runs at most once per process.
#include <string>

namespace crash {

struct Settings {
  std::string configFile;     // CrashConfig.ini (read now, results written at a crash)
  std::string defaultFolder;  // where the files go when the ini names no folder
  std::string programPath;    // the program file
  std::string mailerPath;     // started with the process id as its only argument
};

// The user's CrashConfig.ini and crash folder, this program, and crashmailer beside it.
Settings DefaultSettings();

// Prepares the handler and installs it for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT on an
// alternate stack. False when the handlers could not be installed.
bool Install(const Settings& settings);

// The section and keys of CrashConfig.ini.
inline constexpr char kSection[] = "Crash Info";
inline constexpr char kLogPathKey[] = "Log Path";
inline constexpr char kDumpPathKey[] = "Dump Path";
inline constexpr char kExePathKey[] = "CashExe Path";
inline constexpr char kLogFileKey[] = "Log File";
inline constexpr char kDumpFileKey[] = "Dump File";

// The name a signal gets in the log ("an Access Violation" for SIGSEGV, ...).
const char* SignalName(int signo, int code);

}  // namespace crash
