#pragma once
// The download page the updater points users to (GET /QarnAstro/Download.html) and the invitation
// mail names (GET /astro). The stand-in server has no installer to offer, so the page says which
// version is published and that the program is installed from its source.
#include "server/Service.h"

namespace server {

class DownloadPage : public Service {
public:
  static constexpr const char* kPath = "/QarnAstro/Download.html";
  static constexpr const char* kInvitePath = "/astro";

  explicit DownloadPage(int publishedVersion) : published_(publishedVersion) {}
  void Register(httplib::Server& http) override;

private:
  int published_;
};

}  // namespace server
