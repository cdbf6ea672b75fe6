/*
 * Carries one SMTP session over POSIX sockets and OpenSSL: connect, greeting, EHLO, required
 * STARTTLS or implicit TLS, AUTH LOGIN, then MAIL FROM, RCPT TO and DATA, and finally QUIT. Each
 * Login builds a new Connection whose deadline is sessionMs from that moment. Arm re-arms every
 * socket wait to the smaller of timeoutMs and the time left. SmtpCancel shares the open socket
 * with other threads, so Cancel can shut it down and wake a blocked call. Every failing step goes
 * through Fail, which records error_ and errorText_, returns false, and reports the failure as a
 * cancel or time-out when either caused it.
 */
#include "invite/core/Smtp.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>

#include "account/Digest.h"
#include "invite/core/MailText.h"

namespace invite {

namespace {

using Clock = std::chrono::steady_clock;

// A reply line longer than this is not SMTP (the limit is 512); it ends the session.
constexpr size_t kMaxReplyLine = 2048;
// An EHLO reply names a dozen extensions; a reply of more lines than this is a server that will
// not stop talking, and ends the session.
constexpr size_t kMaxReplyLines = 100;

// Decides whether the certificate is matched against an IP literal or a host name, which also
// decides whether SNI is sent.
bool IsIpAddress(const std::string& host) {
  in6_addr buffer{};
  return inet_pton(AF_INET, host.c_str(), &buffer) == 1 || inet_pton(AF_INET6, host.c_str(), &buffer) == 1;
}

std::string TlsErrorText() {
  // Takes only the oldest queued OpenSSL error and then clears the rest, so a later failure does
  // not report a stale one.
  const unsigned long code = ERR_get_error();
  if (code == 0) return "TLS 连接失败";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  ERR_clear_error();
  return text;
}

}  // namespace

void SmtpCancel::Cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  // Shutting the socket down under the same lock that Attach and Detach take wakes a read, write
  // or connect blocked in another thread. Only the socket's owner closes the descriptor.
  if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
}

