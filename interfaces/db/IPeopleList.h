#pragma once
// The user's people list: persons kept in memory and written to the people store at once.
// Results are 1 for success and 0 for failure unless said otherwise.
#include <string>
#include <vector>

#include "interfaces/records/NameRecords.h"
#include "interfaces/records/PeopleInfo.h"
#include "platform/core/Guid.h"

class IPeopleList {
public:
  virtual ~IPeopleList() = default;

  virtual int Init() = 0;     // creates or upgrades the store, then loads it
  virtual int SaveAll() = 0;  // writes every pending change
  virtual int ExportToFile(const std::string& path) = 0;
  virtual int ImportFromFile(const std::string& path) = 0;
  virtual int SyncPeopleList() = 0;  // 1 done; negative codes: see CPeopleList

  virtual int AddPeople(PeopleInfo& person) = 0;  // person receives the new id (and a GUID if it had none)
  virtual int ModifyPeopleById(int id, const PeopleInfo& person) = 0;
  virtual int ModifyPeopleByGuid(const GUID& guid, const PeopleInfo& person) = 0;
  virtual int UpdatePeopleLocation(const GUID& guid, const PeopleInfo& person) = 0;
  virtual int DeletePeopleByGuid(const GUID& guid) = 0;

  virtual int GetPeopleList(std::vector<PeopleInfo>& out) = 0;  // live persons, appended
  virtual int GetPeopleById(int id, PeopleInfo& out) = 0;
  virtual int GetPeopleByGuid(const GUID& guid, PeopleInfo& out) = 0;
  virtual int GetPeopleOptList(std::vector<PeopleInfoOpt>& out) = 0;
  virtual int GetPeopleCount() = 0;  // deleted entries included
  virtual int GetCurPeople(PeopleInfo& out) = 0;
  // The current index; -2 for an empty list; -1 without a current person (fix: make the first
  // live person the host).
  virtual int GetCurIndex(bool fix) = 0;

  virtual int GetNamePdRecords(const GUID& guid, std::vector<MV_NTPD>& out) = 0;
  virtual int AddNamePdRecord(const std::vector<MV_NTPD>& records) = 0;
  virtual int RenameNamePdRecord(const GUID& guid, const PEP_NAME& newName, const PEP_NAME& oldName) = 0;
  virtual int DeleteNamePdRecord(const GUID& guid, const PEP_NAME& name) = 0;
  virtual int GetNameRecords(const GUID& guid, std::vector<MV_NAEMTEST>& out) = 0;
  virtual int AddNameRecord(const std::vector<MV_NAEMTEST>& records) = 0;
  virtual int DeleteNameRecord(const GUID& guid, const PEP_NAME& name) = 0;
};
