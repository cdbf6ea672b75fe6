/*
 * Serves the usage-report route. Each POST is charged to its client address's byte rate, checked
 * for the report's shape, rewritten as compact JSON and appended as one row under the key
 * "usagerep" to the shared row store. The rate is charged twice: first for the raw body, then for
 * any stored cost beyond it, so an address pays for all the store keeps. Store results map to 200,
 * 429 or 503.
 */
#include "server/UsageReport.h"

#include <httplib.h>
#include <json/value.h>

#include "platform/listener/ClientKeys.h"
#include "server/AccountPlatform.h"

namespace server {

namespace {

// False for anything but an array; an empty array passes.
bool AllOf(const Json::Value& list, bool (*fits)(const Json::Value&)) {
  if (!list.isArray()) return false;
  for (const Json::Value& item : list)
    if (!fits(item)) return false;
  return true;
}

bool ModuleCount(const Json::Value& m) {
  return m.isObject() && m["id"].isInt64() && m["count"].isInt64() && m["count"].asInt64() >= 0;
}

}  // namespace

UsageReport::UsageReport(std::shared_ptr<StatsRowStore> store, ByteRate perAddress)
    : store_(std::move(store)), perAddress_(perAddress.burstBytes, perAddress.bytesPerSecond) {}

std::string UsageReport::ReadReport(const std::string& body) {
  Json::Value report;
  if (!ParseJson(body, report) || !report.isObject()) return {};
  const bool ok = report["product"].isInt() && report["version"].isString() && report["interval"].isInt() &&
                  report["seconds"].isInt64() && report["seconds"].asInt64() >= 0 &&
                  AllOf(report["users"], [](const Json::Value& u) { return u.isString(); }) &&
                  AllOf(report["modules"], ModuleCount);
  // Members not checked above are kept in what is stored.
  return ok ? WriteJson(report) : std::string();
}

void UsageReport::Register(httplib::Server& http) {
  http.Post(kPath, [this](const httplib::Request& req, httplib::Response& res) {
    const auto address = platform::listener::ClientAddressKey(req.remote_addr);
    // Takes bytes from the address's allowance. A zero wait lets the request go on; any other wait
    // answers 429 with Retry-After in seconds.
    auto overRate = [&](uint64_t bytes) {
      const int64_t waitMs = perAddress_.Take(address, static_cast<double>(bytes));
      if (waitMs == 0) return false;
      res.set_header("Retry-After", std::to_string(RateLimit::RetryAfterSeconds(waitMs)));
      SendError(res, 429, "上报过于频繁，请稍后再试");
      return true;
    };
    // The address pays for the body before it is parsed, then for what the report takes beyond it.
    if (overRate(req.body.size())) return;
    std::string report = ReadReport(req.body);
    if (report.empty()) return SendError(res, 400, "报告格式错误");
    const StatsRow row{"usagerep", report};
    // Cost is the 8 key bytes, the report and 48. A 100-byte body whose compact report is 90 bytes
    // costs 146, so 46 more are taken.
    if (StatsRowStore::Cost(row) > req.body.size() && overRate(StatsRowStore::Cost(row) - req.body.size()))
      return;
    switch (store_->Append({row})) {
      case StatsRowStore::Result::Stored:
        break;
      case StatsRowStore::Result::OverQuota:  // only a report larger than the whole quota
        return SendError(res, 429, "存储已满，请稍后再试");
      case StatsRowStore::Result::Failed:
        return SendError(res, 503, "暂时无法保存");
    }
    SendJson(res, 200, "{\"stored\":1}");
  });
}

}  // namespace server
