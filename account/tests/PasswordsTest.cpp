// The password rule the platform registers by: a password the packet login's proof cannot tell from
// another (a character outside GBK counts as "?" there) is refused with its reason in Chinese on the
// registration page; every password registered signs in; an account whose password was set before
// the rule keeps signing in with it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <json/json.h>

#include <string>

#include "account/Packet.h"
#include "account/Passwords.h"
#include "account/ZukClient.h"
#include "platform/json/JsonText.h"
#include "server/testing/AccountLoopback.h"

namespace {

using account::PasswordFault;

struct PasswordCase {
  const char* password;
  PasswordFault fault;
};

const PasswordCase kPasswordCases[] = {
    {"正确密码1", PasswordFault::kNone},
    {"密码?", PasswordFault::kNone},
    {"pass word", PasswordFault::kNone},
    {"Ｐａｓｓ１ёα", PasswordFault::kNone},  // full-width, Cyrillic and Greek letters GBK has
    {"", PasswordFault::kLength},
    {"密码\U0001F600", PasswordFault::kNotInGbk},  // one emoji: the proof read it as "密码?"
    {"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600",
     PasswordFault::kNotInGbk},
    {"\U0001F642\U0001F642\U0001F642\U0001F642\U0001F642\U0001F642\U0001F642\U0001F642",
     PasswordFault::kNotInGbk},
    {"\U00020BB7密码", PasswordFault::kNotInGbk},    // a character beyond GBK
    {"Zo\u00EB1234", PasswordFault::kNotInGbk},      // GBK has no ë
    {"\xE5\xAF\x86\xFF", PasswordFault::kNotInGbk},  // not UTF-8
};

TEST(Passwords, APasswordTheProofCannotTellFromAnotherIsRefused) {
  for (const PasswordCase& c : kPasswordCases)
    EXPECT_EQ(account::CheckNewPassword(c.password), c.fault) << c.password;
  // 64 bytes as the platform counts them: a Chinese character is two.
  std::string longest;
  for (int i = 0; i < 32; ++i) longest += "密";
  EXPECT_EQ(account::CheckNewPassword(longest), PasswordFault::kNone);
  EXPECT_EQ(account::CheckNewPassword(longest + "a"), PasswordFault::kLength);
  EXPECT_EQ(account::CheckNewPassword(std::string(65, 'a')), PasswordFault::kLength);
}

TEST(Passwords, TheRegistrationPageSaysWhyAndOldPasswordsStillSignIn) {
  server::testing::AccountLoopback loopback;
  ASSERT_TRUE(loopback.Started());
  httplib::SSLClient https("127.0.0.1", loopback.Port());
  https.set_ca_cert_path(loopback.CaFile().c_str());
  https.enable_server_certificate_verification(true);
  // Each login path: the packet login, /login and the authorisation form.
  auto signsIn = [&](const std::string& name, const std::string& password) {
    zukclient::CZukClient client(*account::AccountConfig::Load(loopback.AppPath()));
    int status = -1;
    EXPECT_TRUE(client.Login(name, password, "", false, "", status)) << client.GetErrno();
    Json::Value body;
    body["username"] = name;
    body["password"] = password;
    auto answer = https.Post("/login", platform::json::Write(body), "application/json");
    EXPECT_TRUE(answer && answer->status == 200);
    EXPECT_FALSE(loopback.AuthorizationCode(name, password).empty());
  };
  int n = 0;
  for (const PasswordCase& c : kPasswordCases) {
    SCOPED_TRACE(c.password);
    const std::string name = "user" + std::to_string(n++);
    EXPECT_EQ(loopback.RegistrationRefusal(name, c.password), account::PasswordFaultText(c.fault));
    if (c.fault == PasswordFault::kNone) signsIn(name, c.password);
  }

  // An account whose password was set before the rule: its owner still signs in with it.
  const std::string emoji =
      "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600";
  ASSERT_EQ(loopback.Store().CreateUser("老用户", "", zukclient::packet::PasswordProof(emoji)),
            server::NewUser::kCreated);
  signsIn("老用户", emoji);
}

}  // namespace
