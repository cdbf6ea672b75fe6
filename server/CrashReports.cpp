#include "server/CrashReports.h"

#include <fcntl.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>

#include "platform/core/AppPaths.h"

namespace server {

namespace {

void Answer(httplib::Response& res, int status, const char* message) {
  res.status = status;
  res.set_content(std::string("{\"code\":") + std::to_string(status) + ",\"message\":\"" + message + "\"}",
                  "application/json");
}

bool WriteNew(const std::string& path, const std::string& bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  return close(fd) == 0 && ok;
}

}  // namespace

CrashReports::CrashReports(std::string folder) : folder_(std::move(folder)) {}

size_t CrashReports::Count() const {
  std::lock_guard lock(mutex_);
  return count_;
}

bool CrashReports::Store(const std::string& log, const std::string& dump, const std::string& program) {
  std::lock_guard lock(mutex_);
  if (!platform::MakeDirs(folder_)) return false;
  const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  const std::string base = folder_ + "/" + std::to_string(stamp) + "-" + std::to_string(count_);
  if (!WriteNew(base + ".log", program + "\n" + log)) return false;
  if (!dump.empty() && !WriteNew(base + ".dmp", dump)) return false;
  ++count_;
  return true;
}

void CrashReports::Register(httplib::Server& http) {
  http.Post(kPath, [this](const httplib::Request& req, httplib::Response& res) {
    size_t size = req.body.size();  // a form's parts arrive apart from the body
    for (const auto& [name, part] : req.files) size += part.content.size();
    if (size > kMaxReportBytes) return Answer(res, 413, "report too large");
    if (!req.is_multipart_form_data() || !req.has_file("log")) return Answer(res, 400, "no crash log");
    auto part = [&req](const char* name) {
      return req.has_file(name) ? req.get_file_value(name).content : "";
    };
    if (!Store(part("log"), part("dump"), part("program"))) return Answer(res, 503, "store unavailable");
    Answer(res, 200, "ok");
  });
}

}  // namespace server
