// Where the login dialog's browser and the service's links may lead.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "account/WebLinks.h"

using account::RedirectVerdict;

namespace {

account::AccountConfig Config() {
  return *account::AccountConfig::FromIni(
      "[ZukClient]\nserver=127.0.0.1\nport=18443\nurl=/\n"
      "[Account]\nplatform=https://passport.example.cn\ninvitation=https://www.example.cn:8443\n");
}

const char kState[] = "0123456789abcdef0123456789abcdef";
const char kCode[] = "ABCDEFGHIJK";  // 11 characters: the shortest code taken

}  // namespace

TEST(WebLinks, OnlyTheAccessAddressWithCodeAndStateFinishesTheLogin) {
  const std::string state = kState, code = kCode;
  const std::string ok = "https://127.0.0.1:18443/smaccess?code=" + code + "&state=" + state;
  auto accepted = account::CheckAccessRedirect(Config(), ok, state);
  EXPECT_EQ(accepted.verdict, RedirectVerdict::kAccepted);
  EXPECT_EQ(accepted.code, code);
  // Parameters other than the code and the state do not matter; their order neither.
  auto extra = account::CheckAccessRedirect(
      Config(), "https://127.0.0.1:18443/smaccess?state=" + state + "&lang=zh&code=" + code + "&x=1", state);
  EXPECT_EQ(extra.verdict, RedirectVerdict::kAccepted);
  EXPECT_EQ(extra.code, code);

  struct Refused {
    std::string url;
    RedirectVerdict verdict;
  };
  const std::string q = "?code=" + code + "&state=" + state;
  const Refused refused[] = {
      {"https://evil.example/smaccess" + q, RedirectVerdict::kNotAccess},
      {"https://evil.example/steal?u=https://127.0.0.1:18443/smaccess" + q, RedirectVerdict::kNotAccess},
      {"https://127.0.0.1:18443@evil.example/smaccess" + q, RedirectVerdict::kNotAccess},
      {"https://user@127.0.0.1:18443/smaccess" + q, RedirectVerdict::kNotAccess},
      {"http://127.0.0.1:18443/smaccess" + q, RedirectVerdict::kNotAccess},
      {"https://127.0.0.1:18444/smaccess" + q, RedirectVerdict::kNotAccess},
      {"https://127.0.0.1/smaccess" + q, RedirectVerdict::kNotAccess},
      {"https://127.0.0.1:18443/smaccess2" + q, RedirectVerdict::kNotAccess},
      {"https://127.0.0.1:18443/x/smaccess" + q, RedirectVerdict::kNotAccess},
      {"https://127.0.0.1:18443/smaccess/" + q, RedirectVerdict::kNotAccess},
      {"https://127.0.0.1:18443/Oauth2/Authorize?redirect_uri=https://127.0.0.1:18443/smaccess" + q,
       RedirectVerdict::kNotAccess},
      {"javascript:'https://127.0.0.1:18443/smaccess" + q + "'", RedirectVerdict::kNotAccess},
      {"https://127.0.0.1:18443/smaccess#code=" + code + "&state=" + state, RedirectVerdict::kNoCode},
      {"https://127.0.0.1:18443/smaccess?state=" + state, RedirectVerdict::kNoCode},
      {"https://127.0.0.1:18443/smaccess?code=&state=" + state, RedirectVerdict::kNoCode},
      {"https://127.0.0.1:18443/smaccess?code=ABCDEFGHIJ&state=" + state, RedirectVerdict::kShortCode},
      {"https://127.0.0.1:18443/smaccess?code=" + code, RedirectVerdict::kWrongState},
      {"https://127.0.0.1:18443/smaccess?code=" + code + "&state=", RedirectVerdict::kWrongState},
      {"https://127.0.0.1:18443/smaccess?code=" + code + "&state=fedcba9876543210fedcba9876543210",
       RedirectVerdict::kWrongState},
      {"https://127.0.0.1:18443/smaccess?code=" + code + "&state=" + state.substr(1),
       RedirectVerdict::kWrongState},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.url);
    auto check = account::CheckAccessRedirect(Config(), r.url, state);
    EXPECT_EQ(check.verdict, r.verdict);
    EXPECT_TRUE(check.code.empty());
  }
  // A dialog that has no state of its own accepts nothing.
  EXPECT_EQ(account::CheckAccessRedirect(Config(), ok, "").verdict, RedirectVerdict::kWrongState);
}

