/*
 * One instance, made on the first GetInstance, wraps a single SDK object; the factory is read only
 * in the constructor, so SetSdkFactory must come before that first call. Without an app key no SDK
 * object is made, and every event, login and logout call then does nothing yet still returns true.
 * ReleaseInstance logs the user out before deleting the instance.
 */
#include "app/shell/PollexEvent.h"

#include <cstdio>
#include <memory>

#include "helperkit/PrivateProfile.h"
#include "platform/core/AppPaths.h"
#include "platform/core/FileText.h"
#include "platform/core/Ini.h"

namespace {

CPollexEvent::SdkFactory g_factory = nullptr;
CPollexEvent* g_instance = nullptr;

}  // namespace

void CPollexEvent::SetSdkFactory(SdkFactory factory) {
  g_factory = factory;
}

std::string CPollexEvent::ReadAppKey(const std::string& appPath) {
  // A missing file reads as empty text, which yields an empty key.
  const std::string text = platform::ReadFileText(appPath + "/CloudServer.ini").value_or("");
  return platform::ini::Find(text, "Server", "AppKey", platform::ini::Rules::Sdk()).value_or("");
}

bool CPollexEvent::WriteScreenSize(int width, int height) {
  // The SDK's own settings file (statsdk: <user data>/VhDataSdk/libVhDataSdk.ini).
  const std::string dir = platform::UserDataDir() + "/VhDataSdk";
  if (!platform::MakeDirs(dir)) return false;
  const std::string path = dir + "/libVhDataSdk.ini";
  return helperkit::WriteProfileString(path, "libVhDataSdk", "ScreenWidth", std::to_string(width)) &&
         helperkit::WriteProfileString(path, "libVhDataSdk", "ScreenHeight", std::to_string(height));
}

CPollexEvent::CPollexEvent() {
  const std::string key = ReadAppKey(platform::ProgramDir());
  SdkFactory factory = g_factory ? g_factory : &CreateVHDataSdkNew;
  // Only a non-empty key produces an SDK object, made for the production environment.
  if (!key.empty()) sdk_ = factory(key.c_str(), VHDataSDK::ENV_TYPE_PRODUCE);
  if (sdk_) sdk_->SetAppInfo(kAppVersion, kAppName);
}

CPollexEvent::~CPollexEvent() {
  if (sdk_) sdk_->Release();
  sdk_ = nullptr;
}

CPollexEvent* CPollexEvent::GetInstance() {
  if (!g_instance) g_instance = new CPollexEvent;
  return g_instance;
}

void CPollexEvent::ReleaseInstance() {
  if (!g_instance) return;
  g_instance->OnLogout();
  delete g_instance;
  g_instance = nullptr;
}

bool CPollexEvent::FormatEventId(int id, std::string& out) {
  char text[16];
  // Id 5 gives "0x00000005"; a negative id prints as unsigned, so -1 gives "0xffffffff". The 16
  // bytes hold "0x", eight digits and the terminator.
  std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(id));
  out = text;
  // out is filled even for kNoEvent; only the return value marks it.
  return id != kNoEvent;
}

bool CPollexEvent::OnEvent(int id) {
  std::string tag;
  if (FormatEventId(id, tag) && sdk_) sdk_->Event(tag.c_str());
  return true;
}

bool CPollexEvent::OnLogin(int userId) {
  if (sdk_) sdk_->SetUser(static_cast<int64_t>(userId), "");
  // Set even without an SDK object; OnLogout checks sdk_ as well.
  userSet_ = true;
  return true;
}

bool CPollexEvent::OnLogout() {
  // A logout reaches the SDK only after a login, and only once.
  if (userSet_ && sdk_) sdk_->UserLogout();
  userSet_ = false;
  return true;
}
