/*
 * Tests the pro reader: hexagram texts, pairing scores and the friend tables. A friend save writes
 * FriendInfo and FriendMlInfo together. The search cases build four users whose keys decide what
 * each mode returns, so the saved keys and the expected names must change together.
 */
#include <gtest/gtest.h>

#include "core/db/tests/ResultDbFixture.h"

namespace {

// FrSxPpInfo stores its score as the text '85分'. FriendMlInfo's UNIQUE lUid and NOT NULL iGoodSx1
// let a test force the second write of a save to fail.
const char* const kProDb =
    "CREATE TABLE GuaInfo(Code,sGuaName,sGuaDesc,sYjOrder,sYjDesc);"
    "INSERT INTO GuaInfo VALUES(1,'乾','天','元亨利贞','大吉'),(2,'坤','地','','');"
    "CREATE TABLE GuaInfos(Code,iOrder,sYaoDesc,sXiangDesc);"
    "INSERT INTO GuaInfos VALUES(1,1,'潜龙勿用','阳在下也'),(1,2,'见龙在田','德施普也');"
    "CREATE TABLE FsPpInfo(Code,sName,sDesc); INSERT INTO FsPpInfo VALUES(3,'a','甲'),(3,'b','乙');"
    "CREATE TABLE FrZwPpInfo(sManStar,sWoManStar,iScore,sPpResult); INSERT INTO FrZwPpInfo "
    "VALUES('紫微','天府',90,'佳偶');"
    "CREATE TABLE FrSxPpInfo(sManSx,sWoManSx,iScore,sPpResult); INSERT INTO FrSxPpInfo "
    "VALUES('鼠','牛','85分','六合');"
    "CREATE TABLE FrXzPpInfo(sManXz,sWoManXz,iScore,sPpResult);"
    "CREATE TABLE FrYzPpInfo(sManYz,sWoManYz,iScore,sPpResult);"
    "CREATE TABLE FrRgPpInfo(sManRg,sWoManRg,iScore,sPpResult);"
    "CREATE TABLE FrXgPpInfo(sManXg1,sWoManXg1,sManXg2,sWoManXg2,iScore,sPpResult);"
    "INSERT INTO FrXgPpInfo VALUES('A','B','C','D',70,'尚可');"
    "CREATE TABLE "
    "FriendInfo(iSour,dLastDate,sLoginID,lUid,sPepName,glYear,glMonth,glDay,glHour,glMinute,iSex,"
    "sPepXing,sPepMing,sCountry,sProvince,sCity,sBlood,sQQ,sQarnU,sPhone,sEmail);"
    "CREATE TABLE FriendMlInfo(lUid "
    "UNIQUE,sBzInfo,sZwStar,sXz,sSx,sRg,iSameBz,iSameDay,iSameBirthday,iSameSx,"
    "iSameXz,iGoodXz,iGoodSx1 NOT NULL,iGoodSx2);";

// The login also forms the name and e-mail, and the birth time is always 3-4 at 5:06 of the given
// year, so rows differ only where a test asks.
StructFriendSave Friend(int uid, const std::string& login, int sex, int year) {
  StructFriendSave row;
  row.iSour = 1;
  row.pepInfo.lUid = uid;
  row.pepInfo.sLoginID = login;
  row.pepInfo.sPepName = login + "的名字";
  row.pepInfo.glDate = DateInfo(year, 3, 4, 5, 6);
  row.pepInfo.iSex = sex;
  row.pepInfo.sEmail = login + "@example.com";
  return row;
}

// Every user is 白羊, and iGoodSx2 copies iGoodSx1.
StructFriendMlInfo Keys(int uid, int sameXz, int goodXz, int goodSx1) {
  StructFriendMlInfo keys;
  keys.lUid = uid;
  keys.sXz = "白羊";
  keys.iSameXz = sameXz;
  keys.iGoodXz = goodXz;
  keys.iGoodSx1 = goodSx1;
  keys.iGoodSx2 = goodSx1;
  return keys;
}

class ProDbAccessTest : public ResultDbFixture {
protected:
  void SetUp() override {
    MakeResultDb("ProResult.db", kProDb);
    ASSERT_TRUE(astro_.GetProDbAccess(&pro_));
  }
  ICProDbAccess* pro_ = nullptr;
};

TEST_F(ProDbAccessTest, HexagramsAndTexts) {
  int code = 1;
  GuaInfoRec info;
  std::vector<GuaLineRec> lines;
  ASSERT_TRUE(pro_->GetGuaInfo(code, info, lines));
  EXPECT_EQ(info.sGuaName, "乾");
  EXPECT_EQ(info.sYjDesc, "大吉");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].iOrder, 2);
  EXPECT_EQ(lines[1].sYaoDesc, "见龙在田");
  code = 2;  // a hexagram without lines: false, the list stays
  // The info fields are still filled for code 2, as the 坤 check shows.
  EXPECT_FALSE(pro_->GetGuaInfo(code, info, lines));
  EXPECT_EQ(info.sGuaName, "坤");
  EXPECT_EQ(lines.size(), 2u);

  std::vector<std::string> texts = {"old"};
  ASSERT_TRUE(pro_->GetFsPpInfo(3, texts));
  // The preset entry is replaced, and the texts keep row order.
  EXPECT_EQ(texts, (std::vector<std::string>{"甲", "乙"}));
  EXPECT_FALSE(pro_->GetFsPpInfo(4, texts));
}

