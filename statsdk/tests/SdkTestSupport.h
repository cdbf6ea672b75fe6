#pragma once
// Test support for the SDK: a library folder with its CloudServer.ini, a user folder for the cache,
// settings and logs, and helpers to make objects and look into their files.
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/testing/LoopbackServer.h"
#include "statsdk/src/KabrelDB.h"
#include "statsdk/src/Work.h"
#include "testing/TempDir.h"

namespace sdktest {

// Polls the condition until it holds or the time is up.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds limit = std::chrono::seconds(20));

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

class SdkFolders {
public:
  SdkFolders();
  const std::string& LibraryDir() const { return libraryDir_; }
  const std::string& UserDir() const { return userDir_; }

  // Writes CloudServer.ini with the given keys in section "Server" and "FullCatch_Server".
  void WriteUploadSettings(const std::map<std::string, std::string>& keys);
  // Settings that point at the loopback collector, with a fast interval.
  void PointAt(const server::testing::LoopbackServer& srv, const std::string& extra = {});

  VHDataSDK::SdkEnvironment Environment(std::function<int64_t()> tick = {}) const;
  VHDataSDK::CWork* Make(VHDataSDK::WorkKind kind, const std::string& appKey, int environment = 0,
                         std::function<int64_t()> tick = {}) const;

  // Rows of an object's cache file (opened on its own connection).
  std::vector<VHDataSDK::CachedRow> CachedRows(const std::string& appKey, bool fullCatch, bool newSdk) const;
  // Today's text of a log ("debug", "error", "data").
  std::string Log(const std::string& name) const;

private:
  qtv::testing::TempDir dir_;
  std::string libraryDir_;
  std::string userDir_;
};

// Rows the collector stored whose text contains the fragment.
size_t CountStored(server::testing::LoopbackServer& srv, const std::string& fragment);

}  // namespace sdktest
