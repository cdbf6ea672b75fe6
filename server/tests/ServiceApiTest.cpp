// The service API's routes as the listener sees them before they run: what the data download expects
// to answer, beside what it answers.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <string>

#include "platform/listener/ConnectionLimits.h"
#include "platform/listener/testing/RawTlsClient.h"
#include "server/testing/AccountLoopback.h"

using platform::listener::testing::RawTlsClient;
using platform::listener::testing::StatusOf;
using server::testing::AccountLoopback;

namespace {

// A list of `count` records of about 100 bytes, as an account keeps it.
std::string KeptList(size_t count) {
  std::string list = "[";
  for (size_t i = 0; i < count; ++i)
    list += (i ? "," : "") + std::string(R"({"dGuid":")") + std::to_string(i) + R"(","sNote":")" +
            std::string(80, 'n') + "\"}";
  return list + "]";
}

// The body of the route's answer to `request`, or its status when that is not 200 or 204.
struct Answer {
  int status = 0;
  std::string body;
};
Answer AnswerTo(AccountLoopback& srv, const httplib::Request& request) {
  RawTlsClient client;
  const std::string head = request.method + " " + request.path + "?sid=" + request.get_param_value("sid") +
                           " HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: " +
                           std::to_string(request.body.size()) + "\r\nConnection: close\r\n\r\n";
  if (!client.Connect("127.0.0.1", srv.Port()) || !client.Handshake() || !client.Send(head + request.body))
    return {};
  const std::string answer = client.ReadAnswer(20000);
  const size_t split = answer.find("\r\n\r\n");
  return {StatusOf(answer), split == std::string::npos ? std::string() : answer.substr(split + 4)};
}

}  // namespace

// The download is expected to answer what it answers: the data an account keeps by its size, whatever
// its kind, and its small answers (an empty list, nothing kept, a fortune, an error) as small. Only a
// large answer then waits for its room; every request on the path used to be expected to answer the
// path's last large answer, and an empty download waited behind a network's list downloads.
TEST(ServiceApi, TheDownloadIsExpectedToAnswerWhatItAnswers) {
  AccountLoopback srv;
  ASSERT_TRUE(srv.Started());
  auto& store = srv.Store();
  ASSERT_EQ(store.CreateUser("张伟", "a@example.cn", "proof"), server::NewUser::kCreated);
  const int64_t uid = store.CheckPassword("张伟", "proof").value_or(0);
  const std::string sid = store.NewSession(uid);
  store.PutData(uid, "ZukDl_PepList", KeptList(2000));
  store.PutData(uid, "ZukDl_AtRdRcdDataList", KeptList(1000));  // reminders, as large
  store.PutData(uid, "ZukDl_AtRdDtRcdDataList", "[]");
  const auto expected = srv.Api().ExpectedAnswers();
  const auto download = std::find_if(expected.begin(), expected.end(), [](const server::ExpectedAnswer& e) {
    return e.method == "POST" && e.path == "/downloaddata";
  });
  ASSERT_NE(download, expected.end());
  const size_t small = platform::listener::ConnectionLimits{}.answerRoom;

  const struct {
    const char* name;
    std::string sid, body;
    bool large;
  } cases[] = {
      {"people list", sid, R"({"option":"ZukDl_PepList","vercode":"1"})", true},
      {"reminders", sid, R"({"option":"ZukDl_AtRdRcdDataList"})", true},
      {"an empty list", sid, R"({"option":"ZukDl_AtRdDtRcdDataList"})", false},
      {"nothing kept", sid, R"({"option":"ZukDl_AtRdUserInfo"})", false},
      {"a fortune", sid, R"({"option":"ZukDl_AstroFortuneDayInfo","param":{"a":1}})", false},
      {"an unknown option", sid, R"({"option":"ZukDl_Else"})", false},
      {"not JSON", sid, "[", false},
      {"no session", "0123", R"({"option":"ZukDl_PepList"})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    httplib::Request request;
    request.method = "POST";
    request.path = "/downloaddata";
    request.params.emplace("sid", c.sid);
    request.body = c.body;
    const size_t estimate = download->bytes(request);
    const Answer answer = AnswerTo(srv, request);
    ASSERT_NE(answer.status, 0);
    if (c.large) {
      EXPECT_EQ(answer.status, 200);
      EXPECT_GT(answer.body.size(), small);
      EXPECT_EQ(estimate, answer.body.size());
    } else {
      EXPECT_LE(answer.body.size(), small);
      EXPECT_LE(estimate, small);
    }
  }
}
