#include "app/crashmailer/CrashUpload.h"

#include <fstream>
#include <random>

#include "helperkit/PrivateProfile.h"
#include "interfaces/shell/CrashConfig.h"
#include "platform/http/HttpClient.h"

namespace crashmailer {

namespace {

// Up to `limit` bytes of a file; false when it cannot be opened.
bool ReadCapped(const std::string& path, size_t limit, std::string& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  out.assign(limit, '\0');
  file.read(out.data(), static_cast<std::streamsize>(limit));
  out.resize(static_cast<size_t>(file.gcount()));
  return true;
}

std::string Boundary() {
  std::random_device random;
  std::string text = "----QarnTovinCrash";
  for (int i = 0; i < 16; ++i) text += "0123456789abcdef"[random() % 16];
  return text;
}

void AddPart(std::string& body, const std::string& boundary, const char* name, const char* file,
             const std::string& content) {
  body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"; filename=\"" + file +
          "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + content + "\r\n";
}

}  // namespace

bool ReadReport(const std::string& configFile, const std::string& defaultFolder, Report& out) {
  auto value = [&](const char* key) {
    return helperkit::ReadProfileString(configFile, crash::kSection, key).value_or("");
  };
  const std::string logName = value(crash::kLogFileKey), dumpName = value(crash::kDumpFileKey);
  if (logName.empty() || logName.find('/') != std::string::npos || dumpName.find('/') != std::string::npos)
    return false;
  const std::string logFolder = value(crash::kLogPathKey), dumpFolder = value(crash::kDumpPathKey);
  out.logPath = (logFolder.empty() ? defaultFolder : logFolder) + "/" + logName;
  out.dumpPath = dumpName.empty() ? "" : (dumpFolder.empty() ? defaultFolder : dumpFolder) + "/" + dumpName;
  out.program = value(crash::kExePathKey);
  if (!ReadCapped(out.logPath, kMaxLogBytes, out.log)) return false;
  if (!out.dumpPath.empty() && !ReadCapped(out.dumpPath, kMaxDumpBytes, out.dump)) out.dump.clear();
  return true;
}

bool SendReport(const Report& report, const std::string& url, const std::string& caFile, std::string* error) {
  platform::http::ClientOptions options;
  options.caFile = caFile;
  options.httpsOnly = true;
  platform::http::Client client(options);
  const std::string boundary = Boundary();
  std::string body;
  AddPart(body, boundary, "program", "program.txt", report.program);
  AddPart(body, boundary, "log", "crash.log", report.log);
  if (!report.dump.empty()) AddPart(body, boundary, "dump", "crash.dmp", report.dump);
  body += "--" + boundary + "--\r\n";
  platform::http::Request request;
  request.method = "POST";
  request.url = url;
  request.headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}};
  request.body = std::move(body);
  const platform::http::Response response = client.Send(request);
  if (response.status == 200) return true;
  if (error) *error = response.Answered() ? "HTTP " + std::to_string(response.status) : response.error;
  return false;
}

}  // namespace crashmailer