bool SmtpCancel::Cancelled() const {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

bool SmtpCancel::Attach(int fd) {
  std::lock_guard lock(mutex_);
  // A cancel that arrived before the socket existed is caught here, so Open gives up instead of
  // connecting.
  if (cancelled_) return false;
  fd_ = fd;
  return true;
}

void SmtpCancel::Detach() {
  std::lock_guard lock(mutex_);
  fd_ = -1;
}

// One TCP connection, plain until StartTls. Every connect, read and write waits at most the
// per-operation time-out and never past the session's deadline.
class CSmtp::Connection {
public:
  Connection(SmtpCancel* cancel, Clock::time_point deadline, int timeoutMs)
      : cancel_(cancel), deadline_(deadline), timeoutMs_(timeoutMs) {}

  ~Connection() {
    if (ssl_) {
      // Only a session still in time says goodbye; the goodbye may itself wait.
      if (Arm()) SSL_shutdown(ssl_);
      SSL_free(ssl_);
    }
    if (ctx_) SSL_CTX_free(ctx_);
    if (fd_ >= 0) {
      if (cancel_) cancel_->Detach();
      close(fd_);
    }
  }

  // A time-out armed to end at the deadline may fire a clock tick before it; a failure that close
  // to the deadline is the deadline's.
  bool Expired() const { return Clock::now() + std::chrono::milliseconds(50) >= deadline_; }

  bool Open(const SmtpServer& server, std::string* error) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(server.port);
    if (const int rc = getaddrinfo(server.host.c_str(), port.c_str(), &hints, &found); rc != 0) {
      *error = "找不到邮件服务器 " + server.host + "（" + gai_strerror(rc) + "）";
      return false;
    }
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(found, freeaddrinfo);
    for (addrinfo* a = found; a; a = a->ai_next) {
      // Each address from getaddrinfo is tried in order and the first successful connect wins; the
      // error text keeps the last failure.
      const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
      if (fd < 0) continue;
      // The socket is registered with the cancel object before connect, so a cancel during connect
      // can shut it down.
      if (cancel_ && !cancel_->Attach(fd)) {
        close(fd);
        return false;
      }
      fd_ = fd;
      // On Linux the send time-out also bounds connect().
      if (Arm() && connect(fd, a->ai_addr, a->ai_addrlen) == 0) return true;
      *error = std::string("连不上邮件服务器（") + std::strerror(errno) + "）";
      if (cancel_) cancel_->Detach();
      close(fd);
      fd_ = -1;
    }
    // Reached with empty text only when every socket() call failed.
    if (error->empty()) *error = "连不上邮件服务器";
    return false;
  }

  // TLS over the open socket; the certificate must chain to the trust anchor and name the host.
  bool StartTls(const SmtpServer& server, std::string* error) {
    ctx_ = SSL_CTX_new(TLS_client_method());
    if (!ctx_) return (*error = TlsErrorText(), false);
    // TLS 1.2 is the lowest version allowed. Peer verification is on, so SSL_connect fails on an
    // untrusted chain instead of going on.
    SSL_CTX_set_min_proto_version(ctx_, TLS1_2_VERSION);
    SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER, nullptr);
    // An empty caFile uses the system's default trust store; otherwise only the certificates in
    // the named file are anchors.
    const bool anchors = server.caFile.empty()
                             ? SSL_CTX_set_default_verify_paths(ctx_) == 1
                             : SSL_CTX_load_verify_locations(ctx_, server.caFile.c_str(), nullptr) == 1;
    if (!anchors) return (*error = "读不到证书文件 " + server.caFile, false);
    ssl_ = SSL_new(ctx_);
    if (!ssl_) return (*error = TlsErrorText(), false);
    // An IP literal is checked against the certificate's IP addresses; a name gets SNI and
    // host-name verification.
    if (IsIpAddress(server.host)) {
      X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_), server.host.c_str());
    } else {
      SSL_set_tlsext_host_name(ssl_, server.host.c_str());
      SSL_set1_host(ssl_, server.host.c_str());
    }
    SSL_set_fd(ssl_, fd_);
    if (!Arm() || SSL_connect(ssl_) != 1) {
      // A failed handshake is blamed on the certificate when verification recorded an error, and
      // on the TLS error queue otherwise.
      const long verify = SSL_get_verify_result(ssl_);
      *error = verify != X509_V_OK
                   ? std::string("邮件服务器的证书不可信（") + X509_verify_cert_error_string(verify) + "）"
                   : TlsErrorText();
      return false;
    }
    return true;
  }

  bool Write(std::string_view data) {
    while (!data.empty()) {
      if (!Arm()) return false;
      // A write may send only part of the data, so the loop re-arms the time-out and sends the
      // rest. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
      const long n = ssl_ ? SSL_write(ssl_, data.data(), static_cast<int>(data.size()))
                          : send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (n <= 0) {
        if (!ssl_ && n < 0 && errno == EINTR) continue;
        return false;
      }
      data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }

  // One line without its CR LF. 0 = a line, 1 = the peer closed, -1 = an error or an overlong line.
  int ReadLine(std::string& line) {
    for (;;) {
      // Replies are split on CR LF only; a bare LF does not end a line.
      if (const size_t end = buffer_.find("\r\n"); end != std::string::npos) {
        line = buffer_.substr(0, end);
        buffer_.erase(0, end + 2);
        return 0;
      }
      // Checked only while no full line is buffered, so a line is refused once more than 2048
      // bytes have arrived without a CR LF.
      if (buffer_.size() > kMaxReplyLine) return -1;
      if (!Arm()) return -1;
      char chunk[4096];
      const long n = ssl_ ? SSL_read(ssl_, chunk, sizeof chunk) : recv(fd_, chunk, sizeof chunk, 0);
      if (n == 0) return 1;
      if (n < 0) {
        if (!ssl_ && errno == EINTR) continue;
        // A TLS close_notify counts as the peer closing, the same as a zero-length read.
        if (ssl_ && SSL_get_error(ssl_, static_cast<int>(n)) == SSL_ERROR_ZERO_RETURN) return 1;
        return -1;
      }
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

  // Bytes the server sent before the TLS handshake must not be read as protected replies.
  bool HasBufferedInput() const { return !buffer_.empty(); }

private:
  // Sets the socket's time-outs to what is left of the per-operation time and of the session; false,
  // touching nothing, when the session is over (cancelled or past its deadline).
  bool Arm() {
    if (cancel_ && cancel_->Cancelled()) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
    if (left <= 0) return false;
    // A zero time-out would mean none at all.
    const long ms = std::max<long>(1, std::min<long>(left, timeoutMs_));
    // For example, 2500 ms becomes 2 s and 500000 µs.
    const timeval timeout{ms / 1000, (ms % 1000) * 1000};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    return true;
  }

  SmtpCancel* cancel_;
  Clock::time_point deadline_;
  int timeoutMs_;
  int fd_ = -1;
  SSL_CTX* ctx_ = nullptr;
  SSL* ssl_ = nullptr;
  std::string buffer_;
};

CSmtp::CSmtp(SmtpServer server) : server_(std::move(server)) {}

CSmtp::~CSmtp() {
  // A session still logged in is ended with QUIT before the connection is freed, and the password
  // is wiped before its memory is released.
  if (loggedIn_) Quit();
  delete connection_;
  OPENSSL_cleanse(password_.data(), password_.size());
}

void CSmtp::SetAuthPassword(std::string_view password) {
  // The old password is wiped before it is replaced, since assign may reuse the buffer or drop it.
  OPENSSL_cleanse(password_.data(), password_.size());
  password_.assign(password);
}

bool CSmtp::AddTo(std::string_view address) {
  if (!IsSafeAddress(address)) {
    // A refused address is kept in refused_ and sets error_, but later AddTo calls still work.
    refused_.emplace_back(address);
    error_ = kSmtpBadAddress;
    return false;
  }
  recipients_.emplace_back(address);
  return true;
}

bool CSmtp::Fail(int error, std::string text) {
  // A step that failed because the session was cancelled or ran out of time says so, whatever the
  // step was.
  if (cancel_ && cancel_->Cancelled()) {
    error = kSmtpCancelled;
    text = "您取消了发送";
  } else if (connection_ && connection_->Expired()) {
    error = kSmtpTimedOut;
    // The time is rounded up to whole seconds: a sessionMs of 30500 is reported as 31 seconds.
    text = "邮件服务器太慢，" + std::to_string((server_.sessionMs + 999) / 1000) +
           " 秒内没有完成发送，请稍后再试";
  }
  error_ = error;
  errorText_ = std::move(text);
  return false;
}

bool CSmtp::ReadReply(Reply& reply) {
  reply = {};
  for (;;) {
    std::string line;
    const int rc = connection_->ReadLine(line);
    if (rc == 1) return Fail(kSmtpClosed, "邮件服务器断开了连接");
    if (rc < 0) return Fail(kSmtpRecvFailed, "没有收到邮件服务器的回答，或回答的一行太长");
    const bool digits = line.size() >= 3 && std::isdigit(static_cast<unsigned char>(line[0])) &&
                        std::isdigit(static_cast<unsigned char>(line[1])) &&
                        std::isdigit(static_cast<unsigned char>(line[2]));
    // The fourth character, when there is one, must be a blank (last line) or a hyphen (more lines
    // follow): "250-SIZE" goes on and "250 OK" ends the reply.
    if (!digits || (line.size() > 3 && line[3] != ' ' && line[3] != '-')) {
      return Fail(kSmtpRecvFailed, "邮件服务器的回答看不懂：" + line.substr(0, 80));
    }
    const int code = std::stoi(line.substr(0, 3));
    // Every line of a multi-line reply must carry the code of its first line.
    if (reply.code != 0 && code != reply.code) return Fail(kSmtpRecvFailed, "邮件服务器的回答看不懂");
    if (reply.lines.size() == kMaxReplyLines) return Fail(kSmtpRecvFailed, "邮件服务器的回答太长");
    reply.code = code;
    reply.lines.push_back(line.size() > 4 ? line.substr(4) : std::string());
    if (line.size() == 3 || line[3] == ' ') return true;
  }
}

bool CSmtp::Command(std::string_view line, Reply& reply) {
  if (!connection_->Write(line)) return Fail(kSmtpSendFailed, "发给邮件服务器的命令没能送出");
  if (!ReadReply(reply)) return false;
  // errorText_ is overwritten on every exchange with the code and the last reply line, so a Fail
  // that follows can quote what the server said.
  errorText_ = std::to_string(reply.code) + " " + (reply.lines.empty() ? "" : reply.lines.back());
  return true;
}

bool CSmtp::Login() {
  // Login can be called again: the earlier session is quit, its connection is replaced, and the
  // new deadline starts now.
  if (loggedIn_) Quit();
  loggedIn_ = false;
  delete connection_;
  connection_ =
      new Connection(cancel_, Clock::now() + std::chrono::milliseconds(server_.sessionMs), server_.timeoutMs);
  error_ = 0;
  std::string why;
  if (!connection_->Open(server_, &why)) return Fail(kSmtpConnectFailed, why);
  const bool implicit = server_.security == SmtpSecurity::kImplicitTls;
  if (implicit && !connection_->StartTls(server_, &why)) return Fail(kSmtpTlsFailed, why);

  Reply reply;
  if (!ReadReply(reply)) return false;
  if (reply.code != 220) return Fail(kSmtpBadGreeting, "邮件服务器拒绝连接：" + errorText_);
  char host[256] = {};
  const std::string ehlo =
      std::string("EHLO ") + (gethostname(host, sizeof host - 1) == 0 && host[0] ? host : "domain") + "\r\n";
  if (!Command(ehlo, reply)) return false;
  if (reply.code != 250) return Fail(kSmtpEhloRefused, errorText_);
  if (!implicit) {
    bool offered = false;
    // Any EHLO line that starts with STARTTLS, in any letter case, counts as the offer.
    for (const std::string& l : reply.lines) offered = offered || strncasecmp(l.c_str(), "STARTTLS", 8) == 0;
    if (!offered) return Fail(kSmtpNoStartTls, "邮件服务器不支持加密连接（STARTTLS）");
    if (!Command("STARTTLS\r\n", reply)) return false;
    if (reply.code != 220) return Fail(kSmtpNoStartTls, "邮件服务器拒绝加密连接：" + errorText_);
    if (connection_->HasBufferedInput()) return Fail(kSmtpTlsFailed, "邮件服务器在加密前多发了数据");
    if (!connection_->StartTls(server_, &why)) return Fail(kSmtpTlsFailed, why);
    // EHLO is sent again over TLS, and this reply replaces the plain-text one.
    if (!Command(ehlo, reply)) return false;
    if (reply.code != 250) return Fail(kSmtpEhloRefused, errorText_);
  }

  if (user_.empty()) return Fail(kSmtpNoUser, "没有设置发信邮箱的账号");
  if (password_.empty()) return Fail(kSmtpNoPassword, "没有设置发信邮箱的密码");
  const CBase64 base64;
  // AUTH LOGIN sends the user and the password as separate Base64 lines, each answered by 334,
  // until the final 235 or 535.
  if (!Command("AUTH LOGIN\r\n", reply)) return false;
  if (reply.code != 334) return Fail(kSmtpAuthRefused, errorText_);
  if (!Command(base64.Encode(user_) + "\r\n", reply)) return false;
  if (reply.code != 334) return Fail(kSmtpLoginRefused, errorText_);
  std::string secret = base64.Encode(password_) + "\r\n";
  const bool exchanged = Command(secret, reply);
  // The encoded password is wiped whether or not the exchange succeeded.
  OPENSSL_cleanse(secret.data(), secret.size());
  if (!exchanged) return false;
  if (reply.code == 535) return Fail(kSmtpWrongPassword, "发信邮箱的账号或密码不对：" + errorText_);
  if (reply.code != 235) return Fail(kSmtpLoginRefused, errorText_);
  loggedIn_ = true;
  return true;
}

std::string CSmtp::BuildHeader() const {
  std::string to;
  // Every address in recipients_ is listed, including ones later refused at RCPT TO; two addresses
  // give "<a@x>,<b@y>".
  for (const std::string& r : recipients_) to += (to.empty() ? "<" : ",<") + r + ">";
  std::string header = "Date: " + MailDate(std::time(nullptr)) + "\r\n";
  header += "From: " + EncodeHeaderText(fromName_) + " <" + from_ + ">\r\n";
  header += "X-Priority: 3 (Normal)\r\n";
  header += "To: " + to + "\r\n";
  header += "Subject: " + EncodeHeaderText(subject_) + "\r\n";
  header += "MIME-Version: 1.0\r\n";
  header += "Content-Type: text/plain; charset=utf-8\r\n";
  header += "Content-Transfer-Encoding: 8bit\r\n\r\n";
  return header;
}

bool CSmtp::SendMessageData() {
  if (!loggedIn_) return Fail(kSmtpConnectFailed, "没有登录到邮件服务器");
  if (from_.empty() || !IsSafeAddress(from_)) return Fail(kSmtpNoSender, "发信地址没有设置或不是邮件地址");
  Reply reply;
  if (!Command("MAIL FROM:<" + from_ + ">\r\n", reply)) return false;
  if (reply.code != 250) return Fail(kSmtpMailFromRefused, errorText_);
  // accepted_ is reset for each message, but refused_ still holds addresses refused earlier, by
  // AddTo or by a previous message.
  accepted_.clear();
  std::string lastRefusal;
  for (const std::string& r : recipients_) {
    if (!Command("RCPT TO:<" + r + ">\r\n", reply)) return false;
    if (reply.code == 250 || reply.code == 251) {
      accepted_.push_back(r);
    } else {
      refused_.push_back(r);
      lastRefusal = errorText_;
    }
  }
  // With no accepted recipient, DATA is never sent. The last refusal text is reported, or a
  // generic one when recipients_ was empty.
  if (accepted_.empty()) {
    return Fail(kSmtpRecipientRefused, lastRefusal.empty() ? "没有可以发送的收件人" : lastRefusal);
  }
  if (!Command("DATA\r\n", reply)) return false;
  if (reply.code != 354) return Fail(kSmtpDataRefused, errorText_);
  // The header, the escaped body and the closing dot line go out in one write.
  if (!connection_->Write(BuildHeader() + SmtpBody(body_) + ".\r\n")) {
    return Fail(kSmtpSendFailed, "邮件内容没能送出");
  }
  if (!ReadReply(reply)) return false;
  if (reply.code != 250) {
    // accepted_ is cleared so callers see that no recipient got the rejected message.
    accepted_.clear();
    return Fail(kSmtpEndOfDataRefused, std::to_string(reply.code) + " " + reply.lines.back());
  }
  // When some recipients were refused, the call still returns true but error_ is set, so callers
  // can tell the delivery was partial.
  if (!refused_.empty()) error_ = kSmtpRecipientRefused;
  return true;
}

bool CSmtp::Quit() {
  if (!loggedIn_) return false;
  // loggedIn_ is cleared before the exchange, so the destructor and Login do not quit twice. The
  // connection is freed whether or not QUIT was answered.
  loggedIn_ = false;
  Reply reply;
  const bool answered = Command("QUIT\r\n", reply);
  delete connection_;
  connection_ = nullptr;
  if (!answered) return false;
  if (reply.code != 221) return Fail(kSmtpQuitRefused, errorText_);
  return true;
}

}  // namespace invite
