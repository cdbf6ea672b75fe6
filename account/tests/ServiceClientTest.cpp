// The service client against the stand-in server: the authorisation form and code exchange, the
// service login, data sync, name tests, feedback, version, location and invitation.
#include <gtest/gtest.h>
#include <httplib.h>

#include "account/DivClient.h"
#include "account/Transport.h"
#include "account/tests/FakeAccountHost.h"
#include "cmake/TestPaths.h"
#include "interfaces/records/ConstellationRecords.h"
#include "platform/http/HttpClient.h"
#include "server/testing/AccountLoopback.h"

namespace {

using server::testing::AccountLoopback;

// The service's name tests read the shipped name database beside the programs.
server::AccountOptions WithNameDatabase() {
  server::AccountOptions options;
  options.nameProgramDir = QTV_RUNTIME_DIR;
  return options;
}

class ServiceClient : public ::testing::Test {
protected:
  // The checks run in order: the loopback must be up before the one user every test signs in as is
  // registered. Load's result is dereferenced unchecked, and the HTTP client trusts the loopback's
  // CA file so its HTTPS requests succeed.
  void SetUp() override {
    ASSERT_TRUE(loopback.Started());
    ASSERT_TRUE(loopback.RegisterUser("王芳", "wf-2024"));
    config = *account::AccountConfig::Load(loopback.AppPath());
    http = std::make_unique<platform::http::Client>(platform::http::ClientOptions{loopback.CaFile()});
  }

  // Logs the service client in the way the login dialog does: packet login, then the code.
  void FullLogin(DivClient& div) {
    // An ASSERT in this helper returns only from the helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop their own test. The uid and token are thrown away.
    std::string error;
    int status = 0;
    ASSERT_TRUE(div.Login("王芳", "wf-2024", "", false, &error, &status)) << error;
    std::string code = CodeFromRedirect("王芳", "wf-2024");
    int uid = 0;
    std::string token;
    ASSERT_TRUE(div.LoginService("王芳", code, &uid, &token, &error)) << error;
  }

  std::string CodeFromRedirect(const std::string& user, const std::string& password) {
    return loopback.AuthorizationCode(user, password);
  }

