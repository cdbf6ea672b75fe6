#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "interfaces/records/AstroVocabulary.h"

using namespace astro_vocab;

// A table given fewer entries than its size pads the end with empty texts; one given a repeated
// name has shifted the rest. Both would pass a test of a few chosen entries.
TEST(AstroVocabulary, TablesAreFullAndNamesDistinct) {
  auto full = [](const auto& table, const char* name) {
    for (std::size_t k = 0; k < table.size(); ++k) EXPECT_FALSE(table[k].empty()) << name << "[" << k << "]";
  };
  auto distinct = [](const auto& table, const char* name) {
    std::set<std::string> seen(table.begin(), table.end());
    EXPECT_EQ(seen.size(), table.size()) << name;
  };
  full(FortuneSectionNames, "FortuneSectionNames");
  full(SignNatureTexts, "SignNatureTexts");
  full(ColourNames, "ColourNames");
  full(FourTransformTable, "FourTransformTable");
  for (const auto& [table, name] :
       {std::pair{&AstroSignNames, "AstroSignNames"}, std::pair{&PlanetNames, "PlanetNames"}}) {
    full(*table, name);
    distinct(*table, name);
  }
  for (const auto& [table, name] : {std::pair{&ZiweiMainStarNames, "ZiweiMainStarNames"},
                                    std::pair{&ZiweiStarPersonas, "ZiweiStarPersonas"}}) {
    full(*table, name);
    distinct(*table, name);
  }
  // The ends pin the order: the zodiac from 白羊, the stars from 紫微 with their personas.
  EXPECT_EQ(AstroSignNames.front(), "白羊");
  EXPECT_EQ(AstroSignNames.back(), "双鱼");
  EXPECT_EQ(ZiweiStarPersonas.front(), "伯邑考");
  EXPECT_EQ(ZiweiStarPersonas.back(), "纣王");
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
