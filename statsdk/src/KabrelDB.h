#pragma once
// The local event cache: one SQLite file per app key and object kind in the user's SDK folder,
// holding the record texts waiting for upload (table message) and the current session id (table
// session). Rows survive crashes and failed networks until a later run uploads them. Every value
// is bound; nothing from a record is ever part of the SQL text.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class SqliteDb;
}

namespace VHDataSDK {

using CachedRow = std::pair<int64_t, std::string>;

class CKabrelDB {
public:
  static constexpr size_t kMaxText = 4095;

  CKabrelDB();
  ~CKabrelDB();

  // The cache file name of an object kind, from the app key in its file-name form.
  static std::string FileName(const std::string& appKey, bool fullCatch, bool newSdk);

  // Opens (creating when missing) the object's file in the folder, first moving the kind's older
  // fixed-name file to that name when the new file does not exist yet.
  bool Init(const std::string& folder, const std::string& appKey, bool fullCatch, bool newSdk);
  void Close();
  bool IsOpen() const;
  std::string GetErrMsg() const;

  bool TableExists(const std::string& name);
  int64_t GetMaxId();
  bool CreateSessionTable();
  bool SaveSession(const std::string& sessionId);
  void LoadSession(std::string* sessionId);
  bool CreateMessageTable();
  // An empty text stores nothing and succeeds; a text over 4095 characters is cut to 4095.
  bool InsertMessage(int64_t id, const std::string& text);
  // The oldest rows, by ascending id.
  bool SelectMessages(std::vector<CachedRow>* rows, int limit);
  bool DeleteMessages(const std::vector<int64_t>& ids);
  bool Begin();
  bool Commit();
  // Ends an open transaction without storing it.
  void Rollback();

  // The connection is shared by the upload thread and the callers' session saves.
  std::mutex& Mutex() { return mutex_; }

private:
  bool Fail(const std::exception& e);

  std::unique_ptr<platform::SqliteDb> db_;
  std::string error_;
  std::mutex mutex_;
};

}  // namespace VHDataSDK
