/*
 * Builds the inviter's settings from the text of an ini file: each key found with a nonempty value
 * overrides the default in InviteSettings, and a missing or empty one keeps it. Load treats an
 * unreadable file as empty text, so it yields all defaults instead of failing.
 */
#include "invite/core/InviteSettings.h"

#include <cstdlib>

#include "account/AccountConfig.h"
#include "platform/core/AppPaths.h"
#include "platform/core/FileText.h"
#include "platform/core/Ini.h"

namespace invite {

namespace {

// An empty value counts as absent, so "password=" still gives the fallback.
std::string Value(const std::string& ini, const char* section, const char* key, const std::string& fallback) {
  const auto found = platform::ini::Find(ini, section, key, platform::ini::Rules::PrivateProfile());
  return found && !found->empty() ? *found : fallback;
}

}  // namespace

InviteSettings InviteSettings::FromIni(const std::string& ini) {
  InviteSettings s;
  s.smtp.host = Value(ini, "Mail", "server", s.smtp.host);
  const std::string security = Value(ini, "Mail", "security", "starttls");
  // Any value other than exactly "tls", in this case, selects STARTTLS.
  s.smtp.security = security == "tls" ? SmtpSecurity::kImplicitTls : SmtpSecurity::kStartTls;
  const int port = std::atoi(Value(ini, "Mail", "port", "0").c_str());
  // An out-of-range or unparsable port falls back to the security's default: security=tls with
  // port=abc gives 465, anything else 587.
  s.smtp.port = port > 0 && port < 65536 ? port : (s.smtp.security == SmtpSecurity::kImplicitTls ? 465 : 587);
  s.smtp.caFile = Value(ini, "Mail", "cafile", "");
  s.mailAccount = Value(ini, "Mail", "account", s.mailAccount);
  s.mailPassword = Value(ini, "Mail", "password", "");
  s.fromAddress = Value(ini, "Mail", "from", s.fromAddress);
  s.fromName = Value(ini, "Mail", "name", s.fromName);

  // Trailing slashes are stripped so that paths appended to origin get exactly one, e.g. an origin
  // ending in "//" loses both.
  s.origin = Value(ini, "Invite", "origin", account::kDefaultOrigin);
  while (!s.origin.empty() && s.origin.back() == '/') s.origin.pop_back();
  s.caFile = Value(ini, "Invite", "cafile", platform::LocalServerCertificate());
  s.clientKey = Value(ini, "Invite", "clientkey", s.clientKey);
  s.salt = Value(ini, "Invite", "salt", s.salt);
  s.qqDomain = Value(ini, "Invite", "qqdomain", s.qqDomain);
  // The default depends on origin, so it is derived only after origin has been read and trimmed.
  s.downloadPage = Value(ini, "Invite", "download", s.origin + "/astro");
  return s;
}

InviteSettings InviteSettings::Load(const std::string& file) {
  return FromIni(platform::ReadFileText(file).value_or(""));
}

std::string InviteSettings::DefaultFile() {
  return platform::UserConfigDir() + "/inviter.ini";
}

// Built once on first use; every caller gets a reference to the same list.
const std::vector<std::string>& MailProviders() {
  static const std::vector<std::string> providers{"163.com",   "126.com",     "sina.com",
                                                  "sohu.com",  "yeah.net",    "139.com",
                                                  "gmail.com", "hotmail.com", "yahoo.com"};
  return providers;
}

}  // namespace invite
