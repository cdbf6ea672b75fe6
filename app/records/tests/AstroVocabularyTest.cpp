#include <gtest/gtest.h>

#include "interfaces/records/AstroVocabulary.h"

using namespace astro_vocab;

TEST(AstroVocabulary, AnswersByIndex) {
  EXPECT_EQ(FortuneSectionNames[0], "综合运势分析");
  EXPECT_EQ(FortuneSectionNames[3], "爱情机缘");
  EXPECT_EQ(AstroSignNames[0], "白羊");
  EXPECT_EQ(AstroSignNames[11], "双鱼");
  EXPECT_EQ(SignNatureTexts[8], "乐观幸运的态度，属组织人物。");
  EXPECT_EQ(PlanetNames[10], "北月交");
  EXPECT_EQ(PlanetNames[11], "福点");
  EXPECT_EQ(ZiweiMainStarNames[13], "破军");
  EXPECT_EQ(ZiweiStarPersonas[13], "纣王");
  EXPECT_EQ(ZiweiStarPersonas[0], "伯邑考");
  EXPECT_EQ(ColourNames[18], "咖啡色");
  EXPECT_EQ(ColourNames[27], "深绿");
  EXPECT_EQ(DebugLogPath, "D:\\Debug_LogOut\\aa.txt");
}

TEST(AstroVocabulary, ParallelTablesAgree) {
  for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(SignRulerNames[k], SignRulerNamesAlt[k]) << k;
  EXPECT_EQ(SignRulerNames[11], "海王星");
  EXPECT_EQ(SignRulerNamesAlt[11], "冥王星");

  const char* elements[] = {"火象星座", "土象星座", "风象星座", "水象星座"};
  for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(SignElementNames[k], elements[k % 4]) << k;

  const char* directions[] = {"北", "东北", "东北", "东", "东南", "东南",
                              "南", "西南", "西南", "西", "西北", "西北"};
  for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(BranchDirectionNames[k], directions[k]) << k;
}

TEST(AstroVocabulary, FourTransformationsByTransformationAndStem) {
  struct {
    int transform, stem;
    const char* star;
  } cases[] = {{0, 0, "廉贞"}, {0, 9, "破军"}, {1, 8, "紫微"}, {2, 2, "文昌"}, {2, 4, "右弼"},
               {2, 8, "左辅"}, {3, 0, "太阳"}, {3, 9, "贪狼"}, {3, 5, "文曲"}};
  for (const auto& c : cases) EXPECT_EQ(FourTransformTable[10 * c.transform + c.stem], c.star);
}