  AccountLoopback loopback{WithNameDatabase()};
  // The default app path holds no config.ini. Tests that need the service set host.appPath
  // afterwards; the test at 189 sets it after building its DivClient, and the login still
  // succeeds.
  account::testing::FakeAccountHost host{"/nonexistent"};
  account::AccountConfig config;
  std::unique_ptr<platform::http::Client> http;
};

TEST_F(ServiceClient, AuthorisationFormHasTheFieldsTheDialogFills) {
  // Each field is checked as a name="..." attribute in the page body.
  platform::http::Response page = http->Send({"GET", config.AuthorizeUrl("s1"), {}, ""});
  ASSERT_EQ(page.status, 200);
  for (const char* id : {"txtUserName", "txtPassword", "btnLogin"})
    EXPECT_NE(page.body.find(std::string("name=\"") + id + "\""), std::string::npos) << id;
  // A foreign redirect address gets no form (and so no code).
  std::string evil = zukclient::JoinUrl(config.platformOrigin, "/Oauth2/Authorize") +
                     "?response_type=code&client_id=" + config.clientId +
                     "&redirect_uri=" + zukclient::PercentEncode("https://evil.example/steal") +
                     "&EnforceRedirect=0";
  // The redirect address is percent-encoded like a real one, and the expected 400 means no login
  // form is served.
  EXPECT_EQ(http->Send({"GET", evil, {}, ""}).status, 400);
}

TEST_F(ServiceClient, CodeExchangeIsSingleUseAndNeedsTheRightPassword) {
  // A wrong password yields an empty code.
  EXPECT_EQ(CodeFromRedirect("王芳", "wrong"), "");
  std::string code = CodeFromRedirect("王芳", "wf-2024");
  ASSERT_GE(code.size(), 11u);
  DivClient div(host);
  host.appPath = loopback.AppPath();
  std::string error;
  int uid = 0;
  std::string token;
  // Whose account it is comes from the service, not from the name the caller had at hand.
  ASSERT_TRUE(div.LoginService("李四", code, &uid, &token, &error)) << error;
  EXPECT_GT(uid, 0);
  EXPECT_FALSE(token.empty());
  EXPECT_EQ(div.IsLogin(), 1);
  EXPECT_EQ(div.GetUserName(), "王芳");
  EXPECT_EQ(div.GetServiceUid(), uid);
  EXPECT_EQ(div.GetUserText(), "pep_" + std::to_string(uid));
  EXPECT_EQ(div.GetUcToken(), "王芳");

  DivClient again(host);
  // A second client presenting the same code is refused. The rfind at position 0 checks that the
  // error begins with the 401 text.
  EXPECT_FALSE(again.LoginService("王芳", code, &uid, &token, &error));
  EXPECT_EQ(error.rfind("用户登录错误：401", 0), 0u) << error;
  EXPECT_EQ(again.IsLogin(), 0);
}

TEST_F(ServiceClient, GuestNeedsNoServiceAndMissingConfigurationIsReported) {
  DivClient div(host);  // host points at a folder without config.ini
  std::string error;
  int status = 0;
  // A guest login needs no config and no account client. "Guest" with a password is not treated as
  // a guest: it goes to the missing configuration and fails.
  EXPECT_TRUE(div.Login("guest", "", "", false, &error, &status));
  EXPECT_EQ(div.IsLogin(), 1);
  EXPECT_EQ(div.IsGuest(), 1);
  EXPECT_EQ(div.AccountClient(), nullptr);
  EXPECT_TRUE(div.Logout());
  DivClient other(host);
  EXPECT_FALSE(other.Login("Guest", "x", "", false, &error, &status));
  EXPECT_EQ(error, "读取配置信息失败");
  EXPECT_EQ(other.IsGuest(), 0);
}

TEST_F(ServiceClient, SyncsUserInformationRemindersAndPeople) {
  host.appPath = loopback.AppPath();
  DivClient div(host);
  ASSERT_NO_FATAL_FAILURE(FullLogin(div));

  account::ServiceUserInfo none;
  // Before any upload there is nothing to download, so the call reports false.
  EXPECT_FALSE(div.DownloadUserInfo(none));  // nothing stored yet: 204

  account::ServiceUserInfo info;
  info.sUserName = "王芳";
  info.sCity = "杭州";
  info.iGlYear = 1990;
  info.iGlMon = 5;
  info.sEmail = "wf@example.cn";
  ASSERT_TRUE(div.UploadUserInfoEx(info));
  account::ServiceUserInfo back;
  ASSERT_TRUE(div.DownloadUserInfo(back));
  EXPECT_EQ(back.sUserName, "王芳");
  EXPECT_EQ(back.sCity, "杭州");
  EXPECT_EQ(back.iGlYear, 1990);
  EXPECT_EQ(back.iGlMon, 5);
  EXPECT_EQ(back.sEmail, "wf@example.cn");

  EXPECT_TRUE(div.UploadReminds({}));
  ASSERT_TRUE(div.UploadReminds({{1, 2, 1, 0, 1}, {3, 4, 0, 1, 1}}));
  // The vector starts with one element because downloads append. With the two uploaded reminds
  // that makes 3, and index 2 is the second upload, whose second field comes back as iRemindType
  // 4.
  std::vector<account::RemindInfo> reminds(1);  // downloads append
  ASSERT_TRUE(div.DownloadReminds(reminds));
  ASSERT_EQ(reminds.size(), 3u);
  EXPECT_EQ(reminds[2].iRemindType, 4);

  account::RemindDateInfoOpt dated;
  dated.iAutoCode = 9;
  dated.sTitle = "妈妈生日";
  dated.iGlMon = 10;
  ASSERT_TRUE(div.UploadRemindDates({dated}));
  std::vector<account::RemindDateInfo> dates;
  ASSERT_TRUE(div.DownloadRemindDates(dates));
  ASSERT_EQ(dates.size(), 1u);
  EXPECT_EQ(dates[0].iAutoCode, 9);
  EXPECT_EQ(dates[0].sTitle, "妈妈生日");
  EXPECT_EQ(dates[0].iGlMon, 10);  // dates travel down as numbers, as the client reads them

  // The person keeps the same dGuid across both uploads, which is why only one entry comes back,
  // carrying the second title.
  PepInfoComm person;
  person.dGuid = platform::NewGuid();
  person.sPersonName = "王-小宝";
  person.bIsHost = true;
  person.bLeap = true;
  person.iVerType = true;  // never sent: the upload carries 0
  person.iYear = 2024;
  ASSERT_TRUE(div.UploadPeopleList({person}));
  person.sPersonTitle = "儿子";
  ASSERT_TRUE(div.UploadPeopleList({person}));  // the same person again replaces the first upload
  std::vector<PepInfoComm> people;
  ASSERT_TRUE(div.DownloadPeopleList(people, 0));
  ASSERT_EQ(people.size(), 1u);
  EXPECT_EQ(people[0].dGuid, person.dGuid);
  EXPECT_EQ(people[0].sPersonName, "王-小宝");
  EXPECT_EQ(people[0].sPersonTitle, "儿子");
  EXPECT_TRUE(people[0].bIsHost);
  EXPECT_TRUE(people[0].bLeap);
  EXPECT_FALSE(people[0].iVerType);
  EXPECT_EQ(people[0].iYear, 2024);
}

TEST_F(ServiceClient, FortunesCheckTheResultRecordType) {
  host.appPath = loopback.AppPath();
  DivClient div(host);
  ASSERT_NO_FATAL_FAILURE(FullLogin(div));
  DateInfo request(2026, 12, 13);
  ASTRO_DAY day;
  int status = -1;
  std::string error;
  // Status is 0 on a match. Status is 1 when the record passed does not fit the requested type, as
  // with a day into a week record and type 2 into a day. The error pointer may be null, as the
  // type-5 call shows.
  ASSERT_TRUE(div.DownloadFortune(1, request, &day, &status, &error));
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(day.sXZ_Note.empty());
  EXPECT_GE(day.iZS_ZongH, 60);
  ASTRO_WEEK week;
  EXPECT_FALSE(div.DownloadFortune(1, request, &week, &status, &error));  // a day into a week record
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(div.DownloadFortune(2, request, &day, &status, &error));
  EXPECT_EQ(status, 1);
  ASTRO_YEAR year;
  EXPECT_TRUE(div.DownloadFortune(5, request, &year, &status, nullptr));
}

TEST_F(ServiceClient, NameTestsFeedbackVersionLocationAndInvitation) {
  host.appPath = loopback.AppPath();
  DivClient div(host);
  ASSERT_NO_FATAL_FAILURE(FullLogin(div));

  std::string code;
  account::NameTestResult result;
  // Codes come back as strings: "0" for success, "-3" for an unknown sex "?", "-4" for a Latin
  // surname and "-5" for a character without a stroke count. Each rfind at 0 is a prefix check.
  ASSERT_TRUE(div.TestName({"李", "思远", "男", "all"}, code, result));
  EXPECT_EQ(code, "0");
  EXPECT_EQ(result.sXgResult.rfind("人格", 0), 0u);  // the person pattern of the name test
  EXPECT_EQ(result.sTdResult.rfind("姓名总评", 0), 0u);
  EXPECT_FALSE(div.TestName({"李", "思远", "?", ""}, code, result));
  EXPECT_EQ(code, "-3");
  EXPECT_FALSE(div.TestName({"Li", "思远", "男", ""}, code, result));
  EXPECT_EQ(code, "-4");
  // A character the dictionary lacks has no stroke count: refused, never scored.
  for (const char* given : {"𠀀", "𪚥", "思﨑", "丶"}) {
    EXPECT_FALSE(div.TestName({"李", given, "男", ""}, code, result)) << given;
    EXPECT_EQ(code, "-5") << given;
  }
  account::CoupleNameResult couple;
  ASSERT_TRUE(div.TestCoupleNames({"张", "伟", "李", "娜"}, couple));
  EXPECT_EQ(couple.xgnum, 60);  // person patterns wood and metal
  EXPECT_EQ(couple.zsstr.rfind("男方人格木", 0), 0u);
  EXPECT_FALSE(div.TestCoupleNames({"张", "", "李", "娜"}, couple));  // "-6""
  EXPECT_FALSE(div.TestCoupleNames({"张", "伟", "李", "𪚥"}, couple));

  // Both SubmitFeedback and GetFeedbackList report success as 1. The list appends rather than
  // replaces, so the second fetch holds 2 entries.
  EXPECT_EQ(div.SubmitFeedback("希望增加更多名字"), 1);
  account::FeedbackListInfo list;
  ASSERT_EQ(div.GetFeedbackList(list), 1);
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.entries[0].content, "希望增加更多名字");
  EXPECT_EQ(list.entries[0].userName, "王芳");
  ASSERT_EQ(div.GetFeedbackList(list), 1);
  EXPECT_EQ(list.entries.size(), 2u);  // entries accumulate

