// The invite client against the stand-in server's invite service and against a loopback SMTP
// server: fetching address books, the QQ friend list, and sending the invitation.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <system_error>
#include <thread>

#include "invite/core/Invite.h"
#include "invite/core/SendRun.h"
#include "invite/tests/HostileSmtpPeer.h"
#include "invite/tests/SmtpSink.h"
#include "platform/core/FileText.h"
#include "platform/http/HttpClient.h"
#include "server/DownloadPage.h"
#include "server/InviteService.h"
#include "server/testing/LoopbackServer.h"
#include "testing/TempDir.h"

namespace invite {
namespace {

class InviteClientTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto service =
        std::make_unique<server::InviteService>(server::InviteData::Demo(), [this] { return now_; });
    service_ = service.get();
    server_ = server::testing::MakeTestServer(dir_, caFile_);
    server_->AddService(std::move(service));
    server_->AddService(std::make_unique<server::DownloadPage>(10203));
    ASSERT_TRUE(server_->Start("127.0.0.1", 0));
    origin_ = "https://127.0.0.1:" + std::to_string(server_->Port());
  }

  InviteSettings Settings() const {
    return InviteSettings::FromIni("[Invite]\norigin=" + origin_ + "\ncafile=" + caFile_ + "\n");
  }

  std::unique_ptr<httplib::SSLClient> Client() const {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server_->Port());
    client->set_ca_cert_path(caFile_.c_str());
    client->enable_server_certificate_verification(true);
    return client;
  }

  qtv::testing::TempDir dir_;
  std::string caFile_, origin_;
  int64_t now_ = 1000000;  // the service's throttle clock
  server::InviteService* service_ = nullptr;
  std::unique_ptr<server::TovinServer> server_;
};

TEST_F(InviteClientTest, FetchesAnAddressBookOnceForTheSameAccount) {
  CInvite invite(Settings());
  EXPECT_EQ(CInvite::Instance(), &invite);
  ASSERT_EQ(invite.GetMailContact("demo@163.com", "demo123"), FetchResult::kContacts) << invite.FetchError();
  EXPECT_EQ(invite.Contacts(), (std::vector<InviteContact>{{"wangfang@example.com", "王芳"},
                                                           {"lijun@example.com", "李军"},
                                                           {"zhaomin@example.com", "赵敏"}}));
  EXPECT_EQ(service_->RequestCount(), 1);

  // The same account again is answered from the contacts in place; after the chooser forgot the
  // account, the service is asked again.
  EXPECT_EQ(invite.GetMailContact("demo@163.com", "demo123"), FetchResult::kContacts);
  EXPECT_EQ(service_->RequestCount(), 1);
  invite.ClearLastAccount();
  invite.ClearLists();
  EXPECT_EQ(invite.GetMailContact("demo@163.com", "demo123"), FetchResult::kContacts);
  EXPECT_EQ(service_->RequestCount(), 2);
  EXPECT_EQ(invite.Contacts().size(), 3u);

  // An MSN fetch with the same account is its own request (the MSN flag is still clear).
  EXPECT_EQ(invite.GetMsnContact("demo@163.com", "demo123"), FetchResult::kNoContacts);
  EXPECT_EQ(service_->RequestCount(), 3);
  EXPECT_EQ(invite.GetMsnContact("demo@hotmail.com", "demo123"), FetchResult::kContacts);
  EXPECT_EQ(invite.Contacts(), (std::vector<InviteContact>{{"chenjing@example.com", "陈静"}}));
}

TEST_F(InviteClientTest, RefusalsAndFailuresLeaveTheContactsInPlace) {
  CInvite invite(Settings());
  ASSERT_EQ(invite.GetMailContact("demo@163.com", "demo123"), FetchResult::kContacts);
  const int before = service_->RequestCount();
  EXPECT_EQ(invite.GetMailContact("demo@163.com", ""), FetchResult::kNoContacts);  // nothing sent
  EXPECT_EQ(service_->RequestCount(), before);
  EXPECT_EQ(invite.GetMailContact("demo@163.com", "wrong"), FetchResult::kNoContacts);
  EXPECT_EQ(invite.Contacts().size(), 3u);

  // A check code the service does not share is a SOAP fault, which the user is told about.
  InviteSettings wrongKey = Settings();
  wrongKey.clientKey = "00000000-0000-0000-0000-000000000000";
  CInvite other(wrongKey);
  EXPECT_EQ(other.GetMailContact("demo@163.com", "demo123"), FetchResult::kFailed);
  EXPECT_NE(other.FetchError().find("check code"), std::string::npos) << other.FetchError();

  // An untrusted certificate: no request goes out.
  InviteSettings untrusted = Settings();
  untrusted.caFile = "/nonexistent.pem";
  CInvite third(untrusted);
  EXPECT_EQ(third.GetMailContact("demo@163.com", "demo123"), FetchResult::kFailed);
  EXPECT_NE(third.FetchError().find("连不上邀请服务"), std::string::npos);
}

