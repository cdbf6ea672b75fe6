/*
 * Keeps the people of the user's store in memory and writes each change to the store as it is
 * made. Init creates or upgrades the store and loads every row into people_, with current_ at the
 * first live host, if any. Each entry carries iSaveOpt, which BuildSaveSql turns into an insert
 * (0), an update (1), a delete or tombstone (2), or nothing (3); writers set it, save through
 * SavePeopleTx or SavePeople, then set it back to 3. A row with iDataOpt 2 is a tombstone: it is
 * kept, hidden from the lists, refused by edits and never chosen as host. The saved-name tables
 * are read and written directly by GUID.
 */
#include "core/db/PeopleList.h"

#include "core/db/CityDataProvide.h"
#include "core/db/DbText.h"
#include "core/db/PeopleStoreSchema.h"
#include "interfaces/db/IDbAccess.h"
#include "interfaces/db/IDbAccessMgr.h"

namespace {

// GUIDs are stored and matched in this text form in every GUID column, dGuid and dSelfGuid alike.
std::string GuidText(const GUID& guid) {
  return platform::GuidToText(guid);
}

// The stored form of a saved name: family "A" and second "B" give "A-B". Deletes and renames find
// a record only in this form.
std::string JoinedName(const PEP_NAME& name) {
  return name.sFamilyName + "-" + name.sSecondName;
}

// The person values shared by INSERT and UPDATE, in the column order of both statements.
platform::SqlParams PersonValues(const PeopleInfoOpt& e) {
  // These are 29 values. Bools become 1 or 0, and iVerType and sHeadPor fill the bIsMirova and
  // sHeadImg columns. INSERT puts the GUID before them (30 placeholders); UPDATE appends the GUID
  // and AutoCode after them.
  return {e.sPersonName,   e.sPersonTitle,    e.sSex,
          e.sBirthplace,   e.sTimeZone,       e.sWdZone,
          e.iTimeZone,     e.iLongitude,      e.iLongitude_ex,
          e.iLatitude,     e.iLatitude_ex,    e.iDifRealTime,
          e.bLeap ? 1 : 0, e.iYear,           e.iMonth,
          e.iDay,          e.iHour,           e.iMinute,
          e.iLlYear,       e.iLlMonth,        e.iLlDay,
          e.sLlHour,       e.sSaveUserInput,  e.iDataOpt,
          e.iSynchronize,  e.bIsHost ? 1 : 0, e.iVerType ? 1 : 0,
          e.sHeadPor,      e.iGroupId};
}

}  // namespace

// Asked of the manager on every call rather than kept, so each call uses the store the manager
// hands out at that moment; null when there is no manager or it has no store.
IDbAccess* CPeopleList::Store() const {
  IDbAccess* db = nullptr;
  if (!manager_ || !manager_->GetDbAccess(kDbPeopleStore, &db)) return nullptr;
  return db;
}

// ---- Init and loading ----

int CPeopleList::Init() {
  IDbAccess* db = Store();
  if (!db) return 0;
  // A new store gets its tables and then takes the upgrade steps at once, so that it is complete
  // in its first run.
  if (people_store::IsNewDb(db) && !people_store::CreateDb(*db)) return 0;
  // Read after CreateDb, so a new store upgrades from the version its fresh tables carry up to
  // targetVersion_.
  const int version = people_store::ReadVersion(*db);
  people_store::Upgrade(*db, version, targetVersion_);
  LoadPepListVersion(*db);
  return LoadPeopleList(db, people_) ? 1 : 0;
}

void CPeopleList::LoadPepListVersion(IDbAccess& db) {
  DbRowList rows;
  if (!db.Query("select iPepListVersionD from CLIENT_CONFIG", rows)) return;
  // No config row gives 0, and a failed query leaves the previous value. The value is stamped on
  // every entry loaded or added.
  listVersion_ = rows.empty() ? 0 : LeadingInt(rows.front()[0]);
}

