#pragma once
// Where the share tool connects and what it presents: section "Share" of config.ini beside the
// program. Missing entries take the stand-in server's values on this machine. The application
// secret is shared with the share service and is only ever mixed into the login signature.
#include <optional>
#include <string>

namespace share {

struct ShareConfig {
  std::string baseUrl;       // the share service, ending in "/share/"
  std::string officialPage;  // the maker's own microblog page
  std::string pageHost;      // the only host whose pages (from replies) open in the browser
  std::string caFile;        // trust anchor of the service's certificate
  std::string appId = "3";
  std::string appSecret = "5aF3c9E1b7D24e6A8c0B9d3F7e1A2b4C";

  // The address whose loading ends the binding page.
  std::string SuccessUrl() const { return baseUrl + "oauthsuccess.php"; }

  // Reads `<appPath>/config.ini`; defaults where the file or an entry is missing. Empty when the
  // base address is not an https address ending in "/".
  static std::optional<ShareConfig> Load(const std::string& appPath);
  static std::optional<ShareConfig> FromIni(const std::string& iniText);
};

}  // namespace share
