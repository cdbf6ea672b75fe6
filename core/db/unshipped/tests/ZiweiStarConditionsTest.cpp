/*
 * Checks the star-condition helpers that the palace readings rely on. The tests show how condition
 * items expand into required and excluded stars, when a condition string holds over a palace's
 * stars, and what the check appends to the found list.
 */
#include <gtest/gtest.h>

#include "core/db/unshipped/ZiweiStarConditions.h"

namespace {

TEST(ZiweiStarConditions, ExpandsGroupsAndExclusions) {
  StarList required, excluded;
  // 吉星 expands to seven required stars and ~煞星 to six excluded ones, and an empty item adds an
  // empty required entry.
  for (const char* item : {"紫微", "~擎羊", "吉星", "~煞星", ""})
    ExpandConditionItem(item, required, excluded);
  ASSERT_EQ(required.size(), 1u + 7u + 1u);
  EXPECT_EQ(required.front(), "紫微");
  EXPECT_EQ(required.back(), "");
  ASSERT_EQ(excluded.size(), 1u + 6u);
  EXPECT_EQ(excluded.front(), "擎羊");
}

TEST(ZiweiStarConditions, ConditionCases) {
  struct Case {
    const char* condition;
    StarList stars;
    StarList foundBefore;
    bool holds;
    StarList foundAfter;
  };
  const Case cases[] = {
      {"", {"紫微"}, {}, true, {}},
      {"紫微", {"紫微", "天府"}, {}, true, {"紫微"}},
      {"紫微|天府", {"天府"}, {}, true, {"天府"}},
      {"紫微|天府", {"太阳"}, {}, false, {}},
      // Only excluded entries: nothing required is found, so it holds only on an earlier find.
      {"~擎羊", {"太阳"}, {}, false, {}},
      {"~擎羊", {"太阳"}, {"左辅"}, true, {"左辅"}},
      {"~擎羊|紫微", {"擎羊", "紫微"}, {}, false, {}},
      {"吉星", {"文昌"}, {}, true, {"文昌"}},
      {"~煞星|紫微", {"紫微", "火星"}, {}, false, {}},
      // "&" without "|": one group whose items are alternatives.
      {"紫微&天府", {"天府"}, {}, true, {"天府"}},
      {"紫微|天府&左辅", {"天府", "左辅"}, {}, true, {"天府", "左辅"}},
      {"紫微|天府&左辅", {"天府"}, {}, false, {"天府"}},
      {"七殺", {"七杀"}, {}, true, {"七杀"}},
      {"紫微|紫微", {"紫微"}, {}, true, {"紫微", "紫微"}},
      {"紫微|天府&~擎羊", {"天府"}, {}, true, {"天府"}},
      {"紫微|天府&~擎羊", {"天府", "擎羊"}, {}, false, {"天府"}},
      {"左辅", {"天府"}, {"天府"}, false, {"天府"}},  // a required star of its own is needed
  };
  // Found stars are appended even when the condition fails, and duplicates are kept. The cases
  // also show that 七殺 matches 七杀.
  for (const Case& c : cases) {
    StarList found = c.foundBefore;
    EXPECT_EQ(MatchStarConditionGroups(c.condition, c.stars, found), c.holds) << c.condition;
    EXPECT_EQ(found, c.foundAfter) << c.condition;
  }
}

}  // namespace