bool CPeopleList::LoadPeopleList(IDbAccess* db, std::vector<PeopleInfoOpt>& list) {
  list.clear();
  // Reset before the query, so a failed load leaves no current person pointing into the cleared
  // list.
  if (&list == &people_) current_ = -1;
  if (!db) return false;
  DbRowList rows;
  // The tabs inside the string are whitespace to SQL. The r[] indexes below follow this column
  // order, which is not the order of PersonValues: sWdZone and the latitude come last here.
  // AutoCode, index 25, becomes ipeopleId.
  if (!db->Query("select dGuid,sPersonName,sPersonTitle,sSex,sBirthplace,\t\t\t\t\t  sTimeZone,iLongitude,"
                 "iLongitude_ex,\t\t\t\t\t  iDifRealTime,bLeap,\t\t\t\t\t  iYear,iMonth,iDay,iHour,iMinute,"
                 "\t\t\t\t\t  iLlYear,iLlMonth,iLlDay,sLlHour,\t\t\t\t\t  sSaveUserInput,\t\t\t\t\t  "
                 "bIsHost,bIsMirova,sHeadImg,\t\t\t\t\t  iDataOpt,iSynchronize,AutoCode,iGroupId,\t\t\t\t\t  "
                 "sWdZone,iTimeZone,iLatitude,iLatitude_ex from PEOPLE_LIST",
                 rows))
    return false;
  int host = -1;
  // The host fixes below are written together; a caller's open transaction is never committed here.
  const bool ownTransaction = db->BeginTransaction() == 1;
  for (const DbRow& r : rows) {
    PeopleInfoOpt p;
    p.dGuid = platform::TextToGuid(r[0]);
    p.sPersonName = r[1];
    p.sPersonTitle = r[2];
    p.sSex = r[3];
    p.sBirthplace = r[4];
    p.sTimeZone = r[5];
    p.iLongitude = LeadingInt(r[6]);
    p.iLongitude_ex = LeadingInt(r[7]);
    p.iDifRealTime = LeadingInt(r[8]);
    p.bLeap = r[9] == "1";
    p.iYear = LeadingInt(r[10]);
    p.iMonth = LeadingInt(r[11]);
    p.iDay = LeadingInt(r[12]);
    p.iHour = LeadingInt(r[13]);
    p.iMinute = LeadingInt(r[14]);
    p.iLlYear = LeadingInt(r[15]);
    p.iLlMonth = LeadingInt(r[16]);
    p.iLlDay = LeadingInt(r[17]);
    p.sLlHour = r[18];
    p.sSaveUserInput = r[19];
    p.bIsHost = r[20] == "1";
    p.iVerType = r[21] == "1";
    p.sHeadPor = r[22];
    p.iDataOpt = LeadingInt(r[23]);
    p.iSynchronize = LeadingInt(r[24]);
    p.ipeopleId = LeadingInt(r[25]);
    p.iGroupId = LeadingInt(r[26]);
    p.sWdZone = r[27];
    p.iTimeZone = LeadingInt(r[28]);
    p.iLatitude = LeadingInt(r[29]);
    p.iLatitude_ex = LeadingInt(r[30]);
    p.iVersion = listVersion_;
    // Loaded rows are known to the store (origin 1) and have nothing pending (save option 3).
    p.iOrigin = 1;
    p.iSaveOpt = 3;
    // At most one live host, the first in store order; it is the current person.
    if (p.bIsHost && p.iDataOpt != 2) {
      if (host == -1) {
        // Example: if rows A and B are both marked host and live, A, met first, keeps the mark and
        // becomes current; B is unmarked in memory and in the store. A host with iDataOpt 2 is
        // passed over and keeps its mark.
        host = static_cast<int>(list.size());
      } else {
        p.bIsHost = false;
        SetHostInDb(*db, p.ipeopleId, false);
      }
    }
    list.push_back(std::move(p));
  }
  if (ownTransaction) db->Commit();
  // Only a load into the member list moves current_; a list with no live host leaves it at -1.
  if (&list == &people_) current_ = host;
  return true;
}

// With makeHost true, one statement sets bIsHost 1 on autoCode and 0 on every other live host.
// With false and -1, every live host is unmarked; with false and a number, that row is unmarked
// only if it is a live host. Every touched row gets iDataOpt 1, and tombstones are never touched.
bool CPeopleList::SetHostInDb(IDbAccess& db, int autoCode, bool makeHost) {
  if (makeHost) {
    // -1 names no row, so there is nobody to make host.
    if (autoCode == -1) return false;
    // A deleted row never becomes the host.
    return db.RunSql(
        "UPDATE PEOPLE_LIST SET bIsHost=(CASE AutoCode WHEN ? THEN 1 ELSE 0 END),iDataOpt=1 WHERE "
        "ifnull(iDataOpt,0)<>2 AND (AutoCode=? OR bishost = 1);",
        {autoCode, autoCode});
  }
  if (autoCode == -1)
    return db.RunSql(
        "UPDATE PEOPLE_LIST SET bIsHost=0,iDataOpt=1 WHERE bIsHost=1 AND ifnull(iDataOpt,0)<>2;");
  return db.RunSql(
      "UPDATE PEOPLE_LIST SET bIsHost=0,iDataOpt=1 WHERE AutoCode=? AND bIsHost=1 AND ifnull(iDataOpt,0)<>2;",
      {autoCode});
}

