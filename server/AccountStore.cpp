#include "server/AccountStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <ctime>
#include <stdexcept>

#include "account/UserNames.h"

namespace server {

namespace {

// A session's stamp moves on once it has aged a sixtieth of the idle time (a minute of an hour), not
// at every request: each would be a write to disk under the store's one lock, and a client syncing
// its lists as fast as it can would hold every other request up behind them.
constexpr int64_t kStampSteps = 60;
// The file is read through a mapping of up to this size: a 900 KB people list is otherwise a few
// hundred reads of a page each under the lock, which bounded what clients syncing could take.
constexpr int64_t kMappedBytes = 256 << 20;

std::vector<unsigned char> Pbkdf2(const std::string& proof, const std::vector<unsigned char>& salt,
                                  int iterations) {
  std::vector<unsigned char> out(32);
  if (PKCS5_PBKDF2_HMAC(proof.data(), static_cast<int>(proof.size()), salt.data(),
                        static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(out.size()),
                        out.data()) != 1)
    throw std::runtime_error("pbkdf2 failed");
  return out;
}

std::vector<unsigned char> RandomBytes(size_t n) {
  std::vector<unsigned char> out(n);
  if (RAND_bytes(out.data(), static_cast<int>(n)) != 1) throw std::runtime_error("no randomness");
  return out;
}

}  // namespace

std::string RandomHex(size_t bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : RandomBytes(bytes)) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

AccountStore::AccountStore(const std::string& path, int iterations)
    : clock_([] { return static_cast<int64_t>(std::time(nullptr)); }), iterations_(iterations) {
  db_.Open(path);
  if (path != ":memory:") ::chmod(path.c_str(), 0600);  // password hashes: the owner only
  db_.SetBusyTimeout(5000);
  db_.Exec("PRAGMA mmap_size=" + std::to_string(kMappedBytes));
  db_.Exec(
      "CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL, email TEXT,"
      " salt BLOB NOT NULL, hash BLOB NOT NULL, iterations INTEGER NOT NULL, created INTEGER, name_key TEXT);"
      "CREATE TABLE IF NOT EXISTS sessions(sid TEXT PRIMARY KEY, uid INTEGER NOT NULL, stamp INTEGER NOT "
      "NULL);"
      "CREATE TABLE IF NOT EXISTS tickets(ticket TEXT PRIMARY KEY, uid INTEGER NOT NULL, stamp INTEGER NOT "
      "NULL);"
      "CREATE TABLE IF NOT EXISTS codes(code TEXT PRIMARY KEY, uid INTEGER NOT NULL, stamp INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS invites(token TEXT PRIMARY KEY, uid INTEGER NOT NULL, stamp INTEGER NOT "
      "NULL);"
      "CREATE TABLE IF NOT EXISTS linktokens(token TEXT PRIMARY KEY, uid INTEGER NOT NULL, stamp INTEGER NOT "
      "NULL);"
      "CREATE TABLE IF NOT EXISTS userdata(uid INTEGER NOT NULL, option TEXT NOT NULL, data TEXT NOT NULL,"
      " PRIMARY KEY(uid, option));"
      "CREATE TABLE IF NOT EXISTS feedback(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, user TEXT,"
      " content TEXT, submitted TEXT);");
  AddNameKeys();
}

// Each name's key (UserNameKey) beside it, for registrations to be compared with, as the rule of
// this build makes it: a file from before keys gets the column, and each start puts right every key
// an earlier rule made (a look-alike the rule has learned since would otherwise pass beside a name
// stored before). Recomputing them all at each open, rather than keeping a version of the rule in
// the file, leaves no number to keep in step with the rule's tables, and costs a read of the names
// (bench/account_store_open_bench: 5 ms a start for 5,000 names, and a family's or an office's
// store holds far fewer); only keys that changed are written, all in one transaction (28 ms for
// 5,000). Names that share a key all stay and sign in; none more joins them.
void AccountStore::AddNameKeys() {
  bool hasColumn = false;
  for (auto column = db_.Query("PRAGMA table_info(users)"); column.Step();)
    hasColumn = hasColumn || column.GetText(1) == "name_key";
  // One transaction: each statement on its own would be a write to disk of its own, and a store of
  // a few thousand names would hold the server's first start for seconds.
  db_.BeginTransaction();
  if (!hasColumn) db_.Exec("ALTER TABLE users ADD COLUMN name_key TEXT");
  std::vector<std::pair<int64_t, std::string>> changed;
  for (auto row = db_.Query("SELECT id, name, name_key FROM users"); row.Step();) {
    std::string key = account::UserNameKey(row.GetText(1));
    if (row.IsNull(2) || row.GetText(2) != key) changed.emplace_back(row.GetInt64(0), std::move(key));
  }
  for (const auto& [id, key] : changed)
    db_.Exec("UPDATE users SET name_key=? WHERE id=?", {key, static_cast<long long>(id)});
  db_.Exec("CREATE INDEX IF NOT EXISTS users_name_key ON users(name_key)");
  db_.Commit();
}

NewUser AccountStore::CreateUser(const std::string& name, const std::string& email,
                                 const std::string& proof) {
  std::vector<unsigned char> salt = RandomBytes(16);
  std::vector<unsigned char> hash = Pbkdf2(proof, salt, iterations_);
  const std::string key = account::UserNameKey(name);
  std::lock_guard lock(mutex_);
  // One statement, so that a server sharing the file cannot register a look-alike in between.
  if (db_.Exec(
          "INSERT INTO users(name, name_key, email, salt, hash, iterations, created) SELECT ?,?,?,?,?,?,?"
          " WHERE NOT EXISTS(SELECT 1 FROM users WHERE name=? OR name_key=?)",
          {name, key, email, salt, hash, iterations_, static_cast<long long>(Now()), name, key}) == 1)
    return NewUser::kCreated;
  return db_.Query("SELECT 1 FROM users WHERE name=?", {name}).Step() ? NewUser::kTaken : NewUser::kLookAlike;
}

std::optional<int64_t> AccountStore::CheckPassword(const std::string& name, const std::string& proof) {
  int64_t id = 0;
  std::vector<unsigned char> salt, hash;
  int iterations = 0;
  bool found = false;
  {
    std::lock_guard lock(mutex_);
    auto row = db_.Query("SELECT id, salt, hash, iterations FROM users WHERE name=?", {name});
    if (row.Step()) {
      found = true;
      id = row.GetInt64(0);
      salt = row.GetBlob(1);
      hash = row.GetBlob(2);
      iterations = static_cast<int>(row.GetInt64(3));
    }
  }
  if (!found) {
    Pbkdf2(proof, std::vector<unsigned char>(16), iterations_);  // the same cost for unknown names
    return std::nullopt;
  }
  std::vector<unsigned char> computed = Pbkdf2(proof, salt, iterations);
  if (computed.size() != hash.size() || CRYPTO_memcmp(computed.data(), hash.data(), hash.size()) != 0)
    return std::nullopt;
  return id;
}

std::optional<std::string> AccountStore::UserName(int64_t uid) {
  std::lock_guard lock(mutex_);
  auto row = db_.Query("SELECT name FROM users WHERE id=?", {static_cast<long long>(uid)});
  if (!row.Step()) return std::nullopt;
  return row.GetText(0);
}

std::string AccountStore::NewSession(int64_t uid) {
  std::string sid = RandomHex(16);
  std::lock_guard lock(mutex_);
  db_.Exec("DELETE FROM sessions WHERE stamp < ?", {static_cast<long long>(Now() - idleSeconds_)});
  db_.Exec("INSERT INTO sessions(sid, uid, stamp) VALUES(?,?,?)",
           {sid, static_cast<long long>(uid), static_cast<long long>(Now())});
  return sid;
}

std::optional<int64_t> AccountStore::Lookup(const char* sql, const std::string& key, int64_t maxAge) {
  auto row = db_.Query(sql, {key});
  if (!row.Step()) return std::nullopt;
  int64_t uid = row.GetInt64(0);
  int64_t stamp = row.GetInt64(1);
  if (Now() - stamp > maxAge) return std::nullopt;
  return uid;
}

std::optional<int64_t> AccountStore::SessionUser(const std::string& sid) {
  if (sid.empty()) return std::nullopt;
  const int64_t idle = idleSeconds_;
  std::lock_guard lock(mutex_);
  int64_t uid = 0, age = 0;
  {
    auto row = db_.Query("SELECT uid, stamp FROM sessions WHERE sid=?", {sid});
    if (!row.Step()) return std::nullopt;
    uid = row.GetInt64(0);
    age = Now() - row.GetInt64(1);
  }
  if (age > idle) return std::nullopt;
  if (age >= idle / kStampSteps)
    db_.Exec("UPDATE sessions SET stamp=? WHERE sid=?", {static_cast<long long>(Now()), sid});
  return uid;
}

void AccountStore::EndSession(const std::string& sid) {
  std::lock_guard lock(mutex_);
  db_.Exec("DELETE FROM sessions WHERE sid=?", {sid});
}

std::string AccountStore::NewTicket(int64_t uid) {
  std::string ticket =
      std::string("8D86E0CC-3E73-4d40-B849-55E6E63F9A08=") + std::to_string(uid) + "&" + RandomHex(16);
  std::lock_guard lock(mutex_);
  db_.Exec("INSERT INTO tickets(ticket, uid, stamp) VALUES(?,?,?)",
           {ticket, static_cast<long long>(uid), static_cast<long long>(Now())});
  return ticket;
}

std::optional<int64_t> AccountStore::TicketUser(const std::string& ticket) {
  if (ticket.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  return Lookup("SELECT uid, stamp FROM tickets WHERE ticket=?", ticket, 30 * 24 * 3600);
}

std::string AccountStore::Issue(const char* insertSql, size_t bytes, int64_t uid) {
  std::string key = RandomHex(bytes);
  std::lock_guard lock(mutex_);
  db_.Exec(insertSql, {key, static_cast<long long>(uid), static_cast<long long>(Now())});
  return key;
}

std::optional<int64_t> AccountStore::Take(const char* selectSql, const char* deleteSql,
                                          const std::string& key, int64_t maxAgeSeconds) {
  if (key.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto uid = Lookup(selectSql, key, maxAgeSeconds);
  db_.Exec(deleteSql, {key});
  return uid;
}

std::string AccountStore::NewCode(int64_t uid) {
  return Issue("INSERT INTO codes(code, uid, stamp) VALUES(?,?,?)", 12, uid);
}

std::optional<int64_t> AccountStore::TakeCode(const std::string& code) {
  return Take("SELECT uid, stamp FROM codes WHERE code=?", "DELETE FROM codes WHERE code=?", code, 600);
}

std::string AccountStore::NewInviteToken(int64_t uid) {
  return Issue("INSERT INTO invites(token, uid, stamp) VALUES(?,?,?)", 12, uid);
}

std::optional<int64_t> AccountStore::InviteUser(const std::string& token) {
  if (token.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  return Lookup("SELECT uid, stamp FROM invites WHERE token=?", token, 30 * 24 * 3600);
}

std::string AccountStore::NewLinkToken(int64_t uid) {
  return Issue("INSERT INTO linktokens(token, uid, stamp) VALUES(?,?,?)", 16, uid);
}

std::optional<int64_t> AccountStore::TakeLinkToken(const std::string& token) {
  return Take("SELECT uid, stamp FROM linktokens WHERE token=?", "DELETE FROM linktokens WHERE token=?",
              token, 300);
}

void AccountStore::PutData(int64_t uid, const std::string& option, const std::string& json) {
  std::lock_guard lock(mutex_);
  db_.Exec("INSERT OR REPLACE INTO userdata(uid, option, data) VALUES(?,?,?)",
           {static_cast<long long>(uid), option, json});
}

std::optional<std::string> AccountStore::GetData(int64_t uid, const std::string& option) {
  std::lock_guard lock(mutex_);
  auto row =
      db_.Query("SELECT data FROM userdata WHERE uid=? AND option=?", {static_cast<long long>(uid), option});
  if (!row.Step()) return std::nullopt;
  return row.GetText(0);
}

size_t AccountStore::DataBytes(int64_t uid, const std::string& option) {
  std::lock_guard lock(mutex_);
  // As a blob, its length is its bytes; a text's would be its characters.
  auto row = db_.Query("SELECT length(CAST(data AS BLOB)) FROM userdata WHERE uid=? AND option=?",
                       {static_cast<long long>(uid), option});
  return row.Step() ? static_cast<size_t>(row.GetInt64(0)) : 0;
}

void AccountStore::AddFeedback(int64_t uid, const std::string& user, const std::string& content) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
  std::lock_guard lock(mutex_);
  db_.Exec("INSERT INTO feedback(uid, user, content, submitted) VALUES(?,?,?,?)",
           {static_cast<long long>(uid), user, content, std::string(stamp)});
}

std::vector<FeedbackRow> AccountStore::Feedback(int64_t uid, int count) {
  std::lock_guard lock(mutex_);
  std::vector<FeedbackRow> rows;
  auto row = db_.Query("SELECT user, content, submitted FROM feedback WHERE uid=? ORDER BY id DESC LIMIT ?",
                       {static_cast<long long>(uid), count});
  while (row.Step()) rows.push_back({row.GetText(0), row.GetText(1), row.GetText(2)});
  return rows;
}

}  // namespace server
