/*
 * Builds a throwaway SDK layout for tests and reads back what the SDK leaves in it. The layout is
 * a temporary folder holding a "lib" folder for CloudServer.ini and a "user" folder for the cache
 * and logs. SdkFolders writes the upload settings, hands both folders to the SDK through an
 * SdkEnvironment, and opens the per-app cache through its own CKabrelDB connection. WaitFor and
 * CountStored let tests poll the SDK's background uploads and what the loopback collector stored.
 */
#include "statsdk/tests/SdkTestSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/AppPaths.h"

namespace sdktest {

// Checks the condition every 10 ms on the steady clock until the limit passes. It then checks once
// more, so a condition that became true during the last sleep still counts; a zero limit evaluates
// it exactly once.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

// A file that cannot be opened yields empty text, because nothing is streamed from the unopened
// buffer.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces any earlier contents; a failed open is silent.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// The member initialisers read dir_, which works only because dir_ is declared before both folder
// strings.
SdkFolders::SdkFolders() : libraryDir_(dir_.Path() + "/lib"), userDir_(dir_.Path() + "/user") {
  platform::MakeDirs(libraryDir_);
  platform::MakeDirs(userDir_);
}

void SdkFolders::WriteUploadSettings(const std::map<std::string, std::string>& keys) {
  std::string body;
  // The std::map puts the keys in sorted order, and the same body goes into both sections.
  for (const auto& [k, v] : keys) body += k + "=" + v + "\n";
  WriteFile(libraryDir_ + "/CloudServer.ini", "[Server]\n" + body + "[FullCatch_Server]\n" + body);
}

// `extra` is one "key=value" pair that overrides a default or adds a key. For example, "nogzip=1"
// adds nogzip with the value 1, and "Interval=500" would replace the 100.
void SdkFolders::PointAt(const server::testing::LoopbackServer& srv, const std::string& extra) {
  std::map<std::string, std::string> keys = {
      {"IP_PRODUCE", srv.BaseUrl() + "/statistics/v1/collect/?"},
      {"CaFile", srv.CaFile()},
      {"Interval", "100"},
  };
  if (!extra.empty()) {
    auto eq = extra.find('=');
    keys[extra.substr(0, eq)] = extra.substr(eq + 1);
  }
  WriteUploadSettings(keys);
}

VHDataSDK::SdkEnvironment SdkFolders::Environment(std::function<int64_t()> tick) const {
  VHDataSDK::SdkEnvironment env;
  env.libraryDir = libraryDir_;
  env.userDir = userDir_;
  env.tickMs = std::move(tick);
  return env;
}

VHDataSDK::CWork* SdkFolders::Make(VHDataSDK::WorkKind kind, const std::string& appKey, int environment,
                                   std::function<int64_t()> tick) const {
  // The caller gets a raw pointer and ends it with Release, as the tests do.
  return VHDataSDK::MakeWork(kind, appKey.c_str(), environment, Environment(std::move(tick)));
}

// Makes up to 500 attempts 10 ms apart, about 5 seconds, each reading up to 1000000 rows. When
// every attempt fails it records a non-fatal gtest failure and returns no rows, so the caller sees
// an empty cache.
std::vector<VHDataSDK::CachedRow> SdkFolders::CachedRows(const std::string& appKey, bool fullCatch,
                                                         bool newSdk) const {
  // The SDK may hold the file's lock for a moment: read until a read succeeds.
  for (int attempt = 0; attempt < 500; ++attempt) {
    VHDataSDK::CKabrelDB db;
    std::vector<VHDataSDK::CachedRow> rows;
    if (db.Init(userDir_, appKey, fullCatch, newSdk) && db.SelectMessages(&rows, 1000000)) return rows;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ADD_FAILURE() << "cache of " << appKey << " unreadable";
  return {};
}

// The name is "<name> YYYY-MM-DD.LOG" by local date; a test running across midnight can look for
// the wrong day.
std::string SdkFolders::Log(const std::string& name) const {
  time_t now = time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char file[64];
  std::snprintf(file, sizeof file, "%s %04d-%02d-%02d.LOG", name.c_str(), tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday);
  return ReadFile(userDir_ + "/Log/" + file);
}

// Counts matching rows, not occurrences, so a row holding the fragment twice counts once.
size_t CountStored(server::testing::LoopbackServer& srv, const std::string& fragment) {
  size_t n = 0;
  for (const auto& row : srv.Store().Rows())
    if (row.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace sdktest
