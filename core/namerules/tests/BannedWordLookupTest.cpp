// The banned-word, whole-name-sound and reading lookups on a small database: what each answers with
// the word a name is heard as, that a kept answer needs no query, that another database is asked
// afresh, and that a database that cannot answer lets no name through.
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
  EXPECT_TRUE(db->RunSql(
      "create table DICTINFO (sJtWord text, sPinYin text, sTone text);"
      "create table DEROGATORYWORD (sBadWord text, iScope integer not null default 3, sWord text not null "
      "default '');"
      "create table DEROGATORYSOUND (sSound text, iTones integer, sWord text, sReason text);"
      "insert into DICTINFO values ('明', 'ming|ming', '2|2');"
      "insert into DEROGATORYWORD (sBadWord, sWord) values ('王八', '王八')"));
  return db;
}

TEST(BannedWordLookup, AnswersFromTheTables) {
  auto db = MakeNameDb();
  // A word listed twice is refused in the places of both rows, each with its own word.
  ASSERT_TRUE(
      db->RunSql("insert into DEROGATORYWORD values ('王安', 2, '忘安'), ('王安', 4, '王王'), "
                 "('华宁', 1, '滑宁')"));
  ASSERT_TRUE(
      db->RunSql("insert into DEROGATORYSOUND values ('wang ming ning', 0, '亡命宁', ''), "
                 "('wang2 ming2 hua2', 1, '王明华', '')"));
  BannedWordLookup lookup;
  lookup.SetDb(db.get());

  const struct {
    const char* word;
    int places;
    const char* heard;  // null: not refused
  } words[] = {{"王安", 2, "忘安"}, {"王安", 4, "王王"},  {"华宁", 1, "滑宁"}, {"华宁", 6, nullptr},
               {"王八", 3, "王八"}, {"宁华", 7, nullptr}, {"华", 7, nullptr}};
  for (const auto& w : words) {
    const auto answer = lookup.Word(w.word, w.places);
    EXPECT_EQ(answer.refused, w.heard != nullptr) << w.word << w.places;
    EXPECT_FALSE(answer.unanswered);
    EXPECT_EQ(answer.word, w.heard ? w.heard : "") << w.word << w.places;
  }

  const struct {
    const char* toneless;
    const char* toned;
    const char* heard;
  } sounds[] = {
      {"wang ming ning", "wang2 ming2 ning2", "亡命宁"},  // toneless: any tones
      {"wang ming hua", "wang2 ming2 hua2", "王明华"},    // with its tones only
      {"wang ming hua", "wang2 ming2 hua4", nullptr},
      {"wang ming an", "wang2 ming2 an1", nullptr},
  };
  for (const auto& s : sounds) {
    const auto answer = lookup.Sound(s.toneless, s.toned);
    EXPECT_EQ(answer.refused, s.heard != nullptr) << s.toned;
    EXPECT_EQ(answer.word, s.heard ? s.heard : "") << s.toned;
  }

  const auto* ming = lookup.ReadingOf("明");
  ASSERT_TRUE(ming);
  EXPECT_EQ(ming->syllable + ming->tone, "ming2");
  EXPECT_FALSE(lookup.ReadingOf("龘"));  // not in the list
}

TEST(BannedWordLookup, KeepsAnswersForItsDatabaseOnly) {
  auto first = MakeNameDb();
  auto second = MakeNameDb();
  ASSERT_TRUE(second->RunSql("insert into DEROGATORYWORD values ('明华', 1, '冥华')"));
  BannedWordLookup lookup;
  lookup.SetDb(first.get());
  EXPECT_FALSE(lookup.Word("明华", 1).refused);
  EXPECT_TRUE(lookup.Word("王八", 2).refused);
  EXPECT_TRUE(lookup.ReadingOf("明"));
  first->Close();  // a query would fail now
  EXPECT_FALSE(lookup.Word("明华", 1).refused);
  EXPECT_EQ(lookup.Word("王八", 2).word, "王八");
  EXPECT_TRUE(lookup.ReadingOf("明"));
  lookup.SetDb(second.get());
  EXPECT_EQ(lookup.Word("明华", 1).word, "冥华");
}

TEST(BannedWordLookup, ADatabaseThatCannotAnswerRefusesEverywhere) {
  SqliteDbAccess empty;
  ASSERT_TRUE(empty.Open(":memory:", "", ""));
  BannedWordLookup lookup;
  lookup.SetDb(&empty);
  for (const auto& answer : {lookup.Word("明华", 7), lookup.Sound("wang ming hua", "wang2 ming2 hua2")}) {
    EXPECT_TRUE(answer.refused);
    EXPECT_TRUE(answer.unanswered);
  }
  EXPECT_FALSE(lookup.ReadingOf("明"));
  // Not kept: once the tables are there the words are asked again.
  ASSERT_TRUE(empty.RunSql("create table DEROGATORYWORD (sBadWord text, iScope integer, sWord text)"));
  EXPECT_FALSE(lookup.Word("明华", 7).refused);
}

}  // namespace