TEST_F(InviteClientTest, ReadsTheQQFriendPageAfterSigningIn) {
  CInvite invite(Settings());
  const auto client = Client();
  httplib::SSLClient& page = *client;
  const auto form = page.Get(server::InviteService::kQQPage);
  ASSERT_TRUE(form);
  EXPECT_FALSE(invite.ParseQQFriends(form->body));

  const auto wrong =
      page.Post(server::InviteService::kQQPage, httplib::Params{{"qq", "10000"}, {"pwd", "x"}});
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->status, 200);
  EXPECT_TRUE(wrong->get_header_value("Set-Cookie").empty());

  const auto signedIn =
      page.Post(server::InviteService::kQQPage, httplib::Params{{"qq", "10000"}, {"pwd", "demo123"}});
  ASSERT_TRUE(signedIn);
  ASSERT_EQ(signedIn->status, 303);
  const std::string cookie = signedIn->get_header_value("Set-Cookie");
  ASSERT_EQ(cookie.rfind("qqsession=", 0), 0u);
  const auto list =
      page.Get(server::InviteService::kQQPage, {{"Cookie", cookie.substr(0, cookie.find(';'))}});
  ASSERT_TRUE(list);
  const size_t body = list->body.find("<body>") + 6;
  ASSERT_TRUE(invite.ParseQQFriends(list->body.substr(body, list->body.find("</body>") - body)));
  EXPECT_EQ(invite.Contacts(),
            (std::vector<InviteContact>{
                {"10001@qq.com", "小明"}, {"10002@qq.com", "阿兰"}, {"10003@qq.com", "老周"}}));
}

// Mailbox, MSN and QQ passwords are guessed no faster than account passwords: past the free
// failures even the right password waits, and the user is told for how long.
TEST_F(InviteClientTest, PasswordGuessesAreThrottled) {
  CInvite invite(Settings());
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(invite.GetMailContact("demo@163.com", "guess"), FetchResult::kNoContacts);
  EXPECT_EQ(invite.GetMailContact("demo@163.com", "demo123"), FetchResult::kFailed);
  EXPECT_NE(invite.FetchError().find("登录失败次数过多，请1秒后再试"), std::string::npos)
      << invite.FetchError();
  // Another kind of account is counted on its own.
  EXPECT_EQ(invite.GetMsnContact("demo@hotmail.com", "demo123"), FetchResult::kContacts);
  now_ += 1000;
  EXPECT_EQ(invite.GetMailContact("demo@163.com", "demo123"), FetchResult::kContacts) << invite.FetchError();

  const auto client = Client();
  httplib::SSLClient& page = *client;
  for (int i = 0; i < 4; ++i) {
    const auto wrong =
        page.Post(server::InviteService::kQQPage, httplib::Params{{"qq", "10000"}, {"pwd", "x"}});
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->status, 200);
  }
  const httplib::Params right{{"qq", "10000"}, {"pwd", "demo123"}};
  const auto held = page.Post(server::InviteService::kQQPage, right);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->status, 429);
  EXPECT_EQ(held->get_header_value("Retry-After"), "1");
  EXPECT_TRUE(held->get_header_value("Set-Cookie").empty());
  EXPECT_NE(held->body.find("登录失败次数过多"), std::string::npos);
  now_ += 1000;
  const auto signedIn = page.Post(server::InviteService::kQQPage, right);
  ASSERT_TRUE(signedIn);
  EXPECT_EQ(signedIn->status, 303);
}

