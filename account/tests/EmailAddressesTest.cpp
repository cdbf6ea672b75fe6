// The e-mail rule the platform registers by: an address that could never receive mail (too long, no
// "@", nothing on one side of it, control characters, bytes that are not UTF-8) is refused with its
// reason in Chinese on the registration page, and the name stays free; an empty field and any
// address of the right shape register.
#include <gtest/gtest.h>

#include <string>

#include "account/EmailAddresses.h"
#include "server/testing/AccountLoopback.h"

namespace {

using account::EmailAddressFault;

// An address of `bytes` bytes: letters, then "@example.cn".
std::string AddressOf(size_t bytes) {
  const std::string domain = "@example.cn";
  return std::string(bytes - domain.size(), 'a') + domain;
}

TEST(EmailAddresses, TheRegistrationPageRefusesWhatCouldNeverReceiveMail) {
  server::testing::AccountLoopback loopback;
  ASSERT_TRUE(loopback.Started());
  const struct {
    std::string address;
    EmailAddressFault fault;
  } cases[] = {
      {"wangfang@example.cn", EmailAddressFault::kNone},
      {"", EmailAddressFault::kNone},  // the field may stay empty
      {"王芳@例子.中国", EmailAddressFault::kNone},
      {"\"wang fang\"@example.cn", EmailAddressFault::kNone},
      {AddressOf(254), EmailAddressFault::kNone},
      {AddressOf(255), EmailAddressFault::kLength},
      {AddressOf(312), EmailAddressFault::kLength},
      {"wangxiaohong1985.beijing.family", EmailAddressFault::kNoAt},
      {"@example.cn", EmailAddressFault::kIncomplete},
      {"wangfang@", EmailAddressFault::kIncomplete},
      {"wangfang@example.cn\r\nBcc: all@example.cn", EmailAddressFault::kControl},
      {"wang\tfang@example.cn", EmailAddressFault::kControl},
      {"wangfang@exa\u0085mple.cn", EmailAddressFault::kControl},  // C1: next line
      {"\xE7\x8E\x8B\xFF@example.cn", EmailAddressFault::kEncoding},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(account::CheckEmailAddress(c.address), c.fault);
    const std::string name = "user" + std::to_string(n++);
    EXPECT_EQ(loopback.RegistrationRefusal(name, "正确密码1", c.address),
              account::EmailAddressFaultText(c.fault));
    // A refused address takes no name: the family registers it with the address put right.
    if (c.fault != EmailAddressFault::kNone) {
      EXPECT_TRUE(loopback.RegisterUser(name, "正确密码1"));
    }
  }
}

}  // namespace
