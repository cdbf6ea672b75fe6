/*
 * Builds the share configuration from the Share section of config.ini, where an entry that is
 * missing or empty takes its default. It then rejects a base address that is not https or lacks
 * its trailing slash, and an official page that does not parse.
 */
#include "share/ShareConfig.h"

#include "platform/core/AppPaths.h"
#include "platform/core/FileText.h"
#include "platform/core/Ini.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"

namespace share {

namespace {
constexpr char kDefaultOrigin[] = "https://127.0.0.1:18443";

std::string Value(const std::string& ini, const char* key, std::string fallback) {
  auto value = platform::ini::Find(ini, "Share", key, platform::ini::Rules::PrivateProfile());
  return value && !value->empty() ? *value : fallback;
}
}  // namespace

std::optional<ShareConfig> ShareConfig::Load(const std::string& appPath) {
  std::string text;
  auto read = platform::ReadFileText(appPath + "/config.ini");
  // A missing or unreadable file leaves the text empty, so every entry takes its default.
  if (read) text = *read;
  return FromIni(text);
}

std::optional<ShareConfig> ShareConfig::FromIni(const std::string& ini) {
  ShareConfig config;
  config.baseUrl = Value(ini, "base", std::string(kDefaultOrigin) + "/share/");
  config.officialPage = Value(ini, "official", std::string(kDefaultOrigin) + "/weibo/official");
  config.caFile = Value(ini, "cafile", platform::LocalServerCertificate());
  config.appId = Value(ini, "appid", config.appId);
  config.appSecret = Value(ini, "appsecret", config.appSecret);
  if (!platform::http::IsHttpsUrl(config.baseUrl) || config.baseUrl.back() != '/') return std::nullopt;
  auto official = platform::http::ParseUrl(config.officialPage);
  if (!official) return std::nullopt;
  // The page host is read last because its default, the official page's host, exists only once
  // that address has parsed.
  config.pageHost = Value(ini, "pagehost", official->host);
  return config;
}

}  // namespace share
