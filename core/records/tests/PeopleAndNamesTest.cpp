// The date, pillar, person and name records: golden JSON forms, the readers, the type codes.
#include <gtest/gtest.h>

#include <memory>

#include "core/records/tests/Golden.h"
#include "interfaces/records/DateInfo.h"
#include "interfaces/records/NameRecords.h"
#include "interfaces/records/PeopleInfo.h"
#include "interfaces/records/PillarInfo.h"

using records::testing::ExpectGolden;
using records::testing::GoldenCase;
using records::testing::Parse;

namespace {

// Each GUID field holds a different nonzero value, so the golden form shows every part in place.
const GUID kGuid{0x0123ABCD, 0x4567, 0x89EF, {0x01, 0x02, 0xA3, 0xB4, 0xC5, 0xD6, 0xE7, 0xF8}};

// Fills the person with non-default values, including a negative time offset and booleans set
// true, so that both the golden form and the write-read round trip exercise them.
PeopleInfo FilledPerson() {
  PeopleInfo p;
  p.ipeopleId = 12;
  p.iGroupId = 2;
  p.dGuid = kGuid;
  p.sPersonName = "王-小明";
  p.sPersonTitle = "儿子";
  p.bIsHost = true;
  p.iVerType = true;
  p.sHeadPor = "001-2.png";
  p.sSex = "男";
  p.sBirthplace = "中国|华东|浙江|杭州";
  p.sTimeZone = "东八区";
  p.sWdZone = "N";
  p.iLongitude = 120;
  p.iLongitude_ex = 10;
  p.iLatitude = 30;
  p.iLatitude_ex = 16;
  p.iDifRealTime = -18;
  p.bLeap = true;
  p.iYear = 2023;
  p.iMonth = 4;
  p.iDay = 20;
  p.iHour = 9;
  p.iMinute = 30;
  p.iLlYear = 2023;
  p.iLlMonth = 2;
  p.iLlDay = 30;
  p.sLlHour = "巳";
  p.sSaveUserInput = "备注";
  return p;
}

// One character record, reused as a surname and as given names; iJtWordCount is set, though the
// golden case using it is named as not writing simplified strokes.
CHARACTER Wang() {
  CHARACTER c;
  c.sCharacter = c.sTraditChar = c.sBuShou = "王";
  c.sPhonetic = "wang|wang";
  c.sFiveElement = "土";
  c.sGoodAndBad = "吉";
  c.iWordCount = 4;
  c.iJtWordCount = 4;
  c.sTone = "2|4";
  c.iUseFrequency = 1;
  c.iWordKind = 1;
  c.sWordMean = "君主";
  c.sPronunciation = "wáng";
  c.sSimpleWordMean = "姓";
  return c;
}

}  // namespace

// Each builder's JSON is compared with the member of dates.json that has the same name; the leap
// lunar case passes the flag as the sixth constructor argument.
TEST(RecordsGolden, Dates) {
  ExpectGolden("dates",
               {
                   {"DateInfo default", [] { return DateInfo().ToJson(); }},
                   {"DateInfo leap lunar date", [] { return DateInfo(2023, 2, 1, 23, 59, true).ToJson(); }},
                   {"PillarInfo default", [] { return PillarInfo().ToJson(); }},
                   {"PillarInfo with three hidden stems",
                    [] {
                      // Three hidden stems with three matching ten-god names, which keeps the two
                      // parallel lists the same length.
                      PillarInfo p;
                      p.sGan = "甲";
                      p.sZhi = "寅";
                      p.vecsCangGan = {"甲", "丙", "戊"};
                      p.sGanShishen = "比肩";
                      p.vecsCGShiShen = {"比肩", "食神", "偏财"};
                      p.sWangShuai = "临官";
                      p.sNaYin = "大溪水";
                      return p.ToJson();
                    }},
               });
}