// ---- Saving ----

CPeopleList::SaveStatement CPeopleList::BuildSaveSql(const PeopleInfoOpt& e) {
  const std::string guid = GuidText(e.dGuid);
  // Option 0 inserts, 1 updates the row matching both GUID and AutoCode, and 2 deletes or
  // tombstones. Option 3 and any other value give an empty statement, which callers treat as
  // nothing to write.
  switch (e.iSaveOpt) {
    case 0: {
      platform::SqlParams params = {guid};
      for (auto& value : PersonValues(e)) params.push_back(std::move(value));
      return {
          "INSERT INTO PEOPLE_LIST (dGuid, sPersonName, sPersonTitle, sSex,sBirthplace,sTimeZone,sWdZone,"
          "iTimeZone,iLongitude,iLongitude_ex,iLatitude,iLatitude_ex,iDifRealTime, bLeap,iYear,iMonth,iDay,"
          "iHour,iMinute,iLlYear,iLlMonth, iLlDay,sLlHour,sSaveUserInput,iDataOpt,iSynchronize ,bIsHost, "
          "bIsMirova,sHeadImg,iGroupId) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);",
          std::move(params)};
    }
    case 1: {
      platform::SqlParams params = PersonValues(e);
      params.emplace_back(guid);
      params.emplace_back(e.ipeopleId);
      return {
          "UPDATE PEOPLE_LIST SET sPersonName = ?, sPersonTitle = ?, sSex = ?,sBirthplace = ?,sTimeZone = ?,"
          "sWdZone = ?,iTimeZone = ?,iLongitude = ?, iLongitude_ex = ?,iLatitude = ?,iLatitude_ex = ?,"
          "iDifRealTime = ?,bLeap = ?,iYear = ?,iMonth = ?, iDay = ?,iHour = ?,iMinute = ?,iLlYear = ?,"
          "iLlMonth = ?, iLlDay = ?,sLlHour = ?,sSaveUserInput = ?,iDataOpt = ?,iSynchronize = ? , "
          "bIsHost = ?, bIsMirova = ? , sHeadImg = ?,iGroupId = ? WHERE dGuid = ? AND AutoCode=?;",
          std::move(params)};
    }
    case 2:
      // A store written before every person got a GUID may hold several with none: there the row's
      // own number tells this person from the others.
      if (e.dGuid.IsNull() && e.ipeopleId > 0) {
        if (e.iOrigin == 1) return {"DELETE FROM PEOPLE_LIST WHERE AutoCode = ?;", {e.ipeopleId}};
        return {"UPDATE PEOPLE_LIST SET iDataOpt = ? WHERE AutoCode = ?;", {2, e.ipeopleId}};
      }
      // Origin 1 removes the row; any other origin keeps it with iDataOpt 2 as a tombstone.
      if (e.iOrigin == 1) return {"DELETE FROM PEOPLE_LIST WHERE dGuid = ?;", {guid}};
      return {"UPDATE PEOPLE_LIST SET iDataOpt = ? WHERE dGuid = ?;", {2, guid}};
    default:
      return {};
  }
}

int CPeopleList::SavePeople(PeopleInfoOpt& entry) {
  IDbAccess* db = Store();
  if (!db) return 0;
  const SaveStatement statement = BuildSaveSql(entry);
  // An empty statement counts as success without touching the store.
  if (statement.sql.empty()) return 1;
  return db->RunSql(statement.sql, statement.params) ? 1 : 0;
}

bool CPeopleList::SavePeopleTx(PeopleInfoOpt& entry, bool useTransaction) {
  // A non-host needs no demotion of others, so it is written alone without a transaction.
  if (!entry.bIsHost) return SavePeople(entry) == 1;
  IDbAccess* db = Store();
  if (!db) return false;
  // With useTransaction false, the demotion and the write run in the caller's transaction, or in
  // none, and are not undone here on failure.
  if (useTransaction && db->BeginTransaction() != 1) return false;
  // Every live host row is unmarked before the new host is written.
  const bool ok = SetHostInDb(*db, -1, false) && SavePeople(entry) == 1;
  if (useTransaction) {
    if (ok && db->Commit() == 1) return true;
    db->Rollback();
    return false;
  }
  return ok;
}

