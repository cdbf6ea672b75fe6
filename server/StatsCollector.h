#pragma once
// The statistics collector: POST /statistics/v1/collect/<app key> with a body {"data":[row,...]}
// sent as JSON or gzip. Each row (a JSON object, or a JSON string for full-catch rows) is stored;
// the answer is 200. A batch that cannot be read (bad gzip or bytes after it, JSON that is not
// standard, such as a member given twice or a comment, text that is not UTF-8, wrong shape, more rows
// than the SDK sends) is answered 400 and nothing of it is stored; a batch past its
// client address's rate, 429, which the SDK keeps and sends again later; the collector never
// answers 500. A key at its quota makes room by dropping its oldest rows; rows expire after a
// retention time, which frees their quota.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sqlite/SqliteDb.h"
#include "server/RateLimit.h"
#include "server/Service.h"
#include "statsdk/src/BatchLimits.h"

namespace server {

struct StatsRow {
  std::string appKey;
  std::string text;  // an object row as compact JSON, a string row as its decoded text
};

// What one store takes, in bytes as stored (a row's text, its key and the store's own share). App
// keys are public (every client carries its own), so the quota bounds what any one key may fill,
// the number of keys and the total bound the whole, and rows older than the retention time go.
struct CollectorQuota {
  uint64_t bytesPerKey = 64u << 20;
  uint64_t maxKeys = 64;
  uint64_t totalBytes = 256u << 20;
  int64_t retentionSeconds = 90 * 86400;
};

// What one client address may have stored: a burst, then a steady rate.
struct ByteRate {
  double burstBytes;
  double bytesPerSecond;
};

// Where accepted rows go: a SQLite file (":memory:" keeps them in memory, for tests).
class StatsRowStore {
public:
  enum class Result { Stored, OverQuota, Failed };
  // Seconds since the epoch; tests pass their own.
  using Clock = std::function<int64_t()>;
  // What the store's own bookkeeping adds to each row (its number, time, record and index).
  static constexpr uint64_t kRowOverhead = 48;

  // Throws platform::SqliteError when the file cannot be opened.
  explicit StatsRowStore(const std::string& path = ":memory:", CollectorQuota quota = {}, Clock clock = {});
  // One batch, all of one app key: every row is stored or none.
  // A key at its quota (or the store at its total) makes room in the key's oldest rows; OverQuota
  // only when that cannot make enough (a batch larger than a quota, a new key past maxKeys, a total
  // filled by other keys).
  Result Append(const std::vector<StatsRow>& rows);
  std::vector<StatsRow> Rows();
  // What a row counts against the quotas.
  static uint64_t Cost(const StatsRow& row) { return row.appKey.size() + row.text.size() + kRowOverhead; }

private:
  int64_t Now() const;
  void Migrate();
  void Expire(int64_t now);
  // Deletes the key's oldest rows that together take at least `bytes` (inside a transaction);
  // what they took, or 0 (and nothing deleted) when the key's rows take less.
  uint64_t DropOldest(const std::string& appKey, uint64_t bytes);

  std::mutex mutex_;
  platform::SqliteDb db_;
  CollectorQuota quota_;
  Clock clock_;
  int64_t lastExpiry_ = INT64_MIN;
};

class StatsCollector : public Service {
public:
  static constexpr const char* kPathPrefix = "/statistics/v1/collect/";

  // A program sends a batch of a few kilobytes now and then; a burst lets a backlog through.
  static constexpr ByteRate kAddressRate{4u << 20, 8 * 1024};

  // appKey: the one application key accepted (any other is answered 404); empty accepts every key.
  explicit StatsCollector(std::shared_ptr<StatsRowStore> store, std::string appKey = {},
                          ByteRate perAddress = kAddressRate);
  void Register(httplib::Server& http) override;
  // A batch is about 4 KB of rows; far more, sent plain or inflated, is not an upload of ours.
  static constexpr size_t kMaxBatchBytes = 256 * 1024;
  // The most rows the statistics SDK puts in one batch.
  static constexpr unsigned kMaxRows = VHDataSDK::kMaxBatchRows;
  std::vector<BodyLimit> BodyLimits() const override { return {{kPathPrefix, kMaxBatchBytes}}; }

  // The text of one upload body: the body itself, or inflated; empty when it does not inflate
  // within kMaxBatchBytes.
  static std::optional<std::string> BatchText(const std::string& body, bool gzipped);
  // The rows of a batch text; false when it is not a readable batch of at most kMaxRows rows.
  static bool ReadRows(const std::string& text, const std::string& appKey, std::vector<StatsRow>* rows);

private:
  std::shared_ptr<StatsRowStore> store_;
  std::string appKey_;
  RateLimit perAddress_;
};

}  // namespace server
