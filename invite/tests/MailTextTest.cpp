// The texts of an outgoing mail: the address check, header words, the Date header and the body.
#include <gtest/gtest.h>

#include "account/Digest.h"
#include "invite/core/MailText.h"

namespace invite {
namespace {

// Each refused case holds something that could end an SMTP command line or add a header or
// recipient: a line break, an angle bracket, white space, a comma, a second "@", or an empty part
// on either side of the "@".
TEST(MailTextTest, OnlyPlainAddressesMayReachACommandOrHeader) {
  struct Case {
    const char* address;
    bool safe;
  } cases[] = {
      {"ann@example.com", true},
      {"10001@qq.com", true},
      {"a.b+c@sub.example.cn", true},
      {"", false},
      {"ann", false},
      {"@example.com", false},
      {"ann@", false},
      {"ann@b@example.com", false},
      {"ann@example.com\r\nRCPT TO:<x@evil.test>", false},
      {"ann@example.com\nBcc: x@evil.test", false},
      {"ann@example.com>", false},
      {"<ann@example.com", false},
      {"ann @example.com", false},
      {"ann\t@example.com", false},
      {"ann@example.com,bob@example.com", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeAddress(c.address), c.safe) << c.address;
}

// Every line end (LF, CR LF or a lone CR) becomes CR LF, and a final CR LF is added, so the empty
// text becomes "\r\n". A line that starts with "." gets one more dot so the server cannot read it
// as the end of DATA: "..two" becomes "...two".
TEST(MailTextTest, BodyGetsCrLfAndDotStuffing) {
  struct Case {
    const char* text;
    const char* smtp;
  } cases[] = {
      {"", "\r\n"},
      {"one", "one\r\n"},
      {"one\ntwo\n", "one\r\ntwo\r\n"},
      {"one\r\ntwo\rthree", "one\r\ntwo\r\nthree\r\n"},
      {".\nend", "..\r\nend\r\n"},
      {"a\n.hidden\n..two", "a\r\n..hidden\r\n...two\r\n"},
      {"not.at.start", "not.at.start\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(SmtpBody(c.text), c.smtp) << c.text;
}

TEST(MailTextTest, HeaderWordsAreEncodedWholeCharactersOnly) {
  EXPECT_EQ(EncodeHeaderText("Hello there"), "Hello there");
  EXPECT_EQ(EncodeHeaderText("体验一下Qarn算命吧"), "=?UTF-8?B?5L2T6aqM5LiA5LiLUWFybueul+WRveWQpw==?=");
  // "=?" in plain text would read as an encoded word.
  EXPECT_EQ(EncodeHeaderText("a =?x?= b").rfind("=?UTF-8?B?", 0), 0u);
  // A long text splits into words of at most 75 characters, each decoding to whole characters.
  std::string chinese;
  // Forty 3-byte characters make 120 UTF-8 bytes, too many for one encoded word, so the text has
  // to split and fold.
  for (int i = 0; i < 40; ++i) chinese += "命";
  const std::string encoded = EncodeHeaderText(chinese);
  std::string decoded;
  size_t pos = 0;
  while ((pos = encoded.find("=?UTF-8?B?", pos)) != std::string::npos) {
    const size_t end = encoded.find("?=", pos + 10);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end + 2 - pos, 75u);
    std::string part;
    // The 10 skipped characters are the "=?UTF-8?B?" prefix. A part whose size is a multiple of 3
    // holds only whole characters, because each of these characters is 3 bytes.
    ASSERT_TRUE(CBase64().Decode(encoded.substr(pos + 10, end - pos - 10), part));
    EXPECT_EQ(part.size() % 3, 0u);
    decoded += part;
    pos = end;
  }
  EXPECT_EQ(decoded, chinese);
  // Words after the first are joined by a folded line, CR LF followed by a space.
  EXPECT_NE(encoded.find("\r\n "), std::string::npos);
}

TEST(MailTextTest, DateCarriesItsZone) {
  // Both instants come out in UTC with the zone +0000; 0 is the epoch itself.
  EXPECT_EQ(MailDate(1278320587), "Mon, 05 Jul 2010 09:03:07 +0000");
  EXPECT_EQ(MailDate(0), "Thu, 01 Jan 1970 00:00:00 +0000");
}

}  // namespace
}  // namespace invite
