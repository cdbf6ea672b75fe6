#pragma once
// The stand-in for the usage report's collector: POST /usagerep/report with one JSON report
// {"product":4,"version":"1.12.0","interval":900000,"seconds":N,"users":[...],
//  "modules":[{"id":N,"count":N},...]}. A readable report is kept (as a row of its own store) and
// answered 200; anything else is answered 400 and kept nowhere.
#include <memory>
#include <string>

#include "server/Service.h"
#include "server/StatsCollector.h"

namespace server {

class UsageReport : public Service {
public:
  static constexpr const char* kPath = "/usagerep/report";

  // A program reports every quarter of an hour, a few kilobytes at most.
  static constexpr ByteRate kAddressRate{256 * 1024, 256};

  explicit UsageReport(std::shared_ptr<StatsRowStore> store, ByteRate perAddress = kAddressRate);
  void Register(httplib::Server& http) override;
  // A report names a few users and modules.
  std::vector<BodyLimit> BodyLimits() const override { return {{"/usagerep/", 16 * 1024}}; }

  // The report in compact form when the body is one; empty otherwise.
  static std::string ReadReport(const std::string& body);

private:
  std::shared_ptr<StatsRowStore> store_;
  RateLimit perAddress_;
};

}  // namespace server
