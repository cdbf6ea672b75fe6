// The banned-word, whole-name-sound and reading lookups on a small database: what each answers with
// the word a name is heard as and how, that a kept answer needs no query, that another database is
// asked afresh, and that a database that cannot answer lets no name through.
#include <gtest/gtest.h>

#include <memory>

#include "core/db/SqliteDbAccess.h"
#include "core/namerules/BannedWordLookup.h"

namespace {

using namerules::BannedWordLookup;

// The three tables the lookup reads, as the shipped file has them, with the readings of 明 and 媛.
std::unique_ptr<SqliteDbAccess> MakeNameDb() {
  auto db = std::make_unique<SqliteDbAccess>();
  EXPECT_TRUE(db->Open(":memory:", "", ""));
  EXPECT_TRUE(db->RunSql(
      "create table DICTINFO (sJtWord text, sPinYin text, sTone text, sHeardReadings text);"
      "create table DEROGATORYWORD (sBadWord text, iScope integer not null default 3, sWord text not null "
      "default '', iKind integer not null default 1);"
      "create table DEROGATORYSOUND (sSound text, iTones integer, sWord text, sReason text, iKind integer);"
      "insert into DICTINFO values ('明', 'ming|ming', '2|2', 'ming2'), ('媛', 'yuan|yuan', '4|2', "
      "'yuan4|yuan2');"
      "insert into DEROGATORYWORD (sBadWord, sWord) values ('王八', '王八')"));
  return db;
}

TEST(BannedWordLookup, AnswersFromTheTables) {
  auto db = MakeNameDb();
  // A word listed twice is refused in the places of both rows, each with its own word.
  ASSERT_TRUE(
      db->RunSql("insert into DEROGATORYWORD values ('王安', 2, '忘安', 1), ('王安', 4, '', 0), "
                 "('华宁', 1, '滑宁', 2)"));
  ASSERT_TRUE(
      db->RunSql("insert into DEROGATORYSOUND values ('wang ming ning', 0, '亡命宁', '', 1), "
                 "('wang2 ming2 hua2', 1, '王明华', '', 3)"));
  BannedWordLookup lookup;
  lookup.SetDb(db.get());

  const struct {
    const char* word;
    int places;
    const char* heard;  // null: not refused
    HeardKind kind;
  } words[] = {{"王安", 2, "忘安", HeardKind::kTease},        {"王安", 4, "", HeardKind::kNone},
               {"华宁", 1, "滑宁", HeardKind::kEverydayWord}, {"华宁", 6, nullptr, HeardKind::kNone},
               {"王八", 3, "王八", HeardKind::kTease},        {"宁华", 7, nullptr, HeardKind::kNone},
               {"华", 7, nullptr, HeardKind::kNone}};
  for (const auto& w : words) {
    const auto answer = lookup.Word(w.word, w.places);
    EXPECT_EQ(answer.refused, w.heard != nullptr) << w.word << w.places;
    EXPECT_FALSE(answer.unanswered);
    EXPECT_EQ(answer.word, w.heard ? w.heard : "") << w.word << w.places;
    EXPECT_EQ(answer.kind, w.kind) << w.word << w.places;
  }

  const struct {
    const char* toneless;
    const char* toned;
    const char* heard;
    HeardKind kind;
  } sounds[] = {
      {"wang ming ning", "wang2 ming2 ning2", "亡命宁", HeardKind::kTease},  // toneless: any tones
      {"wang ming hua", "wang2 ming2 hua2", "王明华", HeardKind::kPerson},   // with its tones only
      {"wang ming hua", "wang2 ming2 hua4", nullptr, HeardKind::kNone},
      {"wang ming an", "wang2 ming2 an1", nullptr, HeardKind::kNone},
  };
  for (const auto& s : sounds) {
    const auto answer = lookup.Sound(s.toneless, s.toned);
    EXPECT_EQ(answer.refused, s.heard != nullptr) << s.toned;
    EXPECT_EQ(answer.word, s.heard ? s.heard : "") << s.toned;
    EXPECT_EQ(answer.kind, s.kind) << s.toned;
  }

  // The first reading, and every one a listener may take.
  const auto* yuan = lookup.ReadingsOf("媛");
  ASSERT_TRUE(yuan);
  EXPECT_EQ(yuan->first.syllable + yuan->first.tone, "yuan4");
  ASSERT_EQ(yuan->heard.size(), 2u);
  EXPECT_EQ(yuan->heard[1].syllable + yuan->heard[1].tone, "yuan2");
  EXPECT_FALSE(lookup.ReadingsOf("龘"));  // not in the list
}

TEST(BannedWordLookup, KeepsAnswersForItsDatabaseOnly) {
  auto first = MakeNameDb();
  auto second = MakeNameDb();
  ASSERT_TRUE(second->RunSql("insert into DEROGATORYWORD values ('明华', 1, '冥华', 1)"));
  // A sound the engine alone keeps from its proposals; the name test's statement passes it.
  ASSERT_TRUE(
      first->RunSql("alter table DEROGATORYSOUND add column iProposalsOnly integer not null default 0;"
                    "insert into DEROGATORYSOUND values ('bo2 qi2', 1, '勃起', '', 1, 1)"));
  BannedWordLookup lookup;
  lookup.SetDb(first.get());
  EXPECT_FALSE(lookup.Word("明华", 1).refused);
  EXPECT_TRUE(lookup.Word("王八", 2).refused);
  EXPECT_TRUE(lookup.ReadingsOf("明"));
  EXPECT_EQ(lookup.UnproposedSound("bo2 qi2").word, "勃起");
  EXPECT_FALSE(lookup.Sound("bo qi", "bo2 qi2").refused);
  first->Close();  // a query would fail now
  EXPECT_FALSE(lookup.Word("明华", 1).refused);
  EXPECT_EQ(lookup.Word("王八", 2).word, "王八");
  EXPECT_TRUE(lookup.ReadingsOf("明"));
  EXPECT_EQ(lookup.UnproposedSound("bo2 qi2").word, "勃起");
  lookup.SetDb(second.get());
  EXPECT_EQ(lookup.Word("明华", 1).word, "冥华");
  EXPECT_FALSE(lookup.UnproposedSound("bo2 qi2").refused);
}

// Without the banned words a database cannot answer: every word is refused, unanswered. The refused
// sounds are ours: a database without them refuses no sound.
TEST(BannedWordLookup, ADatabaseThatCannotAnswerRefusesEverywhere) {
  SqliteDbAccess empty;
  ASSERT_TRUE(empty.Open(":memory:", "", ""));
  BannedWordLookup lookup;
  lookup.SetDb(&empty);
  const auto word = lookup.Word("明华", 7);
  EXPECT_TRUE(word.refused);
  EXPECT_TRUE(word.unanswered);
  EXPECT_FALSE(lookup.Sound("wang ming hua", "wang2 ming2 hua2").refused);
  EXPECT_FALSE(lookup.ReadingsOf("明"));
  // Not kept: once the tables are there the words are asked again.
  ASSERT_TRUE(
      empty.RunSql("create table DEROGATORYWORD (sBadWord text, iScope integer, sWord text, iKind integer)"));
  EXPECT_FALSE(lookup.Word("明华", 7).refused);
}

}  // namespace
