// Record texts, escaping and the extra-properties map.
#include <gtest/gtest.h>
#include <json/json.h>

#include "platform/json/JsonText.h"
#include "statsdk/src/Param.h"
#include "statsdk/src/Records.h"

using namespace VHDataSDK;

namespace {

Json::Value Parse(const std::string& text) {
  Json::Value value;
  std::string errors;
  EXPECT_TRUE(platform::json::Read(text, value, {.strict = true}, &errors)) << text << "\n" << errors;
  return value;
}

Record Fixed(int kind) {
  Record r;
  r.kind = kind;
  r.time = {2026, 1, 2, 3, 4, 5, 6};
  r.user.appKey = "KEY";
  r.user.accountName = "acct";
  r.user.userId = -42;
  r.user.appVersion = "3.0.0";
  r.user.deviceId = "DEV";
  r.sessionId = "SESSION";
  return r;
}

}  // namespace

TEST(Records, SessionTextTemplateAndSessionIp) {
  Record login = Fixed(kKindLogin);
  EXPECT_EQ(RecordText(login, "1.2.3"),
            "{\"bussiness_type\":\"login\",\"properties\":{\"account_id\":\"acct\",\"function_id\":21,"
            "\"create_time\":\"2026-01-02T03:04:05.006Z\",\"user_id\":-42,\"app_ver\":\"3.0.0\",\"flag\":1,"
            "\"device_id\":\"DEV\",\"session_id\":\"SESSION\",\"reason\":\"\"}}");
  EXPECT_NE(RecordText(login, "1.2.3.4").find(",\"session_ip\":\"1.2.3.4\"}}"), std::string::npos);
  // Logout texts never carry the address; start and exit have their own function ids.
  EXPECT_EQ(RecordText(Fixed(kKindLogout), "1.2.3.4").find("session_ip"), std::string::npos);
  EXPECT_NE(RecordText(Fixed(kKindLogout), "").find("\"function_id\":22"), std::string::npos);
  EXPECT_NE(RecordText(Fixed(kKindStart), "").find("\"function_id\":15"), std::string::npos);
  EXPECT_NE(RecordText(Fixed(kKindExit), "").find("\"function_id\":16"), std::string::npos);
  EXPECT_EQ(RecordText(Fixed(kKindNone), ""), "");
  EXPECT_EQ(RecordText(Fixed(9), ""), "");
}

TEST(Records, EventFormsAndCutTexts) {
  Record value = Fixed(kKindEvent);
  value.form = kFormValue;
  value.tag = "t";
  value.value = 42;
  EXPECT_EQ(RecordText(value, ""),
            "{\"bussiness_type\":\"custom_event_log\",\"properties\":{\"device_id\":\"DEV\",\"user_id\":-42,"
            "\"event_tag\":\"t\",\"event_time\":\"2026-01-02T03:04:05.006Z\",\"event_value\":\"42\","
            "\"app_ver\":\"3.0.0\"}}");
  Record label = Fixed(kKindEvent);
  label.form = kFormLabel;
  label.tag = CutText(std::string(300, 'a'), 255);
  label.label = "l";
  label.extProperties = ",\"ext_properties\":{\"k\":\"v\"}";
  Json::Value json = Parse(RecordText(label, ""));
  EXPECT_EQ(json["properties"]["event_tag"].asString(), std::string(254, 'a'));
  EXPECT_EQ(json["properties"]["event_label"].asString(), "l");
  EXPECT_EQ(json["ext_properties"]["k"].asString(), "v");
  // Sent at once: always the plain form, without label, value or properties.
  Json::Value plain = Parse(PlainEventText(label));
  EXPECT_FALSE(plain["properties"].isMember("event_label"));
  EXPECT_FALSE(plain.isMember("ext_properties"));
  EXPECT_EQ(CutText(std::string(255, 'x'), 255).size(), 255u);
  EXPECT_EQ(CutText(std::string(2049, 'x'), 2048).size(), 2047u);
  EXPECT_EQ(CutText(nullptr, 255), "");
}

// The collector stores and forwards these texts as they are: every form keeps its bytes, members in
// their order, Chinese as UTF-8 and the escapes as below.
TEST(Records, EveryFormKeepsItsWireText) {
  Record login = Fixed(kKindLogin);
  login.user.accountName = "张三\"q\\";
  Record label = Fixed(kKindEvent);
  label.form = kFormLabel;
  label.tag = "取名";
  label.label = "a\tb\x01";
  label.extProperties = ",\"ext_properties\":{\"k\":\"v\"}";
  Record param = label;
  param.form = kFormParam;
  Record ex = Fixed(kKindException);
  ex.exType = "crash";
  ex.exMessage = "line\nnext\r";
  ex.exLevel = 2;
  Record device = Fixed(kKindDevice);
  device.deviceId = "DEV2";
  device.osMajor = 6;
  device.osMinor = 1;
  device.screenWidth = 1366;
  device.screenHeight = 768;
  device.channel = "官网";
  struct Case {
    std::string text, expected;
  } cases[] = {
      {RecordText(login, "10.0.0.1"),
       R"({"bussiness_type":"login","properties":{"account_id":"张三\"q\\","function_id":21,)"
       R"("create_time":"2026-01-02T03:04:05.006Z","user_id":-42,"app_ver":"3.0.0","flag":1,"device_id":"DEV",)"
       R"("session_id":"SESSION","reason":"","session_ip":"10.0.0.1"}})"},
      {RecordText(label, ""),
       R"({"bussiness_type":"custom_event_log","properties":{"device_id":"DEV","user_id":-42,"event_tag":"取名",)"
       R"("event_label":"a\tb\u0001","event_time":"2026-01-02T03:04:05.006Z","app_ver":"3.0.0"},)"
       R"("ext_properties":{"k":"v"}})"},
      {RecordText(param, ""),
       R"({"bussiness_type":"custom_event_log","properties":{"device_id":"DEV","user_id":-42,"event_tag":"取名",)"
       R"("event_time":"2026-01-02T03:04:05.006Z","app_ver":"3.0.0"},"ext_properties":{"k":"v"}})"},
      {PlainEventText(label),
       R"({"bussiness_type":"custom_event_log","properties":{"device_id":"DEV","user_id":-42,"event_tag":"取名",)"
       R"("event_time":"2026-01-02T03:04:05.006Z","app_ver":"3.0.0"}})"},
      {RecordText(ex, ""),
       R"({"bussiness_type":"exception_log","properties":{"ex_type":"crash","ex_level":"2",)"
       R"("ex_time":"2026-01-02T03:04:05.006Z","ex_msg":"line\nnext\r","app_ver":"3.0.0"}})"},
      {RecordText(device, ""),
       R"({"bussiness_type":"device","properties":{"device_id":"DEV2","model":"pc","os_system":"linux",)"
       R"("system_version":"6.1","screen_height":768,"screen_width":1366,)"
       R"("create_time":"2026-01-02T03:04:05.006Z","channel_id":"官网"}})"},
      {BatchPiece("\"a\",\"张\"", true), R"("\"a\",\"张\"")"},
      {BatchPiece("{\"k\":1}", false), R"({"k":1})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
  CParam map;
  map.Set("名", "值\"");
  char buffer[64] = {};
  map.ToJson(buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), R"("名":"值\"")");
}

