#include "server/StatsCollector.h"

#include <fcntl.h>
#include <httplib.h>
#include <json/json.h>
#include <unistd.h>

#include "platform/http/Gzip.h"
#include "platform/json/JsonText.h"

namespace server {

namespace {
constexpr size_t kMaxInflated = 16u << 20;

void Answer(httplib::Response& res, int status, const std::string& message, size_t stored) {
  Json::Value body;
  body["code"] = status;
  body["message"] = message;
  body["stored"] = static_cast<Json::UInt64>(stored);
  res.status = status;
  res.set_content(platform::json::Write(body), "application/json");
}
}  // namespace

StatsRowStore::StatsRowStore(std::string file) : file_(std::move(file)) {}

bool StatsRowStore::Append(const std::vector<StatsRow>& rows) {
  std::lock_guard lock(mutex_);
  if (!file_.empty()) {
    std::string lines;
    for (const auto& row : rows) {
      Json::Value line;
      line["app_key"] = row.appKey;
      line["row"] = row.text;
      lines += platform::json::Write(line) + "\n";
    }
    int fd = open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = write(fd, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
    ok = close(fd) == 0 && ok;
    if (!ok) return false;
  }
  rows_.insert(rows_.end(), rows.begin(), rows.end());
  ++batches_;
  return true;
}

std::vector<StatsRow> StatsRowStore::Rows() const {
  std::lock_guard lock(mutex_);
  return rows_;
}

size_t StatsRowStore::BatchCount() const {
  std::lock_guard lock(mutex_);
  return batches_;
}

StatsCollector::StatsCollector(std::shared_ptr<StatsRowStore> store, std::string appKey)
    : store_(std::move(store)), appKey_(std::move(appKey)) {}

bool StatsCollector::ReadBatch(const std::string& body, bool gzipped, const std::string& appKey,
                               std::vector<StatsRow>* rows) {
  std::string text;
  if (gzipped) {
    auto inflated = platform::http::GzipDecompress(body, kMaxInflated);
    if (!inflated) return false;
    text = std::move(*inflated);
  } else {
    text = body;
  }
  Json::Value root;
  if (!platform::json::Read(text, root, {.wholeText = true})) return false;
  if (!root.isObject() || !root.isMember("data") || !root["data"].isArray()) return false;
  for (const auto& item : root["data"]) {
    if (item.isObject()) {
      rows->push_back({appKey, platform::json::Write(item)});
    } else if (item.isString()) {
      rows->push_back({appKey, item.asString()});
    } else {
      return false;
    }
  }
  return true;
}

void StatsCollector::Register(httplib::Server& http) {
  auto store = store_;
  http.Post(R"(/statistics/v1/collect/([0-9A-Za-z_.\-]{1,128}))",
            [store, expected = appKey_](const httplib::Request& req, httplib::Response& res) {
              const std::string appKey = req.matches[1];
              if (!expected.empty() && appKey != expected) {
                Answer(res, 404, "unknown application", 0);
                return;
              }
              const std::string type = req.get_header_value("Content-Type");
              const bool gzipped = type.find("gzip") != std::string::npos ||
                                   (req.body.size() >= 2 && static_cast<unsigned char>(req.body[0]) == 0x1f &&
                                    static_cast<unsigned char>(req.body[1]) == 0x8b);
              std::vector<StatsRow> rows;
              if (!ReadBatch(req.body, gzipped, appKey, &rows)) {
                Answer(res, 400, "unreadable batch", 0);
                return;
              }
              if (!store->Append(rows)) {
                // Storage trouble is ours, not the client's: ask it to come back later.
                Answer(res, 503, "store unavailable", 0);
                return;
              }
              Answer(res, 200, "ok", rows.size());
            });
}

}  // namespace server
