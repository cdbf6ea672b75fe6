// The service's name tests answer from the program's own name test on the shipped name database.
#include <gtest/gtest.h>

#include <cmath>

#include "cmake/TestPaths.h"
#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "core/nameapi/AstroApiMgr.h"
#include "server/NameTestAnswers.h"

namespace {

class NameTestAnswers : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(api_.Init()); }
  void TearDown() override { api_.UnInit(); }

  // Asks the API directly for the program's own explanation of a name, the reference the server's
  // texts are compared with; a failed call is recorded but still returns the unfilled explanation.
  NT_EXPLAIN_INFO Explain(const std::string& surname, const std::string& given) {
    PEP_NAME name;
    name.sFamilyName = surname;
    name.sSecondName = given;
    NT_EXPLAIN_INFO explain;
    EXPECT_TRUE(api_.Call(kApiNameExplain, &name, &explain));
    return explain;
  }

  // Declared before api_ on purpose: members are built in declaration order, and api_ keeps the
  // address of databases_, so swapping them would hand it an unbuilt object.
  CDbAccessMgr databases_{QTV_RUNTIME_DIR, std::string(), ResultDbKey()};
  CAstroApiMgr api_{&databases_};
};

// With a start position of 0, rfind can only match at the very beginning, so this is true exactly
// when text begins with start.
bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

}  // namespace

TEST_F(NameTestAnswers, SingleNameTextsComeFromItsVerdicts) {
  account::NameTestResult out;
  ASSERT_TRUE(server::SingleNameAnswer(api_, "张", "明轩", out));
  const NT_EXPLAIN_INFO local = Explain("张", "明轩");
  // The personality text is the first numeric hint explanation behind a fixed prefix giving that
  // person grade and element.
  EXPECT_EQ(out.sXgResult, "人格19（水）：" + local.vecMathHintExp[0].sExplain);
  EXPECT_EQ(out.sSyResult, local.vecThreeTalentExp[2].sExplain);
  EXPECT_EQ(out.sHyResult, local.vecThreeTalentExp[1].sExplain);
  EXPECT_EQ(out.sJkResult, local.vecThreeTalentExp[0].sExplain);
  EXPECT_TRUE(StartsWith(out.sTdResult, "姓名总评"));
  EXPECT_NE(out.sTdResult.find(local.strNameComments), std::string::npos);
  for (const std::string* text :
       {&out.sXgResult, &out.sSyResult, &out.sHyResult, &out.sJkResult, &out.sTdResult})
    EXPECT_GT(text->size(), 12u) << *text;

  // Each name here must be refused, and the "untouched" marker proves a refusal leaves the output
  // exactly as it was.
  for (const auto& [surname, given] : {std::pair{"Li", "明"},
                                       {"欧阳张", "明"},
                                       {"张", "明明明明"},
                                       // characters the dictionary lacks cannot be scored
                                       {"张", "𠀀"},
                                       {"张", "𪚥"},
                                       {"张", "明﨑"},
                                       {"丶", "明"}}) {
    account::NameTestResult refused;
    refused.sXgResult = "untouched";
    EXPECT_FALSE(server::SingleNameAnswer(api_, surname, given, refused)) << surname << given;
    EXPECT_EQ(refused.sXgResult, "untouched");
  }
}

TEST_F(NameTestAnswers, CoupleNumbersFollowTheirPatternsAndScores) {
  account::CoupleNameResult out;
  // 张伟: person 11 + 11 = 22 (wood), total 22 (wood); 李娜: person 7 + 10 = 17 (metal), total 17.
  ASSERT_TRUE(server::CoupleNamesAnswer(api_, "张", "伟", "李", "娜", out));
  const NT_EXPLAIN_INFO man = Explain("张", "伟"), woman = Explain("李", "娜");
  EXPECT_EQ(out.xgnum, 60);  // metal controls wood
  EXPECT_EQ(out.yfnum, 60);
  // The overall number is the mean of the two name scores, rounded to nearest by lround.
  EXPECT_EQ(out.qdnum, static_cast<int>(std::lround((man.dNameScore + woman.dNameScore) / 2)));
  // Integer division over 120 plus qdnum: with qdnum 81 this gives 201 / 3 = 67.
  EXPECT_EQ(out.zsnum, (120 + out.qdnum) / 3);
  EXPECT_EQ(out.manyf, man.vecThreeTalentExp[3].sExplain);
  EXPECT_EQ(out.womanfd, woman.vecThreeTalentExp[1].sExplain);
  EXPECT_NE(out.manjy.find(man.strNameComments), std::string::npos);
  EXPECT_TRUE(StartsWith(out.zsstr, "男方人格木、女方人格金，五行相克"));
  // A Latin or unscorable given name on either side refuses the whole couple answer.
  EXPECT_FALSE(server::CoupleNamesAnswer(api_, "张", "伟", "李", "Na", out));
  EXPECT_FALSE(server::CoupleNamesAnswer(api_, "张", "伟", "李", "𪚥", out));
}
