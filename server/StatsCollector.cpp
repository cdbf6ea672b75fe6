#include "server/StatsCollector.h"

#include <httplib.h>
#include <json/json.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "platform/core/Codepage.h"
#include "platform/http/Gzip.h"
#include "platform/json/JsonText.h"
#include "platform/listener/ClientKeys.h"

namespace server {

namespace {

void Answer(httplib::Response& res, int status, const std::string& message, size_t stored) {
  Json::Value body;
  body["code"] = status;
  body["message"] = message;
  body["stored"] = static_cast<Json::UInt64>(stored);
  res.status = status;
  res.set_content(platform::json::Write(body), "application/json");
}
}  // namespace

StatsRowStore::StatsRowStore(const std::string& path, CollectorQuota quota, Clock clock)
    : quota_(quota), clock_(std::move(clock)) {
  db_.Open(path);
  // What the program's users did and when: the owner only, as the accounts.
  if (path != ":memory:") ::chmod(path.c_str(), 0600);
  // Space that expired rows leave is given back to the file system, not only reused (a new file).
  db_.Exec("PRAGMA auto_vacuum = INCREMENTAL");
  db_.Exec(
      "CREATE TABLE IF NOT EXISTS stats_rows(id INTEGER PRIMARY KEY, app_key TEXT NOT NULL, row TEXT NOT "
      "NULL,"
      " received INTEGER NOT NULL, bytes INTEGER NOT NULL DEFAULT 0);"
      "CREATE TABLE IF NOT EXISTS key_usage(app_key TEXT PRIMARY KEY, bytes INTEGER NOT NULL);");
  Migrate();
  db_.Exec("CREATE INDEX IF NOT EXISTS stats_rows_received ON stats_rows(received)");
}

int64_t StatsRowStore::Now() const {
  return clock_ ? clock_() : static_cast<int64_t>(std::time(nullptr));
}

// Stores from before rows carried their cost: each row's cost from its text, the keys' usage anew.
void StatsRowStore::Migrate() {
  bool hasBytes = false;
  auto columns = db_.Query("PRAGMA table_info(stats_rows)");
  while (columns.Step()) hasBytes = hasBytes || columns.GetText(1) == "bytes";
  db_.BeginTransaction();
  if (!hasBytes) db_.Exec("ALTER TABLE stats_rows ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0");
  if (db_.Exec("UPDATE stats_rows SET bytes = length(CAST(app_key AS BLOB)) + length(CAST(row AS BLOB)) + ? "
               "WHERE bytes = 0",
               {static_cast<long long>(kRowOverhead)}) > 0 ||
      !hasBytes) {
    db_.Exec("DELETE FROM key_usage");
    db_.Exec(
        "INSERT INTO key_usage(app_key, bytes) SELECT app_key, SUM(bytes) FROM stats_rows GROUP BY app_key");
  }
  db_.Commit();
}

void StatsRowStore::Expire(int64_t now) {
  // At most once a minute: the deletion walks an index, the vacuum may move pages.
  if (now < lastExpiry_ + 60) return;
  lastExpiry_ = now;
  db_.BeginTransaction();
  if (db_.Exec("DELETE FROM stats_rows WHERE received < ?",
               {static_cast<long long>(now - quota_.retentionSeconds)}) > 0) {
    db_.Exec("DELETE FROM key_usage");
    db_.Exec(
        "INSERT INTO key_usage(app_key, bytes) SELECT app_key, SUM(bytes) FROM stats_rows GROUP BY app_key");
  }
  db_.Commit();
  db_.Exec("PRAGMA incremental_vacuum");
}

uint64_t StatsRowStore::DropOldest(const std::string& appKey, uint64_t bytes) {
  // Rows are numbered as they arrive, so the key's oldest come first in the table's own order.
  uint64_t freed = 0;
  int64_t last = 0;
  auto oldest = db_.Query("SELECT id, bytes FROM stats_rows WHERE app_key=? ORDER BY id", {appKey});
  while (freed < bytes && oldest.Step()) {
    last = oldest.GetInt64(0);
    freed += static_cast<uint64_t>(oldest.GetInt64(1));
  }
  if (freed < bytes) return 0;
  db_.Exec("DELETE FROM stats_rows WHERE app_key=? AND id<=?", {appKey, static_cast<long long>(last)});
  return freed;
}

StatsRowStore::Result StatsRowStore::Append(const std::vector<StatsRow>& rows) {
  if (rows.empty()) return Result::Stored;
  const std::string& appKey = rows.front().appKey;
  uint64_t bytes = 0;
  for (const auto& row : rows) bytes += Cost(row);
  if (bytes > quota_.bytesPerKey || bytes > quota_.totalBytes) return Result::OverQuota;
  std::lock_guard lock(mutex_);
  try {
    const int64_t now = Now();
    Expire(now);
    db_.BeginTransaction();
    uint64_t total = 0;
    auto sum = db_.Query("SELECT COALESCE(SUM(bytes), 0) FROM key_usage");
    if (sum.Step()) total = static_cast<uint64_t>(sum.GetInt64(0));
    auto usage = db_.Query("SELECT bytes FROM key_usage WHERE app_key=?", {appKey});
    uint64_t used = 0;
    if (usage.Step()) {
      used = static_cast<uint64_t>(usage.GetInt64(0));
    } else {
      auto keys = db_.Query("SELECT COUNT(*) FROM key_usage");
      if (keys.Step() && static_cast<uint64_t>(keys.GetInt64(0)) >= quota_.maxKeys) {
        db_.Rollback();
        return Result::OverQuota;
      }
    }
    // A full key makes room in its own rows, the oldest first, never in another key's: what its
    // senders send now is worth more than what they sent long ago.
    const uint64_t overKey = used + bytes > quota_.bytesPerKey ? used + bytes - quota_.bytesPerKey : 0;
    const uint64_t overTotal = total + bytes > quota_.totalBytes ? total + bytes - quota_.totalBytes : 0;
    if (const uint64_t needed = std::max(overKey, overTotal)) {
      const uint64_t freed = DropOldest(appKey, needed);
      if (freed == 0) {
        db_.Rollback();
        return Result::OverQuota;
      }
      used -= freed;
    }
    for (const auto& row : rows)
      db_.Exec("INSERT INTO stats_rows(app_key, row, received, bytes) VALUES(?,?,?,?)",
               {appKey, row.text, static_cast<long long>(now), static_cast<long long>(Cost(row))});
    db_.Exec("INSERT OR REPLACE INTO key_usage(app_key, bytes) VALUES(?,?)",
             {appKey, static_cast<long long>(used + bytes)});
    db_.Commit();
    return Result::Stored;
  } catch (const platform::SqliteError&) {
    if (db_.InTransaction()) db_.Rollback();
    return Result::Failed;
  }
}

std::vector<StatsRow> StatsRowStore::Rows() {
  std::lock_guard lock(mutex_);
  std::vector<StatsRow> rows;
  auto query = db_.Query("SELECT app_key, row FROM stats_rows ORDER BY id");
  while (query.Step()) rows.push_back({query.GetText(0), query.GetText(1)});
  return rows;
}

StatsCollector::StatsCollector(std::shared_ptr<StatsRowStore> store, std::string appKey, ByteRate perAddress)
    : store_(std::move(store)),
      appKey_(std::move(appKey)),
      perAddress_(perAddress.burstBytes, perAddress.bytesPerSecond) {}

std::optional<std::string> StatsCollector::BatchText(const std::string& body, bool gzipped) {
  if (!gzipped) return body;
  return platform::http::GzipDecompress(body, kMaxBatchBytes);
}

bool StatsCollector::ReadRows(const std::string& text, const std::string& appKey,
                              std::vector<StatsRow>* rows) {
  // JSON text is UTF-8; rows the collector could not hand on as text are refused here.
  if (!platform::IsValidUtf8(text)) return false;
  Json::Value root;
  // Standard JSON, as the SDK writes it: a member given twice ("data" twice kept only the last) or a
  // comment is no batch of ours.
  if (!platform::json::Read(text, root, {.strict = true})) return false;
  if (!root.isObject() || !root.isMember("data") || !root["data"].isArray()) return false;
  const Json::Value& data = root["data"];
  if (data.size() > kMaxRows) return false;
  for (const auto& item : data) {
    if (item.isObject()) {
      rows->push_back({appKey, platform::json::Write(item)});
    } else if (item.isString()) {
      rows->push_back({appKey, item.asString()});
    } else {
      return false;
    }
    // An escaped lone surrogate (\udc00) decodes to bytes that are not UTF-8.
    if (!platform::IsValidUtf8(rows->back().text)) return false;
  }
  return true;
}

void StatsCollector::Register(httplib::Server& http) {
  http.Post(R"(/statistics/v1/collect/([0-9A-Za-z_.\-]{1,128}))",
            [this, store = store_, expected = appKey_](const httplib::Request& req, httplib::Response& res) {
              const std::string appKey = req.matches[1];
              if (!expected.empty() && appKey != expected) {
                Answer(res, 404, "unknown application", 0);
                return;
              }
              const std::string type = req.get_header_value("Content-Type");
              const bool gzipped = type.find("gzip") != std::string::npos ||
                                   (req.body.size() >= 2 && static_cast<unsigned char>(req.body[0]) == 0x1f &&
                                    static_cast<unsigned char>(req.body[1]) == 0x8b);
              const std::optional<std::string> text = BatchText(req.body, gzipped);
              if (!text) return Answer(res, 400, "unreadable batch", 0);
              const auto address = platform::listener::ClientAddressKey(req.remote_addr);
              auto overRate = [&](uint64_t bytes) {
                const int64_t waitMs = perAddress_.Take(address, static_cast<double>(bytes));
                if (waitMs == 0) return false;
                res.set_header("Retry-After", std::to_string(RateLimit::RetryAfterSeconds(waitMs)));
                Answer(res, 429, "too many rows from this address", 0);
                return true;
              };
              // The address pays for the text before any of it is parsed (parsing costs tens of
              // times the text), then for what its rows take as stored beyond that text.
              if (overRate(text->size())) return;
              std::vector<StatsRow> rows;
              if (!ReadRows(*text, appKey, &rows)) return Answer(res, 400, "unreadable batch", 0);
              uint64_t cost = 0;
              for (const auto& row : rows) cost += StatsRowStore::Cost(row);
              if (cost > text->size() && overRate(cost - text->size())) return;
              switch (store->Append(rows)) {
                case StatsRowStore::Result::Stored:
                  return Answer(res, 200, "ok", rows.size());
                case StatsRowStore::Result::OverQuota:
                  return Answer(res, 429, "quota exceeded", 0);
                case StatsRowStore::Result::Failed:
                  // Storage trouble is ours, not the client's: ask it to come back later.
                  return Answer(res, 503, "store unavailable", 0);
              }
            });
}

}  // namespace server