  int update = -1, show = -1, serverVersion = -1;
  std::string info;
  // The client version sent is 100. GetVersion afterwards returns the server version the call
  // reported.
  ASSERT_TRUE(div.GetVerInfo(100, &update, &show, &serverVersion, info));
  EXPECT_EQ(update, 0);
  EXPECT_EQ(serverVersion, 30001);
  EXPECT_EQ(div.GetVersion(), 30001);

  account::IpLocationInfo location;
  ASSERT_EQ(div.GetIpLocation(location), 1);
  EXPECT_EQ(location.city, "北京市");
  EXPECT_EQ(location.cityCode, 131);
  EXPECT_EQ(location.x, "116.40387397");

  std::string url;
  ASSERT_EQ(div.GetInvitationUrl(url), 1);
  EXPECT_EQ(url.rfind(loopback.Origin() + "/Invitation.aspx?appid=4&zukc=", 0), 0u);
  // The session id from GetSidA must not appear in the shareable invitation address.
  EXPECT_EQ(url.find(div.AccountClient()->GetSidA()), std::string::npos);
  platform::http::Response page = http->Send({"GET", url, {}, ""});
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("王芳"), std::string::npos);

  // The portal's token signs its owner in once, and is not the invitation's.
  std::string link;
  ASSERT_EQ(div.GetLinkToken(link), 1);
  EXPECT_EQ(url.find(link), std::string::npos);
  // Builds the portal address by hand: the Base64 of a sid/uid query, percent-encoded. The first
  // visit greets the user and the second shows the expired marker, so the link token works once.
  const std::string portal = loopback.Origin() + "/Default.aspx?zukc=" +
                             zukclient::PercentEncode(CBase64().Encode(
                                 "sid=" + link + "&uid=" + std::to_string(div.GetUid()) + "&tid=&bid="));
  EXPECT_NE(http->Send({"GET", portal, {}, ""}).body.find("王芳，欢迎回来"), std::string::npos);
  EXPECT_NE(http->Send({"GET", portal, {}, ""}).body.find("id=\"expired\""), std::string::npos);

  DateInfo today;
  EXPECT_EQ(div.GetCurrentDate(today), 1);
  EXPECT_GE(today.year, 2024);

  EXPECT_TRUE(div.Logout());
  EXPECT_EQ(div.IsLogin(), 0);
  // After Logout the same name test that succeeded before is refused.
  EXPECT_FALSE(div.TestName({"李", "思远", "男", ""}, code, result));  // refused while logged out
}