TEST_F(ProDbAccessTest, PairingVerdicts) {
  int score = -1;
  std::string verdict;
  ASSERT_TRUE(pro_->GetFrZwPpInfo("紫微", "天府", score, verdict));
  EXPECT_EQ(score, 90);
  EXPECT_EQ(verdict, "佳偶");
  ASSERT_TRUE(pro_->GetFrSxPpInfo("鼠", "牛", score, verdict));
  // The leading digits of '85分' give 85.
  EXPECT_EQ(score, 85);
  ASSERT_TRUE(pro_->GetFrXgPpInfo("A", "B", "C", "D", score, verdict));
  EXPECT_EQ(verdict, "尚可");
  // score is set to 1 so that the failures below can be seen to leave it alone.
  score = 1;
  EXPECT_FALSE(pro_->GetFrXzPpInfo("白羊", "' or '1'='1", score, verdict));
  EXPECT_FALSE(pro_->GetFrYzPpInfo("a", "b", score, verdict));
  EXPECT_FALSE(pro_->GetFrRgPpInfo("a", "b", score, verdict));
  EXPECT_EQ(score, 1);
}

TEST_F(ProDbAccessTest, FriendsAreSavedWholeAndFound) {
  // The quote and the % in the login are stored as written.
  ASSERT_TRUE(pro_->SaveFriendInfo(Friend(7, "o'brien%s", 1, 1990), Keys(7, 4, 2, 3)));
  // A large account number keeps one form in every statement.
  ASSERT_TRUE(pro_->SaveFriendInfo(Friend(-5, "big", 0, 1992), Keys(-5, 4, 2, 9)));
  StructFriendSave changed = Friend(7, "renamed", 0, 1991);
  ASSERT_TRUE(pro_->SaveFriendInfo(changed, Keys(7, 4, 2, 3)));
  IDbAccess* db = nullptr;
  ASSERT_TRUE(mgr_.GetDbAccess(kDbProResult, &db));
  // uid -5 is stored as 4294967291, that is 2^32 − 5. Resaving uid 7 replaced the name and year
  // but kept the login ID o'brien%s, and the keys table still holds one row per user.
  EXPECT_EQ(Dump(*db, "select lUid, sLoginID, sPepName, glYear from FriendInfo order by rowid", 4),
            "7|o'brien%s|renamed的名字|1991;4294967291|big|big的名字|1992");
  EXPECT_EQ(Dump(*db, "select count(*) from FriendMlInfo", 1), "2");

  // The keys row cannot be written (its lUid is taken): neither row of the new friend stays.
  ASSERT_TRUE(db->RunSql("insert into FriendMlInfo(lUid, iGoodSx1) values(8, 0)"));
  EXPECT_FALSE(pro_->SaveFriendInfo(Friend(8, "half", 1, 1990), Keys(8, 1, 1, 1)));
  EXPECT_EQ(Dump(*db, "select count(*) from FriendInfo where lUid = 8", 1), "0");

  StructFriendKey key;
  key.lUid = 999;
  key.sLoginID = "o'brien%s";
  StructFriendResult found;
  // No user has uid 999, yet the login ID finds user 7, so either key is enough.
  ASSERT_TRUE(pro_->GetFriendInfo(key, found));
  EXPECT_EQ(found.iSuccess, 1);
  EXPECT_EQ(found.sErrInfo, "成功");
  EXPECT_EQ(found.pepInfo.lUid, 7);
  EXPECT_EQ(found.pepInfo.glDate.year, 1991);
  key.lUid = -5;
  key.sLoginID = "' or '1'='1";
  // Here the uid -5 finds the user despite the quoted login.
  ASSERT_TRUE(pro_->GetFriendInfo(key, found));
  EXPECT_EQ(found.pepInfo.sLoginID, "big");
  key.lUid = 1;
  EXPECT_FALSE(pro_->GetFriendInfo(key, found));
  // Neither key fits, so the lookup fails with code -2.
  EXPECT_EQ(found.iErrCode, -2);
  EXPECT_EQ(found.sErrInfo, "记录不存在");
}

