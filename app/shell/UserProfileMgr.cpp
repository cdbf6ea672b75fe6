#include "app/shell/UserProfileMgr.h"

#include "platform/core/AppPaths.h"

namespace {

struct ItemDef {
  const char* key;
  const char* defaultValue;
};

constexpr ItemDef kItems[kProfileItemCount] = {
    {"boost_autorun", "0"},
    {"rigan_begin", "102"},
    {"default_page", "201"},
    {"div_default_page", "301"},
    {"auto_update", "1"},
    {"update_cycle", "502"},
    {"update_remind", "1"},
    {"skin_path", "Image.vh"},
    {"remind_unlogin", "1"},
    {"remind_clskwview_help", "1"},
    {"remind_kwview", "1"},
    {"remind_xiaoBanXian", "1"},
    {"remind_xiaoBanXian_help", "1"},
    {"remind_MirovaOrParvo_help", "1"},
    {"current_version", "0"},
};

constexpr char kUpdaterSection[] = "system";
constexpr char kUpdaterKey[] = "autocheckversion";

std::unique_ptr<CUserProfileMgr>& Instance() {
  static std::unique_ptr<CUserProfileMgr> instance;
  return instance;
}

}  // namespace

CUserProfileMgr::CUserProfileMgr(std::string folder, AutoStart autoStart)
    : folder_(std::move(folder)), autoStart_(std::move(autoStart)) {
  profile_.SetBaseFolder(folder_);
  updater_.SetBaseFolder(folder_);
}

CUserProfileMgr::CUserProfileMgr() : CUserProfileMgr(platform::UserConfigDir(), AutoStart()) {}

const char* CUserProfileMgr::GetKeyName(int item) {
  return IsValidItem(item) ? kItems[item].key : nullptr;
}

std::string CUserProfileMgr::GetDefaultValue(int item) {
  return IsValidItem(item) ? kItems[item].defaultValue : "";
}

bool CUserProfileMgr::Init() {
  platform::MakeDirs(folder_);
  if (!profile_.SetFilePath(kFileName, 1)) return false;
  // The updater may never have run: its folder is made so the reminder mirror has a place.
  platform::MakeDirs(folder_ + "/update");
  updater_.SetFilePath(kUpdaterFile, 0);
  // An entry an earlier build wrote starts the program without its local server, so a session
  // start could not log in: it is pointed at the launcher. A failure leaves the entry as it was, which
  // still starts the program.
  autoStart_.MoveToLauncher();
  initialised_ = true;
  return true;
}

bool CUserProfileMgr::GetInt(int item, int& out) {
  if (!IsValidItem(item) || IsStringItem(item)) return false;
  int value = profile_.GetKeyInt(kItems[item].key, kSection);
  if (value == profile_.GetDefaultIntValue()) {
    // A missing item answers its default, which is written back so the file lists every item
    // ever read. The start-up item answers what the autostart entry says, and that is stored.
    value = item == kProfileAutoRun ? (autoStart_.IsSet() ? 1 : 0) : std::stoi(kItems[item].defaultValue);
    profile_.SetKeyValue(kItems[item].key, kSection, value);
  }
  out = value;
  return true;
}

bool CUserProfileMgr::GetBool(int item, bool& out) {
  int value = 0;
  if (!GetInt(item, value)) return false;
  out = value == 1;
  return true;
}

bool CUserProfileMgr::GetString(int item, std::string& out) {
  if (!IsStringItem(item)) return false;
  std::string value = profile_.GetKeyString(kItems[item].key, kSection);
  if (value == profile_.GetDefaultStrValue()) {
    value = kItems[item].defaultValue;
    profile_.SetKeyValue(kItems[item].key, kSection, value);
  }
  out = value;
  return true;
}

bool CUserProfileMgr::SetInt(int item, int value) {
  if (!IsValidItem(item)) return false;
  if (item == kProfileAutoRun) {
    // The entry is what starts the program: a failure to write or remove it is the caller's to know,
    // and the profile keeps what the entry really says.
    const bool done = value == 1 ? autoStart_.Set() : autoStart_.Remove();
    profile_.SetKeyValue(kItems[item].key, kSection, done ? value : (autoStart_.IsSet() ? 1 : 0));
    return done;
  }
  profile_.SetKeyValue(kItems[item].key, kSection, value);
  if (item == kProfileUpdateRemind) updater_.SetKeyValue(kUpdaterKey, kUpdaterSection, value);
  return true;
}

bool CUserProfileMgr::SetBool(int item, bool value) {
  return SetInt(item, value ? 1 : 0);
}

bool CUserProfileMgr::SetString(int item, const std::string& value) {
  if (!IsStringItem(item)) return false;
  profile_.SetKeyValue(kItems[item].key, kSection, value);
  return true;
}

CUserProfileMgr* CUserProfileMgr::GetInstance() {
  auto& instance = Instance();
  if (!instance) instance = std::make_unique<CUserProfileMgr>();
  if (!instance->initialised_ && !instance->Init()) return nullptr;
  return instance.get();
}

void CUserProfileMgr::ReleaseInstance() {
  Instance().reset();
}

void CUserProfileMgr::SetInstance(std::unique_ptr<CUserProfileMgr> manager) {
  Instance() = std::move(manager);
}