// One small request whose entities would expand into megabytes is refused before anything in it
// is read, with a short fault.
TEST_F(InviteClientTest, TheServiceRefusesEntitiesUnread) {
  // 100 bytes behind 100 references behind 1,000: 10 MB of address from 5 KB.
  std::string b, email;
  for (int i = 0; i < 100; ++i) b += "&a;";
  for (int i = 0; i < 1000; ++i) email += "&b;";
  const std::string ns = Settings().ServiceNamespace();
  const std::string body =
      "<?xml version=\"1.0\"?><!DOCTYPE soap:Envelope [<!ENTITY a \"" + std::string(100, 'x') +
      "\"><!ENTITY b \"" + b +
      "\">]><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
      "<GetMailContact xmlns=\"" +
      ns + "\"><email>" + email +
      "</email><password>p</password>"
      "<checkCode>x</checkCode></GetMailContact></soap:Body></soap:Envelope>";
  ASSERT_LT(body.size(), 5000u);
  httplib::Headers headers{{"SOAPAction", SoapAction(ns, kGetMailContact)}};
  const auto res = Client()->Post(kServicePath, headers, body, "text/xml; charset=utf-8");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 500);
  EXPECT_NE(res->body.find("not a SOAP envelope"), std::string::npos) << res->body.substr(0, 200);
  EXPECT_LT(res->body.size(), 1000u);
}

// A request may be written in any namespace; the answer is in the service's own, and nothing of the
// request's namespace reaches it.
TEST_F(InviteClientTest, TheServiceAnswersInItsOwnNamespace) {
  // A quote of each kind and markup: escaped as the request carries it, and as read.
  const std::string escaped = "urn:x&quot;'&gt;&lt;injected/&gt;";
  const std::string ns = "urn:x\"'><injected/>";
  const std::string email = "demo@163.com", password = "demo123";
  const std::string body =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
      "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><GetMailContact xmlns=\"" +
      escaped + "\"><email>" + email + "</email><password>" + password + "</password><checkCode>" +
      CheckCode(email + password + kDefaultClientKey, kDefaultSalt) +
      "</checkCode></GetMailContact></soap:Body></soap:Envelope>";
  httplib::Headers headers{{"SOAPAction", SoapAction(ns, kGetMailContact)}};
  const auto res = Client()->Post(kServicePath, headers, body, "text/xml; charset=utf-8");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200) << res->body;
  std::string error;
  const auto result = ReadSoapResult(res->body, kGetMailContact, &error);
  ASSERT_TRUE(result) << error << "\n" << res->body;
  std::vector<InviteContact> contacts;
  EXPECT_TRUE(ReadContactXml(*result, contacts, &error)) << error;
  EXPECT_EQ(contacts.size(), 3u);
  EXPECT_NE(res->body.find("<GetMailContactResponse xmlns=\"https://127.0.0.1:18443/\">"), std::string::npos)
      << res->body;
  EXPECT_EQ(res->body.find("injected"), std::string::npos) << res->body;
}