TEST_F(ProDbAccessTest, FriendSearchModes) {
  StructFriendMlInfo myKeys = Keys(1, 4, 2, 3);
  myKeys.iSameDay = 9;  // nobody else shares the day
  // me shares sameXz 4 with same-sign, goodXz 2 with good-match and half-match, and goodSx 3 with
  // good-match alone.
  pro_->SaveFriendInfo(Friend(1, "me", 1, 1990), myKeys);
  pro_->SaveFriendInfo(Friend(2, "same-sign", 0, 1970), Keys(2, 4, 0, 0));
  pro_->SaveFriendInfo(Friend(3, "good-match", 0, 1995), Keys(3, 0, 2, 3));
  pro_->SaveFriendInfo(Friend(4, "half-match", 1, 1992), Keys(4, 0, 2, 0));

  StructFriendQuery query;
  query.lUid = 1;
  StructFriendListResult result;
  const auto names = [&] {
    std::string out;
    for (const auto& f : result.vecpepInfo) out += f.sLoginID + ";";
    return out;
  };
  query.iOpMode = 0;
  ASSERT_TRUE(pro_->FindFriends(query, result));
  // Mode 0 matches on iSameXz; me has the same value but is never listed.
  EXPECT_EQ(names(), "same-sign;");
  EXPECT_EQ(result.sErrInfo, "获取数据成功");
  query.iOpMode = 5;  // strict finds good-match; relaxed adds it again and half-match
  ASSERT_TRUE(pro_->FindFriends(query, result));
  EXPECT_EQ(names(), "good-match;good-match;half-match;");
  query.iSex = 1;
  // With iSex 1, only half-match, the other sex-1 user, remains.
  ASSERT_TRUE(pro_->FindFriends(query, result));
  EXPECT_EQ(names(), "half-match;");
  query.iOpMode = 3;
  // Mode 3 finds no one for me.
  EXPECT_FALSE(pro_->FindFriends(query, result));
  EXPECT_EQ(result.iErrCode, -2);
  EXPECT_EQ(result.sErrInfo, "找不到满足条件的记录");

  const struct {
    int sex, mode, code;
    const char* message;
  } refused[] = {{2, 0, -1, "性别参数错误"}, {-2, 0, -1, "性别参数错误"}, {0, 6, -1, "操作码参数错误"}};
  for (const auto& r : refused) {
    query.iSex = r.sex;
    query.iOpMode = r.mode;
    EXPECT_FALSE(pro_->FindFriends(query, result));
    EXPECT_EQ(result.iErrCode, r.code);
    EXPECT_EQ(result.sErrInfo, r.message);
  }
  query.iSex = -1;
  query.iOpMode = 0;
  query.lUid = 77;
  query.sLoginID = "' or ''='";
  // uid 77 does not exist and the quoted login matches nobody, so the search fails on the asking
  // account.
  EXPECT_FALSE(pro_->FindFriends(query, result));
  EXPECT_EQ(result.sErrInfo, "帐号记录不存在");
}

}  // namespace
