/*
 * Implements the inviter's link to the outside. Address-book fetches go out as SOAP posts over an
 * HTTPS-only client built once in the constructor, QQ friends are cut out of a saved page, and the
 * invitation goes out through CSmtp. A successful fetch fills contacts_ and remembers a salted
 * digest of the account, so a repeat for the same account and kind is answered from memory; each
 * kind has its own flag, which any fetch clears until its records parse. Passwords, the request
 * body and the check code are wiped once used.
 */
#include "invite/core/Invite.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <strings.h>

#include "account/Digest.h"
#include "invite/core/Smtp.h"
#include "platform/http/HttpClient.h"

namespace invite {

namespace {

// Set by the first constructor and cleared only by that same object's destructor; a second CInvite
// made meanwhile never becomes the instance.
CInvite* g_instance = nullptr;

// OPENSSL_cleanse overwrites the bytes in a way the compiler may not drop, and clear() then only
// resets the length.
void Wipe(std::string& secret) {
  OPENSSL_cleanse(secret.data(), secret.size());
  secret.clear();
}

// Compares what at each position without case; npos when what does not fit after from, and an
// empty what matches at from itself.
size_t FindNoCase(std::string_view text, std::string_view what, size_t from = 0) {
  for (size_t i = from; i + what.size() <= text.size(); ++i) {
    if (strncasecmp(text.data() + i, what.data(), what.size()) == 0) return i;
  }
  return std::string_view::npos;
}

// The few entities a page serialiser writes into text.
std::string DecodeEntities(std::string_view text) {
  // Tried in order at each position; a '&' that starts none of them is copied as is, e.g. "a &amp;
  // b &x" gives "a & b &x".
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};
  std::string out;
  for (size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [entity, c] : kEntities) {
      if (text.substr(i, entity.size()) == entity) {
        out += c;
        i += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

}  // namespace

std::string InviteMailBody(const std::string& downloadPage) {
  return "【Qarn算命软件】是一款由Varnholt公司自主研发的免费算命软件。知命而达命，达命而造命。"
         "Qarn算命软件帮助人们了解自己的命运，并且提示如何自我调和，最终做到“顺应天命，应势而起”。\n"
         "快去下载,体验一下吧~~\n"
         "下载地址：" +
         downloadPage + " \n";
}

CInvite::CInvite(InviteSettings settings, std::string settingsFile)
    : settings_(std::move(settings)), settingsFile_(std::move(settingsFile)) {
  platform::http::ClientOptions options;
  options.caFile = settings_.caFile;
  // Fetches carry passwords, so the client refuses plain HTTP; the CA file and timeout come from
  // the settings given at construction.
  options.httpsOnly = true;
  options.timeoutMs = settings_.serviceTimeoutMs;
  http_ = std::make_unique<platform::http::Client>(options);
  unsigned char salt[16];
  RAND_bytes(salt, sizeof salt);
  accountSalt_.assign(reinterpret_cast<const char*>(salt), sizeof salt);
  if (!g_instance) g_instance = this;
}

CInvite::~CInvite() {
  if (g_instance == this) g_instance = nullptr;
}

CInvite* CInvite::Instance() {
  return g_instance;
}

std::string CInvite::MakeCheckCode(std::string_view text) const {
  return CheckCode(text, settings_.salt);
}

// The NUL between address and password keeps "ab" + "c" apart from "a" + "bc"; the joined copy
// holds the password, so it is wiped right after hashing.
std::string CInvite::AccountDigest(const std::string& email, const std::string& password) const {
  std::string joined = accountSalt_ + email + '\0' + password;
  std::string digest = CMD5Checksum::GetMD5(joined);
  Wipe(joined);
  return digest;
}

void CInvite::ClearLastAccount() {
  lastAccount_.clear();
}

void CInvite::ClearLists() {
  contacts_.clear();
  recipients_.clear();
}

// The password is taken by value so that this copy can be wiped after the fetch, whatever its
// result.
FetchResult CInvite::GetMailContact(const std::string& email, std::string password) {
  const FetchResult result = Fetch(kGetMailContact, email, password, mailFetched_);
  Wipe(password);
  return result;
}

FetchResult CInvite::GetMsnContact(const std::string& email, std::string password) {
  const FetchResult result = Fetch(kGetMsnContact, email, password, msnFetched_);
  Wipe(password);
  return result;
}

// flag is the kind's "last fetch succeeded" bit; it is cleared before the answer is judged, so
// only a successful parse sets it again.
FetchResult CInvite::Fetch(const char* operation, const std::string& email, std::string& password,
                           bool& flag) {
  fetchError_.clear();
  if (email.empty() || password.empty()) {
    flag = false;
    return FetchResult::kNoContacts;
  }
  const std::string account = AccountDigest(email, password);
  // Both the kind's flag and an equal digest are needed; contacts_ is then returned as it stands,
  // without a request.
  if (flag && account == lastAccount_) return FetchResult::kContacts;

  // Computed over address, password and client key joined without separators, with the configured
  // salt.
  std::string checkCode = MakeCheckCode(email + password + settings_.clientKey);
  const std::string ns = settings_.ServiceNamespace();
  platform::http::Request request;
  request.method = "POST";
  request.url = settings_.ServiceUrl();
  request.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", SoapAction(ns, operation)}};
  request.body =
      BuildSoapRequest(ns, operation, {{"email", email}, {"password", password}, {"checkCode", checkCode}});
  const platform::http::Response response = http_->Send(request);
  // Body and check code both contain the password, so they are wiped as soon as the request has
  // been sent.
  Wipe(request.body);
  Wipe(checkCode);

  flag = false;
  if (!response.Answered()) {
    fetchError_ = "连不上邀请服务（" + response.error + "）";
    return FetchResult::kFailed;
  }
  std::optional<std::string> result = ReadSoapResult(response.body, operation, &fetchError_);
  if (!result) {
    // A SOAP fault says why; any other non-200 answer is named by its status.
    if (response.status != 200 && fetchError_.rfind(kServiceError, 0) != 0) {
      fetchError_ = "邀请服务出错（HTTP " + std::to_string(response.status) + "）";
    }
    return FetchResult::kFailed;
  }
  // An empty result or the no-contacts marker, in any case, leaves contacts_ as it was and the
  // flag cleared.
  if (result->empty() || strcasecmp(result->c_str(), kNoContacts) == 0) return FetchResult::kNoContacts;
  if (!ParseContactXml(*result)) return FetchResult::kFailed;
  // The digest is remembered only after the records parse, so a bad answer is fetched again next
  // time.
  lastAccount_ = account;
  flag = true;
  return FetchResult::kContacts;
}

bool CInvite::ParseContactXml(std::string_view xml) {
  return ReadContactXml(xml, contacts_, &fetchError_);
}

// Clears contacts_ first, so a page without the marker leaves no contacts and answers false.
bool CInvite::ParseQQFriends(std::string_view page) {
  contacts_.clear();
  static constexpr std::string_view kMarker = "<DIV style=\"DISPLAY: none\">";
  // Tag names compare without case: a browser may write them in either.
  const size_t marker = FindNoCase(page, kMarker);
  if (marker == std::string_view::npos) return false;
  std::string_view rest = page.substr(marker + kMarker.size());
  // E.g. after the marker, "12345|Tom &amp; Jo<br>junk<BR>" gives one contact, 12345@ plus
  // qqDomain named "Tom & Jo"; "junk" has no bar, and text after the last <BR> is never read.
  for (size_t end; (end = FindNoCase(rest, "<BR>")) != std::string_view::npos; rest.remove_prefix(end + 4)) {
    const std::string_view record = rest.substr(0, end);
    const size_t bar = record.find('|');
    // A record without "|" names no friend and is skipped.
    if (bar == std::string_view::npos || bar == 0) continue;
    contacts_.push_back({std::string(record.substr(0, bar)) + "@" + settings_.qqDomain,
                         DecodeEntities(record.substr(bar + 1))});
  }
  return true;
}

SendReport CInvite::SendInviteMail(const std::string& subject, const std::string& postscript,
                                   SmtpCancel* cancel) {
  SendReport report;
  // The family is told to write the password into the file and try again: the file is read now,
  // not only when the program started. Read on the sending's own thread, into a copy of its own.
  const InviteSettings now = settingsFile_.empty() ? settings_ : InviteSettings::Load(settingsFile_);
  // Checked before connecting, so nothing goes out without a password; the message names the file
  // to edit.
  if (now.mailPassword.empty()) {
    const std::string file = settingsFile_.empty() ? InviteSettings::DefaultFile() : settingsFile_;
    report.error = "没有设置发信邮箱的密码，请在 " + file + " 的 [Mail] 中填写 password";
    return report;
  }
  // Each sending builds its own CSmtp from the freshly read settings, so nothing of an earlier
  // session carries over.
  CSmtp smtp(now.smtp);
  smtp.SetCancel(cancel);
  smtp.SetAuthUser(now.mailAccount);
  smtp.SetAuthPassword(now.mailPassword);
  smtp.SetFromName(now.fromName);
  smtp.SetFromAddress(now.fromAddress);
  smtp.SetSubject(subject);
  for (const InviteContact& r : recipients_) smtp.AddTo(r.strEmail);
  smtp.SetMessageBody(InviteMailBody(now.downloadPage) + postscript);
  // Delivered recipients are taken only when login and data both succeed; refused ones and the
  // cancel state are read in every case.
  if (smtp.Login() && smtp.SendMessageData()) {
    report.sent = true;
    report.delivered = smtp.Accepted();
  }
  report.refused = smtp.Refused();
  report.cancelled = smtp.ErrorNumber() == kSmtpCancelled;
  // error is filled only when the mail did not go; Quit below runs either way.
  if (!report.sent) report.error = smtp.ErrorText();
  smtp.Quit();
  return report;
}

}  // namespace invite
