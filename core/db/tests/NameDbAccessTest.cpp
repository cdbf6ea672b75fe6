/*
 * Tests the name-database accessor that CAstroDbMgr hands out, over a small NameResult.db. It
 * covers dictionary lookups by simplified or traditional form, the numbered verdict tables, the
 * table keyed by type and code, and the score ranges. The rows include a duplicated character, a
 * stroke cell '11x' and a pinyin list with repeats.
 */
#include <gtest/gtest.h>

#include "core/db/tests/ResultDbFixture.h"

namespace {

// '张' has two rows and only the first is expected to count. '乐' lists its readings with repeats.
const char* const kNameDb =
    "CREATE TABLE "
    "DictInfo(sJtWord,sFtWord,sPinYin,sWuXing,sJiXion,iBhNum,iJtBhNum,sTone,sPronunciation,iWordKind);"
    "INSERT INTO DictInfo VALUES('乐','樂','le|yue|le|yao|yue','火','吉',15,5,'4|4|4|4|4','lè',1),"
    "('张','張','zhang','火','吉','11x',7,'1','zhāng',1),"
    "('张','重复','chong','水','凶',1,1,'','',0);"
    "CREATE TABLE ResultNum(iNum,sResult,sJiXion);"
    "INSERT INTO ResultNum VALUES(1,'太极之数','吉'),(2,'两仪之数','凶');"
    "CREATE TABLE ResultAnShi(iNum,sResult); INSERT INTO ResultAnShi VALUES(1,'暗示一');"
    "CREATE TABLE ResultSanCai(iType,sCode,sResult,sJiXion);"
    "INSERT INTO ResultSanCai VALUES(0,'木木木','大吉之配置','大吉'),(2,'火土金','中吉','吉');"
    "CREATE TABLE ResultJgWuXing(sCode,sName,sResult); INSERT INTO ResultJgWuXing VALUES('A1','金局','坚毅');"
    "CREATE TABLE ResultTotal(fScoreBegin,fScoreEnd,sResult);"
    "INSERT INTO ResultTotal VALUES(0,60,'欠佳'),(60,80,'良好'),(80,100.5,'优秀');";

class NameDbAccessTest : public ResultDbFixture {
protected:
  void SetUp() override {
    MakeResultDb("NameResult.db", kNameDb);
    ASSERT_TRUE(astro_.GetNameDbAccess(&name_));
  }
  INameDbAccess* name_ = nullptr;
};

TEST_F(NameDbAccessTest, ManagerMakesOneAccessorUntilUninit) {
  INameDbAccess* again = nullptr;
  ASSERT_TRUE(astro_.GetNameDbAccess(&again));
  EXPECT_EQ(again, name_);
  // Uninit drops the accessor, and the next request builds a working one.
  EXPECT_TRUE(astro_.Uninit());
  ASSERT_TRUE(astro_.GetNameDbAccess(&again));
  std::string luck;
  EXPECT_TRUE(again->GetResultNumJiXiong(1, luck));

  CAstroDbMgr noManager;
  // A manager initialised with no database manager refuses Init and hands out nothing.
  EXPECT_FALSE(noManager.Init(nullptr));
  EXPECT_FALSE(noManager.GetNameDbAccess(&again));
  // A missing database gives no accessor (and is asked for again next time).
  qtv::testing::TempDir empty;
  CDbAccessMgr emptyMgr(empty.Path(), "", ResultDbKey());
  CAstroDbMgr missing;
  missing.Init(&emptyMgr);
  EXPECT_FALSE(missing.GetNameDbAccess(&again));
}

TEST_F(NameDbAccessTest, DictionaryEntries) {
  CHARACTER c;
  c.sWordMean = "kept";
  ASSERT_TRUE(name_->GetDictInfo("乐", c));
  EXPECT_EQ(c.sTraditChar, "樂");
  // The stored readings "le|yue|le|yao|yue" come back without repeats, in first-seen order:
  // "le|yue|yao".
  EXPECT_EQ(c.sPhonetic, "le|yue|yao");
  EXPECT_EQ(c.iWordCount, 15);
  EXPECT_EQ(c.iJtWordCount, 5);
  EXPECT_EQ(c.sPronunciation, "lè");
  EXPECT_EQ(c.iWordKind, 1);
  // sWordMean has no column here, so the lookup leaves it as it was.
  EXPECT_EQ(c.sWordMean, "kept");

  ASSERT_TRUE(name_->GetDictInfo("张", c));  // first of two rows, leading number of "11x"
  EXPECT_EQ(c.sTraditChar, "張");
  EXPECT_EQ(c.iWordCount, 11);
  CHARACTER traditional;  // a character typed in its traditional form is the one it is
  ASSERT_TRUE(name_->GetDictInfo("張", traditional));
  EXPECT_EQ(traditional.sCharacter, "张");
  EXPECT_EQ(traditional.iWordCount, 11);

  CHARACTER untouched;
  for (const char* word : {"无", "' OR '1'='1", "%"})
    EXPECT_FALSE(name_->GetDictInfo(word, untouched)) << word;
  // Every failed lookup leaves the record as constructed, its stroke count still -1.
  EXPECT_EQ(untouched.iWordCount, -1);

  SIMPLE_CHARACTER s;
  for (const char* typed : {"乐", "樂"}) {
    ASSERT_TRUE(name_->GetDictStrokes(typed, s)) << typed;
    EXPECT_EQ(s.sCharacter, "乐");
    EXPECT_EQ(s.sTraditChar, "樂");
    // Either form gives the simplified count from iJtBhNum (5) and the traditional count from
    // iBhNum (15).
    EXPECT_EQ(s.iJtCount, 5);
    EXPECT_EQ(s.iFtCount, 15);
  }
}

TEST_F(NameDbAccessTest, Verdicts) {
  std::string luck = "-", verdict = "-";
  ASSERT_TRUE(name_->GetResultNum(2, luck, verdict));
  EXPECT_EQ(verdict, "两仪之数");
  EXPECT_EQ(luck, "凶");
  ASSERT_TRUE(name_->GetResultNumJiXiong(1, luck));
  EXPECT_EQ(luck, "吉");
  std::string hint;
  ASSERT_TRUE(name_->GetResultAnShi(1, hint));
  EXPECT_EQ(hint, "暗示一");
  EXPECT_FALSE(name_->GetResultAnShi(2, hint));

  ASSERT_TRUE(name_->GetResultSanCai(2, "火土金", luck, verdict));
  EXPECT_EQ(verdict, "中吉");
  luck = verdict = "same";
  // "木木木" exists only under type 0, so type 2 finds nothing and both outputs keep their values.
  EXPECT_FALSE(name_->GetResultSanCai(2, "木木木", luck, verdict));
  EXPECT_EQ(luck + verdict, "samesame");

  TITLE_EXP exp;
  ASSERT_TRUE(name_->GetResultJgWuXing("A1", exp));
  EXPECT_EQ(exp.sTitle, "金局");
  EXPECT_EQ(exp.sExplain, "坚毅");
}

TEST_F(NameDbAccessTest, TotalScoreRangesAreOpenOnBothSides) {
  const struct {
    double score;
    const char* verdict;
  } cases[] = {{59.5, "欠佳"}, {60, nullptr}, {79.9, "良好"}, {80, nullptr}, {100.25, "优秀"}, {0, nullptr}};
  for (const auto& c : cases) {
    std::string verdict = "none";
    // Both bounds are exclusive: 60 and 80 fall in no range, and 0 misses the first range, while
    // 100.25 falls inside (80, 100.5).
    EXPECT_EQ(name_->GetResultTotal(c.score, verdict), c.verdict != nullptr) << c.score;
    EXPECT_EQ(verdict, c.verdict ? c.verdict : "none") << c.score;
  }
}

}  // namespace
