#include "statsdk/src/KabrelDB.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/sqlite/SqliteDb.h"
#include "statsdk/src/SdkLog.h"
#include "statsdk/src/SdkSettings.h"

namespace VHDataSDK {

CKabrelDB::CKabrelDB() = default;
CKabrelDB::~CKabrelDB() {
  Close();
}

std::string CKabrelDB::FileName(const std::string& appKey, bool fullCatch, bool newSdk) {
  const std::string key = SafeKey(appKey);
  if (newSdk) return "New_" + key + ".db";
  if (fullCatch) return "FullCatach_" + key + ".db";
  return key + ".db";
}

bool CKabrelDB::Fail(const std::exception& e) {
  error_ = e.what();
  return false;
}

bool CKabrelDB::Init(const std::string& folder, const std::string& appKey, bool fullCatch, bool newSdk) {
  LogDebug("CKabrelDB::Init Appkey:%s", appKey.c_str());
  if (folder.empty()) {
    LogDebug("DB Path is NULL");
    return false;
  }
  const std::string path = folder + "/" + FileName(appKey, fullCatch, newSdk);
  // Rows an older release left under its fixed name go to this kind's own file, never over one.
  const char* older = newSdk ? "New_Data.db" : fullCatch ? "FullCatch_Data.db" : "Data.db";
  if (access(path.c_str(), F_OK) != 0) std::rename((folder + "/" + older).c_str(), path.c_str());
  Close();
  auto db = std::make_unique<platform::SqliteDb>();
  try {
    db->Open(path, {}, platform::SqliteDb::OpenMode::Create);
  } catch (const platform::SqliteError& e) {
    error_ = e.what();
    LogDebug("DB Path is %s ret:%d ", path.c_str(), e.Code());
    return false;
  }
  db_ = std::move(db);
  error_.clear();
  return true;
}

void CKabrelDB::Close() {
  if (!db_) return;
  try {
    if (db_->InTransaction()) db_->Commit();
  } catch (const std::exception& e) {
    Fail(e);
  }
  db_.reset();
}

bool CKabrelDB::IsOpen() const {
  return db_ != nullptr;
}

std::string CKabrelDB::GetErrMsg() const {
  return db_ ? error_ : "DB Not Open!";
}

bool CKabrelDB::TableExists(const std::string& name) {
  if (!db_) return false;
  try {
    return db_->TableExists(name);
  } catch (const std::exception& e) {
    return Fail(e);
  }
}

int64_t CKabrelDB::GetMaxId() {
  if (!db_) return 0;
  try {
    if (!db_->TableExists("message")) return 0;
    auto q = db_->Query("SELECT MAX(id) FROM message");
    return q.Step() ? q.GetInt64(0, 0) : 0;
  } catch (const std::exception& e) {
    Fail(e);
    return 0;
  }
}

bool CKabrelDB::CreateSessionTable() {
  if (!db_) return false;
  try {
    if (!db_->TableExists("session"))
      db_->Exec("CREATE TABLE session(id int primary key, session varchar(48))");
    return true;
  } catch (const std::exception& e) {
    return Fail(e);
  }
}

bool CKabrelDB::SaveSession(const std::string& sessionId) {
  if (!db_ || !CreateSessionTable()) return false;
  try {
    // One row, id 0: replace whatever is there.
    db_->Exec("DELETE FROM session WHERE id <> 0", {});
    if (db_->Exec("UPDATE session SET session = ? WHERE id = 0", {sessionId}) == 0)
      db_->Exec("INSERT INTO session VALUES(0, ?)", {sessionId});
    return true;
  } catch (const std::exception& e) {
    return Fail(e);
  }
}

void CKabrelDB::LoadSession(std::string* sessionId) {
  sessionId->clear();
  if (!db_) return;
  try {
    if (!db_->TableExists("session")) return;
    auto q = db_->Query("SELECT session FROM session LIMIT 1");
    if (q.Step()) *sessionId = q.GetText(0);
  } catch (const std::exception& e) {
    Fail(e);
  }
}

bool CKabrelDB::CreateMessageTable() {
  if (!db_) return false;
  try {
    if (db_->TableExists("message")) return true;
    db_->Exec("CREATE TABLE message(id bigint primary key,  msg varchar(4096))");
  } catch (const std::exception& e) {
    return Fail(e);
  }
  try {
    db_->Exec("CREATE INDEX message_index ON message(id)");
  } catch (const std::exception&) {
    // The primary key already orders the rows; the index is a nicety.
  }
  return true;
}

bool CKabrelDB::InsertMessage(int64_t id, const std::string& text) {
  if (!db_) return false;
  if (text.empty()) return true;
  try {
    db_->Exec("INSERT INTO message VALUES(?, ?)",
              {static_cast<long long>(id), text.size() > kMaxText ? text.substr(0, kMaxText) : text});
    return true;
  } catch (const std::exception& e) {
    return Fail(e);
  }
}

bool CKabrelDB::SelectMessages(std::vector<CachedRow>* rows, int limit) {
  if (!db_) return false;
  try {
    if (!db_->TableExists("message")) return true;
    auto q = db_->Query("SELECT id, msg FROM message ORDER BY id ASC LIMIT ?", {limit});
    while (q.Step()) {
      if (q.IsNull(0) || q.IsNull(1)) continue;
      rows->emplace_back(q.GetInt64(0), q.GetText(1));
    }
    return true;
  } catch (const std::exception& e) {
    return Fail(e);
  }
}

bool CKabrelDB::DeleteMessages(const std::vector<int64_t>& ids) {
  if (!db_ || !CreateMessageTable()) return false;
  if (ids.empty()) return true;
  try {
    std::string marks;
    platform::SqlParams params;
    for (int64_t id : ids) {
      marks += marks.empty() ? "?" : ",?";
      params.emplace_back(static_cast<long long>(id));
    }
    db_->Exec("DELETE FROM message WHERE id IN(" + marks + ")", params);
    return true;
  } catch (const std::exception& e) {
    return Fail(e);
  }
}

bool CKabrelDB::Begin() {
  if (!db_) return false;
  try {
    db_->BeginTransaction();
    return true;
  } catch (const std::exception& e) {
    return Fail(e);
  }
}

bool CKabrelDB::Commit() {
  if (!db_) return false;
  try {
    db_->Commit();
    return true;
  } catch (const std::exception& e) {
    return Fail(e);
  }
}

void CKabrelDB::Rollback() {
  if (!db_) return;
  try {
    if (db_->InTransaction()) db_->Rollback();
  } catch (const std::exception& e) {
    Fail(e);
  }
}

}  // namespace VHDataSDK
