// The people-list text file (export, import) and the synchronisation of the change marks.
#include <algorithm>
#include <fstream>
#include <locale>
#include <sstream>

#include "core/db/PeopleList.h"
#include "interfaces/account/IPlayer.h"
#include "interfaces/db/IDbAccess.h"
#include "platform/core/Codepage.h"

namespace {

// The file's code page. GB18030 writes every GBK character with its GBK bytes, so files written in
// GBK read as before, and holds what GBK lacks (a surname such as 𠮷, emoji) instead of "?".
std::string ToFileText(const std::string& utf8) {
  return platform::Convert(utf8, platform::Codepage::Utf8, platform::Codepage::Gb18030);
}
std::string FromFileText(const std::string& bytes) {
  return platform::Convert(bytes, platform::Codepage::Gb18030, platform::Codepage::Utf8);
}

// A text field is one whitespace-free token: empty is "null", inner whitespace becomes '_'.
std::string TextToken(const std::string& text) {
  if (text.empty()) return "null";
  std::string token = ToFileText(text);
  for (char& c : token) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') c = '_';
  }
  return token;
}

void WritePerson(std::ostream& out, const PeopleInfo& p) {
  const auto text = [&](const std::string& s) { out << TextToken(s) << "  "; };
  const auto number = [&](int v) { out << v << "  "; };
  out << platform::GuidToText(p.dGuid) << ' ';
  text(p.sPersonName);
  text(p.sPersonTitle);
  number(p.bIsHost ? 1 : 0);
  number(p.iVerType ? 1 : 0);
  text(p.sHeadPor);
  text(p.sSex);
  text(p.sBirthplace);
  text(p.sTimeZone);
  text(p.sWdZone);
  for (int v : {p.iTimeZone, p.iLongitude, p.iLongitude_ex, p.iLatitude, p.iLatitude_ex, p.iDifRealTime})
    number(v);
  number(p.bLeap ? 1 : 0);
  for (int v : {p.iYear, p.iMonth, p.iDay, p.iHour, p.iMinute, p.iLlYear, p.iLlMonth, p.iLlDay}) number(v);
  text(p.sLlHour);
  text(p.sSaveUserInput);
  number(p.ipeopleId);
  number(p.iGroupId);
  out << "\n";
}

// Reads one person; false when the stream failed or the GUID token is not a GUID.
bool ReadPerson(std::istream& in, PeopleInfo& p) {
  std::string token;
  in >> token;
  p.dGuid = platform::TextToGuid(token);
  const auto text = [&](std::string& s) {
    in >> token;
    s = token == "null" ? std::string() : FromFileText(token);
  };
  const auto flag = [&](bool& b) {
    in >> token;
    b = token == "1";
  };
  const auto number = [&](int& v) { in >> v; };
  text(p.sPersonName);
  text(p.sPersonTitle);
  flag(p.bIsHost);
  flag(p.iVerType);
  text(p.sHeadPor);
  text(p.sSex);
  text(p.sBirthplace);
  text(p.sTimeZone);
  text(p.sWdZone);
  for (int* v :
       {&p.iTimeZone, &p.iLongitude, &p.iLongitude_ex, &p.iLatitude, &p.iLatitude_ex, &p.iDifRealTime})
    number(*v);
  flag(p.bLeap);
  for (int* v : {&p.iYear, &p.iMonth, &p.iDay, &p.iHour, &p.iMinute, &p.iLlYear, &p.iLlMonth, &p.iLlDay})
    number(*v);
  text(p.sLlHour);
  text(p.sSaveUserInput);
  number(p.ipeopleId);
  number(p.iGroupId);
  return !in.fail() && !p.dGuid.IsNull();
}

}  // namespace

int CPeopleList::ExportToFile(const std::string& path) {
  std::ostringstream out;
  out.imbue(std::locale::classic());  // plain digits whatever the user's locale
  out << kFileTag << "\n";
  for (const PeopleInfoOpt& entry : people_)
    if (entry.iDataOpt != 2) WritePerson(out, entry);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return 0;
  file << out.str();
  file.close();
  return file ? 1 : 0;
}

