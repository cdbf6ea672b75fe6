#pragma once
// The SDK object: records usage events on the callers' threads, keeps them in a queue, and its
// upload thread moves them into the local cache and posts them in batches to the collector.
//
// Locks nest only in this order: settings lock -> cache lock -> log lock. No lock is held across
// a network request, so no call ever waits for another call's upload.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "statsdk/include/statsdk/VHDataSdk.h"
#include "statsdk/src/HttpPoster.h"
#include "statsdk/src/KabrelDB.h"
#include "statsdk/src/Records.h"
#include "statsdk/src/SdkSettings.h"
#include "statsdk/src/UserProfile.h"
#include "statsdk/src/WorkThread.h"

namespace VHDataSDK {

// Where an SDK object reads and writes, and its clock; tests give their own.
struct SdkEnvironment {
  std::string libraryDir;  // holds CloudServer.ini
  std::string userDir;     // the cache files, libVhDataSdk.ini and the Log folder
  std::function<int64_t()> tickMs;
  // Records waiting for the cache, at most; past it a record is refused (and the refusal logged).
  size_t queueLimit = 10000;

  // The folder of the loaded libVhDataSdk.so and <XDG data>/QarnTovin/VhDataSdk.
  static SdkEnvironment Default();
};

class CWork : public IVHDataSdkNew, public IRun {
public:
  static constexpr size_t kBatchLimit = 4080;
  static constexpr int kFlushPerPass = 20;
  // Queued records go into the cache this soon after the last flush, whatever the upload interval,
  // so a crash loses at most the last moments of acknowledged records.
  static constexpr int64_t kFlushDelayMs = 250;
  static constexpr int64_t kHourMs = 3600000;

  CWork(const char* appKey, int environment, SdkEnvironment env);
  // Start-up: settings, device facts, the cache, then the upload thread. Never fails: problems are
  // logged and leave the object disabled or without an upload URL.
  void Init();

  // IVHDataSdk
  bool SetAccountInfo(const char* accountId, int64_t userId, const char* appVersion,
                      const char* ipAddress) override;
  void Login() override;
  bool EventValue(const char* tag, IVHDataMAP* properties, int32_t value) override;
  bool EventParam(const char* tag, IVHDataMAP* properties) override;
  bool EventLabel(const char* tag, const char* label) override;
  bool Event(const char* tag) override;
  bool ReportException(const char* type, int32_t level, const char* message) override;
  void Logout() override;
  void SetDebug(int32_t on) override;
  void ClearUser() override {}
  void AddRef() override;
  void Release() override;
  // IFullDataSdk
  void FullCatch(const FullCatchInfo*) override {}
  // IVHDataSdkNew
  bool SetAppInfo(const char*, const char*) override { return true; }
  void SetUser(int64_t, const char*) override {}
  void UserLogout() override {}
  bool StartApp(const char*, const char*) override { return true; }
  bool ExitApp(const char*) override { return true; }
  // IRun
  void OnStart(unsigned long threadId) override;
  void OnRun(unsigned long threadId) override;
  void OnStop(unsigned long threadId) override;

  // Read-only views for diagnostics and tests.
  bool IsDisabled() const { return disabled_; }
  const UploadSettings& Settings() const { return settings_; }
  std::string DeviceId() const { return deviceId_; }
  std::string SessionId();
  int64_t HourReference();
  void SetHourReference(int64_t ms);
  size_t QueuedRecords();

protected:
  virtual ~CWork();

  bool Blocked() const { return doNothing_ || disabled_; }
  // Final flush and end of the upload thread; aborts posts in flight until it has ended.
  void StopWorker();
  int64_t Tick() const { return env_.tickMs(); }
  // A user block of this object with the given version, no account and no address.
  UserInfo AnonymousUser(const char* appVersion) const;

  void NewSession(int kind);
  void QueueLoginRecord(int kind);
  bool QueueEvent(const char* tag, const char* label, IVHDataMAP* properties, int32_t value, int form);
  // Appends to the record queue; false (and logged) when the queue is full. Settings lock held.
  bool QueueRecord(RecordPtr record);
  // A login, logout, start or exit record of the current user and session (settings lock held).
  RecordPtr SessionRecord(int kind, const UtcTime& time) const;
  void CheckDeviceInfo(bool force);
  bool SendNow(const std::string& text);
  bool SendEventNow(const Record& record);

  // Steps of an upload pass (upload thread only).
  void CheckSessionHour();
  void BuildBatch();
  void PostBatch();
  void DeleteRows(const std::vector<int64_t>& ids, const std::string& idText);
  void FlushQueue(bool all);
  bool FlushDue();

  const std::string appKey_;
  int environment_;
  SdkEnvironment env_;
  bool newSdk_ = false;
  bool fullCatch_ = false;

  std::atomic<bool> disabled_{false};
  bool doNothing_ = false;
  std::atomic<bool> debug_{false};
  bool compress_ = true;
  UploadSettings settings_;
  std::unique_ptr<UserProfile> profile_;

  // Reference count, under its own lock.
  std::mutex refMutex_;
  int32_t refCount_ = 1;

  // Under the settings lock.
  std::mutex settingsMutex_;
  bool userFlag_ = true;
  UserInfo user_;
  std::string channel_;
  std::string sessionId_;
  int64_t hourRef_ = 0;
  std::deque<RecordPtr> queue_;
  uint64_t dropped_ = 0;  // records refused since the queue was last found full

  // Device facts, fixed after start-up.
  std::string deviceId_;
  int screenWidth_ = 0, screenHeight_ = 0, osMajor_ = 0, osMinor_ = 0;
  bool deviceChanged_ = false;

  // Upload thread state.
  int64_t lastPassMs_ = 0;
  int64_t lastFlushMs_ = 0;
  bool flushAgain_ = false;  // the last flush left records queued
  int64_t lastId_ = 0;
  bool cacheDrained_ = false;
  std::vector<CachedRow> pending_;  // given ids, waiting for a transaction that commits
  std::deque<CachedRow> loaded_;
  std::vector<CachedRow> batch_;
  size_t isolate_ = 0;  // rows still to be posted one by one after a 400

  CHttpClient batchClient_;
  CHttpClient immediateClient_;
  std::unique_ptr<CTcpWorkThread> worker_;
  CKabrelDB db_;
};

class CFullDataWork : public CWork {
public:
  CFullDataWork(const char* appKey, int environment, SdkEnvironment env);
  void FullCatch(const FullCatchInfo* info) override;

protected:
  ~CFullDataWork() override = default;
};

class CNewSdkWork : public CFullDataWork {
public:
  CNewSdkWork(const char* appKey, int environment, SdkEnvironment env);
  void ClearUser() override;
  bool SetAppInfo(const char* appVersion, const char* channel) override;
  void SetUser(int64_t userId, const char* accountName) override;
  void UserLogout() override;
  bool StartApp(const char* appVersion, const char* channel) override;
  bool ExitApp(const char* appVersion) override;

protected:
  ~CNewSdkWork() override = default;

private:
  // Shared start of SetAppInfo and StartApp; false when the call must return false.
  bool AnnounceApp(const char* appVersion, const char* channel);
};

enum class WorkKind { Plain, FullData, NewSdk };

// Makes and starts an SDK object; null for a null key or when memory runs out.
CWork* MakeWork(WorkKind kind, const char* appKey, int environment, const SdkEnvironment& env);

}  // namespace VHDataSDK
