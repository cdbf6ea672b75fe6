// Server name tests, feedback, the version number and the IP location.
#include <array>
#include <cstdlib>

#include "account/DivClient.h"
#include "account/JsonRead.h"
#include "account/Transport.h"
#include "account/WireMessages.h"
#include "platform/json/JsonText.h"

namespace {

namespace wire = account::wire;

// The single-name service's bare refusal codes.
bool IsNameTestRefusal(const std::string& reply) {
  // The whole reply must match one of these: "-1" to "-6" alone, or "-1" to "-5" after a CRLF.
  // Anything else is treated as data.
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
    // A refusal comes back in code with false. Otherwise code becomes "0", even if the JSON then
    // fails to parse.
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
  // A failed call leaves code and reply untouched, and only status 204 turns it into true.
  return NoDataOrFail("获取数据错误：", error);
}

bool DivClient::PostNameTestPd(const Json::Value& request, Json::Value& reply, std::string* error) {
  std::string text;
  if (Call("nametestpd", request, text)) {
    // An empty body counts as success, and reply is left as it was.
    if (text.empty()) return true;
    // "-6" is the only refusal this service's replies are checked for.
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
  account::NameTestParam sent = param;
  // The option "all" is sent as an empty option.
  if (sent.sOption == "all") sent.sOption.clear();
  Json::Value reply;
  // No error pointer is passed, so failures carry no text, and a 204 reply leaves reply as a null
  // value.
  if (!PostNameTestDs(wire::Write(sent, wire::kNameTestRequest), reply, code, nullptr)) return false;
  const Json::Value& first = account::json::Element(reply, 0);
  if (!first.isObject()) return false;
  wire::Read(first, out, wire::kNameTestResult);
  return true;
}

bool DivClient::TestCoupleNames(const account::CoupleNameParam& param, account::CoupleNameResult& out) {
  Json::Value reply;
  if (!PostNameTestPd(wire::Write(param, wire::kCoupleNameRequest), reply, nullptr)) return false;
  // An empty body and a 204 both leave reply null, which fails this check.
  if (!reply.isObject()) return false;
  wire::Read(reply, out, wire::kCoupleNameResult);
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
  // Success means only that the call went through; the reply text is not read.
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
  // out is filled and appended to without being cleared first, so reusing one object adds to its
  // entries.
  wire::Read(root, out, wire::kFeedbackList);
  const Json::Value& data = Member(root, wire::kFeedbackEntriesKey);
  // The loop ends at the first index whose element is not an object, so a non-object entry hides
  // any entries after it; the inner loop over replies works the same way.
  for (Json::ArrayIndex i = 0;; ++i) {
    const Json::Value& e = Element(data, i);
    if (!e.isObject()) break;
    account::FeedbackInfo entry;
    wire::Read(e, entry, wire::kFeedbackEntry);
    const Json::Value& replies = Member(e, wire::kFeedbackRepliesKey);
    for (Json::ArrayIndex j = 0;; ++j) {
      const Json::Value& r = Element(replies, j);
      if (!r.isObject()) break;
      // Each reply is read straight into a new slot at the end of the entry's reply list.
      wire::Read(r, entry.replies.emplace_back(), wire::kFeedbackReply);
    }
    out.entries.push_back(std::move(entry));
  }
  return 1;
}

int DivClient::GetVersion() {
  if (!EnsureClient()) return 0;
  std::string reply;
  // This goes through the version transport as a GET with no body, and needs only EnsureClient,
  // not a login.
  if (!m_client->DoHttpVersionMethod(reply, zukclient::CZukClient::HTTP_GET,
                                     "/QarnAstro/GetVersion.asp?app=QarnAstro", "", false, kTimeoutMs))
    return 0;
  // Read as text first: the decimal number the reply begins with (atoi's rules, bounded).
  long long value = std::strtoll(reply.c_str(), nullptr, 10);
  // strtoll stops at the first non-digit: "123abc" gives 123, and text without a number gives 0.
  // Values outside 0 to 0x7FFFFFFF also give 0, so 0 stands for both failure and version zero.
  if (value < 0 || value > 0x7FFFFFFF) return 0;
  return static_cast<int>(value);
}

int DivClient::GetIpLocation(account::IpLocationInfo& out) {
  using namespace account::json;
  if (!EnsureClient()) return 0;
  const account::AccountConfig& config = m_client->Config();
  // The location request bypasses the account client and uses a one-off connector with the
  // configured certificate file and a 64 KiB reply limit.
  zukclient::TransportOptions options;
  options.caFile = config.caFile;
  options.httpsOnly = false;  // the location service is public; the configured origin decides the scheme
  options.maxReplyBytes = 64 * 1024;
  zukclient::WinHttpConnector connector(options);
  zukclient::Exchange exchange;
  std::string url = zukclient::JoinUrl(config.locationOrigin, "/location/ip") +
                    "?ak=" + zukclient::PercentEncode(config.locationKey) + "&coor=bd09ll";
  // Any status other than 200 counts as failure.
  if (!connector.SendRequest(url, "GET", kTimeoutMs, "", exchange) || exchange.status != 200) return 0;
  std::string text;
  // CR and LF are removed everywhere in the body, including inside string values.
  for (char c : exchange.body)
    if (c != '\r' && c != '\n') text += c;  // lines joined without their breaks
  Json::Value root;
  if (!platform::json::Read(text, root) || !root.isObject()) return 0;
  // Fields are read level by level into the same out, so a later structural failure returns 0 with
  // the earlier fields already written.
  wire::Read(root, out, wire::kLocation);
  const Json::Value& content = Member(root, wire::kLocationContentKey);
  if (!content.isObject()) return 0;
  wire::Read(content, out, wire::kLocationContent);
  const Json::Value& detail = Member(content, wire::kLocationDetailKey);
  const Json::Value& point = Member(content, wire::kLocationPointKey);
  if (!detail.isObject() || !point.isObject()) return 0;
  wire::Read(detail, out, wire::kLocationDetail);
  wire::Read(point, out, wire::kLocationPoint);
  return 1;
}
