// The one lookup of a typed character on a small dictionary: by its simplified form, else by its
// traditional form, and of a traditional form that stands for several characters the one a family
// means, whichever the dictionary stores first.
#include <gtest/gtest.h>

#include "core/db/SqliteDbAccess.h"
#include "core/namerules/DictRows.h"

namespace {

using namerules::DictRowOf;

// 鍾 stands for the common 钟 (stored first) and the rare 锺, 蘋 for the rare 𬞟 (stored first) and the
// common 苹; 麹 is known by its traditional form 麴 alone; 明 is listed twice.
const char kDictionary[] = R"sql(
create table DICTINFO (sJtWord text, sFtWord text, iBhNum integer, iwordkind integer);
insert into DICTINFO values ('钟','鍾',17,1), ('锺','鍾',17,0), ('𬞟','蘋',22,0), ('苹','蘋',22,1),
  ('陈','陳',16,1), ('麹','麴',19,0), ('明','明',8,1), ('明','明',9,1);
)sql";

const char kSelect[] = "select sJtWord, iBhNum from DICTINFO where ";

TEST(DictRowOf, FindsTheCharacterAFamilyMeans) {
  SqliteDbAccess db;
  ASSERT_TRUE(db.Open(":memory:", "", ""));
  ASSERT_TRUE(db.RunSql(kDictionary));
  const struct {
    const char* typed;
    const char* found;  // null: the dictionary holds neither form
    const char* strokes;
  } cases[] = {
      {"鍾", "钟", "17"},  {"蘋", "苹", "22"}, {"锺", "锺", "17"},  // a rare one typed is that one
      {"陳", "陈", "16"},  {"陈", "陈", "16"}, {"麴", "麹", "19"},
      {"明", "明", "9"},  // of a character listed twice, the later row
      {"龘", nullptr, ""},
  };
  for (const auto& c : cases) {
    std::optional<DbRow> row;
    ASSERT_TRUE(DictRowOf(&db, kSelect, c.typed, row)) << c.typed;
    ASSERT_EQ(row.has_value(), c.found != nullptr) << c.typed;
    if (!row) continue;
    EXPECT_EQ((*row)[0], c.found) << c.typed;
    EXPECT_EQ((*row)[1], c.strokes) << c.typed;
  }
}

// No row is left from an earlier lookup.
TEST(DictRowOf, ADatabaseThatCannotAnswerSaysSo) {
  SqliteDbAccess full, empty;
  ASSERT_TRUE(full.Open(":memory:", "", ""));
  ASSERT_TRUE(full.RunSql(kDictionary));
  ASSERT_TRUE(empty.Open(":memory:", "", ""));
  std::optional<DbRow> row;
  ASSERT_TRUE(DictRowOf(&full, kSelect, "钟", row) && row);
  EXPECT_FALSE(DictRowOf(nullptr, kSelect, "钟", row));
  EXPECT_FALSE(row);
  ASSERT_TRUE(DictRowOf(&full, kSelect, "钟", row) && row);
  EXPECT_FALSE(DictRowOf(&empty, kSelect, "钟", row)) << "no DICTINFO";
  EXPECT_FALSE(row);
}

}  // namespace
