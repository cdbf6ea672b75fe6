#pragma once
// The program's one link to the usage-statistics SDK: it makes the SDK object once, announces the
// application, tells it who is logged in and turns usage event ids into SDK events ("0x%08x").
#include <cstdint>
#include <string>

#include "statsdk/include/statsdk/VHDataSdk.h"

class CPollexEvent {
public:
  using SdkFactory = VHDataSDK::IVHDataSdkNew* (*)(const char* appKey, int32_t environment);

  static constexpr int kNoEvent = 0x49999999;  // never sent
  static constexpr const char* kAppVersion = "3.0.0";
  static constexpr const char* kAppName = "Zell算命";

  static CPollexEvent* GetInstance();
  // OnLogout, then deletes the instance.
  static void ReleaseInstance();
  // The factory the next instance uses (tests hand in a recording SDK); null restores the SDK's.
  static void SetSdkFactory(SdkFactory factory);

  // The application key: "AppKey" of section "Server" in CloudServer.ini beside the program, the
  // same setting the SDK's uploads and the stand-in collector use. Empty when it is not set.
  static std::string ReadAppKey(const std::string& appPath);
  // Stores the screen size where the SDK reads it (its per-user settings file); call before the
  // instance is made.
  static bool WriteScreenSize(int width, int height);

  virtual ~CPollexEvent();

  bool OnEvent(int id);
  bool OnLogin(int userId);
  bool OnLogout();
  // "0x%08x" of the id; false for kNoEvent.
  static bool FormatEventId(int id, std::string& out);

private:
  CPollexEvent();
  VHDataSDK::IVHDataSdkNew* sdk_ = nullptr;
  bool userSet_ = false;
};
