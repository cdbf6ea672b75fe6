// Requests with JSON values: the records are read from the input, checked, and the output record's
// JSON form is written only when the request answers true.
#include <gtest/gtest.h>

#include "core/nameapi/tests/NameApiFixture.h"
#include "interfaces/shell/IAstroApiFacader.h"

namespace {

Json::Value NameJson(const Json::Value& surname, const Json::Value& given) {
  Json::Value in(Json::objectValue);
  in["sFamilyName"] = surname;
  in["sSecondName"] = given;
  return in;
}

const Json::Value kUntouched("untouched");

}  // namespace

TEST_F(NameApiTest, JsonAnswersAreTheRecordsJsonForms) {
  PEP_NAME name = Name("张", "明轩");
  for (int id : {kApiNamePlate, kApiNameExplain, kApiFivePatternNums}) {
    Json::Value out;
    ASSERT_TRUE(api_.CallJson(id, name.ToJson(), out)) << id;
    std::unique_ptr<IAstroData> record;
    if (id == kApiNamePlate) record = std::make_unique<NT_PLATE_INFO>();
    if (id == kApiNameExplain) record = std::make_unique<NT_EXPLAIN_INFO>();
    if (id == kApiFivePatternNums) record = std::make_unique<FIVE_PATTERN_NUMS>();
    ASSERT_TRUE(api_.Call(id, &name, record.get()));
    EXPECT_EQ(out, record->ToJson()) << id;
  }
  Json::Value out;
  ASSERT_TRUE(api_.CallJson(kApiNameExplain, name.ToJson(), out));
  EXPECT_EQ(out["vecFivePatternExp"].size(), 5u);
  EXPECT_EQ(out["strNameComments"].asString(), "优秀");

  Json::Value strokes(Json::objectValue);
  strokes["vecCharacter"].append("张");
  ASSERT_TRUE(api_.CallJson(kApiCharacterStrokes, strokes, out));
  EXPECT_EQ(out["vecSimpleCharacter"][0]["iFtCount"].asInt(), 11);

  Json::Value mobile = name.ToJson();
  mobile["sSex"] = "男";
  ASSERT_TRUE(api_.CallJson(kApiNameMobileScore, mobile, out));
  EXPECT_DOUBLE_EQ(out["dNameScore"].asDouble(), 95.5);
}

TEST_F(NameApiTest, JsonNamesMustBeShortChineseNames) {
  struct Case {
    Json::Value in;
    bool answered;
  } cases[] = {
      {NameJson("张", "明轩"), true},      {NameJson("张", ""), true},        // an empty given name passes
      {NameJson("公孙", "明明明"), true},  {NameJson("Zhang", "明"), false},  // Latin letters
      {NameJson("欧阳张", "明"), false},                                      // three surname characters
      {NameJson("张", "明明明明"), false}, {NameJson("张", "明，"), false},   // punctuation
      {NameJson("张", "明\xE6"), false},                                      // a broken character
      {NameJson(5, "明"), false},                                             // not a text
      {Json::Value("张明"), false},
  };
  for (const Case& c : cases) {
    for (int id : {kApiNamePlate, kApiNameExplain, kApiFivePatternNums}) {
      Json::Value out = kUntouched;
      EXPECT_EQ(api_.CallJson(id, c.in, out), c.answered) << id << " " << c.in.toStyledString();
      if (!c.answered) {
        EXPECT_EQ(out, kUntouched);
      }
    }
  }
}

TEST_F(NameApiTest, JsonPersonsArePreparedAndChecked) {
  const Json::Value valid = Person("钱-鉴淼").ToJson();
  Json::Value out = kUntouched;
  ASSERT_TRUE(api_.CallJson(kApiPersonPlateExplain, valid, out));
  EXPECT_EQ(out["ntExplain"]["iBzAddOrMinus"].asInt(), 25);
  ASSERT_TRUE(api_.CallJson(kApiPersonSimpleInfo, valid, out));
  EXPECT_DOUBLE_EQ(out["dNameScore"].asDouble(), 100);

  // Stale lunar fields are recomputed from the solar date before the check.
  Json::Value stale = valid;
  stale["iLlYear"] = 5;
  stale["iLlMonth"] = 40;
  stale["sLlHour"] = "x";
  EXPECT_TRUE(api_.CallJson(kApiPersonSimpleInfo, stale, out));

  const auto with = [&valid](const char* key, const Json::Value& value) {
    Json::Value person = valid;
    person[key] = value;
    return person;
  };
  const Json::Value refused[] = {
      with("dGuid", ""),                             // the all-zero identity
      with("sSex", "男性"),                          //
      with("iMonth", 13),                            //
      with("iDay", 30),                              // 2000-02-30
      with("iMinute", 60),                           //
      with("iYear", 1799),                           //
      with("iYear", Json::Value(Json::arrayValue)),  // not a number
      with("sPersonName", "钱鉴淼"),                 // no '-': false, not an empty answer
      with("sPersonName", "钱-鉴淼淼淼"),
  };
  for (const Json::Value& person : refused) {
    for (int id : {kApiPersonPlateExplain, kApiPersonSimpleInfo}) {
      Json::Value untouched = kUntouched;
      EXPECT_FALSE(api_.CallJson(id, person, untouched)) << id << person.toStyledString();
      EXPECT_EQ(untouched, kUntouched);
    }
  }
}

TEST_F(NameApiTest, JsonRequestsOutsideTheNameTestAreRefused) {
  Json::Value strokes(Json::objectValue);
  for (int i = 0; i < 11; ++i) strokes["vecCharacter"].append("张");
  Json::Value out = kUntouched;
  EXPECT_FALSE(api_.CallJson(kApiCharacterStrokes, strokes, out));  // more than ten characters
  EXPECT_FALSE(api_.CallJson(2000, NameJson("张", "明"), out));
  EXPECT_FALSE(api_.CallJson(2199, NameJson("张", "明"), out));
  EXPECT_EQ(out, kUntouched);
}
