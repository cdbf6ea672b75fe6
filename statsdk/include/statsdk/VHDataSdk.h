#pragma once
// Public face of libVhDataSdk, the usage-statistics SDK: four C exports and the abstract
// interfaces of namespace VHDataSDK. Only NUL-terminated byte strings, integers and interface
// pointers cross; the SDK copies every text it keeps, and an object it makes is freed only by the
// object's own Release.
#include <cstdint>

#if defined(VHDATASDK_BUILDING)
#define VHDATASDK_API __attribute__((visibility("default")))
#else
#define VHDATASDK_API
#endif

namespace VHDataSDK {

// Environments: each picks an upload URL key of CloudServer.ini; any other value counts as 0.
enum ENV_TYPE : int32_t {
  ENV_TYPE_PRODUCE = 0,
  ENV_TYPE_INTEGRATION = 1,
  ENV_TYPE_PRE_PRODUCE = 2,
};

struct FullCatchInfo {
  const char* first;
  const char* second;
  const char* third;
  void* reserved;  // not read by the SDK
  int32_t x;
  int32_t y;
  const char* detail;
};

// An ordered key/value map of extra event properties.
class IVHDataMAP {
public:
  // Stores or replaces a value; a null key or value, or an empty key, is ignored.
  virtual void Set(const char* key, const char* value) = 0;
  // Writes "key":"value" pairs in key order, joined by commas, without braces, into a zero-filled
  // buffer; stops before the first pair that would reach the size. A null buffer writes nothing.
  virtual void ToJson(char* buffer, int32_t size) = 0;
  virtual void Release() = 0;

protected:
  ~IVHDataMAP() = default;
};

class IVHDataSdk {
public:
  virtual bool SetAccountInfo(const char* accountId, int64_t userId, const char* appVersion,
                              const char* ipAddress) = 0;
  virtual void Login() = 0;
  // Passing SendAtOnce() as the map sends the event on the calling thread instead of queuing it.
  virtual bool EventValue(const char* tag, IVHDataMAP* properties, int32_t value) = 0;
  virtual bool EventParam(const char* tag, IVHDataMAP* properties) = 0;
  virtual bool EventLabel(const char* tag, const char* label) = 0;
  virtual bool Event(const char* tag) = 0;
  virtual bool ReportException(const char* type, int32_t level, const char* message) = 0;
  virtual void Logout() = 0;
  virtual void SetDebug(int32_t on) = 0;
  virtual void ClearUser() = 0;
  // The count starts at 1 when a factory makes the object; the Release that brings it to 0
  // flushes the queued events into the cache, stops the upload thread and frees the object.
  virtual void AddRef() = 0;
  virtual void Release() = 0;

protected:
  ~IVHDataSdk() = default;
};

class IFullDataSdk : public IVHDataSdk {
public:
  virtual void FullCatch(const FullCatchInfo* info) = 0;

protected:
  ~IFullDataSdk() = default;
};

class IVHDataSdkNew : public IFullDataSdk {
public:
  virtual bool SetAppInfo(const char* appVersion, const char* channel) = 0;
  virtual void SetUser(int64_t userId, const char* accountName) = 0;
  virtual void UserLogout() = 0;
  virtual bool StartApp(const char* appVersion, const char* channel) = 0;
  virtual bool ExitApp(const char* appVersion) = 0;

protected:
  ~IVHDataSdkNew() = default;
};

// The map pointer value (all bits set) that asks EventParam/EventValue for an immediate send.
inline IVHDataMAP* SendAtOnce() {
  return reinterpret_cast<IVHDataMAP*>(~uintptr_t{0});
}

}  // namespace VHDataSDK

extern "C" {
VHDATASDK_API VHDataSDK::IVHDataMAP* CreateVHDataMap();
VHDATASDK_API VHDataSDK::IVHDataSdk* CreateVHDataSdk(const char* appKey);
VHDATASDK_API VHDataSDK::IFullDataSdk* CreateFullDataSdk(const char* appKey, int32_t environment);
VHDATASDK_API VHDataSDK::IVHDataSdkNew* CreateVHDataSdkNew(const char* appKey, int32_t environment);
}