TEST(WebLinks, StatesAreFreshAndTheRequestCarriesOne) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    std::string s = account::NewLoginState();
    EXPECT_EQ(s.size(), 32u);
    EXPECT_EQ(s.find_first_not_of("0123456789abcdef"), std::string::npos);
    seen.insert(s);
  }
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_EQ(Config().AuthorizeUrl(kState),
            "https://passport.example.cn/Oauth2/Authorize?response_type=code&client_id=7310668&redirect_uri="
            "https%3A%2F%2F127.0.0.1%3A18443%2Fsmaccess&EnforceRedirect=0&state=" +
                std::string(kState));
}

TEST(WebLinks, FormsAreFilledAndLinksOpenedOnlyOnTheConfiguredHttpsHosts) {
  struct Case {
    const char* url;
    bool authorizePage;
    bool serviceLink;
  };
  const Case cases[] = {
      {"https://passport.example.cn/Oauth2/Authorize?x=1", true, false},
      {"https://PASSPORT.example.cn:443/other", true, false},
      {"http://passport.example.cn/Oauth2/Authorize", false, false},
      {"https://passport.example.cn.evil.example/Oauth2/Authorize", false, false},
      {"https://passport.example.cn:8443/Oauth2/Authorize", false, false},
      {"https://www.example.cn:8443/Invitation.aspx?appid=4&zukc=x", false, true},
      {"https://www.example.cn/Invitation.aspx", false, false},
      {"http://www.example.cn:8443/Invitation.aspx", false, false},
      {"https://www.example.cn:8443@evil.example/Invitation.aspx", false, false},
      {"file:///etc/passwd", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(account::IsAuthorizePage(Config(), c.url), c.authorizePage);
    EXPECT_EQ(account::IsServiceLink(Config(), c.url), c.serviceLink);
  }
  auto plain = *account::AccountConfig::FromIni(
      "[ZukClient]\nserver=a\nport=1\nurl=/\n[Account]\nplatform=http://passport.example.cn\n");
  EXPECT_FALSE(account::IsAuthorizePage(plain, "http://passport.example.cn/Oauth2/Authorize"))
      << "a plain-http authorisation origin is never filled in";
}

// The registration page's last page hands back the new name, which is only ever filled in: it must
// come from the platform's own page and be a name the platform could have made.
TEST(WebLinks, TheRegistrationPageHandsBackOnlyAValidName) {
  const std::string page = "https://passport.example.cn/zuklogin/registered?username=";
  const std::string longest(70, 'a');
  struct Case {
    std::string url;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {page + "%E9%9F%A9%E6%A2%85%E6%A2%85", "韩梅梅"},
      {page + "li+lei&appid=4", "li lei"},
      {"https://PASSPORT.example.cn:443/zuklogin/registered?appid=4&username=wf", "wf"},
      {page + longest, longest},
      {page + longest + "a", std::nullopt},                       // more than a remembered account holds
      {page + std::string(69, 'x') + "%E9%9F%A9", std::nullopt},  // a Chinese character counts two
      {page, std::nullopt},
      {"https://passport.example.cn/zuklogin/registered", std::nullopt},
      {page + "+wf", std::nullopt},       // a leading blank
      {page + "wf%0A", std::nullopt},     // a line break
      {page + "wf%00x", std::nullopt},    // a NUL
      {page + "wf%C2%85", std::nullopt},  // a C1 control
      {page + "wf%FF", std::nullopt},     // not UTF-8
      {"http://passport.example.cn/zuklogin/registered?username=wf", std::nullopt},
      {"https://passport.example.cn.evil.example/zuklogin/registered?username=wf", std::nullopt},
      {"https://passport.example.cn:8443/zuklogin/registered?username=wf", std::nullopt},
      {"https://wf@passport.example.cn/zuklogin/registered?username=wf", std::nullopt},
      {"https://passport.example.cn/zuklogin/regemail?username=wf", std::nullopt},
      {"https://passport.example.cn/zuklogin/registered/?username=wf", std::nullopt},
      {"https://passport.example.cn/zuklogin/registered#username=wf", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(account::RegisteredUserName(Config(), c.url), c.name);
  }
}
