// Server name tests, feedback, the version number and the IP location.
#include <array>
#include <cstdlib>

#include "app/account/DivClient.h"
#include "app/account/JsonRead.h"
#include "app/account/Transport.h"
#include "platform/json/JsonText.h"

namespace {

constexpr int kTimeoutMs = 30000;

// The single-name service's bare refusal codes.
bool IsNameTestRefusal(const std::string& reply) {
  static const std::array<const char*, 11> kCodes = {"-1",     "-2",     "-3",     "-4",     "-5",    "-6",
                                                     "\r\n-1", "\r\n-2", "\r\n-3", "\r\n-4", "\r\n-5"};
  for (const char* code : kCodes)
    if (reply == code) return true;
  return false;
}

}  // namespace

bool DivClient::PostNameTestDs(const Json::Value& request, Json::Value& reply, std::string& code,
                               std::string* error) {
  std::string text;
  if (Call("nametestds", request, text)) {
    if (IsNameTestRefusal(text)) {
      code = text;
      return false;
    }
    code = "0";
    Json::Value parsed;
    if (!platform::json::Read(text, parsed)) return false;
    reply = std::move(parsed);
    return true;
  }
  return NoDataOrFail("获取数据错误：", error);
}

bool DivClient::PostNameTestPd(const Json::Value& request, Json::Value& reply, std::string* error) {
  std::string text;
  if (Call("nametestpd", request, text)) {
    if (text.empty()) return true;
    if (text == "-6") return false;
    Json::Value parsed;
    if (!platform::json::Read(text, parsed)) return false;
    reply = std::move(parsed);
    return true;
  }
  return NoDataOrFail("获取数据错误：", error);
}

bool DivClient::TestName(const account::NameTestParam& param, std::string& code,
                         account::NameTestResult& out) {
  using namespace account::json;
  Json::Value request(Json::objectValue);
  request["sFamilyName"] = param.sFamilyName;
  request["sSecondName"] = param.sSecondName;
  request["sSex"] = param.sSex;
  request["soption"] = param.sOption == "all" ? std::string() : param.sOption;
  Json::Value reply;
  if (!PostNameTestDs(request, reply, code, nullptr)) return false;
  const Json::Value& first = Element(reply, 0);
  if (!first.isObject()) return false;
  out.sXgResult = Text(first, "sXgResult");
  out.sSyResult = Text(first, "sSyResult");
  out.sHyResult = Text(first, "sHyResult");
  out.sJkResult = Text(first, "sJkResult");
  out.sTdResult = Text(first, "sTdResult");
  return true;
}

bool DivClient::TestCoupleNames(const account::CoupleNameParam& param, account::CoupleNameResult& out) {
  using namespace account::json;
  Json::Value request(Json::objectValue);
  request["sManXin"] = param.sManXin;
  request["sManMing"] = param.sManMing;
  request["sWomanXin"] = param.sWomanXin;
  request["sWomanMing"] = param.sWomanMing;
  Json::Value reply;
  if (!PostNameTestPd(request, reply, nullptr)) return false;
  if (!reply.isObject()) return false;
  out.xgnum = Int(reply, "xgnum");
  out.yfnum = Int(reply, "yfnum");
  out.qdnum = Int(reply, "qdnum");
  out.zsnum = Int(reply, "zsnum");
  out.manxg = Text(reply, "manxg");
  out.womanxg = Text(reply, "womanxg");
  out.manyf = Text(reply, "manyf");
  out.womanyf = Text(reply, "womanyf");
  out.manfd = Text(reply, "manfd");
  out.womanfd = Text(reply, "womanfd");
  out.manwt = Text(reply, "manwt");
  out.womanwt = Text(reply, "womanwt");
  out.manjy = Text(reply, "manjy");
  out.womanjy = Text(reply, "womanjy");
  out.zsstr = Text(reply, "zsstr");
  return true;
}

