// The whole-name test on a small database: each place a refused word is heard in, for one, two and
// three given characters, the word a name is heard as (none for a surname's well-known name), and a
// database that cannot say.
#include <gtest/gtest.h>

#include <memory>

#include "core/db/SqliteDbAccess.h"
#include "core/namerules/RefusedReading.h"
#include "platform/strings/StringHelpers.h"

namespace {

using namerules::BannedWordLookup;
using namerules::FindRefusal;

// Readings by the first of each character's readings, as the shipped list holds them.
const char kNameDb[] = R"sql(
create table DICTINFO (sJtWord text, sPinYin text, sTone text);
insert into DICTINFO values ('张','zhang','1'), ('章','zhang','1'), ('明','ming','2'), ('轩','xuan','1'),
  ('宁','ning','2'), ('安','an','1'), ('王','wang','2'), ('文','wen','2'), ('稳','wen','3'), ('华','hua','2'),
  ('丽','li','4');
create table DEROGATORYWORD (sBadWord text primary key, iScope integer not null, sWord text not null);
insert into DEROGATORYWORD values ('张明','2','仗明'), ('明轩','1','名悬'), ('张章','6','张张'),
  ('张华','2','张华'), ('张丽','2','');
create table DEROGATORYSOUND (sSound text primary key, iTones integer, sWord text, sReason text);
insert into DEROGATORYSOUND values ('zhang ning an',0,'长宁安',''), ('wang2 ning2 wen2',1,'亡宁文','');
)sql";

TEST(RefusedReading, EachPlaceARefusedWordIsHeardIn) {
  SqliteDbAccess db;
  ASSERT_TRUE(db.Open(":memory:", "", ""));
  ASSERT_TRUE(db.RunSql(kNameDb));
  BannedWordLookup words;
  words.SetDb(&db);
  const struct {
    const char* surname;  // its last character
    const char* given;
    const char* written;  // null: no refused reading
    const char* heard;
  } cases[] = {
      {"张", "宁安", "张宁安", "长宁安"},  // the whole name's sound, tones aside
      {"王", "宁文", "王宁文", "亡宁文"},  // a sound refused with its tones ...
      {"王", "宁稳", nullptr, nullptr},    // ... and other tones
      {"张", "明轩", "张明", "仗明"},      // the surname and the first character, before the given pair
      {"王", "明轩", "明轩", "名悬"},      // the given pair
      {"张", "明", "张明", "仗明"},        // a one-character given name
      {"张", "轩章", "张章", "张张"},      // the surname with a later character, where its place says so
      {"张", "轩华", nullptr, nullptr},    // 张华 is refused right after the surname only
      {"张", "华", "张华", "张华"},
      {"明", "轩安", nullptr, nullptr},      // 明轩 is refused as a given pair only
      {"王", "安明轩", "明轩", "名悬"},      // three given characters: the second pair
      {"王", "张宁安", "张宁安", "长宁安"},  // and the sound of the given name alone
      {"张", "轩安章", "张章", "张张"},      // the surname with the third character
      {"张", "丽安", "张丽", ""},      // a surname's well-known name, heard as no refused word, gives way
      {"张", "丽章", "张章", "张张"},  // to a refused word the name is heard as
  };
  for (const auto& c : cases) {
    const auto refusal = FindRefusal(words, c.surname, SplitCharacters(c.given));
    ASSERT_EQ(refusal.has_value(), c.written != nullptr) << c.surname << c.given;
    if (!refusal) continue;
    EXPECT_EQ(refusal->written, c.written) << c.surname << c.given;
    EXPECT_EQ(refusal->word, c.heard) << c.surname << c.given;
    EXPECT_FALSE(refusal->unanswered);
  }
}

TEST(RefusedReading, ADatabaseThatCannotSayRefusesUnanswered) {
  SqliteDbAccess db;
  ASSERT_TRUE(db.Open(":memory:", "", ""));
  ASSERT_TRUE(db.RunSql("create table DICTINFO (sJtWord text, sPinYin text, sTone text)"));
  BannedWordLookup words;
  words.SetDb(&db);
  for (const char* given : {"明", "明轩"}) {
    const auto refusal = FindRefusal(words, "张", SplitCharacters(given));
    ASSERT_TRUE(refusal) << given;
    EXPECT_TRUE(refusal->unanswered) << given;
  }
}

}  // namespace
