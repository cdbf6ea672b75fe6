// The reading rules every JSON reader of the records shares, case by case on the value's type.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "core/records/JsonFields.h"
#include "core/records/tests/Golden.h"

using namespace records::json;
using records::testing::Parse;

// Each row is parsed and then read with ReadInt, and a row with no expected value must throw
// TypeError. Numbers outside the int range throw, fractions truncate toward zero (-3.9 gives -3),
// and 2147483647.5 gives INT_MAX while 1e10 throws. Booleans give 1 or 0. Strings read a leading
// signed integer after whitespace, clamped to the int range, with 0 when no integer begins the
// text.
TEST(JsonReading, IntegerFields) {
  struct Case {
    const char* json;
    std::optional<int> expected;  // nullopt: a type error
  } cases[] = {
      {"null", 0},
      {"1985", 1985},
      {"-7", -7},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"3.9", 3},
      {"-3.9", -3},
      {"2147483647.5", INT_MAX},
      {"1e10", std::nullopt},
      {"true", 1},
      {"false", 0},
      {"\"1985\"", 1985},
      {"\"  -42abc\"", -42},
      {"\"+17\"", 17},
      {"\"\\t\\n 8\"", 8},
      {"\"abc\"", 0},
      {"\"\"", 0},
      {"\"- 5\"", 0},
      {"\"99999999999999\"", INT_MAX},
      {"\"-99999999999999\"", INT_MIN},
      {"[1]", std::nullopt},
      {"{}", std::nullopt},
  };
  for (const Case& c : cases) {
    const Json::Value v = Parse(c.json);
    if (c.expected) {
      EXPECT_EQ(ReadInt(v), *c.expected) << c.json;
    } else {
      EXPECT_THROW(ReadInt(v), TypeError) << c.json;
    }
  }
}

// Zero numbers, the empty string, empty arrays and objects, null and false read false; anything
// else reads true, including the texts "0" and "false".
TEST(JsonReading, BooleanFieldsAcceptAnyType) {
  struct Case {
    const char* json;
    bool expected;
  } cases[] = {
      {"null", false}, {"0", false},        {"0.0", false},   {"\"\"", false},
      {"[]", false},   {"{}", false},       {"false", false}, {"1", true},
      {"-1", true},    {"0.5", true},       {"\"0\"", true},  {"\"false\"", true},
      {"[0]", true},   {"{\"a\":0}", true}, {"true", true},   {"18446744073709551615", true},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadBool(Parse(c.json)), c.expected) << c.json;
}

// Strings pass through, null reads as empty, and booleans become their literal words; numbers,
// arrays and objects throw.
TEST(JsonReading, TextFields) {
  EXPECT_EQ(ReadText(Parse("\"张三\"")), "张三");
  EXPECT_EQ(ReadText(Parse("null")), "");
  EXPECT_EQ(ReadText(Parse("true")), "true");
  EXPECT_EQ(ReadText(Parse("false")), "false");
  for (const char* bad : {"5", "-5", "2.5", "[\"a\"]", "{}"}) {
    EXPECT_THROW(ReadText(Parse(bad)), TypeError) << bad;
  }
}

// Member looks a key up in null or in an object and gives null when it is absent; any other type
// throws.
TEST(JsonReading, MembersOfNullAndOfObjects) {
  EXPECT_TRUE(Member(Json::Value(), "x").isNull());
  EXPECT_TRUE(Member(Parse("{}"), "x").isNull());
  EXPECT_EQ(Member(Parse("{\"x\":3}"), "x").asInt(), 3);
  for (const char* notObject : {"[]", "3", "\"x\"", "true"}) {
    EXPECT_THROW(Member(Parse(notObject), "x"), TypeError) << notObject;
  }
}

namespace {

struct Sample {
  int n = -1;
  std::string text = "default";
  std::vector<std::string> list;
};
constexpr auto kSampleFields =
    std::tuple{F("n", &Sample::n), F("text", &Sample::text), F("list", &Sample::list)};

}  // namespace

// Fields follow the integer and text rules above, and list elements follow the text rule, so true
// becomes "true".
TEST(JsonReading, ARecordIsReadWholeOrNotAtAll) {
  Sample s;
  ASSERT_TRUE(Read(Parse(R"({"n":"12","list":["a",true]})"), s, kSampleFields));
  EXPECT_EQ(s.n, 12);
  EXPECT_EQ(s.text, "");  // a missing key reads as null, not as the default
  EXPECT_EQ(s.list, (std::vector<std::string>{"a", "true"}));

  // A type error in any field (the last one here) leaves the target as it was.
  const char* bad[] = {R"({"n":1,"text":"x","list":[1]})",
                       R"({"n":1,"list":"a"})",
                       R"({"n":[1]})",
                       R"({"text":{}})",
                       "[]",
                       "7"};
  // Each bad input, including a non-object top level, must make Read return false with n still 5
  // and text still its default, so no field read before the failing one may reach the target.
  for (const char* json : bad) {
    Sample kept;
    kept.n = 5;
    EXPECT_FALSE(Read(Parse(json), kept, kSampleFields)) << json;
    EXPECT_EQ(kept.n, 5) << json;
    EXPECT_EQ(kept.text, "default") << json;
  }
}