TEST(Records, QuotesAndBackslashesInValuesKeepTextsValidJson) {
  const std::string nasty = "a\"b\\c\n\x01\"}],";
  Record label = Fixed(kKindEvent);
  label.form = kFormLabel;
  label.tag = nasty;
  label.label = nasty;
  label.user.accountName = nasty;
  EXPECT_EQ(Parse(RecordText(label, ""))["properties"]["event_label"].asString(), nasty);
  Record login = Fixed(kKindLogin);
  login.user.accountName = nasty;
  EXPECT_EQ(Parse(RecordText(login, ""))["properties"]["account_id"].asString(), nasty);
  Record ex = Fixed(kKindException);
  ex.exType = nasty;
  ex.exMessage = nasty;
  ex.exLevel = 3;
  Json::Value exJson = Parse(RecordText(ex, ""));
  EXPECT_EQ(exJson["properties"]["ex_msg"].asString(), nasty);
  EXPECT_EQ(exJson["properties"]["ex_level"].asString(), "3");
  Record device = Fixed(kKindDevice);
  device.channel = nasty;
  device.osMajor = 6;
  device.osMinor = 1;
  Json::Value dev = Parse(RecordText(device, ""));
  EXPECT_EQ(dev["properties"]["channel_id"].asString(), nasty);
  EXPECT_EQ(dev["properties"]["os_system"].asString(), "linux");
  EXPECT_EQ(dev["properties"]["system_version"].asString(), "6.1");
}

TEST(Records, FullCatchRowBecomesOneJsonStringInTheBatch) {
  Record r = Fixed(kKindFullCatch);
  r.wallMs = 1000;
  r.first = "f";
  r.second = "s";
  r.third = "t";
  r.position = FullCatchPosition(3, 4, "say \"hi\" {x}");
  const std::string row = RecordText(r, "");
  EXPECT_EQ(row, "\"DEV\",\"-42\",\"1000\",\"f\",\"t\",\"s\",\"{\\\"x\\\":3,\\\"y\\\":4,say \\\"hi\\\" x}\"");
  // In the batch the row is escaped once: exactly the wire text of the upload format.
  const std::string piece = BatchPiece(row, true);
  EXPECT_EQ(piece,
            "\"\\\"DEV\\\",\\\"-42\\\",\\\"1000\\\",\\\"f\\\",\\\"t\\\",\\\"s\\\","
            "\\\"{\\\\\\\"x\\\\\\\":3,\\\\\\\"y\\\\\\\":4,say \\\\\\\"hi\\\\\\\" x}\\\"\"");
  Json::Value batch = Parse(WrapBatch(piece + "," + BatchPiece(RecordText(Fixed(kKindLogin), ""), true)));
  ASSERT_EQ(batch["data"].size(), 2u);
  EXPECT_EQ(batch["data"][0].asString(), row);
  EXPECT_EQ(FullCatchPosition(1, 2, std::string(2049, 'd').c_str()), "\"{\\\"x\\\":1,\\\"y\\\":2}\"");
  EXPECT_EQ(FullCatchPosition(1, 2, nullptr), "\"{\\\"x\\\":1,\\\"y\\\":2}\"");
}

TEST(ParamMap, ToJsonOrderSizeLimitAndEscaping) {
  CParam map;
  map.Set("b", "2");
  map.Set("a", "1");
  map.Set(nullptr, "x");
  map.Set("", "x");
  map.Set("c", nullptr);
  struct Case {
    int size;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{{2048, "\"a\":\"1\",\"b\":\"2\""}, {8, "\"a\":\"1\""}, {7, ""}}) {
    std::vector<char> buffer(static_cast<size_t>(c.size), 'Z');
    map.ToJson(buffer.data(), c.size);
    EXPECT_EQ(std::string(buffer.data()), c.text) << c.size;
  }
  map.ToJson(nullptr, 10);
  map.Set("a", "q\"uote");
  char buffer[64] = {};
  map.ToJson(buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), "\"a\":\"q\\\"uote\",\"b\":\"2\"");
}
