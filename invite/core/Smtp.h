#pragma once
// CSmtp: the blocking mail sender of the inviter. One object per sending: the account setters,
// the subject, the recipients and the body, then Login, SendMessageData when the login succeeded,
// and Quit. The connection is always TLS with a verified certificate: STARTTLS on the submission
// port, or TLS from the first byte. Replies are read line by line up to their final "NNN " line, a
// bounded number of bounded lines. The whole session, from the connect to the QUIT, has a deadline,
// and another thread may cancel it at any moment through an SmtpCancel.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace invite {

enum class SmtpSecurity { kStartTls, kImplicitTls };

struct SmtpServer {
  std::string host;
  int port = 587;
  SmtpSecurity security = SmtpSecurity::kStartTls;
  std::string caFile;     // trust anchor (PEM); empty = the system's store
  int timeoutMs = 30000;  // each connect, read and write
  // The whole session from Login to Quit: enough for a slow server and a few hundred recipients;
  // a server that dribbles its replies is not going to finish the sending anyway.
  int sessionMs = 120000;
};

// Error numbers: those of the sending protocol, and the TLS and address checks of this client.
enum SmtpError {
  kSmtpOk = 0,
  kSmtpSendFailed = 102,
  kSmtpRecvFailed = 103,
  kSmtpConnectFailed = 106,
  kSmtpTimedOut = 108,    // the session's deadline passed
  kSmtpCancelled = 109,   // SmtpCancel::Cancel
  kSmtpTlsFailed = 110,   // handshake or certificate check failed
  kSmtpNoStartTls = 111,  // the server offers no STARTTLS or refuses it
  kSmtpNoSender = 201,
  kSmtpNoUser = 204,
  kSmtpNoPassword = 205,
  kSmtpBadAddress = 206,  // an address refused before it reached the server
  kSmtpMailFromRefused = 300,
  kSmtpEhloRefused = 301,
  kSmtpAuthRefused = 302,
  kSmtpDataRefused = 303,
  kSmtpQuitRefused = 304,
  kSmtpRecipientRefused = 305,
  kSmtpEndOfDataRefused = 306,
  kSmtpClosed = 400,
  kSmtpBadGreeting = 401,
  kSmtpWrongPassword = 404,
  kSmtpLoginRefused = 405,
};

// Cancels one session from another thread: Cancel wakes the session's blocked connect, read or
// write, and every later step fails at once with kSmtpCancelled. It must outlive the CSmtp it is
// given to.
class SmtpCancel {
public:
  void Cancel();
  bool Cancelled() const;

private:
  friend class CSmtp;
  // The session's socket, so that Cancel can shut it down; the session closes it only after
  // detaching it, so Cancel never touches a descriptor that has gone.
  bool Attach(int fd);
  void Detach();

  mutable std::mutex mutex_;
  bool cancelled_ = false;
  int fd_ = -1;
};

class CSmtp {
public:
  explicit CSmtp(SmtpServer server);
  virtual ~CSmtp();
  CSmtp(const CSmtp&) = delete;
  CSmtp& operator=(const CSmtp&) = delete;

  void SetFromAddress(std::string address) { from_ = std::move(address); }
  void SetFromName(std::string name) { fromName_ = std::move(name); }
  void SetAuthUser(std::string user) { user_ = std::move(user); }
  // The password is wiped from memory when the object goes.
  void SetAuthPassword(std::string_view password);
  void SetSubject(std::string subject) { subject_ = std::move(subject); }
  void SetMessageBody(std::string body) { body_ = std::move(body); }
  // Before Login.
  void SetCancel(SmtpCancel* cancel) { cancel_ = cancel; }

  // Appends a recipient. An address that could change a command or a header (IsSafeAddress) is
  // not added: false, and it is listed among the refused ones.
  bool AddTo(std::string_view address);

  // Connects, secures the connection and logs in with AUTH LOGIN.
  bool Login();
  // MAIL FROM, RCPT TO for each recipient, DATA. True when the server took the message for at
  // least one recipient; the refused ones are in Refused() and the error number is then 305.
  bool SendMessageData();
  // QUIT; false, sending nothing, when not logged in.
  bool Quit();

  int ErrorNumber() const { return error_; }
  // The server's last reply, or why nothing was exchanged (for the user).
  const std::string& ErrorText() const { return errorText_; }
  const std::vector<std::string>& Accepted() const { return accepted_; }
  const std::vector<std::string>& Refused() const { return refused_; }

private:
  class Connection;
  struct Reply {
    int code = 0;
    std::vector<std::string> lines;  // without the code and separator
  };

  bool Fail(int error, std::string text);
  bool Command(std::string_view line, Reply& reply);
  bool ReadReply(Reply& reply);
  std::string BuildHeader() const;

  SmtpServer server_;
  SmtpCancel* cancel_ = nullptr;
  Connection* connection_ = nullptr;
  bool loggedIn_ = false;
  int error_ = 0;
  std::string errorText_;
  std::string from_, fromName_, user_, password_, subject_, body_;
  std::vector<std::string> recipients_;
  std::vector<std::string> accepted_, refused_;
};

}  // namespace invite
