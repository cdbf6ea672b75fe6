#pragma once
// The user's settings: fifteen numbered items in userprofile.ini, section "userprofile", in the
// user's config folder. Item 0 (start with the session) is mirrored in the autostart entry, item 6
// (update reminder) in the updater's own settings (update/Ostrel.ini, section "system", key
// "autocheckversion"), which live in the same folder.
#include <memory>
#include <string>

#include "app/shell/AutoStart.h"
#include "helperkit/IniFileHelper.h"
#include "interfaces/shell/IUserProfileMgr.h"

class CUserProfileMgr : public IUserProfileMgr {
public:
  static constexpr const char* kFileName = "userprofile.ini";
  static constexpr const char* kUpdaterFile = "update/Ostrel.ini";
  static constexpr const char* kSection = "userprofile";

  // folder: where the profile and the updater's settings live; autoStart: the session entry.
  CUserProfileMgr(std::string folder, AutoStart autoStart);
  // The user's config folder and the user's autostart entry for this program.
  CUserProfileMgr();

  // Creates the profile file when missing; false when it neither exists nor can be created.
  bool Init();

  bool GetInt(int item, int& out) override;
  bool GetBool(int item, bool& out) override;
  bool GetString(int item, std::string& out) override;
  bool SetInt(int item, int value) override;
  bool SetBool(int item, bool value) override;
  bool SetString(int item, const std::string& value) override;

  // The process's one manager, made and initialised on the first call; null while Init fails
  // (a later call tries again).
  static CUserProfileMgr* GetInstance();
  static void ReleaseInstance();
  // Replaces the process's manager (tests); the previous one is deleted.
  static void SetInstance(std::unique_ptr<CUserProfileMgr> manager);

  static bool IsValidItem(int item) { return item >= 0 && item < kProfileItemCount; }
  static bool IsStringItem(int item) { return item == kProfileSkinPath; }
  // The item's key, or null for a number that is not an item.
  static const char* GetKeyName(int item);
  static std::string GetDefaultValue(int item);

  const std::string& Folder() const { return folder_; }

private:
  std::string folder_;
  AutoStart autoStart_;
  CIniFileHelper profile_;
  CIniFileHelper updater_;
  bool initialised_ = false;
};
