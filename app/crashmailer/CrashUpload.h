#pragma once
// What the crash mailer sends: the crash log and the compact dump the program's crash handler
// recorded in CrashConfig.ini, each cut to a fixed size, posted as one multipart form to the
// crash-report endpoint over verified https.
#include <string>

namespace crashmailer {

inline constexpr size_t kMaxLogBytes = 256 * 1024;
inline constexpr size_t kMaxDumpBytes = 1024 * 1024;
inline constexpr char kReportPath[] = "/crash/v1/report";

struct Report {
  std::string logPath, dumpPath;
  std::string log;   // at most kMaxLogBytes
  std::string dump;  // at most kMaxDumpBytes
  std::string program;
};

// Reads the report CrashConfig.ini names (folders from "Log Path" and "Dump Path", else
// `defaultFolder`). False when the ini names no log or the log cannot be read; a missing dump is
// sent without one.
bool ReadReport(const std::string& configFile, const std::string& defaultFolder, Report& out);

// Posts the report; false with the reason in `error` when it was not accepted.
bool SendReport(const Report& report, const std::string& url, const std::string& caFile, std::string* error);

}  // namespace crashmailer
