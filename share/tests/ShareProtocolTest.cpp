// The share service's wire: bodies, signature, Base64 lines, and the address rules.
#include <gtest/gtest.h>

#include "account/Digest.h"
#include "share/ShareProtocol.h"

namespace share {
namespace {

// The service checks the signature against the members it reads, so the body's bytes are pinned.
// The time and the nonce are signed with the identity, so neither can be changed on the way.
TEST(ShareBodies, LoginCarriesEitherThePlatformSessionOrTheDeviceNumberSignedWithItsStamp) {
  const std::string secret = "5aF3c9E1b7D24e6A8c0B9d3F7e1A2b4C";
  const LoginStamp stamp{1765700000, "9f86d081884c7d65"};
  EXPECT_EQ(BuildLoginBody("3", secret, "", "0A1B2C", stamp),
            "{\"appid\":\"3\",\"code\":\"239401680cac624b845ab07580bedbf1\",\"devnum\":\"0A1B2C\","
            "\"nonce\":\"9f86d081884c7d65\",\"time\":1765700000}\n");
  const std::string withSid = BuildLoginBody("3", secret, "zs-77", "0A1B2C", stamp);
  EXPECT_EQ(withSid, "{\"appid\":\"3\",\"code\":\"" +
                         CMD5Checksum::GetMD5("3zs-771765700000" + stamp.nonce + secret) +
                         "\",\"nonce\":\"9f86d081884c7d65\",\"time\":1765700000,\"zuksid\":\"zs-77\"}\n");
  EXPECT_EQ(withSid.find("devnum"), std::string::npos);
  EXPECT_NE(LoginCode("3", "zs-77", {1765700001, stamp.nonce}, secret),
            LoginCode("3", "zs-77", stamp, secret));
  EXPECT_EQ(ServiceTimeOf("{\"error\":\"stale login\",\"time\":1765703600}"), 1765703600);
  EXPECT_EQ(ServiceTimeOf("{\"error\":\"bad signature\"}"), std::nullopt);
}

TEST(ShareBodies, BindAndImageBodiesSortKeysAndEscapeOnlyTheJsonCharacters) {
  EXPECT_EQ(BuildQueryBindBody(2), "{\"snstype\":2}\n");
  // 57 bytes: one full Base64 line, so the data ends in an escaped CR LF.
  const std::string image(57, '\xff');
  const std::string body = BuildShareImageBody(image, "/cache/QarnAstroMv_WEIBO.jpg", 1, "好名字 \"一\"\\\n");
  EXPECT_EQ(body, "{\"imagedata\":\"" + std::string(76, '/') +
                      "\\r\\n\",\"imagename\":\"QarnAstroMv_WEIBO.jpg\",\"imagetype\":\"image/jpg\","
                      "\"snstype\":1,\"text\":\"好名字 \\\"一\\\"\\\\\\n\"}\n");
  // Control characters are escaped too (as \u00XX), so the body stays JSON; the slash is not.
  EXPECT_EQ(BuildShareImageBody("", "a/b.png", 2, "\x01\x1f\b\f\r\t/"),
            "{\"imagedata\":\"\",\"imagename\":\"b.png\",\"imagetype\":\"image/png\",\"snstype\":2,"
            "\"text\":\"\\u0001\\u001f\\b\\f\\r\\t/\"}\n");
}

TEST(ShareBodies, Base64BreaksAfterEveryFullLine) {
  struct Case {
    size_t bytes;
    std::string shape;  // L = a full line, then the tail's length
  } cases[] = {{0, ""}, {3, "4"}, {57, "L"}, {58, "L4"}, {114, "LL"}, {116, "LL4"}};
  for (const auto& c : cases) {
    const std::string text = Base64Encode(std::string(c.bytes, 'a'));
    std::string shape;
    size_t pos = 0;
    while (pos < text.size()) {
      const size_t crlf = text.find("\r\n", pos);
      if (crlf == std::string::npos) {
        shape += std::to_string(text.size() - pos);
        break;
      }
      EXPECT_EQ(crlf - pos, 76u) << c.bytes;
      shape += "L";
      pos = crlf + 2;
    }
    EXPECT_EQ(shape, c.shape) << c.bytes << " bytes";
  }
  EXPECT_EQ(Base64Encode(std::string(58, 'a')).substr(78), "YQ==");
}

TEST(ShareBodies, ImageTypeAndNameFromThePath) {
  const std::pair<const char*, const char*> types[] = {
      {"a.jpg", "image/jpg"},     {"a.jpeg", "image/jpg"},    {"a.png", "image/png"},  {"a.gif", "image/gif"},
      {"a.JPG", "image/unknown"}, {"a.bmp", "image/unknown"}, {"jpg", "image/unknown"}};
  for (const auto& [path, type] : types) EXPECT_EQ(GetImageType(path), type) << path;
  EXPECT_EQ(GetFileNameOfPath("C:\\dir\\A.JPG"), "A.JPG");
  EXPECT_EQ(GetFileNameOfPath("plain"), "plain");
  EXPECT_EQ(GetFileExtOfPath("noext"), "noext");
}

TEST(ShareAddresses, BindingPageCarriesTypeAndSession) {
  EXPECT_EQ(BindPageUrl("https://h/share/", 1, "abc"), "https://h/share/bind.php?snstype=1&sid=abc");
  EXPECT_EQ(SessionCookie("abc"), "PHPSESSID=abc;");
}

TEST(ShareAddresses, OAuthPageClosesOnlyOnTheConfiguredSuccessAddress) {
  const std::string success = "https://127.0.0.1:18443/share/oauthsuccess.php";
  EXPECT_TRUE(IsOAuthSuccessUrl(success, success));
  EXPECT_TRUE(IsOAuthSuccessUrl(success + "?snstype=1", success));
  const char* refused[] = {
      "https://evil.example/share/oauthsuccess.php",
      "https://127.0.0.1:18443/share/bind.php?next=oauthsuccess.php",
      "https://127.0.0.1:18443/share/oauthsuccess.php.html",
      "https://127.0.0.1:18443/other/oauthsuccess.php",
      "http://127.0.0.1:18443/share/oauthsuccess.php",
      "https://127.0.0.1:18444/share/oauthsuccess.php",
      "https://user@127.0.0.1:18443/share/oauthsuccess.php",
      "https://127.0.0.1.evil.example:18443/share/oauthsuccess.php",
      "javascript:closeWindow()",
      "about:blank#oauthsuccess.php",
      "",
  };
  for (const char* url : refused) EXPECT_FALSE(IsOAuthSuccessUrl(url, success)) << url;
}

TEST(ShareAddresses, OnlyHttpPagesOnTheConfiguredHostOpen) {
  EXPECT_TRUE(IsOpenablePage("https://weibo.example/u/1", "weibo.example"));
  EXPECT_TRUE(IsOpenablePage("http://weibo.example/u/1", "weibo.example"));
  for (const char* url : {"file:///etc/passwd", "https://other.example/u/1", "javascript:alert(1)",
                          "https://weibo.example.evil/u", ""})
    EXPECT_FALSE(IsOpenablePage(url, "weibo.example")) << url;
}

TEST(ShareText, CountsUtf16UnitsOfTheTrimmedText) {
  EXPECT_EQ(ShareTextUnits("  取个好名字 \n"), 5);
  EXPECT_EQ(ShareTextUnits("ab"), 2);
  EXPECT_EQ(ShareTextUnits("\xF0\xA0\x80\x80"), 2);  // beyond the BMP: a surrogate pair
  EXPECT_EQ(ShareTextUnits("   "), 0);
}

}  // namespace
}  // namespace share

