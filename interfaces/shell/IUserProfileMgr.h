#pragma once
// The user's settings: fifteen numbered items of userprofile.ini, section "userprofile". Every read
// and write goes to the file; a missing item reads as its default, which is then written back.
#include <string>

// Profile items.
enum ProfileItem {
  kProfileAutoRun = 0,  // start with the desktop session
  kProfileRiganBegin = 1,
  kProfileDefaultPage = 2,
  kProfileDivDefaultPage = 3,
  kProfileAutoUpdate = 4,
  kProfileUpdateCycle = 5,
  kProfileUpdateRemind = 6,  // mirrored in the updater's own settings
  kProfileSkinPath = 7,      // the skin pack file; the only text item
  kProfileRemindUnlogin = 8,
  kProfileRemindClskwviewHelp = 9,
  kProfileRemindKwview = 10,
  kProfileRemindXiaoBanXian = 11,
  kProfileRemindXiaoBanXianHelp = 12,
  kProfileRemindMirovaOrParvoHelp = 13,
  kProfileCurrentVersion = 14,  // the last published version seen
  kProfileItemCount = 15,
};

class IUserProfileMgr {
public:
  virtual ~IUserProfileMgr() = default;
  // False for a number that is not an item and for the text item.
  virtual bool GetInt(int item, int& out) = 0;
  // GetInt, then true exactly when the number is 1.
  virtual bool GetBool(int item, bool& out) = 0;
  virtual bool GetString(int item, std::string& out) = 0;  // the text item only
  // False for a number that is not an item, or when the value could not be stored.
  virtual bool SetInt(int item, int value) = 0;
  virtual bool SetBool(int item, bool value) = 0;
  virtual bool SetString(int item, const std::string& value) = 0;  // the text item only
};
