// The banned-word, whole-name-sound and reading lookups on the fixture database: what each answers,
// that a kept answer needs no query, that another database is asked afresh, and that a database
// that cannot answer lets no name through.
#include <gtest/gtest.h>

#include <memory>

#include "core/db/SqliteDbAccess.h"
#include "core/namerules/BannedWordLookup.h"

namespace {

using namerules::BannedWordLookup;

// The three tables the lookup reads, as the shipped file has them, with the reading of 明.
std::unique_ptr<SqliteDbAccess> MakeNameDb() {
  auto db = std::make_unique<SqliteDbAccess>();
  EXPECT_TRUE(db->Open(":memory:", "", ""));
  EXPECT_TRUE(
      db->RunSql("create table DICTINFO (sJtWord text, sPinYin text, sTone text);"
                 "create table DEROGATORYWORD (sBadWord text, iScope integer not null default 3);"
                 "create table DEROGATORYSOUND (sSound text, iTones integer, sWord text, sReason text);"
                 "insert into DICTINFO values ('明', 'ming', '2');"
                 "insert into DEROGATORYWORD (sBadWord) values ('王八')"));
  return db;
}

TEST(BannedWordLookup, AnswersFromTheTables) {
  auto db = MakeNameDb();
  ASSERT_TRUE(db->RunSql("insert into DEROGATORYWORD values ('王安', 2), ('王安', 4), ('华宁', 1)"));
  ASSERT_TRUE(
      db->RunSql("insert into DEROGATORYSOUND values ('wang ming ning', 0, '', ''), "
                 "('wang2 ming2 hua2', 1, '', '')"));
  BannedWordLookup lookup;
  lookup.SetDb(db.get());

  const std::pair<const char*, int> places[] = {
      {"王安", 6}, {"华宁", 1}, {"王八", 3}, {"宁华", 0}, {"华", 0}};
  for (const auto& [word, bits] : places) EXPECT_EQ(lookup.Places(word), bits) << word;

  const struct {
    const char* toneless;
    const char* toned;
    bool refused;
  } sounds[] = {
      {"wang ming ning", "wang2 ming2 ning2", true},  // toneless: any tones
      {"wang ming hua", "wang2 ming2 hua2", true},    // with its tones only
      {"wang ming hua", "wang2 ming2 hua4", false},
      {"wang ming an", "wang2 ming2 an1", false},
  };
  for (const auto& s : sounds) EXPECT_EQ(lookup.SoundRefused(s.toneless, s.toned), s.refused) << s.toned;

  const auto* ming = lookup.ReadingOf("明");
  ASSERT_TRUE(ming);
  EXPECT_EQ(ming->syllable + ming->tone, "ming2");
  EXPECT_FALSE(lookup.ReadingOf("龘"));  // not in the list
}

TEST(BannedWordLookup, KeepsAnswersForItsDatabaseOnly) {
  auto first = MakeNameDb();
  auto second = MakeNameDb();
  ASSERT_TRUE(second->RunSql("insert into DEROGATORYWORD values ('明华', 1)"));
  BannedWordLookup lookup;
  lookup.SetDb(first.get());
  EXPECT_EQ(lookup.Places("明华"), 0);
  EXPECT_TRUE(lookup.ReadingOf("明"));
  first->Close();  // a query would fail now
  EXPECT_EQ(lookup.Places("明华"), 0);
  EXPECT_TRUE(lookup.ReadingOf("明"));
  lookup.SetDb(second.get());
  EXPECT_EQ(lookup.Places("明华"), 1);
}

TEST(BannedWordLookup, ADatabaseThatCannotAnswerRefusesEverywhere) {
  SqliteDbAccess empty;
  ASSERT_TRUE(empty.Open(":memory:", "", ""));
  BannedWordLookup lookup;
  lookup.SetDb(&empty);
  EXPECT_EQ(lookup.Places("明华") & 7, 7);
  EXPECT_TRUE(lookup.SoundRefused("wang ming hua", "wang2 ming2 hua2"));
  EXPECT_FALSE(lookup.ReadingOf("明"));
  // Not kept: once the tables are there the words are asked again.
  ASSERT_TRUE(empty.RunSql("create table DEROGATORYWORD (sBadWord text, iScope integer)"));
  EXPECT_EQ(lookup.Places("明华"), 0);
}

}  // namespace
