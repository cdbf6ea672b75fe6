#pragma once
// The statistics collector: POST /statistics/v1/collect/<app key> with a body {"data":[row,...]}
// sent as JSON or gzip. Each row (a JSON object, or a JSON string for full-catch rows) is stored;
// the answer is 200. A batch that cannot be read (bad gzip, bad JSON, text that is not UTF-8, wrong
// shape) is answered 400 and nothing of it is stored; a batch past its key's quota 429, which the
// SDK keeps and sends again later; the collector never answers 500.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sqlite/SqliteDb.h"
#include "server/Service.h"

namespace server {

struct StatsRow {
  std::string appKey;
  std::string text;  // an object row as compact JSON, a string row as its decoded text
};

// What one store takes. App keys are public (every client carries its own), so the quota bounds
// what any one key may fill, and the number of keys bounds the whole.
struct CollectorQuota {
  uint64_t bytesPerKey = 64u << 20;
  uint64_t maxKeys = 64;
};

// Where accepted rows go: a SQLite file (":memory:" keeps them in memory, for tests).
class StatsRowStore {
public:
  enum class Result { Stored, OverQuota, Failed };

  // Throws platform::SqliteError when the file cannot be opened.
  explicit StatsRowStore(const std::string& path = ":memory:", CollectorQuota quota = {});
  // One batch, all of one app key: every row is stored or none.
  Result Append(const std::vector<StatsRow>& rows);
  std::vector<StatsRow> Rows();

private:
  std::mutex mutex_;
  platform::SqliteDb db_;
  CollectorQuota quota_;
};

class StatsCollector : public Service {
public:
  static constexpr const char* kPathPrefix = "/statistics/v1/collect/";

  // appKey: the one application key accepted (any other is answered 404); empty accepts every key.
  explicit StatsCollector(std::shared_ptr<StatsRowStore> store, std::string appKey = {});
  void Register(httplib::Server& http) override;
  // A batch is about 4 KB of rows; far more is not an upload of ours.
  std::vector<BodyLimit> BodyLimits() const override { return {{kPathPrefix, 256 * 1024}}; }

  // Reads one upload body; false when it is not a readable batch.
  static bool ReadBatch(const std::string& body, bool gzipped, const std::string& appKey,
                        std::vector<StatsRow>* rows);

private:
  std::shared_ptr<StatsRowStore> store_;
  std::string appKey_;
};

}  // namespace server