int CPeopleList::SaveAll() {
  IDbAccess* db = Store();
  if (!db) return 0;
  // Every statement is built before the transaction opens, so a list with nothing pending never
  // opens one. Any failing statement rolls back all of them.
  std::vector<SaveStatement> statements;
  for (const PeopleInfoOpt& entry : people_) {
    SaveStatement statement = BuildSaveSql(entry);
    if (!statement.sql.empty()) statements.push_back(std::move(statement));
  }
  if (statements.empty()) return 1;
  if (db->BeginTransaction() != 1) return 0;
  for (const SaveStatement& statement : statements) {
    if (!db->RunSql(statement.sql, statement.params)) {
      db->Rollback();
      return 0;
    }
  }
  return db->Commit() == 1 ? 1 : 0;
}

// ---- Lookups ----

int CPeopleList::FindById(int id) const {
  for (size_t i = 0; i < people_.size(); ++i)
    if (people_[i].ipeopleId == id) return static_cast<int>(i);
  return -1;
}

// Only the first limit entries are searched; callers here pass people_.size(), the whole list.
int CPeopleList::FindByGuid(const GUID& guid, size_t limit) const {
  for (size_t i = 0; i < people_.size() && i < limit; ++i)
    if (people_[i].dGuid == guid) return static_cast<int>(i);
  return -1;
}

int CPeopleList::GetPeopleCount() {
  return static_cast<int>(people_.size());
}

int CPeopleList::GetPeopleList(std::vector<PeopleInfo>& out) {
  // Appends to out without clearing it and skips tombstones, so positions in out need not match
  // indexes in people_.
  for (const PeopleInfoOpt& entry : people_)
    if (entry.iDataOpt != 2) out.push_back(static_cast<const PeopleInfo&>(entry));
  return 1;
}

int CPeopleList::GetPeopleOptList(std::vector<PeopleInfoOpt>& out) {
  for (const PeopleInfoOpt& entry : people_)
    if (entry.iDataOpt != 2) out.push_back(entry);
  return 1;
}

int CPeopleList::GetPeopleById(int id, PeopleInfo& out) {
  const int index = FindById(id);
  if (index < 0) return 0;
  out = people_[index];
  return 1;
}

int CPeopleList::GetPeopleByGuid(const GUID& guid, PeopleInfo& out) {
  const int index = FindByGuid(guid, people_.size());
  if (index < 0) return 0;
  out = people_[index];
  return 1;
}

int CPeopleList::GetCurPeople(PeopleInfo& out) {
  if (current_ < 0 || current_ >= static_cast<int>(people_.size())) return 0;
  out = people_[current_];
  return 1;
}

// Returns current_ when it is valid, -2 for an empty list, and -1 otherwise.
int CPeopleList::GetCurIndex(bool fix) {
  if (current_ >= 0 && current_ < static_cast<int>(people_.size())) return current_;
  if (people_.empty()) return -2;
  if (fix) {
    // The first live person becomes the host; a tombstone is never revived.
    for (size_t i = 0; i < people_.size(); ++i) {
      if (people_[i].iDataOpt == 2) continue;
      // Only the first live person is tried. Memory changes only when the store took the new host,
      // and the loop stops either way.
      IDbAccess* db = Store();
      if (db && SetHostInDb(*db, people_[i].ipeopleId, true)) {
        UnmarkOtherHosts(i);
        people_[i].bIsHost = true;
        people_[i].iDataOpt = 1;
        current_ = static_cast<int>(i);
      }
      break;
    }
  }
  return -1;
}

// A keep equal to people_.size(), as AddPeople passes, matches no index, so every live host is
// unmarked. Memory then mirrors SetHostInDb, including iDataOpt 1.
void CPeopleList::UnmarkOtherHosts(size_t keep) {
  for (size_t i = 0; i < people_.size(); ++i) {
    if (i != keep && people_[i].bIsHost && people_[i].iDataOpt != 2) {
      people_[i].bIsHost = false;
      people_[i].iDataOpt = 1;
    }
  }
}

// ---- Writers ----

void CPeopleList::CopyPersonFields(const PeopleInfo& source, PeopleInfoOpt& target) {
  // Only the PeopleInfo part is overwritten, so the entry's save and origin fields stay. ipeopleId
  // is put back so the UPDATE still finds the row by AutoCode.
  const int id = target.ipeopleId;
  static_cast<PeopleInfo&>(target) = source;
  target.ipeopleId = id;
}