int DivClient::SubmitFeedback(const std::string& text) {
  Json::Value param(Json::objectValue);
  param["sour"] = "pc";
  param["suggest"] = text;
  param["contactinfo"] = "ssssww";
  Json::Value body(Json::objectValue);
  body["opflag"] = "post";
  body["param"] = param;
  std::string reply;
  return Call("suggestanswer", body, reply) ? 1 : 0;
}

int DivClient::GetFeedbackList(account::FeedbackListInfo& out) {
  using namespace account::json;
  Json::Value param(Json::objectValue);
  param["count"] = "10";
  param["sour"] = "pc";
  Json::Value body(Json::objectValue);
  body["opflag"] = "get";
  body["param"] = param;
  std::string reply;
  if (!Call("suggestanswer", body, reply)) return 0;
  Json::Value root;
  if (!platform::json::Read(reply, root) || !root.isObject()) return 0;
  out.code = Int(root, "code");
  out.msg = Text(root, "msg");
  const Json::Value& data = Member(root, "data");
  for (Json::ArrayIndex i = 0;; ++i) {
    const Json::Value& e = Element(data, i);
    if (!e.isObject()) break;
    account::FeedbackInfo entry;
    entry.userName = Text(e, "USER_NAME");
    entry.content = Text(e, "CONTENT");
    entry.submitTime = Text(e, "SUBMIT_TIME");
    const Json::Value& replies = Member(e, "REPLY");
    for (Json::ArrayIndex j = 0;; ++j) {
      const Json::Value& r = Element(replies, j);
      if (!r.isObject()) break;
      entry.replies.push_back({Text(r, "CONTENT"), Text(r, "DATETIME")});
    }
    out.entries.push_back(std::move(entry));
  }
  return 1;
}

int DivClient::GetVersion() {
  if (!EnsureClient()) return 0;
  std::string reply;
  if (!m_client->DoHttpVersionMethod(reply, zukclient::CZukClient::HTTP_GET,
                                     "/QarnAstro/GetVersion.asp?app=QarnAstro", "", false, kTimeoutMs))
    return 0;
  // Read as text first: the decimal number the reply begins with (atoi's rules, bounded).
  long long value = std::strtoll(reply.c_str(), nullptr, 10);
  if (value < 0 || value > 0x7FFFFFFF) return 0;
  return static_cast<int>(value);
}

int DivClient::GetIpLocation(account::IpLocationInfo& out) {
  using namespace account::json;
  if (!EnsureClient()) return 0;
  const account::AccountConfig& config = m_client->Config();
  zukclient::TransportOptions options;
  options.caFile = config.caFile;
  options.httpsOnly = false;  // the location service is public; the configured origin decides the scheme
  options.maxReplyBytes = 64 * 1024;
  zukclient::WinHttpConnector connector(options);
  zukclient::Exchange exchange;
  std::string url = zukclient::JoinUrl(config.locationOrigin, "/location/ip") +
                    "?ak=" + zukclient::PercentEncode(config.locationKey) + "&coor=bd09ll";
  if (!connector.SendRequest(url, "GET", kTimeoutMs, "", exchange) || exchange.status != 200) return 0;
  std::string text;
  for (char c : exchange.body)
    if (c != '\r' && c != '\n') text += c;  // lines joined without their breaks
  Json::Value root;
  if (!platform::json::Read(text, root) || !root.isObject()) return 0;
  out.address = Text(root, "address");
  out.status = Int(root, "status");
  const Json::Value& content = Member(root, "content");
  if (!content.isObject()) return 0;
  out.contentAddress = Text(content, "address");
  const Json::Value& detail = Member(content, "address_detail");
  const Json::Value& point = Member(content, "point");
  if (!detail.isObject() || !point.isObject()) return 0;
  out.city = Text(detail, "city");
  out.cityCode = Int(detail, "city_code");
  out.district = Text(detail, "district");
  out.province = Text(detail, "province");
  out.street = Text(detail, "street");
  out.streetNumber = Text(detail, "street_number");
  out.x = Text(point, "x");
  out.y = Text(point, "y");
  return 1;
}
