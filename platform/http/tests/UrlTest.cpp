#include <gtest/gtest.h>

#include "platform/http/Url.h"

using namespace platform::http;

TEST(Url, ReadsWhereAnAddressReallyLeads) {
  struct Case {
    const char* url;
    const char* origin;  // "" when the address is refused
    const char* path;
    const char* query;
    bool user;
  };
  const Case cases[] = {
      {"https://127.0.0.1:18443/smaccess?code=1", "https://127.0.0.1:18443", "/smaccess", "code=1", false},
      {"HTTPS://Example.CN/a/b", "https://example.cn:443", "/a/b", "", false},
      {"http://example.cn", "http://example.cn:80", "/", "", false},
      {"https://127.0.0.1:18443@evil.example/smaccess", "https://evil.example:443", "/smaccess", "", true},
      {"https://[::1]:8443/x?y#z", "https://[::1]:8443", "/x", "y", false},
      {"ftp://example.cn/", "", "", "", false},
      {"javascript:alert(1)", "", "", "", false},
      {"/relative/path", "", "", "", false},
      {"https://", "", "", "", false},
      {"", "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto parts = ParseUrl(c.url);
    if (!*c.origin) {
      EXPECT_FALSE(parts.has_value());
      continue;
    }
    ASSERT_TRUE(parts.has_value());
    EXPECT_EQ(parts->Origin(), c.origin);
    EXPECT_EQ(parts->path, c.path);
    EXPECT_EQ(parts->query, c.query);
    EXPECT_EQ(parts->hasUser, c.user);
  }
  EXPECT_TRUE(SameOrigin("https://a.cn/x", "https://A.cn:443/y?z"));
  EXPECT_FALSE(SameOrigin("https://a.cn/x", "http://a.cn/x"));
  EXPECT_FALSE(SameOrigin("https://a.cn:8443/", "https://a.cn/"));
  EXPECT_FALSE(SameOrigin("bad", "bad"));
}

TEST(Url, QueryValuesAreDecodedAndTheFirstWins) {
  const std::string query = "a=1&code=x%2By+z&empty=&flag&code=second&%E7%8A%B6=%E6%80%81";
  EXPECT_EQ(QueryValue(query, "code"), "x+y z");
  EXPECT_EQ(QueryValue(query, "a"), "1");
  EXPECT_EQ(QueryValue(query, "empty"), "");
  EXPECT_EQ(QueryValue(query, "flag"), "");
  EXPECT_EQ(QueryValue(query, "状"), "态");
  EXPECT_FALSE(QueryValue(query, "missing").has_value());
  EXPECT_FALSE(QueryValue("", "a").has_value());
}
