/*
 * Keeps crash reports posted by clients as files in one folder, limited per client address and in
 * total size. At construction LoadKept rebuilds the oldest-first list and byte total from files
 * already there. Each request passes the rate limit, size and form checks in Register's handler.
 * Store then, under the mutex, drops the oldest reports until the new one fits, and writes it
 * under a fresh name of millisecond stamp and counter.
 */
#include "server/CrashReports.h"

#include <dirent.h>
#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

#include "platform/core/AppPaths.h"
#include "platform/listener/ClientKeys.h"

namespace server {

namespace {

// Every answer, errors included, is a small JSON object echoing the status. message goes in as it
// is, so callers pass fixed text.
void Answer(httplib::Response& res, int status, const char* message) {
  res.status = status;
  res.set_content(std::string("{\"code\":") + std::to_string(status) + ",\"message\":\"" + message + "\"}",
                  "application/json");
}

bool WriteNew(const std::string& path, const std::string& bytes) {
  // O_EXCL makes the open fail when the file exists, so a name clash never overwrites an earlier
  // report. Only the owner may read the file.
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  // Success needs both a full write and a clean close.
  return close(fd) == 0 && ok;
}

// A report's name, "<milliseconds>-<n>", as numbers that sort by age.
bool AgeOf(const std::string& name, std::pair<long long, long long>* age) {
  // For example "12-3" gives {12, 3}. A leading or trailing dash, no dash, or any other non-digit
  // rejects the name.
  const size_t dash = name.find('-');
  if (dash == 0 || dash == std::string::npos || dash + 1 == name.size()) return false;
  if (name.find_first_not_of("0123456789", 0) != dash ||
      name.find_first_not_of("0123456789", dash + 1) != std::string::npos)
    return false;
  *age = {std::stoll(name.substr(0, dash)), std::stoll(name.substr(dash + 1))};
  return true;
}

}  // namespace

CrashReports::CrashReports(std::string folder, CrashReportLimits limits)
    : folder_(std::move(folder)), limits_(limits), perAddress_(limits.burst, limits.perHour / 3600) {
  LoadKept();
}

void CrashReports::LoadKept() {
  DIR* dir = opendir(folder_.c_str());
  if (!dir) return;
  std::map<std::pair<long long, long long>, Kept> reports;
  while (dirent* entry = readdir(dir)) {
    const std::string file = entry->d_name;
    const size_t dot = file.rfind('.');
    // Only names ending exactly in .log or .dmp count; the dot + 4 check rejects longer endings
    // such as .logx.
    if (dot == std::string::npos ||
        (file.compare(dot, 4, ".log") != 0 && file.compare(dot, 4, ".dmp") != 0) || dot + 4 != file.size())
      continue;
    std::pair<long long, long long> age;
    if (!AgeOf(file.substr(0, dot), &age)) continue;
    struct stat st {};
    if (stat((folder_ + "/" + file).c_str(), &st) != 0) continue;
    // Keyed by age, a .log and its .dmp fold into one entry with their sizes added, and the map's
    // order makes kept_ oldest first.
    Kept& report = reports[age];
    report.base = folder_ + "/" + file.substr(0, dot);
    report.bytes += static_cast<uint64_t>(st.st_size);
  }
  closedir(dir);
  for (auto& [age, report] : reports) {
    stored_ += report.bytes;
    kept_.push_back(std::move(report));
  }
}

void CrashReports::DropOldest() {
  const Kept& oldest = kept_.front();
  // Both files are unlinked whichever exists, since a report without a dump has only its .log.
  unlink((oldest.base + ".log").c_str());
  unlink((oldest.base + ".dmp").c_str());
  stored_ -= oldest.bytes;
  kept_.pop_front();
}

size_t CrashReports::Count() const {
  std::lock_guard lock(mutex_);
  return count_;
}

uint64_t CrashReports::StoredBytes() const {
  std::lock_guard lock(mutex_);
  return stored_;
}

bool CrashReports::Store(const std::string& log, const std::string& dump, const std::string& program) {
  std::lock_guard lock(mutex_);
  // The folder is made at each store, so reports are kept even when it did not exist at
  // construction.
  if (!platform::MakeDirs(folder_)) return false;
  const std::string text = program + "\n" + log;
  const uint64_t bytes = text.size() + dump.size();
  // A report larger than the whole budget is refused before any old report is dropped.
  if (bytes > limits_.totalBytes) return false;
  while (!kept_.empty() && stored_ + bytes > limits_.totalBytes) DropOldest();
  const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  // count_ after the stamp keeps two reports in the same millisecond apart, in the "<ms>-<n>" form
  // AgeOf reads back.
  const std::string base = folder_ + "/" + std::to_string(stamp) + "-" + std::to_string(count_);
  if (!WriteNew(base + ".log", text)) return false;
  if (!dump.empty() && !WriteNew(base + ".dmp", dump)) {
    // A failed dump write removes the log too, so no half report stays or is counted.
    unlink((base + ".log").c_str());
    return false;
  }
  kept_.push_back({base, bytes});
  stored_ += bytes;
  ++count_;
  return true;
}

void CrashReports::Register(httplib::Server& http) {
  http.Post(kPath, [this](const httplib::Request& req, httplib::Response& res) {
    // The rate limit comes before the size and form checks; a nonzero wait in milliseconds becomes
    // Retry-After in seconds.
    if (const int64_t waitMs = perAddress_.Take(platform::listener::ClientAddressKey(req.remote_addr))) {
      res.set_header("Retry-After", std::to_string(RateLimit::RetryAfterSeconds(waitMs)));
      return Answer(res, 429, "too many reports");
    }
    size_t size = req.body.size();  // a form's parts arrive apart from the body
    for (const auto& [name, part] : req.files) size += part.content.size();
    if (size > kMaxReportBytes) return Answer(res, 413, "report too large");
    // Only a multipart form with a log part is kept; dump and program are optional and read as
    // empty when absent.
    if (!req.is_multipart_form_data() || !req.has_file("log")) return Answer(res, 400, "no crash log");
    auto part = [&req](const char* name) {
      return req.has_file(name) ? req.get_file_value(name).content : "";
    };
    // A folder that cannot be made, a failed write, and a report over totalBytes all answer 503.
    if (!Store(part("log"), part("dump"), part("program"))) return Answer(res, 503, "store unavailable");
    Answer(res, 200, "ok");
  });
}

}  // namespace server
