#pragma once
// The crash-report endpoint: POST /crash/v1/report, a multipart form with the parts "log" (the
// crash log), "dump" (the compact dump) and "program" (its name and version). A report larger than
// kMaxReportBytes is refused with 413 before anything is kept; one without a log is answered 400.
// Each accepted report is stored as <n>.log and <n>.dmp in the report folder.
#include <mutex>
#include <string>

#include "server/Service.h"

namespace server {

class CrashReports : public Service {
public:
  static constexpr const char* kPath = "/crash/v1/report";
  static constexpr size_t kMaxReportBytes = 2u << 20;

  explicit CrashReports(std::string folder);
  void Register(httplib::Server& http) override;
  // The form's own lines come on top of the parts.
  std::vector<BodyLimit> BodyLimits() const override { return {{kPath, kMaxReportBytes + 16 * 1024}}; }

  size_t Count() const;

private:
  bool Store(const std::string& log, const std::string& dump, const std::string& program);

  std::string folder_;
  mutable std::mutex mutex_;
  size_t count_ = 0;
};

}  // namespace server
