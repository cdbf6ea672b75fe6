#pragma once
// The user's people list: every person of the store in memory, each change written to PEOPLE_LIST
// at once. One person may be the host (the user); the host is the current person. Deleting a
// person read from the store leaves a hidden tombstone until the next synchronisation.
#include <functional>
#include <string>
#include <vector>

#include "interfaces/db/IPeopleList.h"
#include "platform/sqlite/SqlParam.h"

class IDbAccess;
class IDbAccessMgr;
class CCityDataProvide;

class IPlayer;

// What the synchronisation needs to know of the service client, and the client itself (its
// people-list download and upload).
struct PeopleSyncState {
  bool hasPlayer = false;
  bool isLogin = false;
  bool isGuest = false;
  bool hasServer = false;
  IPlayer* player = nullptr;
};

class CPeopleList : public IPeopleList {
public:
  // Results of SyncPeopleList besides 1.
  static constexpr int kSyncNotLoggedIn = -1;      // no user, or the guest
  static constexpr int kSyncServiceNotReady = -2;  // the service interface is missing
  static constexpr int kSyncServiceFailed = -3;    // the service could not be read or took no upload
  static constexpr int kSyncStoreFailed = -5;      // the store's transaction failed

  // The tag that opens a people-list file.
  static constexpr const char* kFileTag = "46DBC598-4970-4a94-BD82-AEE8C702E965";

  explicit CPeopleList(IDbAccessMgr* manager = nullptr, CCityDataProvide* cities = nullptr)
      : manager_(manager), cities_(cities) {}

  void SetDbAccessMgr(IDbAccessMgr* manager) { manager_ = manager; }
  void SetDataProvide(CCityDataProvide* cities) { cities_ = cities; }
  void SetSyncStateProvider(std::function<PeopleSyncState()> provider) { syncState_ = std::move(provider); }
  void SetTargetVersion(int version) { targetVersion_ = version; }
  int ListVersion() const { return listVersion_; }

  int Init() override;
  int SaveAll() override;
  int ExportToFile(const std::string& path) override;
  int ImportFromFile(const std::string& path) override;
  int SyncPeopleList() override;

  int AddPeople(PeopleInfo& person) override;
  int ModifyPeopleById(int id, const PeopleInfo& person) override;
  int ModifyPeopleByGuid(const GUID& guid, const PeopleInfo& person) override;
  int UpdatePeopleLocation(const GUID& guid, const PeopleInfo& person) override;
  int DeletePeopleByGuid(const GUID& guid) override;

  int GetPeopleList(std::vector<PeopleInfo>& out) override;
  int GetPeopleById(int id, PeopleInfo& out) override;
  int GetPeopleByGuid(const GUID& guid, PeopleInfo& out) override;
  int GetPeopleOptList(std::vector<PeopleInfoOpt>& out) override;
  int GetPeopleCount() override;
  int GetCurPeople(PeopleInfo& out) override;
  int GetCurIndex(bool fix) override;

  int GetNamePdRecords(const GUID& guid, std::vector<MV_NTPD>& out) override;
  int AddNamePdRecord(const std::vector<MV_NTPD>& records) override;
  int RenameNamePdRecord(const GUID& guid, const PEP_NAME& newName, const PEP_NAME& oldName) override;
  int DeleteNamePdRecord(const GUID& guid, const PEP_NAME& name) override;
  int GetNameRecords(const GUID& guid, std::vector<MV_NAEMTEST>& out) override;
  int AddNameRecord(const std::vector<MV_NAEMTEST>& records) override;
  int DeleteNameRecord(const GUID& guid, const PEP_NAME& name) override;

  // One save statement with its bound values.
  struct SaveStatement {
    std::string sql;
    platform::SqlParams params;
  };
  // The statement of an entry's pending save action (empty sql: nothing to save).
  static SaveStatement BuildSaveSql(const PeopleInfoOpt& entry);
  // Copies every person field but the id; the bookkeeping stays.
  static void CopyPersonFields(const PeopleInfo& source, PeopleInfoOpt& target);

private:
  IDbAccess* Store() const;
  bool LoadPeopleList(IDbAccess* db, std::vector<PeopleInfoOpt>& list);
  void LoadPepListVersion(IDbAccess& db);
  bool SetHostInDb(IDbAccess& db, int autoCode, bool makeHost);
  int SavePeople(PeopleInfoOpt& entry);
  bool SavePeopleTx(PeopleInfoOpt& entry, bool useTransaction);
  int ModifyEntry(size_t index, const PeopleInfo& person);
  void UnmarkOtherHosts(size_t keep);
  int FindById(int id) const;
  int FindByGuid(const GUID& guid, size_t limit) const;

  IDbAccessMgr* manager_;
  CCityDataProvide* cities_;
  std::function<PeopleSyncState()> syncState_;
  int targetVersion_ = 0;
  std::vector<PeopleInfoOpt> people_;
  int current_ = -1;
  int listVersion_ = 0;
};
