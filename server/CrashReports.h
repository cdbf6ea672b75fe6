#pragma once
// The crash-report endpoint: POST /crash/v1/report, a multipart form with the parts "log" (the
// crash log), "dump" (the compact dump) and "program" (its name and version). A report larger than
// kMaxReportBytes is refused with 413 before anything is kept; one without a log is answered 400.
// Each accepted report is stored as <n>.log and <n>.dmp in the report folder. Anyone may send one,
// so the folder has a total size, the oldest reports giving way to new ones, and each client address
// a rate (past it 429 with Retry-After).
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "server/RateLimit.h"
#include "server/Service.h"

namespace server {

struct CrashReportLimits {
  uint64_t totalBytes = 256u << 20;  // the whole folder
  double burst = 5;                  // reports one address may send at once
  double perHour = 10;               // and then
};

class CrashReports : public Service {
public:
  static constexpr const char* kPath = "/crash/v1/report";
  static constexpr size_t kMaxReportBytes = 2u << 20;

  // The reports already in the folder count towards its total.
  explicit CrashReports(std::string folder, CrashReportLimits limits = {});
  void Register(httplib::Server& http) override;
  // The form's own lines come on top of the parts.
  std::vector<BodyLimit> BodyLimits() const override { return {{kPath, kMaxReportBytes + 16 * 1024}}; }

  // Reports accepted since the start.
  size_t Count() const;
  // Bytes the folder's reports take.
  uint64_t StoredBytes() const;

private:
  struct Kept {
    std::string base;  // the path without .log or .dmp
    uint64_t bytes = 0;
  };
  void LoadKept();
  void DropOldest();
  bool Store(const std::string& log, const std::string& dump, const std::string& program);

  std::string folder_;
  CrashReportLimits limits_;
  RateLimit perAddress_;
  mutable std::mutex mutex_;
  size_t count_ = 0;
  std::deque<Kept> kept_;  // oldest first
  uint64_t stored_ = 0;
};

}  // namespace server
