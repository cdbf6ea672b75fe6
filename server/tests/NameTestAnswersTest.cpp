// The service's name tests answer from the program's own name test on the shipped name database.
#include <gtest/gtest.h>

#include <cmath>

#include "app/db/DbAccessMgr.h"
#include "app/db/ResultDbKey.h"
#include "app/nameapi/AstroApiMgr.h"
#include "cmake/TestPaths.h"
#include "server/NameTestAnswers.h"

namespace {

class NameTestAnswers : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(api_.Init()); }
  void TearDown() override { api_.UnInit(); }

  NT_EXPLAIN_INFO Explain(const std::string& surname, const std::string& given) {
    PEP_NAME name;
    name.sFamilyName = surname;
    name.sSecondName = given;
    NT_EXPLAIN_INFO explain;
    EXPECT_TRUE(api_.Call(kApiNameExplain, &name, &explain));
    return explain;
  }

  CDbAccessMgr databases_{QTV_RUNTIME_DIR, std::string(), ResultDbKey()};
  CAstroApiMgr api_{&databases_};
};

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

}  // namespace

TEST_F(NameTestAnswers, SingleNameTextsComeFromItsVerdicts) {
  Json::Value out;
  ASSERT_TRUE(server::SingleNameAnswer(api_, "张", "明轩", out));
  const NT_EXPLAIN_INFO local = Explain("张", "明轩");
  EXPECT_EQ(out["sXgResult"].asString(), "人格19（水）：" + local.vecMathHintExp[0].sExplain);
  EXPECT_EQ(out["sSyResult"].asString(), local.vecThreeTalentExp[2].sExplain);
  EXPECT_EQ(out["sHyResult"].asString(), local.vecThreeTalentExp[1].sExplain);
  EXPECT_EQ(out["sJkResult"].asString(), local.vecThreeTalentExp[0].sExplain);
  EXPECT_TRUE(StartsWith(out["sTdResult"].asString(), "姓名总评"));
  EXPECT_NE(out["sTdResult"].asString().find(local.strNameComments), std::string::npos);
  for (const char* key : {"sXgResult", "sSyResult", "sHyResult", "sJkResult", "sTdResult"})
    EXPECT_GT(out[key].asString().size(), 12u) << key;

  for (const auto& [surname, given] : {std::pair{"Li", "明"}, {"欧阳张", "明"}, {"张", "明明明明"}}) {
    Json::Value refused = "untouched";
    EXPECT_FALSE(server::SingleNameAnswer(api_, surname, given, refused)) << surname << given;
    EXPECT_EQ(refused, "untouched");
  }
}

TEST_F(NameTestAnswers, CoupleNumbersFollowTheirPatternsAndScores) {
  Json::Value out;
  // 张伟: person 11 + 11 = 22 (wood), total 22 (wood); 李娜: person 7 + 10 = 17 (metal), total 17.
  ASSERT_TRUE(server::CoupleNamesAnswer(api_, "张", "伟", "李", "娜", out));
  const NT_EXPLAIN_INFO man = Explain("张", "伟"), woman = Explain("李", "娜");
  EXPECT_EQ(out["xgnum"].asInt(), 60);  // metal controls wood
  EXPECT_EQ(out["yfnum"].asInt(), 60);
  EXPECT_EQ(out["qdnum"].asInt(), static_cast<int>(std::lround((man.dNameScore + woman.dNameScore) / 2)));
  EXPECT_EQ(out["zsnum"].asInt(), (120 + out["qdnum"].asInt()) / 3);
  EXPECT_EQ(out["manyf"].asString(), man.vecThreeTalentExp[3].sExplain);
  EXPECT_EQ(out["womanfd"].asString(), woman.vecThreeTalentExp[1].sExplain);
  EXPECT_NE(out["manjy"].asString().find(man.strNameComments), std::string::npos);
  EXPECT_TRUE(StartsWith(out["zsstr"].asString(), "男方人格木、女方人格金，五行相克"));
  EXPECT_FALSE(server::CoupleNamesAnswer(api_, "张", "伟", "李", "Na", out));
}
