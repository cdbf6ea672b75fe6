// The name test on the shipped name database (bin/data/NameResult.db).
#include <gtest/gtest.h>

#include "cmake/TestPaths.h"
#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "core/db/tests/DbTestSupport.h"
#include "core/nameapi/AstroApiMgr.h"
#include "core/nameapi/tests/NameApiFixture.h"
#include "interfaces/shell/IAstroApiFacader.h"

namespace {

class ShippedNameDbTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(api_.Init()); }
  void TearDown() override { api_.UnInit(); }

  qtv::testing::TempDir users_;
  CDbAccessMgr databases_{QTV_RUNTIME_DIR, users_.Path(), ResultDbKey()};
  CAstroApiMgr api_{&databases_};
};

}  // namespace

TEST_F(ShippedNameDbTest, WorkedExample) {
  PEP_NAME in = Name("张", "明轩");
  NT_PLATE_INFO plate;
  ASSERT_TRUE(api_.Call(kApiNamePlate, &in, &plate));
  const FIVE_PATTERN_NUMS& n = plate.five_pattern_nums;
  EXPECT_EQ((std::vector<int>{n.iTianPatternNum, n.iRenPatternNum, n.iDiPatternNum, n.iWaiPatternNum,
                              n.iZongPatternNum}),
            (std::vector<int>{12, 19, 18, 11, 29}));
  EXPECT_EQ(plate.pep_kxname.chrKxFamilyName[0].sTraditChar, "張");

  NT_EXPLAIN_INFO e;
  ASSERT_TRUE(api_.Call(kApiNameExplain, &in, &e));
  EXPECT_NE(e.vecThreeTalentExp[0].sExplain.find("【"), std::string::npos);  // code 197 has its verdict
  EXPECT_EQ(e.vecFiveElementsExp[0].sTitle, "人格生天格");                   // person water, heaven wood
  EXPECT_GE(e.dNameScore, 0);
  EXPECT_LE(e.dNameScore, 100);
  EXPECT_FALSE(e.strNameComments.empty());
}

// Every name of common characters finds all of its verdicts: each item of the four lists has its
// text, and the score its comment.
TEST_F(ShippedNameDbTest, CommonNamesFindEveryVerdict) {
  const char* const surnames[] = {"王", "李", "张", "刘", "陈", "欧阳", "司马", "诸葛", "上官"};
  const char* const givens[] = {"伟", "芳", "子涵", "浩然", "欣怡", "一", "鑫淼", "嘉懿", "思远", "德华宇"};
  for (const char* surname : surnames) {
    for (const char* given : givens) {
      PEP_NAME in = Name(surname, given);
      NT_EXPLAIN_INFO e;
      ASSERT_TRUE(api_.Call(kApiNameExplain, &in, &e)) << surname << given;
      for (const auto* list :
           {&e.vecFivePatternExp, &e.vecThreeTalentExp, &e.vecMathHintExp, &e.vecFiveElementsExp}) {
        for (const TITLE_EXP& item : *list) {
          EXPECT_FALSE(item.sTitle.empty()) << surname << given;
          EXPECT_FALSE(item.sExplain.empty()) << surname << given << " " << item.sTitle;
        }
      }
      EXPECT_FALSE(e.strNameComments.empty()) << surname << given << " " << e.dNameScore;
    }
  }
}

// Characters the dictionary lacks (an extension-B character, a compatibility ideograph, a stroke
// radical) have no stroke count: the name test refuses them in JSON and record form alike.
TEST_F(ShippedNameDbTest, CharactersTheDictionaryLacksAreNotScored) {
  for (const char* given : {"𠀀", "𪚥", "﨑", "丶", "明丶"}) {
    PEP_NAME in = Name("张", given);
    NT_EXPLAIN_INFO e;
    EXPECT_FALSE(api_.Call(kApiNameExplain, &in, &e)) << given;
    EXPECT_TRUE(e.strNameComments.empty()) << given;
    Json::Value plate;
    EXPECT_FALSE(api_.CallJson(kApiNamePlate, in.ToJson(), plate)) << given;
    EXPECT_TRUE(plate.isNull()) << given;
  }
}
