#pragma once
// Where the account and service clients connect and the identifiers they present. Every value is
// a setting in config.ini beside the program: section "ZukClient" holds the service address
// ("server", "port", "url"), section "Account" the other origins, identifiers and shared secrets.
// A missing entry takes its default: the stand-in server's origin for hosts, the system's own
// values for identifiers. The file is read by the private-profile rules (platform/core/Ini.h).
#include <optional>
#include <string>

namespace account {

// The stand-in server's origin on this machine (the default endpoint of a fresh install).
inline constexpr char kDefaultOrigin[] = "https://127.0.0.1:18443";

// The platform's registration page, and the page it ends on once it has made an account, which
// carries the new user name as its "username" parameter.
inline constexpr char kRegisterPath[] = "/zuklogin/regemail";
inline constexpr char kRegisteredPath[] = "/zuklogin/registered";

struct AccountConfig {
  std::string serviceBase;       // "https://" + server + ":" + port + url
  std::string platformOrigin;    // account-platform login and web pages
  std::string packetUrl;         // registration packet service
  std::string versionOrigin;     // version service
  std::string locationOrigin;    // IP location service
  std::string invitationOrigin;  // invitation page
  std::string portalOrigin;      // the product's web site: home page, client address, portal login
  std::string forumOrigin;       // the forum with the feedback board
  std::string reportOrigin;      // the usage report's collector
  std::string caFile;  // trust anchor of the servers' certificates (default: the local server's own)
  std::string appId = "b8a40c62d7";
  std::string clientId = "7310668";
  std::string locationKey = "4c9e1a7b02d85f36a1b7e940c3d25f81";
  std::string packetSecret = "Qv7#Lp2x";                       // shared with the packet service
  std::string signingKey = "Zq4Rt8Wm2Kx7Pn3Vb6Hs9Jd5Gf1Ly0C";  // shared with the service API
  int clientCode = 367;
  int packetTimeoutMs = 3000;  // each packet exchange

  // Reads `<appPath>/config.ini`. Empty when "server", "port" or "url" of "ZukClient" is missing
  // or empty (the clients then refuse to log in).
  static std::optional<AccountConfig> Load(const std::string& appPath);
  // The same from an ini text (tests).
  static std::optional<AccountConfig> FromIni(const std::string& iniText);

  // The web authorisation page with its query, redirecting to the service's "/smaccess"; the
  // state comes back in the redirect (WebLinks.h).
  std::string AuthorizeUrl(const std::string& state) const;
  // The access address the authorisation page redirects to.
  std::string AccessUrl() const;
  // The registration page, which returns to the portal's home page.
  std::string RegisterUrl() const;
};

}  // namespace account
