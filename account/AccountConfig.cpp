/*
 * Builds an AccountConfig from config.ini text. Load reads the file and passes its text to
 * FromIni, which requires the three ZukClient address entries and fills every other field from the
 * Account section or a default. The URL builders then derive the access, authorisation and
 * registration addresses from the loaded origins.
 */
#include "account/AccountConfig.h"

#include "account/Transport.h"
#include "platform/core/AppPaths.h"
#include "platform/core/FileText.h"
#include "platform/core/Ini.h"

namespace account {

namespace {

std::optional<std::string> IniValue(const std::string& ini, const char* section, const char* key) {
  return platform::ini::Find(ini, section, key, platform::ini::Rules::PrivateProfile());
}

// A missing entry and an entry that is present but empty both give the fallback, so a blank value
// in config.ini cannot clear a default.
std::string ValueOr(const std::string& ini, const char* key, const std::string& fallback) {
  auto value = IniValue(ini, "Account", key);
  return value && !value->empty() ? *value : fallback;
}

}  // namespace

std::optional<AccountConfig> AccountConfig::Load(const std::string& appPath) {
  // A file that cannot be read gives nullopt, the same result as a file that lacks the service
  // address.
  auto text = platform::ReadFileText(appPath + "/config.ini");
  if (!text) return std::nullopt;
  return FromIni(*text);
}

std::optional<AccountConfig> AccountConfig::FromIni(const std::string& ini) {
  auto server = IniValue(ini, "ZukClient", "server");
  auto port = IniValue(ini, "ZukClient", "port");
  auto url = IniValue(ini, "ZukClient", "url");
  // Any one of the three address parts missing or empty rejects the whole config; no partial
  // address is built.
  if (!server || server->empty() || !port || port->empty() || !url || url->empty()) return std::nullopt;
  AccountConfig config;
  config.serviceBase = "https://" + *server + ":" + *port + *url;
  config.platformOrigin = ValueOr(ini, "platform", kDefaultOrigin);
  // The packet default is derived from platformOrigin, so that field must be filled first; an
  // explicit "packet" entry replaces the whole address.
  config.packetUrl =
      ValueOr(ini, "packet", zukclient::JoinUrl(config.platformOrigin, "/Packet/Default.ashx"));
  config.versionOrigin = ValueOr(ini, "version", kDefaultOrigin);
  config.locationOrigin = ValueOr(ini, "location", kDefaultOrigin);
  config.invitationOrigin = ValueOr(ini, "invitation", kDefaultOrigin);
  config.portalOrigin = ValueOr(ini, "portal", kDefaultOrigin);
  config.forumOrigin = ValueOr(ini, "forum", kDefaultOrigin);
  config.reportOrigin = ValueOr(ini, "report", kDefaultOrigin);
  config.caFile = ValueOr(ini, "cafile", platform::LocalServerCertificate());
  // Each identifier falls back to the member's own initial value, so an absent entry keeps the
  // built-in value.
  config.appId = ValueOr(ini, "appid", config.appId);
  config.clientId = ValueOr(ini, "clientid", config.clientId);
  config.locationKey = ValueOr(ini, "locationkey", config.locationKey);
  config.packetSecret = ValueOr(ini, "packetsecret", config.packetSecret);
  config.signingKey = ValueOr(ini, "signingkey", config.signingKey);
  try {
    // std::stoi takes the leading number and ignores the rest ("30x" gives 30). It throws on text
    // with no leading number or out of int range, and either case rejects the whole config.
    config.clientCode = std::stoi(ValueOr(ini, "clientcode", std::to_string(config.clientCode)));
    config.packetTimeoutMs =
        std::stoi(ValueOr(ini, "packettimeoutms", std::to_string(config.packetTimeoutMs)));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return config;
}

std::string AccountConfig::AccessUrl() const {
  return zukclient::JoinUrl(serviceBase, "/smaccess");
}

std::string AccountConfig::AuthorizeUrl(const std::string& state) const {
  return zukclient::JoinUrl(platformOrigin, "/Oauth2/Authorize") +
         "?response_type=code&client_id=" + clientId +
         "&redirect_uri=" + zukclient::PercentEncode(AccessUrl()) + "&EnforceRedirect=0" +
         "&state=" + zukclient::PercentEncode(state);
}

std::string AccountConfig::RegisterUrl() const {
  return zukclient::JoinUrl(platformOrigin, kRegisterPath) +
         "?appid=4&returnurl=" + zukclient::PercentEncode(zukclient::JoinUrl(portalOrigin, "/Default.aspx"));
}

}  // namespace account
