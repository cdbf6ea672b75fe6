#pragma once
// The process's database manager: one accessor per database type, opened on first request and
// kept until Release. The host context holds one and hands it out as its IDbAccessMgr.
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/db/IDbAccessMgr.h"

class IDbAccess;

class CDbAccessMgr : public IDbAccessMgr {
public:
  // appPath: the program folder (result databases under data/, the template mb.db);
  // userRoot: the folder that holds one folder per user (the per-user data folder).
  CDbAccessMgr(std::string appPath, std::string userRoot, std::string resultKey);
  // The installed layout: the program folder, one folder per user under the user's data folder
  // ("users/<login>"), and the result key of the build.
  CDbAccessMgr();
  ~CDbAccessMgr();
  CDbAccessMgr(const CDbAccessMgr&) = delete;
  CDbAccessMgr& operator=(const CDbAccessMgr&) = delete;

  bool GetDbAccess(int type, IDbAccess** out) override;

  // The user whose store type 8 opens. False, and the name is not taken, when it could name
  // anything but one folder (empty, ".", "..", separators, control characters).
  bool SetUserName(const std::string& name);
  const std::string& UserName() const { return userName_; }

  // The file of a type, or "" for type 9, an unknown type or a store without a valid user.
  std::string GetDbFilePath(int type) const;
  std::string UserFolder() const;

  // Makes sure the user's store exists, creating it from the template on the first login.
  bool EnsureUserDb();

  // Closes and deletes every accessor, in the order they were made.
  void Release();

  static bool IsSafeUserName(const std::string& name);

private:
  std::string appPath_;
  std::string userRoot_;
  std::string resultKey_;
  std::string userName_;
  std::mutex mutex_;
  std::vector<std::pair<int, std::unique_ptr<IDbAccess>>> cache_;
};
