// Replies that are not what the services promise: each is refused as a failure, never a crash,
// and never logs anybody in. A small HTTPS peer answers every path with the case's canned reply.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <functional>
#include <stdexcept>

#include "account/Digest.h"
#include "account/DivClient.h"
#include "account/Packet.h"
#include "account/tests/FakeAccountHost.h"
#include "interfaces/records/ConstellationRecords.h"
#include "testing/HttpsPeer.h"

namespace {

namespace pk = zukclient::packet;

// One reply for a path: a status, 200 unless set, and a body sent exactly as given.
struct Canned {
  int status = 200;
  std::string body;
};

// Answers every request from a table of path -> reply; the packet path answers the
// initialisation with a good reply (session key "k3y4des!") unless the table says otherwise.
class CannedPeer {
public:
  // Serves every GET and POST from the replies table, then writes config.ini into the peer's
  // directory so that a client built from that directory sends its requests here. If the peer
  // cannot bind, the constructor throws, so no case runs without a server.
  CannedPeer() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      std::string key = req.path;
      // The only thing that marks an initialisation is a request body of kInitRequestSize, and it
      // is looked up under "init". An entry under "/Packet/Default.ashx" therefore answers only
      // the other packet requests, and an initialisation still gets the good default unless the
      // table has an "init" entry.
      if (key == "/Packet/Default.ashx" && req.body.size() == pk::kInitRequestSize) key = "init";
      auto it = replies.find(key);
      if (it == replies.end() && key == "init") {
        pk::Reply reply{pk::kInitOk, "tok00001",
                        zukclient::BytesToHex(zukclient::DesEncrypt("k3y4des!", "Qv7#Lp2x")), ""};
        return res.set_content(pk::BuildReply(reply, true), "application/octet-stream");
      }
      // Any other path that is not in the table gets 404 with an empty body.
      if (it == replies.end()) {
        res.status = 404;
        return;
      }
      res.status = it->second.status;
      // Every table reply, binary initialisation bodies included, goes out labelled as JSON.
      res.set_content(it->second.body, "application/json");
    };
    peer_.Http().Get(".*", handler);
    peer_.Http().Post(".*", handler);
    if (!peer_.Start()) throw std::runtime_error("the peer could not bind");
    std::string origin = peer_.Origin();
    // The packet server and all three account origins point at this one peer, and cafile lets the
    // client verify the peer's certificate.
    std::ofstream(AppPath() + "/config.ini")
        << "[ZukClient]\nserver=127.0.0.1\nport=" << peer_.Port() << "\nurl=/\n[Account]\nplatform=" << origin
        << "\nversion=" << origin << "\nlocation=" << origin << "\ncafile=" << peer_.CaFile() << "\n";
  }
  // The peer's directory is also the client's app path, where config.ini was written.
  const std::string& AppPath() const { return peer_.Dir().Path(); }
  std::map<std::string, Canned> replies;

private:
  qtv::testing::HttpsPeer peer_;
};

// Builds a login reply, not an initialisation one, that carries only a code and a hex payload. Its
// token and picture are empty.
std::string LoginReply(uint16_t code, const std::string& payloadHex) {
  return pk::BuildReply({code, "", payloadHex, ""}, false);
}

const char kGoodCookie[] = R"({"sid":"s1","uid":"7"})";
const char kGoodSmuc[] = R"({"errcode":200,"userid":7,"uctoken":"t1","username":"王芳"})";

// One scenario: a label shown through SCOPED_TRACE, the table the peer serves, and the operation
// to run.
struct Case {
  const char* name;
  std::map<std::string, Canned> replies;
  // Runs the operation on a fresh client; true when the client (wrongly) reported success.
  std::function<bool(DivClient&)> run;
};

// The error and status outputs are discarded; only the returned flag matters.
bool PacketLogin(DivClient& div) {
  std::string error;
  int status = 0;
  return div.Login("u", "p", "", false, &error, &status);
}

bool ServiceLogin(DivClient& div) {
  std::string error, token;
  int uid = 0;
  return div.LoginService("u", "code-of-twelve", &uid, &token, &error);
}

// Logs in through "/loginsmuc" and "/userinit" (good replies) before running `then`.
std::function<bool(DivClient&)> LoggedIn(std::function<bool(DivClient&)> then) {
  return [then](DivClient& div) { return ServiceLogin(div) && then(div); };
}

// Starts from good "/loginsmuc" and "/userinit" replies and lets extra replace or add paths. For
// example, With({{"/userinit", {403, ...}}}) keeps the good /loginsmuc and swaps only /userinit.
std::map<std::string, Canned> With(std::map<std::string, Canned> extra) {
  std::map<std::string, Canned> base = {
      {"/loginsmuc", {200, kGoodSmuc}},
      {"/userinit", {200, R"({"errcode":200,"stbname":"t","sysdate":"x"})"}}};
  for (auto& [k, v] : extra) base[k] = v;
  return base;
}

