#include "statsdk/src/SdkSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/core/AppPaths.h"
#include "platform/http/HttpClient.h"
#include "platform/strings/StringHelpers.h"
#include "statsdk/src/IniReader.h"
#include "statsdk/src/SdkLog.h"

namespace VHDataSDK {

const char* UrlKeyOf(int environment) {
  switch (environment) {
    case 1:
      return "IP_INTEGRATION";
    case 2:
      return "IP_PRE_PRODUCE";
    default:
      return "IP_PRODUCE";
  }
}

std::string SafeKey(const std::string& appKey) {
  std::string out;
  for (unsigned char c : appKey) {
    if (std::isalnum(c) || c == '-' || c == '_' || (c == '.' && !out.empty())) {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

namespace {

constexpr char kUserDataPrefix[] = "userdata:";

// CaFile: an absolute path, "userdata:" and a path in the user's data folder of the program (where
// the stand-in server on this machine keeps the certificate it made), or a path beside the library.
std::string CaFilePath(const CIniReader& ini, int section, const std::string& libraryDir) {
  std::string ca;
  if (!ini.GetValue(&ca, section, ini.FindKey(section, "CaFile")) || ca.empty()) return {};
  if (ca.front() == '/') return ca;
  if (ca.rfind(kUserDataPrefix, 0) == 0)
    return platform::UserDataDir() + "/" + ca.substr(sizeof kUserDataPrefix - 1);
  return libraryDir + "/" + ca;
}

}  // namespace

UploadSettings LoadUploadSettings(const std::string& path, bool fullCatch, int environment,
                                  const std::string& appKey, const std::string& libraryDir) {
  UploadSettings s;
  CIniReader ini;
  if (ini.LoadFile(path)) {
    s.loaded = true;
    const int section = ini.FindSection(fullCatch ? "FullCatch_Server" : "Server");
    std::string url;
    ini.GetValue(&url, section, ini.FindKey(section, UrlKeyOf(environment)));
    size_t mark = url.find('?');
    if (mark != std::string::npos && mark > 0) {
      url = url.substr(0, mark) + SafeKey(appKey) + url.substr(mark + 1);
      if (platform::http::IsHttpsUrl(url)) {
        s.url = url;
      } else {
        // Usage data travels only over verified TLS.
        LogError("%s", "url Error!!! (https required)");
      }
    } else {
      LogError("%s", "url Error!!!");
    }
    s.caFile = CaFilePath(ini, section, libraryDir);
    ini.GetInt(&s.port, section, "Port");
    ini.GetInt(&s.intervalMs, section, "Interval");
    ini.GetInt(&s.listMaxCount, section, "ListMaxCount");
    int flag = 0;
    if (ini.GetInt(&flag, section, "Debug")) s.debug = flag == 1;
    flag = 0;
    if (ini.GetInt(&flag, section, "DoNothing")) s.doNothing = flag == 1;
    if (ini.FindKey(section, "nogzip") >= 0) s.compress = false;
  } else {
    LogDebug("Open File FailPath:%s", path.c_str());
  }
  s.intervalMs = std::max(s.intervalMs, 100);
  s.listMaxCount = std::clamp(s.listMaxCount, 1, kMaxBatchRows);
  return s;
}

bool ParseChannelId(const char* label, std::string* channel) {
  if (!label) return false;
  std::string text = platform::Trim(label, " ");
  if (text.empty()) return false;
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  if (platform::StartsWithNoCase(text, "unknown") || platform::StartsWithNoCase(text, "app store"))
    return false;
  if (text.size() > 200) text.resize(200);
  *channel = text;
  return true;
}

}  // namespace VHDataSDK
