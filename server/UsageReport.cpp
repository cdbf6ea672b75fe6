#include "server/UsageReport.h"

#include <httplib.h>
#include <json/value.h>

#include "server/AccountPlatform.h"

namespace server {

namespace {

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

UsageReport::UsageReport(std::shared_ptr<StatsRowStore> store) : store_(std::move(store)) {}

std::string UsageReport::ReadReport(const std::string& body) {
  Json::Value report;
  if (!ParseJson(body, report) || !report.isObject()) return {};
  const bool ok = report["product"].isInt() && report["version"].isString() && report["interval"].isInt() &&
                  report["seconds"].isInt64() && report["seconds"].asInt64() >= 0 &&
                  AllOf(report["users"], [](const Json::Value& u) { return u.isString(); }) &&
                  AllOf(report["modules"], ModuleCount);
  return ok ? WriteJson(report) : std::string();
}

void UsageReport::Register(httplib::Server& http) {
  http.Post(kPath, [this](const httplib::Request& req, httplib::Response& res) {
    std::string report = ReadReport(req.body);
    if (report.empty()) return SendError(res, 400, "报告格式错误");
    if (store_->Append({{"usagerep", report}}) != StatsRowStore::Result::Stored)
      return SendError(res, 503, "暂时无法保存");
    SendJson(res, 200, "{\"stored\":1}");
  });
}

}  // namespace server