int CPeopleList::AddPeople(PeopleInfo& person) {
  // The store keys a person's changes and deletion on the GUID: one added without a GUID gets its
  // own, or deleting it would delete every other person without one.
  PeopleInfoOpt entry(person);
  if (entry.dGuid.IsNull()) entry.dGuid = platform::NewGuid();
  entry.iOrigin = 2;
  entry.iSaveOpt = 0;
  entry.iVersion = listVersion_;
  entry.iDataOpt = 0;
  entry.iSynchronize = 0;
  IDbAccess* db = Store();
  // The store is written first; people_ and person change only once the write has succeeded.
  if (!db || !SavePeopleTx(entry, true)) return 0;
  if (entry.bIsHost) UnmarkOtherHosts(people_.size());
  // Read straight after the insert, which is the last statement run, so it is the new row's
  // AutoCode.
  entry.ipeopleId = db->LastRowId();
  person.ipeopleId = entry.ipeopleId;
  person.dGuid = entry.dGuid;
  entry.iSaveOpt = 3;
  people_.push_back(std::move(entry));
  // The added person becomes current whether or not it is host.
  current_ = static_cast<int>(people_.size()) - 1;
  return 1;
}

int CPeopleList::ModifyEntry(size_t index, const PeopleInfo& person) {
  PeopleInfoOpt& entry = people_[index];
  if (entry.iDataOpt == 2) return 0;  // a deleted person is not edited back to life
  // Kept so that a failed save restores the entry's iDataOpt and leaves nothing pending.
  const int keptDataOpt = entry.iDataOpt;
  CopyPersonFields(person, entry);
  entry.iSaveOpt = 1;
  entry.iDataOpt = 1;
  if (!SavePeopleTx(entry, true)) {
    entry.iSaveOpt = 3;
    entry.iDataOpt = keptDataOpt;
    return 0;
  }
  entry.iSaveOpt = 3;
  if (entry.bIsHost) {
    UnmarkOtherHosts(index);
    // A new host also becomes current; editing a non-host leaves current_ as it was.
    current_ = static_cast<int>(index);
  }
  return 1;
}

int CPeopleList::ModifyPeopleById(int id, const PeopleInfo& person) {
  const int index = FindById(id);
  return index < 0 ? 1 : ModifyEntry(index, person);
}

int CPeopleList::ModifyPeopleByGuid(const GUID& guid, const PeopleInfo& person) {
  const int index = FindByGuid(guid, people_.size());
  return index < 0 ? 1 : ModifyEntry(index, person);
}

int CPeopleList::UpdatePeopleLocation(const GUID& guid, const PeopleInfo& person) {
  // sBirthplace: "a|b|province|city".
  const std::string& place = person.sBirthplace;
  // Example: "w|x|P|C" gives first 1, second 3 and third 5, so province is "P" and city is "C".
  // Fewer than three bars returns 0, and the city is everything after the third bar.
  const size_t first = place.find('|');
  const size_t second = first == std::string::npos ? first : place.find('|', first + 1);
  const size_t third = second == std::string::npos ? second : place.find('|', second + 1);
  if (third == std::string::npos) return 0;
  const std::string province = place.substr(second + 1, third - second - 1);
  const std::string city = place.substr(third + 1);
  if (province.empty() || city.empty() || !cities_) return 0;
  CityInfo info;
  bool found = false;
  if (!cities_->FindCity(province, city, info, found) || !found) return 0;  // nothing stored
  // Only sWdZone, the time zone and the latitude are taken from the city row; the longitude keeps
  // the caller's value.
  PeopleInfo copy = person;
  copy.sWdZone = info.sNorthSouth;
  copy.iTimeZone = info.iTimeZone;
  copy.iLatitude = info.iLatitude;
  copy.iLatitude_ex = info.iLatitude_ex;
  return ModifyPeopleByGuid(guid, copy);
}

