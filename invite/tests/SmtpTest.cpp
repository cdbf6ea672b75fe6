// The SMTP client against aiosmtpd on loopback: delivery over STARTTLS and implicit TLS, refused
// recipients, a wrong password, an untrusted certificate, unsafe addresses and the body's dots; and
// against hostile servers, which the client leaves at its limits or when the sending is cancelled.
#include <gtest/gtest.h>

#include <thread>

#include "account/Digest.h"
#include "invite/core/Smtp.h"
#include "invite/tests/HostileSmtpPeer.h"
#include "invite/tests/SmtpSink.h"

namespace invite {
namespace {

using testing::HostileSmtpPeer;
using testing::kSinkPassword;
using testing::kSinkRefused;
using testing::kSinkUser;
using testing::SmtpSink;

std::string Header(const std::string& message, const std::string& name) {
  const std::string mail = "\r\n" + message;
  const size_t at = mail.find("\r\n" + name + ": ");
  if (at == std::string::npos) return {};
  const size_t start = at + name.size() + 4;
  size_t end = mail.find("\r\n", start);
  while (end != std::string::npos && end + 2 < mail.size() && mail[end + 2] == ' ')
    end = mail.find("\r\n", end + 2);
  return mail.substr(start, end - start);
}

// The text of RFC 2047 "B" words (the only form the client writes).
std::string DecodeWords(const std::string& value) {
  std::string out;
  size_t pos = 0;
  while ((pos = value.find("=?UTF-8?B?", pos)) != std::string::npos) {
    const size_t end = value.find("?=", pos + 10);
    std::string part;
    CBase64().Decode(value.substr(pos + 10, end - pos - 10), part);
    out += part;
    pos = end + 2;
  }
  return out;
}

void Prepare(CSmtp& smtp, const std::string& password = kSinkPassword) {
  smtp.SetAuthUser(kSinkUser);
  smtp.SetAuthPassword(password);
  smtp.SetFromAddress("invite@sink.test");
  smtp.SetFromName("Qarn算命");
}

TEST(SmtpTest, DeliversUtf8MailWithDotsToTheAcceptedRecipients) {
  SmtpSink sink;
  ASSERT_TRUE(sink.Started());
  CSmtp smtp(sink.Server());
  Prepare(smtp);
  smtp.SetSubject("体验一下Qarn算命吧");
  EXPECT_TRUE(smtp.AddTo("ann@example.com"));
  EXPECT_TRUE(smtp.AddTo(kSinkRefused));
  EXPECT_FALSE(smtp.AddTo("bob@example.com\r\nRCPT TO:<x@evil.test>"));
  EXPECT_FALSE(smtp.AddTo("<x@evil.test>"));
  EXPECT_TRUE(smtp.AddTo("10001@qq.com"));
  const std::string body = "第一行\n.\n..两个点\n.hidden\r\n最后一行";
  smtp.SetMessageBody(body);
  ASSERT_TRUE(smtp.Login()) << smtp.ErrorNumber() << " " << smtp.ErrorText();
  ASSERT_TRUE(smtp.SendMessageData()) << smtp.ErrorText();
  EXPECT_EQ(smtp.ErrorNumber(), kSmtpRecipientRefused);
  EXPECT_EQ(smtp.Accepted(), (std::vector<std::string>{"ann@example.com", "10001@qq.com"}));
  EXPECT_EQ(smtp.Refused(), (std::vector<std::string>{"bob@example.com\r\nRCPT TO:<x@evil.test>",
                                                      "<x@evil.test>", kSinkRefused}));
  EXPECT_TRUE(smtp.Quit());

  const auto mail = sink.Mail(1);
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->envelope, R"({"from": "invite@sink.test", "to": ["ann@example.com", "10001@qq.com"]})");
  const std::string& m = mail->content;
  EXPECT_EQ(Header(m, "To"), "<ann@example.com>,<nobody@example.com>,<10001@qq.com>");
  EXPECT_EQ(DecodeWords(Header(m, "Subject")), "体验一下Qarn算命吧");
  EXPECT_EQ(DecodeWords(Header(m, "From")), "Qarn算命");
  EXPECT_NE(Header(m, "From").find(" <invite@sink.test>"), std::string::npos);
  EXPECT_NE(Header(m, "Date").find(" +0000"), std::string::npos);
  EXPECT_EQ(Header(m, "Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(m.find("evil"), std::string::npos);
  // The server undoes the dot-stuffing: the body arrives as written, with CR LF line ends.
  EXPECT_EQ(m.substr(m.find("\r\n\r\n") + 4), "第一行\r\n.\r\n..两个点\r\n.hidden\r\n最后一行\r\n");
  EXPECT_FALSE(sink.Mail(2));
}

TEST(SmtpTest, ImplicitTlsDelivers) {
  SmtpSink sink(SmtpSecurity::kImplicitTls);
  ASSERT_TRUE(sink.Started());
  CSmtp smtp(sink.Server());
  Prepare(smtp);
  smtp.SetSubject("plain subject");
  smtp.AddTo("ann@example.com");
  smtp.SetMessageBody("hello");
  ASSERT_TRUE(smtp.Login()) << smtp.ErrorText();
  ASSERT_TRUE(smtp.SendMessageData()) << smtp.ErrorText();
  EXPECT_EQ(smtp.ErrorNumber(), kSmtpOk);
  ASSERT_TRUE(sink.Mail(1));
  EXPECT_EQ(Header(sink.Mail(1)->content, "Subject"), "plain subject");
}

TEST(SmtpTest, FailuresStopBeforeAnythingIsSent) {
  SmtpSink sink;
  ASSERT_TRUE(sink.Started());
  {
    CSmtp smtp(sink.Server());
    Prepare(smtp, "wrong");
    smtp.AddTo("ann@example.com");
    EXPECT_FALSE(smtp.Login());
    EXPECT_EQ(smtp.ErrorNumber(), kSmtpWrongPassword);
    EXPECT_NE(smtp.ErrorText().find("535"), std::string::npos);
    EXPECT_FALSE(smtp.Quit());  // never logged in: nothing is sent
  }
  {
    CSmtp smtp(sink.Server());
    Prepare(smtp, "");
    EXPECT_FALSE(smtp.Login());
    EXPECT_EQ(smtp.ErrorNumber(), kSmtpNoPassword);
  }
  {
    // Every recipient refused: no DATA.
    CSmtp smtp(sink.Server());
    Prepare(smtp);
    smtp.AddTo(kSinkRefused);
    smtp.AddTo("bad address@example.com");
    ASSERT_TRUE(smtp.Login());
    EXPECT_FALSE(smtp.SendMessageData());
    EXPECT_EQ(smtp.ErrorNumber(), kSmtpRecipientRefused);
    EXPECT_NE(smtp.ErrorText().find("550"), std::string::npos);
    EXPECT_TRUE(smtp.Quit());
  }
  {
    // A certificate the client does not trust: the login never starts.
    SmtpServer untrusted = sink.Server();
    untrusted.caFile.clear();
    CSmtp smtp(untrusted);
    Prepare(smtp);
    EXPECT_FALSE(smtp.Login());
    EXPECT_EQ(smtp.ErrorNumber(), kSmtpTlsFailed);
    EXPECT_NE(smtp.ErrorText().find("证书"), std::string::npos) << smtp.ErrorText();
  }
  {
    // Nobody listening.
    SmtpServer closed = sink.Server();
    closed.port = 1;
    CSmtp smtp(closed);
    EXPECT_FALSE(smtp.Login());
    EXPECT_EQ(smtp.ErrorNumber(), kSmtpConnectFailed);
  }
  EXPECT_FALSE(sink.Mail(1));
}

// Before any TLS, a server that never ends its greeting or dribbles it a byte at a time: the client
// keeps a bounded reply, gives up at the session's deadline, and says which it was.
TEST(SmtpTest, HostileServersEndTheSessionAtItsLimits) {
  {
    HostileSmtpPeer peer(HostileSmtpPeer::Mode::kEndlessReply);
    ASSERT_TRUE(peer.Started());
    CSmtp smtp(peer.Server());
    Prepare(smtp);
    EXPECT_FALSE(smtp.Login());
    EXPECT_EQ(smtp.ErrorNumber(), kSmtpRecvFailed);
    EXPECT_NE(smtp.ErrorText().find("回答太长"), std::string::npos) << smtp.ErrorText();
  }
  {
    // 24 bytes of greeting at one per 100 ms would take 2.4 s; the session has 1 s.
    HostileSmtpPeer peer(HostileSmtpPeer::Mode::kTrickle, std::chrono::milliseconds(100));
    ASSERT_TRUE(peer.Started());
    SmtpServer server = peer.Server();
    server.sessionMs = 1000;
    CSmtp smtp(server);
    Prepare(smtp);
    EXPECT_FALSE(smtp.Login());
    EXPECT_EQ(smtp.ErrorNumber(), kSmtpTimedOut);
    EXPECT_NE(smtp.ErrorText().find("1 秒内没有完成发送"), std::string::npos) << smtp.ErrorText();
    EXPECT_LT(peer.BytesSent(), 24u);
  }
}

// Another thread cancels a session stuck on a silent server; a cancel before the login means no
// connection at all.
TEST(SmtpTest, ACancelEndsTheSessionAtOnce) {
  HostileSmtpPeer peer(HostileSmtpPeer::Mode::kTrickle);
  ASSERT_TRUE(peer.Started());
  SmtpCancel cancel;
  CSmtp smtp(peer.Server());
  Prepare(smtp);
  smtp.SetCancel(&cancel);
  std::thread canceller([&] {
    while (peer.Connections() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    cancel.Cancel();
  });
  EXPECT_FALSE(smtp.Login());
  canceller.join();
  EXPECT_EQ(smtp.ErrorNumber(), kSmtpCancelled);
  EXPECT_EQ(smtp.ErrorText(), "您取消了发送");

  CSmtp again(peer.Server());
  Prepare(again);
  again.SetCancel(&cancel);
  EXPECT_FALSE(again.Login());
  EXPECT_EQ(again.ErrorNumber(), kSmtpCancelled);
  EXPECT_EQ(peer.Connections(), 1);
}

}  // namespace
}  // namespace invite
