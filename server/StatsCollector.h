#pragma once
// The statistics collector: POST /statistics/v1/collect/<app key> with a body {"data":[row,...]}
// sent as JSON or gzip. Each row (a JSON object, or a JSON string for full-catch rows) is stored;
// the answer is 200. A batch that cannot be read (bad gzip, bad JSON, wrong shape) is answered 400
// and nothing of it is stored; the collector never answers 500.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Service.h"

namespace server {

struct StatsRow {
  std::string appKey;
  std::string text;  // an object row as compact JSON, a string row as its decoded text
};

// Where accepted rows go: kept in memory and, when a file is named, appended to it as JSON lines.
class StatsRowStore {
public:
  explicit StatsRowStore(std::string file = {});
  bool Append(const std::vector<StatsRow>& rows);
  std::vector<StatsRow> Rows() const;
  size_t BatchCount() const;

private:
  std::string file_;
  mutable std::mutex mutex_;
  std::vector<StatsRow> rows_;
  size_t batches_ = 0;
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
