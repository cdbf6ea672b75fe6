#include "app/account/AccountConfig.h"

#include <fstream>
#include <sstream>

#include "app/account/Transport.h"

namespace account {

namespace {

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

std::string ValueOr(const std::string& ini, const char* key, const std::string& fallback) {
  auto value = IniValue(ini, "Account", key);
  return value && !value->empty() ? *value : fallback;
}

}  // namespace

std::optional<std::string> IniValue(const std::string& iniText, const std::string& section,
                                    const std::string& key) {
  std::istringstream in(iniText);
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      inSection = line.back() == ']' && line.substr(1, line.size() - 2) == section;
      continue;
    }
    if (!inSection) continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (Trim(line.substr(0, eq)) == key) return Trim(line.substr(eq + 1));
  }
  return std::nullopt;
}

std::optional<AccountConfig> AccountConfig::Load(const std::string& appPath) {
  std::ifstream file(appPath + "/config.ini", std::ios::binary);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  return FromIni(text.str(), appPath);
}

std::optional<AccountConfig> AccountConfig::FromIni(const std::string& ini, const std::string& appPath) {
  auto server = IniValue(ini, "ZukClient", "server");
  auto port = IniValue(ini, "ZukClient", "port");
  auto url = IniValue(ini, "ZukClient", "url");
  if (!server || server->empty() || !port || port->empty() || !url || url->empty()) return std::nullopt;
  AccountConfig config;
  config.serviceBase = "https://" + *server + ":" + *port + *url;
  config.platformOrigin = ValueOr(ini, "platform", kDefaultOrigin);
  config.packetUrl =
      ValueOr(ini, "packet", zukclient::JoinUrl(config.platformOrigin, "/Packet/Default.ashx"));
  config.versionOrigin = ValueOr(ini, "version", kDefaultOrigin);
  config.locationOrigin = ValueOr(ini, "location", kDefaultOrigin);
  config.invitationOrigin = ValueOr(ini, "invitation", kDefaultOrigin);
  config.caFile = ValueOr(ini, "cafile", appPath + "/certs/tovin-server.pem");
  config.appId = ValueOr(ini, "appid", config.appId);
  config.clientId = ValueOr(ini, "clientid", config.clientId);
  config.locationKey = ValueOr(ini, "locationkey", config.locationKey);
  config.packetSecret = ValueOr(ini, "packetsecret", config.packetSecret);
  config.signingKey = ValueOr(ini, "signingkey", config.signingKey);
  try {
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

}  // namespace account
