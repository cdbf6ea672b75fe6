#pragma once
// CInvite: the one object through which the inviter's pages reach the outside. It fetches an
// address book from the invite service (webmail or MSN), reads the QQ friend page's list, keeps
// the chosen recipients, and sends the invitation mail to them. Every call blocks its caller.
// The pages reach the one instance through CInvite::Instance().
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "invite/core/InviteSettings.h"
#include "invite/core/InviteWire.h"

namespace platform::http {
class Client;
}

namespace invite {

class SmtpCancel;

// The fixed invitation text, ending in the download page's address and a blank.
std::string InviteMailBody(const std::string& downloadPage);

enum class FetchResult { kContacts, kNoContacts, kFailed };

// What a sending did: the recipients the server took the mail for and those it did not.
struct SendReport {
  bool sent = false;
  bool cancelled = false;  // the family stopped it
  std::vector<std::string> delivered;
  std::vector<std::string> refused;
  std::string error;  // why the mail did not go, or why some recipients were refused
};

class CInvite {
public:
  // `settingsFile`, when given, is the file the settings came from: each sending reads its mail
  // account there again, so a password written into it while the program runs counts at once.
  explicit CInvite(InviteSettings settings, std::string settingsFile = {});
  virtual ~CInvite();
  CInvite(const CInvite&) = delete;
  CInvite& operator=(const CInvite&) = delete;

  // The first CInvite made (and not yet gone); null when none.
  static CInvite* Instance();

  // Fetch an address book into the contacts. A repeated fetch for the last account is answered
  // from the contacts in place. The password goes only to the service and is wiped afterwards.
  FetchResult GetMailContact(const std::string& email, std::string password);
  FetchResult GetMsnContact(const std::string& email, std::string password);
  // Why the last fetch failed.
  const std::string& FetchError() const { return fetchError_; }

  // The check code of a text (MD5 with the service's salt, in GBK).
  std::string MakeCheckCode(std::string_view text) const;
  // Replace the contacts by the answer's records (false, with the records read so far, on bad XML).
  bool ParseContactXml(std::string_view xml);
  // Replace the contacts by the friends listed on the QQ page (false when the page has no list).
  bool ParseQQFriends(std::string_view page);

  const std::vector<InviteContact>& Contacts() const { return contacts_; }
  const std::vector<InviteContact>& Recipients() const { return recipients_; }
  void SetRecipients(std::vector<InviteContact> recipients) { recipients_ = std::move(recipients); }
  // Forget the contacts, the recipients and the last account.
  void ClearLists();
  void ClearLastAccount();

  // Sends the invitation to every recipient; the report says truthfully what happened. The mail
  // account and the download page come from the settings file as it is now (from the settings
  // given when there is no file). `cancel`, when given, lets another thread stop the sending
  // (SendRun does).
  SendReport SendInviteMail(const std::string& subject, const std::string& postscript,
                            SmtpCancel* cancel = nullptr);

  // The settings as read at the start: the invite service, its trust anchor and the QQ page.
  const InviteSettings& Settings() const { return settings_; }

private:
  FetchResult Fetch(const char* operation, const std::string& email, std::string& password, bool& flag);
  std::string AccountDigest(const std::string& email, const std::string& password) const;

  InviteSettings settings_;
  std::string settingsFile_;
  std::unique_ptr<platform::http::Client> http_;
  std::string lastAccount_;  // digest of the last fetched address and password; the password is not kept
  bool mailFetched_ = false;
  bool msnFetched_ = false;
  std::string fetchError_;
  std::vector<InviteContact> contacts_;
  std::vector<InviteContact> recipients_;
  std::string accountSalt_;
};

}  // namespace invite
