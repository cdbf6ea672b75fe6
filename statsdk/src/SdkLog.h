#pragma once
// The SDK's three dated logs ("debug", "error", "data"), one file per log and day in the log
// folder: "<name> YYYY-MM-DD.LOG". Lines of all SDK objects of the process are serialised by one
// lock. A file of 500,000,000 bytes takes no more lines; a folder that cannot be written loses them.
#include <string>

namespace VHDataSDK {

// Every SDK object of a process logs to the same folder (the per-user SDK folder + "Log").
void SetLogFolder(const std::string& folder);

void LogDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogData(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Appends a composed text to the named log of today.
void WriteLogLine(const char* name, const std::string& text);

}  // namespace VHDataSDK
