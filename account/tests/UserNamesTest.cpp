// The user-name rule the platform registers by and the login dialog takes names by: names that look
// like another are refused, each with its reason in Chinese on the registration page; an account
// made before the rule was this strict still signs in.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "account/Packet.h"
#include "account/UserNames.h"
#include "server/testing/AccountLoopback.h"

namespace {

using account::UserNameFault;

struct NameCase {
  const char* name;
  UserNameFault fault;
};

const NameCase kNameCases[] = {
    {"王芳", UserNameFault::kNone},
    {"Wang Fang", UserNameFault::kNone},  // the ordinary blank inside a name
    {"王芳\u00B7李", UserNameFault::kNone},
    {"", UserNameFault::kLength},
    {"\xE7\x8E\x8B\xFF", UserNameFault::kEncoding},
    {" 王芳", UserNameFault::kEdgeBlank},
    {"王芳 ", UserNameFault::kEdgeBlank},
    {"王\t芳", UserNameFault::kControl},
    {"王芳\u0085", UserNameFault::kControl},
    {"王\u200B芳", UserNameFault::kInvisible},      // zero width space
    {"\u202E芳王", UserNameFault::kInvisible},      // right-to-left override
    {"\uFEFF王芳", UserNameFault::kInvisible},      // byte order mark
    {"王芳\u00AD", UserNameFault::kInvisible},      // soft hyphen
    {"王芳\u2060", UserNameFault::kInvisible},      // word joiner
    {"王芳\uFE0F", UserNameFault::kInvisible},      // variation selector
    {"王芳\u3164", UserNameFault::kInvisible},      // a filler that shows nothing
    {"王芳\U000E0041", UserNameFault::kInvisible},  // tag letter
    {"王\u3000芳", UserNameFault::kOddBlank},       // ideographic space
    {"王芳\u3000", UserNameFault::kOddBlank},
    {"Wang\u00A0Fang", UserNameFault::kOddBlank},  // no-break space
    {"王芳\u2028", UserNameFault::kOddBlank},      // line separator
    {"王芳\u2029", UserNameFault::kOddBlank},
    {"Wang\u2009Fang", UserNameFault::kOddBlank},  // thin space
};

TEST(UserNames, NamesThatLookLikeAnotherAreRefusedWithTheirReason) {
  for (const NameCase& c : kNameCases) {
    EXPECT_EQ(account::CheckUserName(c.name), c.fault) << c.name;
    EXPECT_EQ(account::IsValidUserName(c.name), c.fault == UserNameFault::kNone) << c.name;
  }
  // 70 bytes as the platform counts them: a Chinese character is two.
  std::string longest;
  for (int i = 0; i < 35; ++i) longest += "王";
  EXPECT_EQ(account::CheckUserName(longest), UserNameFault::kNone);
  EXPECT_EQ(account::CheckUserName(longest + "a"), UserNameFault::kLength);
  EXPECT_EQ(account::CheckUserName(std::string(71, 'a')), UserNameFault::kLength);
}

TEST(UserNames, TheRegistrationPageSaysWhyAndOldAccountsStillSignIn) {
  server::testing::AccountLoopback loopback;
  ASSERT_TRUE(loopback.Started());
  httplib::SSLClient https("127.0.0.1", loopback.Port());
  https.set_ca_cert_path(loopback.CaFile().c_str());
  https.enable_server_certificate_verification(true);
  for (const NameCase& c : kNameCases) {
    if (c.fault == UserNameFault::kNone) continue;
    auto answer = https.Post("/zuklogin/regemail",
                             httplib::Params{{"username", c.name}, {"password", "正确密码1"}, {"email", ""}});
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(answer->status, 400) << c.name;
    EXPECT_NE(answer->body.find(account::UserNameFaultText(c.fault)), std::string::npos) << c.name;
  }

  // An account whose name ends in a blank, from before: its owner still signs in.
  ASSERT_TRUE(loopback.Store().CreateUser("王芳 ", "", zukclient::packet::PasswordProof("正确密码1")));
  EXPECT_FALSE(loopback.AuthorizationCode("王芳 ", "正确密码1").empty());
}

}  // namespace
