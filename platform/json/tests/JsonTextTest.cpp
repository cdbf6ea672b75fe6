#include <gtest/gtest.h>

#include "platform/json/JsonText.h"

using platform::json::Read;
using platform::json::ReadRules;

TEST(JsonText, WritesCompactUtf8) {
  Json::Value v(Json::objectValue);
  v["name"] = "李四";
  v["list"].append(1);
  EXPECT_EQ(platform::json::Write(v), R"({"list":[1],"name":"李四"})");
}

TEST(JsonText, EachRuleSetAcceptsWhatItsSourceMaySend) {
  struct Case {
    const char* text;
    bool lenient, wholeText, strict;
  };
  const Case cases[] = {
      {R"({"a":1})", true, true, true},
      {"7", true, true, true},                       // any value at the top
      {R"({"a":1} trailing)", true, false, false},   // text after the value
      {R"({"a":1} /* note */)", true, true, false},  // a comment
      {R"({"a":1,"a":2})", true, true, false},       // a repeated key
      {R"({"a":)", false, false, false},
      {"", false, false, false},
  };
  for (const Case& c : cases) {
    Json::Value out;
    EXPECT_EQ(Read(c.text, out), c.lenient) << c.text;
    EXPECT_EQ(Read(c.text, out, {.wholeText = true}), c.wholeText) << c.text;
    EXPECT_EQ(Read(c.text, out, {.strict = true}), c.strict) << c.text;
  }
}

TEST(JsonText, BrokenOrTooDeepTextIsRefusedWithAMessageAndLeavesTheValue) {
  for (ReadRules rules : {ReadRules{}, ReadRules{.strict = true}}) {
    Json::Value out = "kept";
    std::string error;
    EXPECT_FALSE(Read(std::string(5000, '[') + std::string(5000, ']'), out, rules, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(out, "kept");
  }
}