TEST(InviteQQPageTest, FriendRecordsBecomeQQMailAddresses) {
  CInvite invite(InviteSettings::FromIni(""));
  struct Case {
    const char* page;
    bool ok;
    std::vector<InviteContact> contacts;
  } cases[] = {
      {"<DIV style=\"DISPLAY: none\">10001|Ann<BR>10002|Bob<BR>",
       true,
       {{"10001@qq.com", "Ann"}, {"10002@qq.com", "Bob"}}},
      // As a browser serialises it: lower-case tags, entities, text after the last record.
      {"<div style=\"DISPLAY: none\">10001|A&amp;B<br>10002|x|y<br>bad<br>10003|</div>",
       true,
       {{"10001@qq.com", "A&B"}, {"10002@qq.com", "x|y"}}},
      {"<DIV style=\"DISPLAY: none\"></DIV>", true, {}},
      {"10001|Ann<BR>", false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(invite.ParseQQFriends(c.page), c.ok) << c.page;
    EXPECT_EQ(invite.Contacts(), c.contacts) << c.page;
  }
}

TEST_F(InviteClientTest, TheDownloadPageTheMailNamesIsServed) {
  const InviteSettings settings = Settings();
  EXPECT_NE(InviteMailBody(settings.downloadPage).find("下载地址：" + origin_ + "/astro \n"),
            std::string::npos);
  platform::http::ClientOptions options;
  options.caFile = caFile_;
  EXPECT_EQ(platform::http::Client(options).Send({"GET", settings.downloadPage, {}, {}}).status, 200);
}

TEST(InviteSendTest, SendsTheInvitationAndNamesWhoGotIt) {
  testing::SmtpSink sink;
  ASSERT_TRUE(sink.Started());
  InviteSettings settings = InviteSettings::FromIni("");
  settings.smtp = sink.Server();
  settings.mailAccount = testing::kSinkUser;
  settings.mailPassword = testing::kSinkPassword;
  settings.fromAddress = "invite@sink.test";
  CInvite invite(settings);
  invite.SetRecipients({{"ann@example.com", ""}, {testing::kSinkRefused, ""}, {"bad\r\nx@evil.test", ""}});
  const SendReport report = invite.SendInviteMail("体验一下Qarn算命吧", "附言：\n.一起来");
  EXPECT_TRUE(report.sent) << report.error;
  EXPECT_EQ(report.delivered, std::vector<std::string>{"ann@example.com"});
  EXPECT_EQ(report.refused, (std::vector<std::string>{"bad\r\nx@evil.test", testing::kSinkRefused}));
  const auto mail = sink.Mail(1);
  ASSERT_TRUE(mail);
  EXPECT_NE(mail->content.find("下载地址：" + settings.downloadPage + " \r\n附言：\r\n.一起来\r\n"),
            std::string::npos)
      << mail->content;

  // No password: nothing is attempted and the user is told where the setting goes.
  settings.mailPassword.clear();
  CInvite unset(settings);
  unset.SetRecipients({{"ann@example.com", ""}});
  const SendReport none = unset.SendInviteMail("s", "");
  EXPECT_FALSE(none.sent);
  EXPECT_NE(none.error.find("password"), std::string::npos);
  EXPECT_FALSE(sink.Mail(2));
}

// The no-password message asks the family to fill in the settings file: once they have, the next
// sending reads it, without a restart of the program.
TEST(InviteSendTest, ThePasswordWrittenWhileRunningCountsAtTheNextSending) {
  testing::SmtpSink sink;
  ASSERT_TRUE(sink.Started());
  qtv::testing::TempDir dir;
  const std::string file = dir.File("inviter.ini");
  const SmtpServer server = sink.Server();
  const std::string mail = "[Mail]\nserver=" + server.host + "\nport=" + std::to_string(server.port) +
                           "\nsecurity=starttls\ncafile=" + server.caFile +
                           "\naccount=" + testing::kSinkUser + "\nfrom=invite@sink.test\n";
  ASSERT_TRUE(platform::WriteFileAtomically(file, mail));
  CInvite invite(InviteSettings::Load(file), file);
  invite.SetRecipients({{"ann@example.com", ""}});
  const SendReport unset = invite.SendInviteMail("s", "");
  EXPECT_FALSE(unset.sent);
  EXPECT_NE(unset.error.find(file + " 的 [Mail] 中填写 password"), std::string::npos) << unset.error;

  ASSERT_TRUE(platform::WriteFileAtomically(file, mail + "password=" + testing::kSinkPassword + "\n"));
  const SendReport report = invite.SendInviteMail("s", "");
  EXPECT_TRUE(report.sent) << report.error;
  EXPECT_EQ(report.delivered, std::vector<std::string>{"ann@example.com"});
  EXPECT_TRUE(sink.Mail(1));
}

// The sending off the window's thread: a cancel ends a run stuck on a silent server at once, the
// worker's last act tells the window, and a worker that cannot start is said so.
TEST(InviteSendTest, ASendRunIsCancelledFromAnotherThread) {
  testing::HostileSmtpPeer peer(testing::HostileSmtpPeer::Mode::kTrickle);
  ASSERT_TRUE(peer.Started());
  InviteSettings settings = InviteSettings::FromIni("");
  settings.smtp = peer.Server();
  settings.mailPassword = "p";
  CInvite invite(settings);
  invite.SetRecipients({{"ann@example.com", ""}});
  std::atomic<int> told{0};
  {
    SendRun run(invite);
    ASSERT_TRUE(run.Start("s", "", [&] { ++told; }));
    while (peer.Connections() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(run.WaitFor(0));
    run.Cancel();
    run.Join();
    EXPECT_TRUE(run.WaitFor(0));
    EXPECT_FALSE(run.Report().sent);
    EXPECT_EQ(run.Report().error, "您取消了发送");
    EXPECT_TRUE(run.Report().cancelled);
    EXPECT_EQ(told, 1);
  }
  SendRun failing(invite, [](std::function<void()>) -> std::thread {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  });
  EXPECT_FALSE(failing.Start("s", "", [&] { ++told; }));
  EXPECT_EQ(failing.Report().error, "发送线程无法启动，请关闭其他程序后再试");
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace invite
