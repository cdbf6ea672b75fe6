#include <gtest/gtest.h>

#include "platform/json/JsonText.h"

using platform::json::Read;
using platform::json::ReadRules;

TEST(JsonText, WritesCompactUtf8) {
  Json::Value v(Json::objectValue);
  v["name"] = "李四";
  v["list"].append(1);
  EXPECT_EQ(platform::json::Write(v), R"({"list":[1],"name":"李四"})");
  EXPECT_EQ(platform::json::Quote("李\"四\\/\n\t\b\x01\x7f"), R"("李\"四\\/\n\t\b\u0001)"
                                                              "\x7f\"");
  EXPECT_EQ(platform::json::Quote(std::string_view("a\0b", 3)), R"("a\u0000b")");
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
      {R"({/* note */"a":1})", true, true, false},   // a comment where a key may follow
      {"{\"a\":1, // note\n\"b\":2}", true, true, false},
      {R"({"a":"/* not a comment */"})", true, true, true},
      {R"({"a":1,"a":2})", true, true, false},  // a repeated key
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

TEST(JsonText, BoundsAreCheckedBeforeAnythingIsBuilt) {
  struct Case {
    const char* name;
    std::string text;
    size_t maxValues;
    int maxDepth;
    bool read;
  };
  std::string zeros = "[0";
  for (int i = 0; i < 200; ++i) zeros += ",0";
  zeros += "]";
  const Case cases[] = {
      {"within both", R"({"data":[{"a":1},{"b":"x,y[{"}]})", 8, 3, true},
      {"commas and brackets in strings do not count", R"(["[[[,,,,\"]]]"])", 2, 1, true},
      {"too many values", zeros, 100, 0, false},
      {"as many as allowed", zeros, 202, 0, true},
      {"too deep", "[[[[1]]]]", 0, 3, false},
      {"exactly as deep", "[[[1]]]", 0, 3, true},
      // Counted as the reader reads: what a comment holds is skipped, what follows it is not.
      {"a comment hiding the values", "/*\"*/" + zeros, 100, 0, false},
      {"a line comment hiding the depth", "//\"\n[[[[1]]]]", 0, 3, false},
      {"comments count nothing", "/* [[[[ , */ [1, // ,,[,,\r\n 2]", 3, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json::Value out;
    EXPECT_EQ(Read(c.text, out, {.maxValues = c.maxValues, .maxDepth = c.maxDepth}), c.read);
  }
}
