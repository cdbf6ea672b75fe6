/*
 * Counts build up between Init and SendHttpReport; ReportJson turns them and the seconds since the
 * start into JSON. SendHttpReport takes that JSON, then resets the counts and the start time
 * before it tries the network, so a failed send loses that report.
 */
#include "app/shell/ReportInterface.h"

#include <json/value.h>

#include "account/AccountConfig.h"
#include "account/Transport.h"
#include "platform/http/HttpClient.h"
#include "platform/json/JsonText.h"

CReportInterface::CReportInterface(std::string appPath) : appPath_(std::move(appPath)) {}

void CReportInterface::Init(int product, const std::string& version, int interval) {
  product_ = product;
  version_ = version;
  interval_ = interval;
  started_ = std::chrono::steady_clock::now();
  users_.clear();
  modules_.clear();
}

void CReportInterface::AppendUserName(const std::string& name) {
  users_.push_back(name);
}

void CReportInterface::AddModuleCount(int moduleId) {
  // operator[] first inserts 0, so the first use of an id counts 1.
  ++modules_[moduleId];
}

std::string CReportInterface::ReportJson() const {
  Json::Value report(Json::objectValue);
  report["product"] = product_;
  report["version"] = version_;
  report["interval"] = interval_;
  // The steady clock keeps changes to the wall clock out of the elapsed seconds.
  report["seconds"] = static_cast<Json::Int64>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started_).count());
  Json::Value users(Json::arrayValue);
  for (const std::string& name : users_) users.append(name);
  report["users"] = users;
  Json::Value modules(Json::arrayValue);
  // The map is ordered, so the modules array is sorted by ascending id.
  for (const auto& [id, count] : modules_) {
    Json::Value m(Json::objectValue);
    m["id"] = id;
    m["count"] = static_cast<Json::Int64>(count);
    modules.append(m);
  }
  report["modules"] = modules;
  return platform::json::Write(report);
}

bool CReportInterface::SendHttpReport() {
  const std::string body = ReportJson();
  users_.clear();
  modules_.clear();
  started_ = std::chrono::steady_clock::now();
  auto config = account::AccountConfig::Load(appPath_);
  // Without the account settings no request is made.
  if (!config) return false;
  // The program is quitting: the report may not hold it up for long.
  platform::http::Client http(
      {.caFile = config->caFile, .connectTimeoutMs = 3000, .timeoutMs = 5000, .httpsOnly = true});
  const auto answer = http.Send({"POST",
                                 zukclient::JoinUrl(config->reportOrigin, kPath),
                                 {{"Content-Type", "application/json; charset=utf-8"}},
                                 body});
  // Only status 200 counts as taken; any other answer, including other 2xx codes, gives false.
  return answer.status == 200;
}