int CPeopleList::ImportFromFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return 0;
  file.imbue(std::locale::classic());
  std::string tag;
  if (!(file >> tag) || tag != kFileTag) return 0;
  std::vector<PeopleInfo> read;
  for (;;) {
    PeopleInfo person;
    if (!ReadPerson(file, person)) break;
    read.push_back(std::move(person));
  }
  file.close();

  IDbAccess* db = Store();
  if (!db || db->BeginTransaction() != 1) return 0;
  const size_t known = people_.size();
  for (const PeopleInfo& person : read) {
    const int index = FindByGuid(person.dGuid, people_.size());
    if (index >= static_cast<int>(known)) {
      // The file names this person again: still one person, as the later line has it.
      PeopleInfoOpt& entry = people_[index];
      if (static_cast<const PeopleInfo&>(entry) == person) continue;
      CopyPersonFields(person, entry);
      entry.iSaveOpt = 1;
      if (SavePeopleTx(entry, false)) {
        entry.iSaveOpt = 3;
        if (entry.bIsHost) UnmarkOtherHosts(index);
      }
      continue;
    }
    if (index >= 0) {
      PeopleInfoOpt& entry = people_[index];
      const bool changed = !(static_cast<const PeopleInfo&>(entry) == person);
      if (!changed && entry.iDataOpt != 2) continue;
      if (changed) CopyPersonFields(person, entry);
      // A changed person is saved whatever its mark; an equal one only when it was deleted.
      entry.iDataOpt = 1;
      entry.iSaveOpt = 1;
      if (SavePeopleTx(entry, false) && entry.bIsHost) UnmarkOtherHosts(index);
      entry.iOrigin = 5;
      continue;
    }
    PeopleInfoOpt entry(person);
    entry.iDataOpt = 0;
    entry.iVersion = listVersion_;
    entry.iSynchronize = 0;
    entry.iOrigin = 4;
    entry.iSaveOpt = 0;
    if (!SavePeopleTx(entry, false)) continue;  // not stored: not listed either
    entry.ipeopleId = db->LastRowId();
    entry.iSaveOpt = 3;
    if (entry.bIsHost) UnmarkOtherHosts(people_.size());
    people_.push_back(std::move(entry));
  }
  if (db->Commit() != 1) {
    db->Rollback();
    LoadPeopleList(db, people_);
    return 0;
  }
  return 1;
}

int CPeopleList::SyncPeopleList() {
  const PeopleSyncState state = syncState_ ? syncState_() : PeopleSyncState{};
  if (!state.hasPlayer || !state.isLogin || state.isGuest) return kSyncNotLoggedIn;
  if (!state.hasServer || !state.player) return kSyncServiceNotReady;
  IDbAccess* db = Store();
  if (!db) return kSyncStoreFailed;
  LoadPepListVersion(*db);
  std::vector<PeopleInfoOpt> local;
  LoadPeopleList(db, local);

  // What the service holds, then what changed here since the last synchronisation.
  std::vector<PepInfoComm> remote;
  if (!state.player->DownloadPeopleList(remote, listVersion_)) return kSyncServiceFailed;
  std::vector<PepInfoComm> upload;
  for (const PeopleInfoOpt& entry : local) {
    if (entry.iSynchronize == 1 && entry.iDataOpt == 0) continue;
    if (entry.iSynchronize == 0 && entry.iDataOpt == 2) continue;  // never reached the service
    PepInfoComm person;
    static_cast<PeopleInfo&>(person) = entry;
    person.iVersion = listVersion_;
    person.iDelFlag = entry.iDataOpt == 2 ? 1 : 0;
    if (person.iDelFlag) person.sBirthplace.clear();
    upload.push_back(std::move(person));
  }
  // The marks are settled only once the service has taken the changes.
  if (!upload.empty() && !state.player->UploadPeopleList(upload)) return kSyncServiceFailed;

  if (db->BeginTransaction() != 1) return kSyncStoreFailed;
  std::vector<bool> taken(local.size(), false);  // entries the service's version has settled
  // Persons of the service: new ones are added, and one unchanged here since the last
  // synchronisation takes the service's version (or goes, when the service deleted it). A person
  // changed here keeps its changes: they were just sent.
  for (const PepInfoComm& person : remote) {
    auto same = [&](const PeopleInfoOpt& e) { return e.dGuid == person.dGuid; };
    if (person.dGuid.IsNull()) continue;
    auto found = std::find_if(local.begin(), local.end(), same);
    if (found == local.end()) {
      if (person.iDelFlag) continue;
      PeopleInfoOpt entry(static_cast<const PeopleInfo&>(person));
      entry.iDataOpt = 0;
      entry.iSynchronize = 1;
      entry.iVersion = listVersion_;
      entry.iOrigin = 4;
      entry.iSaveOpt = 0;
      SavePeopleTx(entry, false);
      continue;
    }
    PeopleInfoOpt& entry = *found;
    if (entry.iSynchronize != 1 || entry.iDataOpt != 0) continue;
    taken[static_cast<size_t>(found - local.begin())] = true;
    if (person.iDelFlag) {
      entry.iSaveOpt = 2;
      SavePeople(entry);
    } else if (!(static_cast<const PeopleInfo&>(entry) == static_cast<const PeopleInfo&>(person))) {
      CopyPersonFields(person, entry);
      entry.iSaveOpt = 1;
      SavePeopleTx(entry, false);
    }
  }
  for (size_t i = 0; i < local.size(); ++i) {
    PeopleInfoOpt& entry = local[i];
    if (taken[i]) continue;
    entry.iOrigin = 1;
    if (entry.iSynchronize == 0) {
      entry.iSynchronize = 1;
      if (entry.iDataOpt == 2) {
        entry.iSaveOpt = 2;
      } else {
        entry.iVersion = listVersion_;
        entry.iDataOpt = 0;
        entry.iSaveOpt = 1;
      }
      SavePeople(entry);
      continue;
    }
    entry.iVersion = listVersion_;
    if (entry.iDataOpt == 2) {
      entry.iSaveOpt = 2;
      SavePeople(entry);
    } else if (entry.iDataOpt == 1) {
      entry.iDataOpt = 0;
      entry.iSaveOpt = 1;
      SavePeople(entry);
    }
  }
  if (db->Commit() != 1) {
    db->Rollback();
    return kSyncStoreFailed;
  }
  LoadPeopleList(db, people_);
  return 1;
}
