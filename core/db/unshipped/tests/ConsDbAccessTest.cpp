/*
 * Checks the constellation reader's name tables and its three lookups. The cases cover indexes out
 * of range, missing rows, appended blood results and the direction of a pairing.
 */
#include <gtest/gtest.h>

#include "core/db/tests/ResultDbFixture.h"

namespace {

const char* const kMatchDb =
    "CREATE TABLE constellation(sConstellation,sNumen,sProperty,sSign,sDeputy,sSweetie,sPersonality,sLegend,"
    "sCharacteristic,sLove,sSuccess,sStyle,sLoveAndBread,sAffection,sBlackly,sMan,sWoman);"
    "INSERT INTO constellation "
    "VALUES('魔羯','土星','土','山羊','a','b','c','d','e','f','g','h','i','j','k','l','m');"
    "CREATE TABLE constellation_blood(sConstellation,sBlood,sType,sResult);"
    "INSERT INTO constellation_blood VALUES('白羊','AB','性格','直率'),('白羊','AB','爱情','热烈');"
    "CREATE TABLE "
    "constellation_match(sConstellationOne,sConstellationTwo,sScore,sProportion,sExplain,sAttention);"
    "INSERT INTO constellation_match VALUES('白羊','金牛','80','3:2','互补','耐心');";

class ConsDbAccessTest : public ResultDbFixture {
protected:
  void SetUp() override {
    MakeResultDb("MatchResult.db", kMatchDb);
    ASSERT_TRUE(astro_.GetConsDbAccess(&cons_));
  }
  IConsDbAccess* cons_ = nullptr;
};

TEST_F(ConsDbAccessTest, NameTables) {
  // Signs are indexed 0 to 11 and blood types up to 3, and any other index gives an empty name;
  // index 9 names 魔羯, the only constellation row.
  EXPECT_EQ(GetSignName(0), "白羊");
  EXPECT_EQ(GetSignName(9), "魔羯");
  EXPECT_EQ(GetSignName(11), "双鱼");
  EXPECT_EQ(GetSignName(12), "");
  EXPECT_EQ(GetSignName(-1), "");
  EXPECT_EQ(GetBloodTypeName(3), "AB");
  EXPECT_EQ(GetBloodTypeName(4), "");
}

TEST_F(ConsDbAccessTest, Queries) {
  CsConstellationInfo info;
  ASSERT_TRUE(cons_->GetConstellation(9, info));
  EXPECT_EQ(info.sNumen, "土星");
  // The sCharacteristic column fills sCharacter.
  EXPECT_EQ(info.sCharacter, "e");
  EXPECT_EQ(info.sWoman, "m");
  CsConstellationInfo untouched;
  // A sign without a row fails and leaves the struct as it was; index 12 fails too.
  EXPECT_FALSE(cons_->GetConstellation(0, untouched));
  EXPECT_FALSE(cons_->GetConstellation(12, untouched));
  EXPECT_EQ(untouched.sNumen, "");

  BLOOD_RESULT_LIST blood;
  ASSERT_TRUE(cons_->GetConstellationBlood(0, 3, blood));
  // A repeat call appends, so both AB rows for 白羊 appear twice.
  ASSERT_TRUE(cons_->GetConstellationBlood(0, 3, blood));
  ASSERT_EQ(blood.vecResultList.size(), 4u);
  EXPECT_EQ(blood.vecResultList[1].sResult, "热烈");
  ASSERT_TRUE(cons_->GetConstellationBlood(1, 0, blood));
  // A valid pair with no rows still returns true and adds nothing.
  EXPECT_EQ(blood.vecResultList.size(), 4u);
  EXPECT_FALSE(cons_->GetConstellationBlood(0, 4, blood));

  CsConsMatchInfo match;
  ASSERT_TRUE(cons_->GetConstellationMatch(0, 1, match));
  EXPECT_EQ(match.sScore, "80");
  EXPECT_EQ(match.sAttention, "耐心");
  CsConsMatchInfo reverse;
  // The rows hold one order of the pair only, so swapping the signs finds nothing.
  EXPECT_FALSE(cons_->GetConstellationMatch(1, 0, reverse));
}

}  // namespace
