/*
 * Records, in order, each call that carries the app version, the user or an event into the static
 * calls list; every other method just succeeds. The factory hands out one static object for the
 * whole test program and notes the key and environment it was asked with. Tests clear calls before
 * use and read it afterwards.
 */
#pragma once
// A statistics SDK object that records what the program tells it, and the factory that hands it out.
#include <string>
#include <vector>

#include "statsdk/include/statsdk/VHDataSdk.h"

namespace shelltest {

// Each recorded call is one line in a fixed form that tests compare against; for example,
// SetUser(7, "a") records "user 7 [a]".
class RecordingSdk : public VHDataSDK::IVHDataSdkNew {
public:
  bool SetAccountInfo(const char*, int64_t, const char*, const char*) override { return true; }
  void Login() override {}
  bool EventValue(const char*, VHDataSDK::IVHDataMAP*, int32_t) override { return true; }
  bool EventParam(const char*, VHDataSDK::IVHDataMAP*) override { return true; }
  bool EventLabel(const char*, const char*) override { return true; }
  bool Event(const char* tag) override {
    calls.push_back(std::string("event ") + tag);
    return true;
  }
  bool ReportException(const char*, int32_t, const char*) override { return true; }
  void Logout() override {}
  void SetDebug(int32_t) override {}
  void ClearUser() override {}
  // AddRef counts nothing and Release only logs, so reference counting never frees the static
  // object.
  void AddRef() override {}
  void Release() override { calls.push_back("release"); }
  void FullCatch(const VHDataSDK::FullCatchInfo*) override {}
  bool SetAppInfo(const char* version, const char* name) override {
    calls.push_back(std::string("app ") + version + " " + name);
    return true;
  }
  void SetUser(int64_t id, const char* account) override {
    calls.push_back("user " + std::to_string(id) + " [" + account + "]");
  }
  void UserLogout() override { calls.push_back("logout"); }
  bool StartApp(const char*, const char*) override { return true; }
  bool ExitApp(const char*) override { return true; }

  // This list is shared by every test in the process and nothing here clears it, so each user must
  // clear it first.
  static inline std::vector<std::string> calls;
  static inline std::string key;
};

inline VHDataSDK::IVHDataSdkNew* MakeRecordingSdk(const char* appKey, int32_t environment) {
  // This is one function-local object, so every call returns the same address and calls through
  // any earlier handout land in the same log.
  static RecordingSdk sdk;
  // The key is overwritten on each call; for example, appKey "k" with environment 2 gives "k/2".
  RecordingSdk::key = std::string(appKey) + "/" + std::to_string(environment);
  return &sdk;
}

}  // namespace shelltest