TEST_F(ServiceClient, AnIdleSessionEnds) {
  host.appPath = loopback.AppPath();
  DivClient div(host);
  ASSERT_NO_FATAL_FAILURE(FullLogin(div));
  std::string code;
  account::NameTestResult result;
  EXPECT_TRUE(div.TestName({"李", "思远", "男", ""}, code, result));
  // A negative idle time makes every existing session count as expired. The next call then fails,
  // and the account client records 401.
  loopback.Store().SetSessionIdleSeconds(-1);  // every session is now past its idle time
  EXPECT_FALSE(div.TestName({"李", "思远", "男", ""}, code, result));
  EXPECT_EQ(div.AccountClient()->GetErrno(), 401);
}

TEST_F(ServiceClient, CheckCodesUnderAnotherSigningKeyAreRefused) {
  server::AccountOptions options;
  // Because the signing key differs, the login is refused with 403 before the arbitrary code is
  // judged. The exact error text includes its trailing newline, and no session id is kept.
  options.signingKey = "aDifferentKeyOfThirtyOneLetters";  // the client's check codes no longer match
  AccountLoopback other(options);
  ASSERT_TRUE(other.RegisterUser("赵六", "pw6"));
  host.appPath = other.AppPath();
  DivClient div(host);
  std::string error;
  int uid = 0;
  std::string token;
  EXPECT_FALSE(div.LoginService("赵六", "whatever-code-123", &uid, &token, &error));
  EXPECT_EQ(error, "用户登录错误：403 校验码不正确\n");
  EXPECT_EQ(div.IsLogin(), 0);
  EXPECT_TRUE(div.AccountClient()->GetSidA().empty());
}

}  // namespace