TEST(MalformedReplies, AreRefusedWithoutACrash) {
  // The ticket is encrypted under the session key that the default initialisation hands out. With
  // okLogin the packet login can decrypt it, so only the cookie reply is left malformed.
  const std::string ticketHex =
      zukclient::BytesToHex(zukclient::DesEncrypt("8D86E0CC-3E73-4d40-B849-55E6E63F9A08=7&x", "k3y4des!"));
  auto okLogin = [&](const char* cookie) {
    return std::map<std::string, Canned>{{"/Packet/Default.ashx", {200, LoginReply(pk::kLoginOk, ticketHex)}},
                                         {"/login/cookie", {200, cookie}}};
  };
  // Every case expects run to return false. Packet cases break the initialisation, login or cookie
  // reply. Service cases break /loginsmuc, /userinit, or a later call made after the good service
  // login that LoggedIn performs.
  std::vector<Case> cases = {
      {"init reply cut short", {{"init", {200, std::string("\0\0\0\0\0\0\xD4\x4E", 8)}}}, PacketLogin},
      {"init payload length past the end",
       {{"init", {200, std::string(6, '\0') + "\xD4\x4E" + "tok00001" + "\xFF\x00" + "AB"}}},
       PacketLogin},
      {"init picture length past the end",
       {{"init", {200, std::string(6, '\0') + "\xD4\x4E" + "tok00001" + std::string("\0\0\xFF\xFF", 4)}}},
       PacketLogin},
      {"init payload of 7 bytes",
       {{"init", {200, pk::BuildReply({pk::kInitOk, "t", "00112233445566", ""}, true)}}},
       PacketLogin},
      {"init under HTTP 500", {{"init", {500, "{\"msg\":\"down\"}"}}}, PacketLogin},
      {"init reply too large", {{"init", {200, std::string(70000, 'x')}}}, PacketLogin},
      {"login reply cut short", {{"/Packet/Default.ashx", {200, "\0\0"}}}, PacketLogin},
      {"login ticket not decryptable",
       {{"/Packet/Default.ashx", {200, LoginReply(pk::kLoginOk, "ABCD")}}},
       PacketLogin},
      {"cookie login not JSON", okLogin("<html>"), PacketLogin},
      {"cookie login array", okLogin("[1,2]"), PacketLogin},
      {"cookie login sid is a number", okLogin(R"({"sid":5,"uid":"7"})"), PacketLogin},
      {"cookie login uid is a number", okLogin(R"({"sid":"s","uid":7})"), PacketLogin},
      {"cookie login without uid", okLogin(R"({"sid":"s"})"), PacketLogin},
      {"cookie login empty", okLogin(""), PacketLogin},
      {"loginsmuc not JSON", {{"/loginsmuc", {200, "nope"}}}, ServiceLogin},
      {"loginsmuc errcode as text",
       {{"/loginsmuc", {200, R"({"errcode":"200","userid":7,"uctoken":"t"})"}}},
       ServiceLogin},
      {"loginsmuc userid as text",
       {{"/loginsmuc", {200, R"({"errcode":200,"userid":"7","uctoken":"t"})"}}},
       ServiceLogin},
      {"loginsmuc without token", {{"/loginsmuc", {200, R"({"errcode":200,"userid":7})"}}}, ServiceLogin},
      {"loginsmuc without the account's name",
       {{"/loginsmuc", {200, R"({"errcode":200,"userid":7,"uctoken":"t"})"}}},
       ServiceLogin},
      {"loginsmuc naming the guest",
       {{"/loginsmuc", {200, R"({"errcode":200,"userid":7,"uctoken":"t","username":"guest"})"}}},
       ServiceLogin},
      {"loginsmuc deep nesting",
       {{"/loginsmuc", {200, std::string(5000, '[') + std::string(5000, ']')}}},
       ServiceLogin},
      {"userinit with error code", With({{"/userinit", {200, R"({"errcode":500,"errdesc":"no"})"}}}),
       ServiceLogin},
      {"userinit array", With({{"/userinit", {200, "[]"}}}), ServiceLogin},
      {"userinit HTTP 403 with numeric msg", With({{"/userinit", {403, R"({"msg":403})"}}}), ServiceLogin},
      {"verinfo object", With({{"/getverinfo", {200, R"({"bUpdate":1})"}}}), LoggedIn([](DivClient& d) {
         // These out-parameters are left uninitialised; only the returned flag is checked.
         int a, b, c;
         std::string info;
         return d.GetVerInfo(1, &a, &b, &c, info);
       })},
      {"verinfo array of number", With({{"/getverinfo", {200, "[1]"}}}), LoggedIn([](DivClient& d) {
         int a, b, c;
         std::string info;
         return d.GetVerInfo(1, &a, &b, &c, info);
       })},
      {"user info element not an object", With({{"/downloaddata", {200, "[5]"}}}), LoggedIn([](DivClient& d) {
         account::ServiceUserInfo info;
         return d.DownloadUserInfo(info);
       })},
      {"user info not JSON", With({{"/downloaddata", {200, "{"}}}), LoggedIn([](DivClient& d) {
         account::ServiceUserInfo info;
         return d.DownloadUserInfo(info);
       })},
      {"fortune element not an object", With({{"/downloaddata", {200, "[\"x\"]"}}}),
       LoggedIn([](DivClient& d) {
         ASTRO_DAY day;
         return d.DownloadFortune(1, DateInfo(), &day, nullptr, nullptr);
       })},
      {"fortune with wrong types", With({{"/downloaddata", {200, R"([{"iZS_ZongH":[1]}])"}}}),
       LoggedIn([](DivClient& d) {
         ASTRO_DAY day;
         return d.DownloadFortune(1, DateInfo(), &day, nullptr, nullptr);
       })},
      {"name test refusal", With({{"/nametestds", {200, "\r\n-3"}}}), LoggedIn([](DivClient& d) {
         std::string code;
         account::NameTestResult result;
         // This counts as wrong unless TestName fails and passes back the raw body "\r\n-3" as the
         // code.
         bool ok = d.TestName({"a", "b", "男", ""}, code, result);
         return ok || code != "\r\n-3";
       })},
      {"name test CRLF -6 is no refusal code", With({{"/nametestds", {200, "\r\n-6"}}}),
       LoggedIn([](DivClient& d) {
         std::string code;
         account::NameTestResult result;
         // Here the only right outcome is failure with code "0": "\r\n-6" must not be passed back
         // as a code.
         bool ok = d.TestName({"a", "b", "男", ""}, code, result);
         return ok || code != "0";
       })},
      {"couple test array", With({{"/nametestpd", {200, "[1]"}}}), LoggedIn([](DivClient& d) {
         account::CoupleNameResult result;
         return d.TestCoupleNames({"a", "b", "c", "d"}, result);
       })},
      {"location content not an object",
       {{"/location/ip", {200, R"({"address":"x","status":0,"content":5})"}}},
       [](DivClient& d) {
         account::IpLocationInfo info;
         // GetIpLocation returns an int, and any nonzero value counts as success, so a malformed
         // reply must give 0.
         return d.GetIpLocation(info) != 0;
       }},
      {"location not JSON",
       {{"/location/ip", {200, "\xff\xfe"}}},
       [](DivClient& d) {
         account::IpLocationInfo info;
         return d.GetIpLocation(info) != 0;
       }},
      {"version not a number",
       {{"/QarnAstro/GetVersion.asp", {200, "abc"}}},
       [](DivClient& d) { return d.GetVersion() != 0; }},
      {"version beyond int",
       {{"/QarnAstro/GetVersion.asp", {200, "99999999999"}}},
       [](DivClient& d) { return d.GetVersion() != 0; }},
      {"feedback data not a list", With({{"/suggestanswer", {200, R"({"code":"x","data":"y"})"}}}),
       LoggedIn([](DivClient& d) {
         account::FeedbackListInfo list;
         // For this reply the expected outcome is a return of 1 with an empty list and code 0. Any
         // other combination counts as wrong.
         return d.GetFeedbackList(list) != 1 || !list.entries.empty() || list.code != 0;
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new peer, directory and config, so no case's replies or client state reach
    // the next.
    CannedPeer peer;
    peer.replies = c.replies;
    account::testing::FakeAccountHost host(peer.AppPath());
    DivClient div(host);
    EXPECT_FALSE(c.run(div));
    // AccountClient may be null, and then nothing more is checked. Tables that hold both service
    // paths come from With, and their cases log in through the service before the broken step, so
    // the login check is skipped for them.
    if (auto* client = div.AccountClient()) {
      bool serviceCase = c.replies.count("/loginsmuc") && c.replies.count("/userinit");
      if (!serviceCase) {
        EXPECT_FALSE(client->IsLoggedIn());
      }
    }
  }
}

// A good /loginsmuc followed by a refused /userinit must undo the session id and user id the first
// call set. The error text carries the server's errcode and errdesc.
TEST(MalformedReplies, FailedUserInitUndoesTheSessionIdAndUserId) {
  CannedPeer peer;
  peer.replies = With({{"/userinit", {200, R"({"errcode":500,"errdesc":"busy"})"}}});
  account::testing::FakeAccountHost host(peer.AppPath());
  DivClient div(host);
  std::string error, token;
  int uid = 0;
  EXPECT_FALSE(div.LoginService("u", "code-of-twelve", &uid, &token, &error));
  EXPECT_EQ(error, "用户初始化错误：500 busy\n");
  EXPECT_TRUE(div.AccountClient()->GetSidA().empty());
  EXPECT_EQ(div.AccountClient()->GetUid(), 0);
  EXPECT_FALSE(div.AccountClient()->IsLoggedIn());
  EXPECT_EQ(div.IsLogin(), 0);
}

}  // namespace
