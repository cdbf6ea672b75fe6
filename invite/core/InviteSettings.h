#pragma once
// The inviter's settings file, inviter.ini in the user's configuration folder. Section "Mail": the
// sender account ("server", "port", "security" = starttls or tls, "account", "password", "from",
// "name", "cafile"); section "Invite": the invite service and the pages it names ("origin",
// "clientkey", "salt", "qqdomain", "download", "cafile"). A missing entry takes its default; the
// password has none.
#include <string>
#include <vector>

#include "invite/core/InviteWire.h"
#include "invite/core/Smtp.h"

namespace invite {

struct InviteSettings {
  SmtpServer smtp{"127.0.0.1", 587, SmtpSecurity::kStartTls, {}, 30000};
  std::string mailAccount = "qarninvite";
  std::string mailPassword;
  std::string fromAddress = "qarninvite@localhost";
  std::string fromName = "Qarn算命";

  std::string origin;  // the invite service, the QQ friend page and the download page (https)
  std::string caFile;  // trust anchor of the service's certificate
  std::string clientKey = kDefaultClientKey;
  std::string salt = kDefaultSalt;  // shared with the service
  std::string qqDomain = "qq.com";
  std::string downloadPage;
  int serviceTimeoutMs = 30000;

  std::string ServiceUrl() const { return origin + "//ws/InviteService.asmx"; }
  std::string ServiceNamespace() const { return origin + "/"; }
  std::string QQFriendPage() const { return origin + "/SNSGetQQFriend.aspx"; }

  // Reads the file (missing file: every default; the trust anchor: the local server's certificate).
  static InviteSettings Load(const std::string& file);
  static InviteSettings FromIni(const std::string& iniText);
  // <user configuration folder>/inviter.ini
  static std::string DefaultFile();
};

// The mailbox providers offered on the mailbox page, in their order.
const std::vector<std::string>& MailProviders();

}  // namespace invite