// Covers the default and filled person, a derived person, and both list forms: empty, and holding
// one default entry.
TEST(RecordsGolden, People) {
  ExpectGolden("people",
               {
                   {"PeopleInfo default", [] { return PeopleInfo().ToJson(); }},
                   {"PeopleInfo filled", [] { return FilledPerson().ToJson(); }},
                   {"PepInfoComm writes the person fields only",
                    [] {
                      // Assigning through the base reference copies the person fields and leaves
                      // the derived part alone; the two derived fields set below must stay out of
                      // the JSON.
                      PepInfoComm p;
                      static_cast<PeopleInfo&>(p) = FilledPerson();
                      p.iDelFlag = 1;
                      p.iVersion = 9;
                      return p.ToJson();
                    }},
                   {"people list empty", [] { return PeopleListToJson(std::vector<PeopleInfoOpt>{}); }},
                   {"people list of one", [] { return PeopleListToJson(std::vector<PeopleInfo>(1)); }},
               });
}

// explain(n) fills list n only: -1 fills none, 0 fills the five-pattern list, and 2 fills the hint
// list along with the scores. By the case names, empty lists are written as null until a list is
// filled, and as [] after one is.
TEST(RecordsGolden, Names) {
  const auto explain = [](int filledList) {
    NT_EXPLAIN_INFO e;
    if (filledList == 0) e.vecFivePatternExp = {{"5", "吉"}, {"15", "大吉"}};
    if (filledList == 2) {
      e.vecMathHintExp = {{"暗示", "温和"}};
      // A fractional and a whole score, plus negative adjustments, pin how doubles and signed ints
      // are written; 88.0 must stay a double because the fixture comparison is type-exact.
      e.dNameScore = 92.5;
      e.dGejuScore = 88.0;
      e.iBzAddOrMinus = 2;
      e.iSymAddOrMinus = -1;
      e.iZyAddOrMinus = -40;
      e.iThScore = 6;
      e.strNameComments = "好名";
    }
    return e.ToJson();
  };
  ExpectGolden("names",
               {
                   {"PEP_NAME",
                    [] {
                      PEP_NAME n;
                      n.sFamilyName = "欧阳";
                      n.sSecondName = "明";
                      return n.ToJson();
                    }},
                   {"CHARACTER default", [] { return CHARACTER().ToJson(); }},
                   {"CHARACTER filled, simplified strokes not written", [] { return Wang().ToJson(); }},
                   {"PEP_KXNAME default", [] { return PEP_KXNAME().ToJson(); }},
                   {"PEP_KXNAME with a surname",
                    [] {
                      PEP_KXNAME kx;
                      // Only the first surname slot is filled, so the fixture shows filled and
                      // default characters side by side.
                      kx.chrKxFamilyName[0] = Wang();
                      return kx.ToJson();
                    }},
                   {"FIVE_PATTERN_NUMS default", [] { return FIVE_PATTERN_NUMS().ToJson(); }},
                   {"FIVE_PATTERN_NUMS filled",
                    [] {
                      FIVE_PATTERN_NUMS f;
                      f.iTianPatternNum = 5;
                      f.iDiPatternNum = 15;
                      f.iRenPatternNum = 12;
                      f.iWaiPatternNum = 8;
                      f.iZongPatternNum = 19;
                      f.sTianPatternFiveE = f.sDiPatternFiveE = "土";
                      f.sRenPatternFiveE = "木";
                      f.sWaiPatternFiveE = "金";
                      f.sZongPatternFiveE = "水";
                      return f.ToJson();
                    }},
                   {"TITLE_EXP", [] { return TITLE_EXP("天格5", "<b>福禄长寿</b>").ToJson(); }},
                   {"NT_PLATE_INFO default", [] { return NT_PLATE_INFO().ToJson(); }},
                   {"NT_EXPLAIN_INFO empty lists are null", [&] { return explain(-1); }},
                   {"NT_EXPLAIN_INFO empty lists after a filled one are []", [&] { return explain(0); }},
                   {"NT_EXPLAIN_INFO only the third list filled", [&] { return explain(2); }},
                   {"NtSimpleInfo default", [] { return NtSimpleInfo().ToJson(); }},
                   {"SP_CHARACTER_PARAM",
                    [] {
                      SP_CHARACTER_PARAM p;
                      p.vecCharacter = {"张", "龍"};
                      return p.ToJson();
                    }},
                   {"SP_CHARACTER_PARAM empty", [] { return SP_CHARACTER_PARAM().ToJson(); }},
                   {"SP_CHARACTER_LIST",
                    [] {
                      SP_CHARACTER_LIST l;
                      l.vecSimpleCharacter.resize(2);
                      // The first entry is brace-initialised with two texts and two numbers, and
                      // the second stays default-constructed, so both forms appear in the list.
                      l.vecSimpleCharacter[0] = {"龙", "龍", 5, 16};
                      return l.ToJson();
                    }},
                   {"SP_CHARACTER_LIST empty", [] { return SP_CHARACTER_LIST().ToJson(); }},
                   {"NAME_MOBILE_PARAM",
                    [] {
                      NAME_MOBILE_PARAM p;
                      p.sFamilyName = "李";
                      p.sSecondName = "子涵";
                      p.sSex = "女";
                      return p.ToJson();
                    }},
                   {"NAME_MOBILE_TEST_RESULT default", [] { return NAME_MOBILE_TEST_RESULT().ToJson(); }},
                   {"MV_NAEMTEST",
                    [] {
                      MV_NAEMTEST m;
                      // kGuid here, and the zero GUID in MV_NTPD below, cover both GUID forms in
                      // the name-test records.
                      m.dSelfGuid = kGuid;
                      m.sPersonName = "王-小明";
                      return m.ToJson();
                    }},
                   {"MV_NTPD with the zero GUID",
                    [] {
                      MV_NTPD m;
                      m.sSelfSex = "男";
                      m.sPersonName = "王-小明";
                      return m.ToJson();
                    }},
               });
}

