#include "statsdk/src/SdkLog.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/core/AppPaths.h"

namespace VHDataSDK {

namespace {

constexpr long kMaxLogBytes = 500000000;
constexpr int kLineBuffer = 8192;

std::mutex& LogLock() {
  static std::mutex lock;
  return lock;
}

std::string& Folder() {
  static std::string folder;
  return folder;
}

void WriteLocked(const char* name, const std::string& text) {
  const std::string& folder = Folder();
  if (folder.empty() || !platform::MakeDirs(folder)) return;
  time_t now = time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char file[64];
  std::snprintf(file, sizeof file, "%s %04d-%02d-%02d.LOG", name, tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday);
  std::string path = folder + "/" + file;
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && st.st_size >= kMaxLogBytes) return;
  if (FILE* f = std::fopen(path.c_str(), "a")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
}

void Compose(const char* name, const char* level, const char* format, va_list args) {
  time_t now = time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char line[kLineBuffer];
  int head = std::snprintf(line, sizeof line, "%02d:%02d:%02d %s: ", tm.tm_hour, tm.tm_min, tm.tm_sec, level);
  const int room = kLineBuffer - head - 2;  // the newline and the NUL
  int n = std::vsnprintf(line + head, static_cast<size_t>(room) + 1, format, args);
  std::lock_guard lock(LogLock());
  if (n < 0) return;
  if (n >= kLineBuffer - 2) WriteLocked(name, "ASSERT(ret < 8192-2)");
  int body = n < room ? n : room;
  std::string text(line, static_cast<size_t>(head + body));
  text += '\n';
  WriteLocked(name, text);
}

}  // namespace

void SetLogFolder(const std::string& folder) {
  std::lock_guard lock(LogLock());
  Folder() = folder;
}

void LogDebug(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Compose("debug", "DEBUG", format, args);
  va_end(args);
}

void LogError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Compose("error", "ERROR", format, args);
  va_end(args);
}

void LogData(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Compose("data", "DATAREPORT", format, args);
  va_end(args);
}

void WriteLogLine(const char* name, const std::string& text) {
  std::lock_guard lock(LogLock());
  WriteLocked(name, text);
}

}  // namespace VHDataSDK
