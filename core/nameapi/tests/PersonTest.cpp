// The person requests: the name's scores with the fit to the person's eight characters.
#include <gtest/gtest.h>

#include "core/calendar/BaziChart.h"
#include "core/nameapi/tests/NameApiFixture.h"
#include "interfaces/shell/IAstroApiFacader.h"

TEST(PersonChart, TheFixturePersonFavoursMetalAndWater) {
  calendar::BaziChartText chart;
  calendar::GetBaZiChart(2000, 2, 5, 12, true, chart);
  EXPECT_NE(chart.sBaZiAdvice.find("宜补充金水,忌"), std::string::npos) << chart.sBaZiAdvice;
}

// The bonus enters the score before it is limited and the comment chosen, so the score stays
// within 0..100 and the comment belongs to it; both person requests agree.
TEST_F(NameApiTest, EightCharactersBonusBeforeTheLimit) {
  struct Case {
    const char* name;
    int bonus, sym;
    double score;
    const char* comment;
  } cases[] = {
      {"钱-鉴淼", 25, 1, 100, "优秀"},                    // metal and water: 100 + 1 + 25, limited
      {"炎-烨炜", -25, 3, 78, "中平，人名多同音“艳夜”"},  // fire: 100 + 3 - 25
  };
  for (const Case& c : cases) {
    PeopleInfo person = Person(c.name);
    NtPlateExpInfo full;
    ASSERT_TRUE(api_.Call(kApiPersonPlateExplain, &person, &full)) << c.name;
    const NT_EXPLAIN_INFO& e = full.ntExplain;
    EXPECT_EQ(e.iBzAddOrMinus, c.bonus) << c.name;
    EXPECT_EQ(e.iSymAddOrMinus, c.sym) << c.name;
    EXPECT_DOUBLE_EQ(e.dGejuScore, 100) << c.name;
    EXPECT_DOUBLE_EQ(e.dNameScore, c.score) << c.name;
    EXPECT_EQ(e.strNameComments, c.comment) << c.name;
    EXPECT_EQ(e.vecFivePatternExp.size(), 5u);
    EXPECT_EQ(full.ntPlate.five_pattern_nums.iRenPatternNum, 13) << c.name;
    EXPECT_EQ(full.ntPlate.pep_kxname.chrKxSecondName[1].sFiveElement, c.bonus > 0 ? "水" : "火");

    NtSimpleInfo simple;
    ASSERT_TRUE(api_.Call(kApiPersonSimpleInfo, &person, &simple)) << c.name;
    EXPECT_EQ(simple.iBzAddOrMinus, c.bonus) << c.name;
    EXPECT_EQ(simple.iSymAddOrMinus, c.sym) << c.name;
    EXPECT_EQ(simple.iZyAddOrMinus, 0) << c.name;
    EXPECT_EQ(simple.iThScore, 2) << c.name;  // outer 9
    EXPECT_DOUBLE_EQ(simple.dGejuScore, 100) << c.name;
    EXPECT_DOUBLE_EQ(simple.dNameScore, c.score) << c.name;
    EXPECT_EQ(simple.pep_kxname.chrKxFamilyName[0].iWordCount, 10) << c.name;
  }
}

TEST_F(NameApiTest, PersonsThatCannotBeTestedAreRefusedUntouched) {
  PeopleInfo noDate = Person("钱-鉴淼");
  noDate.iYear = -1;
  PeopleInfo badDay = Person("钱-鉴淼");
  badDay.iDay = 30;
  const PeopleInfo cases[] = {Person("钱鉴淼"), Person("欧阳钱-鉴"), Person("钱-鉴淼淼淼"), noDate, badDay};
  for (const PeopleInfo& c : cases) {
    PeopleInfo person = c;
    NtPlateExpInfo full;
    const Json::Value fullBefore = full.ToJson();
    EXPECT_FALSE(api_.Call(kApiPersonPlateExplain, &person, &full)) << c.sPersonName << " " << c.iYear;
    EXPECT_EQ(full.ToJson(), fullBefore);
    NtSimpleInfo simple;
    simple.dNameScore = 42;
    EXPECT_FALSE(api_.Call(kApiPersonSimpleInfo, &person, &simple)) << c.sPersonName << " " << c.iYear;
    EXPECT_EQ(simple.dNameScore, 42);
    EXPECT_EQ(simple.pep_kxname.chrKxFamilyName[0].sCharacter, "");
  }
  // The name is split at the first '-'; the rest, dashes and all, is the given name, and "-" has no
  // stroke count, so the name cannot be scored.
  PeopleInfo twoDashes = Person("钱-鉴-淼");
  NtSimpleInfo simple;
  simple.dNameScore = 42;
  EXPECT_FALSE(api_.Call(kApiPersonSimpleInfo, &twoDashes, &simple));
  EXPECT_EQ(simple.dNameScore, 42);
  NtPlateExpInfo full;
  EXPECT_FALSE(api_.Call(kApiPersonPlateExplain, &twoDashes, &full));
  PeopleInfo oneDash = Person("钱-鉴淼");
  ASSERT_TRUE(api_.Call(kApiPersonSimpleInfo, &oneDash, &simple));
  EXPECT_EQ(simple.pep_kxname.chrKxSecondName[1].sCharacter, "淼");
}