#include "share/PublishCounter.h"

namespace share {
namespace {

TEST(PublishCounterTest, CountsDownTo140AndStopsPublishingPastIt) {
  PublishCounter counter;
  counter.Open(std::string(150, 'a'));  // an opening text past the limit still may be published
  EXPECT_EQ(counter.Count(), "-10");
  EXPECT_TRUE(counter.PublishEnabled());

  struct Step {
    std::string text;
    const char* label;
    const char* count;
    bool enabled;
  } steps[] = {
      {std::string(141, 'a'), PublishCounter::kOverLabel, "1", false},
      {std::string(142, 'a'), PublishCounter::kOverLabel, "2", false},
      {std::string(140, 'a'), PublishCounter::kLeftLabel, "0", true},
      {"  " + std::string(140, 'a') + "  ", PublishCounter::kLeftLabel, "0", true},  // blanks trimmed
      {"宝宝", PublishCounter::kLeftLabel, "138", true},
      {"", PublishCounter::kLeftLabel, "140", true},
  };
  for (const auto& s : steps) {
    counter.Change(s.text);
    EXPECT_EQ(counter.Label(), s.label) << s.text.size();
    EXPECT_EQ(counter.Count(), s.count) << s.text.size();
    EXPECT_EQ(counter.PublishEnabled(), s.enabled) << s.text.size();
  }
}

}  // namespace
}  // namespace share
