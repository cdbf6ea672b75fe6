// URL splitting and joining, body and reply escapes, and the certificate check of the transport.
#include <gtest/gtest.h>

#include "account/Transport.h"
#include "server/testing/AccountLoopback.h"
#include "testing/HttpsPeer.h"

namespace {

// A missing port defaults to 443 for https and 80 for http. An empty path becomes "/", a query is
// kept, the scheme matches in any case, and the host keeps its case.
TEST(CrackUrl, SplitsHostPortAndPathWithQuery) {
  struct Case {
    std::string url, host;
    unsigned short port;
    std::string path;
  } cases[] = {
      {"https://example.cn/a/b?x=1", "example.cn", 443, "/a/b?x=1"},
      {"https://127.0.0.1:8443/Packet/Default.ashx", "127.0.0.1", 8443, "/Packet/Default.ashx"},
      {"http://example.cn", "example.cn", 80, "/"},
      {"HTTPS://Example.cn:1?q", "Example.cn", 1, "/?q"},
  };
  for (const Case& c : cases) {
    std::string host, path;
    unsigned short port = 0;
    ASSERT_TRUE(zukclient::CrackUrl(c.url, host, port, path)) << c.url;
    EXPECT_EQ(host, c.host);
    EXPECT_EQ(port, c.port);
    EXPECT_EQ(path, c.path);
  }
  // Refused: another scheme, an empty host, port 0, a port above 65535, a non-digit port, a user
  // part, and a 1024-character host.
  for (const std::string& bad : std::vector<std::string>{
           "ftp://x/", "https://", "https://:80/", "https://h:0/", "https://h:70000/", "https://h:8a/",
           "https://user@h/", "https://" + std::string(1024, 'h') + "/"}) {
    std::string host, path;
    unsigned short port = 0;
    EXPECT_FALSE(zukclient::CrackUrl(bad, host, port, path)) << bad;
  }
}

TEST(JoinUrl, PutsExactlyOneSlashBetween) {
  // Extra slashes on either side are collapsed to exactly one between the two parts.
  EXPECT_EQ(zukclient::JoinUrl("https://h:1/", "uploaddata"), "https://h:1/uploaddata");
  EXPECT_EQ(zukclient::JoinUrl("https://h:1", "/userinit"), "https://h:1/userinit");
  EXPECT_EQ(zukclient::JoinUrl("https://h:1/api//", "//x"), "https://h:1/api/x");
}

TEST(Escapes, BodySlashesAndPercentEncoding) {
  // A slash gets a backslash before it. The second case checks an input that already has a
  // backslash before its slash.
  EXPECT_EQ(zukclient::EscapeSlashes("{\"a\":\"b/c\"}"), "{\"a\":\"b\\/c\"}");
  EXPECT_EQ(zukclient::EscapeSlashes("\\/"), "\\\\/");
  // Letters and "~" pass through unchanged, while space, "+", "/" and "=" become %XX.
  EXPECT_EQ(zukclient::PercentEncode("a b+/=~"), "a%20b%2B%2F%3D~");
}

TEST(UnescapeJsonString, Table) {
  const std::pair<std::u32string, std::u32string> cases[] = {
      {U"\\u9519", U"错"},       {U"a\\\"b", U"a\\\"b"}, {U"\\/\\\\", U"/\\"},
      {U"\\n\\t\\v", U"\n\t\v"}, {U"\\x41", U"A"},       {U"\\q", U""},
      {U"abc\\", U""},           {U"\\u12", U""},        {U"\\uZZZZ", std::u32string(1, char32_t(0))},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(zukclient::UnescapeJsonString(in), out);
}

TEST(Transport, RefusesAServerWhoseCertificateIsNotTrusted) {
  server::testing::AccountLoopback loopback;
  ASSERT_TRUE(loopback.Started());
  qtv::testing::TempDir other;
  auto foreign = qtv::testing::MakeLoopbackCertificate(other);
  std::string error;

  zukclient::Exchange exchange;
  // The connector that trusts the loopback's CA file succeeds. One that trusts only a separately
  // made certificate fails and fills in the error text.
  zukclient::WinHttpConnector trusted({loopback.CaFile()});
  EXPECT_TRUE(
      trusted.SendRequest(loopback.Origin() + "/QarnAstro/GetVersion.asp", "GET", 5000, "", exchange));
  EXPECT_EQ(exchange.status, 200);

  zukclient::WinHttpConnector stranger({foreign.certFile});
  EXPECT_FALSE(stranger.SendRequest(loopback.Origin() + "/QarnAstro/GetVersion.asp", "GET", 5000, "",
                                    exchange, &error));
  EXPECT_FALSE(error.empty());
}

TEST(Transport, HttpsOnlyRefusesPlainHttp) {
  zukclient::WinHttpConnector connector;
  zukclient::Exchange exchange;
  // The error pointer is optional here. The plain http scheme alone is enough for the request to
  // be refused.
  EXPECT_FALSE(connector.SendRequest("http://127.0.0.1:9/x", "POST", 1000, "{}", exchange));
}

}  // namespace