int CPeopleList::DeletePeopleByGuid(const GUID& guid) {
  const int index = FindByGuid(guid, people_.size());
  if (index < 0) return 0;
  PeopleInfoOpt& entry = people_[index];
  // The origin decides whether the row stays. The first group is rewritten as a tombstone, since
  // origin 0 makes BuildSaveSql choose the UPDATE; the second is deleted, since origin 1 makes it
  // choose DELETE.
  switch (entry.iOrigin) {
    case 0:
    case 1:
    case 3: {  // known to the store: a tombstone until the next synchronisation
      entry.iOrigin = 0;
      entry.iSaveOpt = 2;
      entry.iDataOpt = 2;
      const int result = SavePeople(entry);
      entry.iSaveOpt = 3;
      return result;
    }
    case 2:
    case 4:
    case 5: {  // new in this run: the row goes at once
      entry.iSynchronize = 1;
      entry.iOrigin = 1;
      entry.iSaveOpt = 2;
      entry.iDataOpt = 2;
      const int result = SavePeople(entry);
      // The entry leaves memory whatever the save returned. With current 3 and entry 1 erased,
      // current becomes 2 below.
      people_.erase(people_.begin() + index);
      // The current index keeps naming the same person.
      if (current_ == index)
        current_ = -1;
      else if (current_ > index)
        --current_;
      return result;
    }
    default:
      return 0;
  }
}

// ---- Saved names ----

int CPeopleList::GetNameRecords(const GUID& guid, std::vector<MV_NAEMTEST>& out) {
  IDbAccess* db = Store();
  if (!db) return 0;
  // out is cleared first, and rows are matched by the GUID's text form.
  out.clear();
  DbRowList rows;
  if (!db->Query("select dSelfGuid, sPersonName from NameRecord where dSelfGuid=?", {GuidText(guid)}, rows))
    return 0;
  for (const DbRow& r : rows) {
    MV_NAEMTEST record;
    record.dSelfGuid = platform::TextToGuid(r[0]);
    record.sPersonName = r[1];
    out.push_back(std::move(record));
  }
  return 1;
}

int CPeopleList::GetNamePdRecords(const GUID& guid, std::vector<MV_NTPD>& out) {
  IDbAccess* db = Store();
  if (!db) return 0;
  out.clear();
  DbRowList rows;
  if (!db->Query("select dSelfGuid, sSelfSex, sPersonName from NamePdRecord where dSelfGuid=?",
                 {GuidText(guid)}, rows))
    return 0;
  for (const DbRow& r : rows) {
    MV_NTPD record;
    record.dSelfGuid = platform::TextToGuid(r[0]);
    record.sSelfSex = r[1];
    record.sPersonName = r[2];
    out.push_back(std::move(record));
  }
  return 1;
}

int CPeopleList::AddNameRecord(const std::vector<MV_NAEMTEST>& records) {
  IDbAccess* db = Store();
  if (!db) return 0;
  // Each row is a separate insert, outside any transaction opened here, and the result does not
  // depend on them.
  for (const MV_NAEMTEST& r : records)
    db->RunSql("insert into NameRecord (dSelfGuid, sPersonName) values(?, ?)",
               {GuidText(r.dSelfGuid), r.sPersonName});
  return 1;
}

int CPeopleList::AddNamePdRecord(const std::vector<MV_NTPD>& records) {
  IDbAccess* db = Store();
  if (!db) return 0;
  for (const MV_NTPD& r : records)
    db->RunSql("insert into NamePdRecord (dSelfGuid, sSelfSex, sPersonName) values(?, ?, ?)",
               {GuidText(r.dSelfGuid), r.sSelfSex, r.sPersonName});
  return 1;
}

int CPeopleList::DeleteNameRecord(const GUID& guid, const PEP_NAME& name) {
  IDbAccess* db = Store();
  if (!db) return 0;
  // Only rows of this GUID whose name equals the joined form are deleted.
  db->RunSql("delete from NameRecord where dSelfGuid=? and sPersonName=?",
             {GuidText(guid), JoinedName(name)});
  return 1;
}

int CPeopleList::DeleteNamePdRecord(const GUID& guid, const PEP_NAME& name) {
  IDbAccess* db = Store();
  if (!db) return 0;
  db->RunSql("delete from NamePdRecord where dSelfGuid=? and sPersonName=?",
             {GuidText(guid), JoinedName(name)});
  return 1;
}

int CPeopleList::RenameNamePdRecord(const GUID& guid, const PEP_NAME& newName, const PEP_NAME& oldName) {
  IDbAccess* db = Store();
  if (!db) return 0;
  // Renames only the rows of this GUID whose stored name is the old joined form.
  db->RunSql("update NamePdRecord set sPersonName=? where dSelfGuid=? and sPersonName=?",
             {JoinedName(newName), GuidText(guid), JoinedName(oldName)});
  return 1;
}