// Round trip through ToJson and the JSON constructor, for a default and a filled person; the next
// test shows that equality reaches the GUID and the lunar hour.
TEST(People, WriteThenReadGivesAnEqualPerson) {
  for (const PeopleInfo& person : {PeopleInfo(), FilledPerson()}) {
    bool ok = false;
    const PeopleInfo read(person.ToJson(), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(read, person);
  }
}

TEST(People, ReaderRules) {
  bool ok = false;
  // A missing key gives 0, false or the empty text, not the constructor's default.
  const PeopleInfo sparse(Parse(R"({"iVerType":1,"iYear":"1990","dGuid":"short"})"), &ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(sparse.iVerType);
  EXPECT_EQ(sparse.iYear, 1990);
  // "short" gives no GUID, yet the read still succeeds and leaves a null GUID rather than failing.
  EXPECT_TRUE(sparse.dGuid.IsNull());
  // iTimeZone is absent from the input, so it reads as 0 whatever the constructor would have given
  // it.
  EXPECT_EQ(sparse.iTimeZone, 0);
  EXPECT_EQ(sparse.sHeadPor, "");
  EXPECT_EQ(sparse.ipeopleId, 0);

  // A null value skips every key: the defaults stay.
  EXPECT_EQ(PeopleInfo(Json::Value(), &ok), PeopleInfo());
  EXPECT_TRUE(ok);

  // A wrong type anywhere: reported, and the person keeps the defaults rather than half the input.
  for (const char* bad : {R"({"sPersonName":"张-三","iYear":[1990]})", R"({"sSex":1})", R"({"iMonth":{}})",
                          R"({"iDay":4294967296})", R"(["x"])", "42"}) {
    // ok is set true first so the test shows that the reader clears it. 4294967296 is 2^32,
    // outside the int range, so iDay fails just as an array or object would.
    ok = true;
    const PeopleInfo person(Parse(bad), &ok);
    EXPECT_FALSE(ok) << bad;
    // Even the valid sPersonName in the first row must not survive a failure elsewhere in the
    // input.
    EXPECT_EQ(person, PeopleInfo()) << bad;
  }
}

TEST(People, EqualityAndTheDerivedForms) {
  const PeopleInfo a = FilledPerson();
  PeopleInfo b = a;
  EXPECT_EQ(a, b);
  // Flipping one bit in the last GUID byte must break equality, so the comparison reaches the last
  // byte.
  b.dGuid.Data4[7] ^= 1;
  EXPECT_NE(a, b);
  b = a;
  b.sLlHour = "午";
  EXPECT_NE(a, b);

  // Built from a person, PeopleInfoOpt copies the person fields and sets its own: 0 for iDataOpt,
  // iVersion and iSynchronize, 5 for iOrigin and 3 for iSaveOpt, the same values a default one
  // gets.
  const PeopleInfoOpt opt(a);
  EXPECT_EQ(opt, a);  // the bookkeeping fields are not compared
  EXPECT_EQ(opt.iDataOpt, 0);
  EXPECT_EQ(opt.iVersion, 0);
  EXPECT_EQ(opt.iSynchronize, 0);
  EXPECT_EQ(opt.iOrigin, 5);
  EXPECT_EQ(opt.iSaveOpt, 3);

  const PeopleInfoOpt fresh;
  EXPECT_EQ(fresh, PeopleInfo());
  EXPECT_EQ(fresh.iOrigin, 5);
  EXPECT_EQ(fresh.iSaveOpt, 3);

  // A copy of PepInfoComm keeps its own fields, not just the base part.
  PepInfoComm comm;
  comm.iDelFlag = 1;
  comm.iVersion = 7;
  const PepInfoComm copy = comm;
  EXPECT_EQ(copy.iDelFlag, 1);
  EXPECT_EQ(copy.iVersion, 7);

  // One writer for the family: the derived forms write the person fields only.
  EXPECT_EQ(static_cast<const IAstroData&>(opt).ToJson(), a.ToJson());
  EXPECT_EQ(static_cast<const IAstroData&>(comm).ToJson(), PeopleInfo().ToJson());
}

TEST(Names, Readers) {
  bool ok = false;
  // A boolean given for a text field reads as "true" under the text rule; the missing sSex below
  // reads as empty.
  const PEP_NAME name(Parse(R"({"sFamilyName":"欧阳","sSecondName":true})"), &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(name.sFamilyName, "欧阳");
  EXPECT_EQ(name.sSecondName, "true");

  const NAME_MOBILE_PARAM mobile(Parse(R"({"sFamilyName":"李","sSecondName":"子涵"})"), &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(mobile.sSex, "");

  struct {
    const char* json;
    std::vector<std::string> expected;
  } lists[] = {{"{}", {}},
               {R"({"vecCharacter":null})", {}},
               {R"({"vecCharacter":["张","王",false]})", {"张", "王", "false"}}};
  // A missing or null list reads as empty, and elements follow the text rule, so false becomes
  // "false".
  for (const auto& c : lists) {
    const SP_CHARACTER_PARAM p(Parse(c.json), &ok);
    EXPECT_TRUE(ok) << c.json;
    EXPECT_EQ(p.vecCharacter, c.expected) << c.json;
  }

  // A number element, a bare string and a nested array each fail the whole read and leave the list
  // empty.
  for (const char* bad :
       {R"({"vecCharacter":["张",5]})", R"({"vecCharacter":"张"})", R"({"vecCharacter":[["张"]]})"}) {
    const SP_CHARACTER_PARAM p(Parse(bad), &ok);
    EXPECT_FALSE(ok) << bad;
    EXPECT_TRUE(p.vecCharacter.empty()) << bad;
  }
  // A number in a text field fails the read, and the name stays empty.
  const PEP_NAME numeric(Parse(R"({"sFamilyName":5})"), &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(numeric.sFamilyName, "");
}

// The copy is checked field by field as well as by JSON, since a field the writer leaves out would
// slip past a JSON comparison alone.
TEST(Names, CopiesKeepEveryCharacterField) {
  PEP_KXNAME kx;
  for (CHARACTER& c : kx.chrKxSecondName) c = Wang();
  kx.chrKxFamilyName[1].iJtWordCount = 11;
  const PEP_KXNAME copy = kx;
  EXPECT_EQ(copy.chrKxFamilyName[1].iJtWordCount, 11);
  EXPECT_EQ(copy.chrKxSecondName[2].sWordMean, "君主");
  EXPECT_EQ(copy.ToJson(), kx.ToJson());
}

TEST(Names, PlateAndExplanationNestTheirMembers) {
  // The combined record writes its plate and its explanation under the keys ntPlate and ntExplain,
  // each equal to that member's own JSON.
  NtPlateExpInfo info;
  info.ntPlate.pep_kxname.chrKxFamilyName[0] = Wang();
  info.ntPlate.five_pattern_nums.iTianPatternNum = 5;
  info.ntExplain.vecThreeTalentExp = {{"三才", "土土木"}};
  const Json::Value json = info.ToJson();
  EXPECT_EQ(json["ntPlate"], info.ntPlate.ToJson());
  EXPECT_EQ(json["ntExplain"], info.ntExplain.ToJson());
}

// Codes are shared between classes: three person classes give 0, five classes give 3 and five give
// 8001.
TEST(TypeCodes, EachClassAndTheReceiversCheck) {
  const std::pair<std::unique_ptr<IAstroData>, int> codes[] = {
      {std::make_unique<PeopleInfo>(), 0},
      {std::make_unique<PepInfoComm>(), 0},
      {std::make_unique<PeopleInfoOpt>(), 0},
      {std::make_unique<MV_NAEMTEST>(), 1},
      {std::make_unique<MV_NTPD>(), 1},
      {std::make_unique<PEP_NAME>(), 3},
      {std::make_unique<PEP_KXNAME>(), 3},
      {std::make_unique<SP_CHARACTER_PARAM>(), 3},
      {std::make_unique<SP_CHARACTER_LIST>(), 3},
      {std::make_unique<NAME_MOBILE_PARAM>(), 3},
      {std::make_unique<DateInfo>(), 4},
      {std::make_unique<TITLE_EXP>(), 4},
      {std::make_unique<NT_PLATE_INFO>(), 8000},
      {std::make_unique<NT_EXPLAIN_INFO>(), 8001},
      {std::make_unique<NtPlateExpInfo>(), 8001},
      {std::make_unique<NtSimpleInfo>(), 8001},
      {std::make_unique<FIVE_PATTERN_NUMS>(), 8001},
      {std::make_unique<NAME_MOBILE_TEST_RESULT>(), 8001},
  };
  for (const auto& [record, code] : codes) EXPECT_EQ(record->GetType(), code);

  // A receiver expecting a PEP_NAME refuses a person (other code) and a PEP_KXNAME (same code,
  // other class), and takes a derived person where it expects a person.
  PeopleInfo person;
  PEP_KXNAME kx;
  PEP_NAME name;
  PeopleInfoOpt opt;
  EXPECT_EQ(RecordCast<PEP_NAME>(static_cast<IAstroData*>(&person)), nullptr);
  // PEP_KXNAME shares code 3 with PEP_NAME, so a check by code alone would accept it here.
  EXPECT_EQ(RecordCast<PEP_NAME>(static_cast<IAstroData*>(&kx)), nullptr);
  EXPECT_EQ(RecordCast<PEP_NAME>(static_cast<IAstroData*>(&name)), &name);
  // The const overload is used here, and a derived class is accepted where its base is expected.
  EXPECT_EQ(RecordCast<PeopleInfo>(static_cast<const IAstroData*>(&opt)), &opt);
  // A null pointer comes back as null rather than failing.
  EXPECT_EQ(RecordCast<NT_EXPLAIN_INFO>(static_cast<IAstroData*>(nullptr)), nullptr);
}
