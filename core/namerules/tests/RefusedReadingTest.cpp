// The whole-name test on a small database: each place a refused word is heard in, for one, two and
// three given characters, the word a name is heard as and how (none for the surname said twice, and
// none where its two characters are not said together), a character in each reading a listener may
// take (or only the usual one, where the dictionary lists no others), and a database that cannot say.
#include <gtest/gtest.h>

#include <memory>

#include "core/db/SqliteDbAccess.h"
#include "core/namerules/RefusedReading.h"
#include "platform/strings/StringHelpers.h"

namespace {

using namerules::BannedWordLookup;
using namerules::FindRefusal;

// Readings as the shipped list holds them: the first, those a listener takes in a given name, and
// those families say a surname ending in the character in (乐 yuè, and the lè some say, though a
// given name reads it lè first).
const char kNameDb[] = R"sql(
create table DICTINFO (sJtWord text, sPinYin text, sTone text, sHeardReadings text);
insert into DICTINFO values ('张','zhang','1','zhang1'), ('章','zhang','1','zhang1'), ('明','ming','2','ming2'),
  ('轩','xuan','1','xuan1'), ('宁','ning','2','ning2'), ('安','an','1','an1'), ('王','wang','2','wang2'),
  ('文','wen','2','wen2'), ('稳','wen','3','wen3'), ('华','hua','2','hua2'), ('丽','li','4','li4'),
  ('媛','yuan|yuan','4|2','yuan4|yuan2'), ('陵','ling','2','ling2'), ('周','zhou','1','zhou1'),
  ('墨','mo','4','mo4'), ('末','mo','4','mo4'), ('付','fu','4','fu4'), ('富','fu','4','fu4'),
  ('馥','fu','4','fu4'), ('燮','xie','4','xie4'), ('谢','xie','4','xie4'), ('木','mu','4','mu4'),
  ('沐','mu','4','mu4'), ('碑','bei','1','bei1'), ('背','bei','4','bei4'), ('杯','bei','1','bei1'),
  ('离','li','2','li2'), ('黎','li','2','li2'), ('婚','hun','1','hun1'), ('出','chu','1','chu1'),
  ('佘','she','2','she2');
alter table DICTINFO add column sSurnameReadings text not null default '';
insert into DICTINFO values ('乐','le|yue','4|4','le4','yue4|le4;yao4'), ('悦','yue','4','yue4',''),
  ('勒','le','4','le4',''), ('晶','jing','1','jing1','');
create table DEROGATORYWORD (sBadWord text primary key, iScope integer not null, sWord text not null,
  iKind integer not null);
insert into DEROGATORYWORD values ('张明','2','仗明',1), ('明轩','1','名悬',1), ('张章','6','',0),
  ('张华','2','张华',3), ('张丽','2','',0), ('周墨','2','周末',2), ('墨安','1','魔暗',1), ('张张','6','',0),
  ('付付','6','',0), ('付富','6','',0), ('付馥','6','',0), ('付燮','2','腹泻',1), ('付谢','2','腹泻',1),
  ('木木','6','',0), ('木沐','6','',0), ('木碑','2','墓碑',4), ('木杯','2','墓碑',4), ('黎黎','6','',0),
  ('黎离','6','',0), ('黎婚','2','离婚',2), ('付出','2','付出',2), ('乐乐','6','',0);
create table DEROGATORYSOUND (sSound text primary key, iTones integer, sWord text, sReason text, iKind integer);
insert into DEROGATORYSOUND values ('zhang ning an',0,'长宁安','',1), ('wang2 ning2 wen2',1,'亡宁文','',1),
  ('wang2 ling2 yuan2',1,'王陵园','',1), ('fu xie',0,'腹泻','',1), ('mu4 bei1',1,'墓碑','',4),
  ('li2 hun1',1,'离婚','',2), ('yue4 jing1 an1',1,'月经安','',1), ('le4 ming2 an1',1,'勒明安','',2), ('yao4 ming2 an1',1,'要明安','',2),
  ('yao4 an1 ming2',1,'要安明','',1),
  ('yue4 jing1',1,'月经','',4), ('yao4 ming2 jing1',1,'要明晶','',2),
  ('she jing',0,'射精','',1), ('she2 jing1',1,'蛇精','',1);
)sql";

// The database above with the rows of `more` added.
void OpenNameDb(SqliteDbAccess& db, BannedWordLookup& words, std::initializer_list<const char*> more = {}) {
  ASSERT_TRUE(db.Open(":memory:", "", ""));
  ASSERT_TRUE(db.RunSql(kNameDb));
  for (const char* sql : more) ASSERT_TRUE(db.RunSql(sql)) << sql;
  words.SetDb(&db);
}

// The database above with `cut` made to it: another shape of a name database.
void OpenCut(SqliteDbAccess& db, const char* cut) {
  ASSERT_TRUE(db.Open(":memory:", "", ""));
  ASSERT_TRUE(db.RunSql(kNameDb));
  ASSERT_TRUE(db.RunSql(cut)) << cut;
}

TEST(RefusedReading, EachPlaceARefusedWordIsHeardIn) {
  SqliteDbAccess db;
  BannedWordLookup words;
  ASSERT_NO_FATAL_FAILURE(OpenNameDb(db, words));
  const struct {
    const char* surname;  // its last character
    const char* given;
    const char* written;  // null: no refused reading
    const char* heard;
    HeardKind kind;
  } cases[] = {
      {"张", "宁安", "张宁安", "长宁安", HeardKind::kTease},  // the whole name's sound, tones aside
      {"王", "宁文", "王宁文", "亡宁文", HeardKind::kTease},  // a sound refused with its tones ...
      {"王", "宁稳", nullptr, nullptr, HeardKind::kNone},     // ... and other tones
      {"王", "陵媛", "王陵媛", "王陵园", HeardKind::kTease},  // 媛 in its second reading, yuán
      {"张", "明轩", "张明", "仗明",
       HeardKind::kTease},  // the surname and the first character, before the pair
      {"王", "明轩", "明轩", "名悬", HeardKind::kTease},   // the given pair
      {"张", "明", "张明", "仗明", HeardKind::kTease},     // a one-character given name
      {"张", "章", "张章", "", HeardKind::kNone},          // the surname said twice, heard as no word
      {"张", "轩章", "张章", "", HeardKind::kNone},        // ... also with a later character
      {"张", "轩华", nullptr, nullptr, HeardKind::kNone},  // 张华 is refused right after the surname only
      {"张", "华", "张华", "张华", HeardKind::kPerson},
      {"明", "轩安", nullptr, nullptr, HeardKind::kNone},        // 明轩 is refused as a given pair only
      {"王", "安明轩", "明轩", "名悬", HeardKind::kTease},       // three given characters: the second pair
      {"王", "张宁安", "张宁安", "长宁安", HeardKind::kTease},   // and the sound of the given name alone
      {"张", "轩安章", "张章", "", HeardKind::kNone},            // the surname with the third character
      {"张", "丽安", "张丽", "", HeardKind::kNone},              // a row that names no word
      {"周", "墨轩", "周墨", "周末", HeardKind::kEverydayWord},  // an everyday word ...
      {"周", "墨安", "墨安", "魔暗", HeardKind::kTease},         // ... gives way to a tease
  };
  for (const auto& c : cases) {
    const auto refusal = FindRefusal(words, c.surname, SplitCharacters(c.given));
    ASSERT_EQ(refusal.has_value(), c.written != nullptr) << c.surname << c.given;
    if (!refusal) continue;
    EXPECT_EQ(refusal->written, c.written) << c.surname << c.given;
    EXPECT_EQ(refusal->word, c.heard) << c.surname << c.given;
    EXPECT_EQ(refusal->kind, c.kind) << c.surname << c.given;
    EXPECT_FALSE(refusal->unanswered);
  }
}

// The tables list the words after the surnames of their list (each said twice with itself: 付付); a
// surname they lack is heard by its reading as a listed one of that reading and tone is: 富燮 as 腹泻
// like 付燮, 沐碑 as 墓碑 like 木碑, the surname said twice anywhere in the given name (富馥), a
// two-character surname by its last character (钟离 by 离, as 黎). Another tone is another sound (沐背),
// and a word refused as written after a listed surname (付出) is not heard after another.
TEST(RefusedReading, ASurnameTheListLacksIsHeardByItsReading) {
  SqliteDbAccess db;
  BannedWordLookup words;
  ASSERT_NO_FATAL_FAILURE(OpenNameDb(db, words));
  const struct {
    const char* listed;    // the last character of a surname of the list ...
    const char* unlisted;  // ... and of one it lacks, of the same reading
    const char* given;
    const char* heard;  // null: no refused reading; "": refused as no word
    HeardKind kind;
  } cases[] = {
      {"付", "富", "燮", "腹泻", HeardKind::kTease},   {"付", "富", "谢轩", "腹泻", HeardKind::kTease},
      {"木", "沐", "碑", "墓碑", HeardKind::kOmen},    {"木", "沐", "杯安", "墓碑", HeardKind::kOmen},
      {"木", "沐", "背", nullptr, HeardKind::kNone},   {"付", "富", "馥", "", HeardKind::kNone},
      {"付", "富", "轩馥", "", HeardKind::kNone},      {"黎", "离", "婚", "离婚", HeardKind::kEverydayWord},
      {"付", "富", "安华", nullptr, HeardKind::kNone},
  };
  for (const auto& c : cases) {
    for (const char* surname : {c.listed, c.unlisted}) {
      const std::string name = std::string(surname) + c.given;
      const auto refusal = FindRefusal(words, surname, SplitCharacters(c.given));
      ASSERT_EQ(refusal.has_value(), c.heard != nullptr) << name;
      if (!refusal) continue;
      EXPECT_EQ(refusal->word, c.heard) << name;
      EXPECT_EQ(refusal->kind, c.kind) << name;
      EXPECT_EQ(refusal->written.substr(0, std::string(surname).size()), surname) << name;
      EXPECT_FALSE(refusal->unanswered) << name;
    }
  }
  EXPECT_TRUE(FindRefusal(words, "付", {"出"}));
  EXPECT_FALSE(FindRefusal(words, "富", {"出"}));
  // Of two words that tell alike, the one the name says in its own tones: 佘晶 shé jīng as 蛇精, though
  // 射精 shè jīng is refused whatever the tones.
  const auto exact = FindRefusal(words, "佘", {"晶"});
  ASSERT_TRUE(exact);
  EXPECT_EQ("蛇精", exact->word);
}

// Compound surnames, keyed as the shipped tables key their words (a row for each place, so 马菲 is
// refused after 马 and told across 司马): 司马 and 欧阳 are of the list, which holds their whole
// reading; 令狐 too, though the tables keep no row across it; 闻人 is not.
const char kCompound[] = R"sql(
create table KEYED (sBadWord text not null, iScope integer not null, sWord text not null,
  iKind integer not null, primary key (sBadWord, iScope));
insert into KEYED select * from DEROGATORYWORD;
drop table DEROGATORYWORD;
alter table KEYED rename to DEROGATORYWORD;
create table ChinaFamilyName (sFamilyName text, sPinYin text, sReading text);
insert into ChinaFamilyName values ('司马','sima','sī mǎ'), ('欧阳','ouyang','ōu yáng'), ('令狐','linghu','líng hú'),
  ('马','ma','mǎ');
insert into DICTINFO (sJtWord, sPinYin, sTone, sHeardReadings, sSurnameReadings) values
  ('司','si','1','si1',''), ('马','ma','3','ma3','ma3'), ('菲','fei','1','fei1',''), ('欧','ou','1','ou1',''),
  ('阳','yang','2','yang2',''), ('伟','wei','3','wei3',''), ('令','ling','4','ling4',''), ('狐','hu','2','hu2',''),
  ('胡','hu','2','hu2','hu2'), ('绸','chou','2','chou2',''), ('闻','wen','2','wen2',''), ('人','ren','2','ren2',''),
  ('妖','yao','1','yao1','');
insert into DEROGATORYWORD values ('马马',6,'',0), ('马菲',2,'吗啡',1), ('马菲',32,'吗啡',5), ('阳伟',32,'阳痿',6);
insert into DEROGATORYSOUND values ('hu chou',0,'狐臭','',1), ('ren2 yao1',1,'人妖','',1),
  ('ma3 wen2 an1',1,'骂文案','',1);
)sql";

// A compound surname of the list is heard whole, so a word heard across it is told, never refused: as
// its row across the surname says (firmly 吗啡 of 司马菲, mildly 阳痿 of 欧阳伟), and mildly where the
// tables keep no such row (狐臭 of 令狐绸, by the reading of 狐; a whole-name sound, 骂文案 of 司马文安).
// The same characters after a one-character surname are refused, and so is a word across a compound
// the list lacks (闻人妖 as 人妖): a listener who does not know the surname hears its characters. Catches
// a compound heard by its last character alone, or every two-character surname heard whole.
TEST(RefusedReading, AWordAcrossACompoundSurnameOfTheListIsToldNeverRefused) {
  SqliteDbAccess db;
  BannedWordLookup words;
  ASSERT_NO_FATAL_FAILURE(OpenNameDb(db, words, {kCompound}));
  const struct {
    const char* surname;
    const char* given;
    const char* written;
    const char* heard;
    HeardKind kind;
  } cases[] = {
      {"司马", "菲", "马菲", "吗啡", HeardKind::kNear},
      {"马", "菲", "马菲", "吗啡", HeardKind::kTease},
      {"欧阳", "伟", "阳伟", "阳痿", HeardKind::kShared},
      {"令狐", "绸", "狐绸", "狐臭", HeardKind::kShared},
      {"胡", "绸", "胡绸", "狐臭", HeardKind::kTease},
      {"司马", "文安", "马文安", "骂文案", HeardKind::kShared},
      {"马", "文安", "马文安", "骂文案", HeardKind::kTease},
      {"闻人", "妖", "人妖", "人妖", HeardKind::kTease},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.surname) + c.given;
    const auto refusal = FindRefusal(words, c.surname, SplitCharacters(c.given));
    ASSERT_TRUE(refusal) << name;
    EXPECT_EQ(refusal->written, c.written) << name;
    EXPECT_EQ(refusal->word, c.heard) << name;
    EXPECT_EQ(refusal->kind, c.kind) << name;
    EXPECT_FALSE(refusal->unanswered) << name;
  }
}

// What keeps a name from the engine's proposals (FindRefusalOfProposal) passes over a word told only
// mildly that lies wholly in the surname and the characters the family fixed (欧阳 with 伟 fixed, 张
// with 华): that is the family's choice, and the engine proposes the names it asked for. A mild word
// that takes in a character the engine chose (司马文安 with 文 fixed, 安 chosen), and a firm one however
// fixed (司马 with 菲), still keep the name out. Catches the family's own choice kept from every name,
// or a word the engine chose passed over.
TEST(RefusedReading, AProposalPassesOverOnlyAMildWordOfTheFamilysOwnCharacters) {
  SqliteDbAccess db;
  BannedWordLookup words;
  ASSERT_NO_FATAL_FAILURE(OpenNameDb(db, words, {kCompound}));
  using namerules::FixedChar;
  const struct {
    const char* surname;
    const char* given;
    namerules::FixedChars fixed;
    const char* heard;  // null: the name may be proposed
  } cases[] = {
      {"欧阳", "伟", FixedChar(0), nullptr},
      {"欧阳", "伟", 0, "阳痿"},
      {"欧阳", "伟安", FixedChar(0), nullptr},
      {"张", "华", FixedChar(0), nullptr},
      {"张", "华", 0, "张华"},
      {"司马", "文安", FixedChar(0), "骂文案"},
      {"司马", "文安", FixedChar(0) | FixedChar(1), nullptr},
      {"司马", "菲", FixedChar(0), "吗啡"},
      {"马", "菲", FixedChar(0), "吗啡"},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.surname) + c.given + " fixed " + std::to_string(c.fixed);
    const auto refusal =
        namerules::FindRefusalOfProposal(words, c.surname, SplitCharacters(c.given), c.fixed);
    ASSERT_EQ(refusal.has_value(), c.heard != nullptr) << name;
    if (refusal) {
      EXPECT_EQ(refusal->word, c.heard) << name;
    }
  }
}

// A dictionary without the readings a listener may take (sHeardReadings: an older one, or one with
// only the columns the name accessor reads) still has each character's usual reading, and a name is
// heard in those: only a rarer reading goes unheard (媛 as yuán).
TEST(RefusedReading, ADictionaryWithoutTheHeardReadingsHearsTheUsualOnes) {
  SqliteDbAccess db;
  OpenCut(db,
          "create table USUAL as select sJtWord, sPinYin, sTone from DICTINFO; drop table DICTINFO;"
          "alter table USUAL rename to DICTINFO");
  BannedWordLookup words;
  words.SetDb(&db);
  const struct {
    const char* surname;
    const char* given;
    const char* heard;  // null: no refused reading
  } cases[] = {
      {"张", "宁安", "长宁安"},  // a sound refused whatever the tones
      {"王", "宁文", "亡宁文"},  // a sound refused with its tones
      {"王", "陵媛", nullptr},   // 媛 heard only as yuàn, its usual reading
      {"张", "明轩", "仗明"},    // the words do not need the readings
  };
  for (const auto& c : cases) {
    const auto refusal = FindRefusal(words, c.surname, SplitCharacters(c.given));
    ASSERT_EQ(refusal.has_value(), c.heard != nullptr) << c.surname << c.given;
    if (!refusal) continue;
    EXPECT_EQ(refusal->word, c.heard) << c.surname << c.given;
    EXPECT_FALSE(refusal->unanswered) << c.surname << c.given;
  }
}

// A name database whose banned words are a bare list (sBadWord alone) and which has no refused
// sounds: a name holding a listed word right after the surname or as two neighbouring given
// characters is refused, told as the word written and as no name to give, since the list bans it
// outright; a listed word of the surname with a later character and the missing sounds refuse
// nothing. Such a list cannot say which surnames it holds, so every surname is heard by its reading:
// said twice by a later given character (张文章), it is refused as the full tables refuse it.
TEST(RefusedReading, ABareListRefusesTheNamesHoldingItsWords) {
  SqliteDbAccess db;
  OpenCut(db,
          "create table BARE as select sBadWord from DEROGATORYWORD; drop table DEROGATORYWORD;"
          "alter table BARE rename to DEROGATORYWORD; drop table DEROGATORYSOUND");
  BannedWordLookup words;
  words.SetDb(&db);
  const namerules::NameDbShape* shape = words.DbShape();
  ASSERT_TRUE(shape);
  EXPECT_TRUE(shape->bannedWords && shape->readings && shape->heardReadings);
  EXPECT_FALSE(shape->wordPlaces || shape->refusedSounds);
  const struct {
    const char* surname;
    const char* given;
    const char* written;  // null: kept
  } cases[] = {
      {"张", "明", "张明"},    {"张", "明轩", "张明"},  // after the surname
      {"王", "明轩", "明轩"},  {"王", "墨安", "墨安"},  // the given pair
      {"张", "丽", "张丽"},                             // a row the shipped list tells no word of
      {"张", "文明", nullptr},                          // 张明 with a later character
      {"张", "宁安", nullptr},                          // 长宁安 was a sound
      {"王", "宁文", nullptr},
  };
  for (const auto& c : cases) {
    const auto refusal = FindRefusal(words, c.surname, SplitCharacters(c.given));
    ASSERT_EQ(refusal.has_value(), c.written != nullptr) << c.surname << c.given;
    if (!refusal) continue;
    EXPECT_EQ(refusal->written, c.written) << c.surname << c.given;
    EXPECT_EQ(refusal->word, c.written) << c.surname << c.given;
    EXPECT_EQ(refusal->kind, HeardKind::kTease) << c.surname << c.given;
    EXPECT_FALSE(refusal->unanswered) << c.surname << c.given;
  }
  const auto twice = FindRefusal(words, "张", SplitCharacters("文章"));
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->written, "张章");
  EXPECT_TRUE(twice->word.empty()) << "heard as no word: the surname said twice";
}

// A surname said two ways (乐 yuè, and lè) is heard in each: a whole name that either makes a refused
// word of is refused, though a given name reads the character lè first; in a reading few of its
// families say (here yào) only an ill word is heard, not an everyday one. On a list that names no
// surname (a bare one) it is heard by its readings too, and said twice only in its own (乐悦, yuè
// yuè), not in one other families say (乐勒 is lè lè only to them). Its place in a name shows the
// surname's own reading first.
TEST(RefusedReading, ASurnameSaidTwoWaysIsHeardInEach) {
  SqliteDbAccess db;
  BannedWordLookup words;
  ASSERT_NO_FATAL_FAILURE(OpenNameDb(db, words));
  EXPECT_EQ(FindRefusal(words, "乐", SplitCharacters("晶安"))->word, "月经安");
  EXPECT_EQ(FindRefusal(words, "乐", SplitCharacters("明安"))->word, "勒明安");
  EXPECT_EQ(FindRefusal(words, "乐", SplitCharacters("安明"))->word, "要安明");
  EXPECT_FALSE(FindRefusal(words, "乐", SplitCharacters("明晶"))) << "an everyday word few families hear";
  EXPECT_FALSE(FindRefusal(words, "勒", SplitCharacters("晶安"))) << "no surname: heard in its reading alone";

  SqliteDbAccess bare;
  OpenCut(bare,
          "create table BARE as select sBadWord from DEROGATORYWORD; drop table DEROGATORYWORD;"
          "alter table BARE rename to DEROGATORYWORD");
  BannedWordLookup bareWords;
  bareWords.SetDb(&bare);
  const struct {
    const char* given;
    const char* heard;  // null: kept; "": the surname said twice
  } cases[] = {
      {"悦", ""},      {"安悦", ""},       // said twice in its own reading, anywhere in the given name
      {"勒", nullptr}, {"安勒", nullptr},  // not in another
      {"晶", "月经"},                      // right after it, a word of either reading
  };
  for (const auto& c : cases) {
    const auto refusal = FindRefusal(bareWords, "乐", SplitCharacters(c.given));
    ASSERT_EQ(refusal.has_value(), c.heard != nullptr) << c.given;
    if (refusal) {
      EXPECT_EQ(refusal->word, c.heard) << c.given;
    }
  }

  PEP_KXNAME name;
  name.chrKxFamilyName[0].sCharacter = "乐";
  name.chrKxFamilyName[0].sPhonetic = "le|yue";
  name.chrKxFamilyName[0].sTone = "4|4";
  name.chrKxFamilyName[0].sPronunciation = "lè|yuè";
  name.chrKxSecondName[0] = name.chrKxFamilyName[0];
  namerules::ReadSurnameAsSaid(words, name);
  EXPECT_EQ(name.chrKxFamilyName[0].sPhonetic, "yue|le");
  EXPECT_EQ(name.chrKxFamilyName[0].sPronunciation, "yuè|lè");
  EXPECT_EQ(name.chrKxSecondName[0].sPhonetic, "le|yue") << "a given character keeps its own first";
}

// The naming engine keeps from its proposals a name whose surname and first given character come
// within one tone of a word of the strongest ill themes (薄琪 bó qí beside 勃起 bó qǐ), which the name
// test passes: after a surname of the list by the pair's place (8), after one it lacks (伯, of 薄's
// reading) by the sound kept from proposals alone. The name test hears neither, and a word refused
// outright is the name test's as ever.
const char kUnproposed[] = R"sql(
insert into DICTINFO (sJtWord, sPinYin, sTone, sHeardReadings, sSurnameReadings) values
  ('薄','bo|bao','2|2','bo2','bo2'), ('伯','bo','2','bo2',''), ('琪','qi','2','qi2',''),
  ('启','qi','3','qi3','');
insert into DEROGATORYWORD values ('薄薄',6,'',0), ('薄启',2,'勃起',1), ('薄琪',8,'勃起',1), ('张宁',9,'仗宁',1);
alter table DEROGATORYSOUND add column iProposalsOnly integer not null default 0;
insert into DEROGATORYSOUND values ('bo2 qi3',1,'勃起','',1,0), ('bo2 qi2',1,'勃起','',1,1);
)sql";

TEST(RefusedReading, ProposalsKeepClearOfTheStrongestIllWords) {
  SqliteDbAccess db;
  BannedWordLookup words;
  ASSERT_NO_FATAL_FAILURE(OpenNameDb(db, words));
  ASSERT_TRUE(db.RunSql(kUnproposed));
  const struct {
    const char* surname;
    const char* given;
    const char* refused;  // what the name test refuses it as; null: nothing
    const char* near;     // what keeps it from proposals besides; null: nothing
  } cases[] = {
      {"薄", "琪安", nullptr, "勃起"},
      {"伯", "琪安", nullptr, "勃起"},  // a listed surname, and by its reading
      {"薄", "启", "勃起", nullptr},
      {"伯", "启", "勃起", nullptr},     // the name test's as ever
      {"薄", "安琪", nullptr, nullptr},  // right after the surname only
      {"张", "宁", nullptr, "仗宁"},
      {"王", "张宁", "仗宁", nullptr},  // a row of both kinds
      {"张", "明", "仗明", nullptr},
      {"王", "琪", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const auto given = SplitCharacters(c.given);
    const auto refusal = FindRefusal(words, c.surname, given);
    ASSERT_EQ(refusal.has_value(), c.refused != nullptr) << c.surname << c.given;
    if (refusal) {
      EXPECT_EQ(refusal->word, c.refused) << c.surname << c.given;
      continue;
    }
    const auto near = namerules::FindUnproposed(words, c.surname, given[0]);
    ASSERT_EQ(near.has_value(), c.near != nullptr) << c.surname << c.given;
    if (!near) continue;
    EXPECT_EQ(near->word, c.near) << c.surname << c.given;
    EXPECT_EQ(near->written, std::string(c.surname) + given[0]) << c.surname << c.given;
    EXPECT_FALSE(near->unanswered) << c.surname << c.given;
  }
}

// What the name test tells of a name a family chose (FindTelling), by the kind of the row that finds
// it: a refusal as it is; where there is none, or only one that tells less than a name near an ill
// word (an everyday word, a sound many real names share, the surname said twice), the row that keeps
// the name from proposals, firmly where few real names share its sound (kNear, and the kinds rows
// stored before there were kinds for it: 薄琪) and mildly where many do (kShared). A tease of the name
// is told before its nearness.
const char kTelling[] = R"sql(
insert into DEROGATORYWORD values ('王安',8,'亡安',5), ('王丽',8,'亡历',6), ('张轩',2,'掌选',6),
  ('安文',1,'安稳',2);
)sql";

TEST(RefusedReading, WhatTheNameTestTellsFollowsTheKindOfTheRow) {
  SqliteDbAccess db;
  BannedWordLookup words;
  ASSERT_NO_FATAL_FAILURE(OpenNameDb(db, words, {kUnproposed, kTelling}));
  const struct {
    const char* surname;
    const char* given;
    const char* written;  // null: nothing told
    const char* word;
    HeardKind kind;
  } cases[] = {
      {"王", "安", "王安", "亡安", HeardKind::kNear},
      {"王", "丽", "王丽", "亡历", HeardKind::kShared},
      {"薄", "琪安", "薄琪", "勃起", HeardKind::kNear},          // a row of an earlier kind
      {"伯", "琪安", "伯琪", "勃起", HeardKind::kNear},          // a sound kept from proposals
      {"张", "轩", "张轩", "掌选", HeardKind::kShared},          // a refusal many real names share
      {"王", "安文", "王安", "亡安", HeardKind::kNear},          // before an everyday word
      {"王", "安王", "王安", "亡安", HeardKind::kNear},          // before the surname said twice
      {"王", "安明轩", "明轩", "名悬", HeardKind::kTease},       // after a tease
      {"周", "墨轩", "周墨", "周末", HeardKind::kEverydayWord},  // a refusal alone
      {"王", "琪", nullptr, nullptr, HeardKind::kNone},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.surname) + c.given;
    const auto telling = namerules::FindTelling(words, c.surname, SplitCharacters(c.given));
    ASSERT_EQ(telling.has_value(), c.written != nullptr) << name;
    if (!telling) continue;
    EXPECT_EQ(telling->written, c.written) << name;
    EXPECT_EQ(telling->word, c.word) << name;
    EXPECT_EQ(telling->kind, c.kind) << name;
    EXPECT_FALSE(telling->unanswered) << name;
  }
}

// Two given characters within a tone of an ill word the proposals keep away from (place 16) keep a
// name from them where the engine chose either character, and the name test tells them as the row
// says: firmly near an everyday word few real names share, mildly where many do.
const char kUnproposedPairs[] = R"sql(
insert into DEROGATORYWORD values ('思仁',16,'死人',5), ('怡静',16,'遗精',6);
)sql";

TEST(RefusedReading, GivenPairsNearAnIllWordAreKeptFromProposals) {
  SqliteDbAccess db;
  BannedWordLookup words;
  ASSERT_NO_FATAL_FAILURE(OpenNameDb(db, words, {kUnproposedPairs}));
  using namerules::FixedChar;
  const struct {
    const char* given;
    namerules::FixedChars fixed;
    const char* word;  // null: kept from no proposal
  } cases[] = {
      {"思仁", 0, "死人"},
      {"思仁", FixedChar(0), "死人"},  // the engine chose 仁
      {"思仁", FixedChar(0) | FixedChar(1), nullptr},
      {"文思仁", FixedChar(0), "死人"},  // a later pair
      {"仁思", 0, nullptr},
  };
  for (const auto& c : cases) {
    const auto near = namerules::FindUnproposedPair(words, SplitCharacters(c.given), c.fixed);
    ASSERT_EQ(near.has_value(), c.word != nullptr) << c.given << " fixed " << c.fixed;
    if (near) {
      EXPECT_EQ(near->word, c.word) << c.given;
    }
  }
  const std::pair<const char*, HeardKind> told[] = {{"思仁", HeardKind::kNear}, {"怡静", HeardKind::kShared}};
  for (const auto& [given, kind] : told) {
    const auto telling = namerules::FindTelling(words, "冯", SplitCharacters(given));
    ASSERT_TRUE(telling) << given;
    EXPECT_EQ(telling->written, given);
    EXPECT_EQ(telling->kind, kind) << given;
  }
}

// A part of a whole-name sound the name is heard as is told as the whole word, as a family hears it,
// even where the part alone tells more (杜琦 as 肚脐 within 杜琦燕 as 肚脐眼); a part of another word is
// told as itself.
TEST(RefusedReading, APartOfAWholeNameSoundIsToldAsTheWholeWord) {
  const struct {
    const char* sound;
    const char* expected;  // the word told
    const char* written;
  } cases[] = {
      {"肚脐眼", "肚脐眼", "杜琦燕"},
      {"度岐岩", "肚脐", "杜琦"},
  };
  for (const auto& c : cases) {
    SqliteDbAccess db;
    BannedWordLookup words;
    ASSERT_NO_FATAL_FAILURE(OpenNameDb(db, words));
    ASSERT_TRUE(db.RunSql(
        "insert into DICTINFO (sJtWord, sPinYin, sTone, sHeardReadings) values ('杜','du','4','du4'), "
        "('琦','qi','2','qi2'), ('燕','yan','4','yan4'); "
        "insert into DEROGATORYWORD values ('杜杜',6,'',0), ('杜琦',2,'肚脐',1)"));
    ASSERT_TRUE(db.RunSql("insert into DEROGATORYSOUND values ('du4 qi2 yan4',1,?,'',2)", {c.sound}));
    const auto refusal = FindRefusal(words, "杜", SplitCharacters("琦燕"));
    ASSERT_TRUE(refusal) << c.sound;
    EXPECT_EQ(refusal->word, c.expected) << c.sound;
    EXPECT_EQ(refusal->written, c.written) << c.sound;
    EXPECT_EQ(refusal->kind, HeardKind::kTease) << c.sound;
  }
}

// A surname the list reads as a whole (ChinaFamilyName.sReading) stands on a name's plate in that
// reading, each of its characters (万俟 mò qí, where the characters read wàn and sì first); one the list
// lacks keeps the last character's surname reading as before, and so does every surname in a
// database without the column.
TEST(RefusedReading, TheSurnameStandsInTheListsReadingOfTheWholeSurname) {
  const char kSurnames[] =
      "create table ChinaFamilyName (sFamilyName text, sPinYin text, sReading text); "
      "insert into ChinaFamilyName values ('万俟','moqi','mò qí'), ('乐','yue','yuè')";
  const auto character = [](const char* ch, const char* phonetic, const char* tone, const char* marked) {
    CHARACTER c;
    c.sCharacter = ch;
    c.sPhonetic = phonetic;
    c.sTone = tone;
    c.sPronunciation = marked;
    return c;
  };
  const struct {
    const char* what;
    bool table;
    std::vector<CHARACTER> surname;
    std::vector<std::string> shown;  // sPronunciation of each surname character
  } cases[] = {
      {"a compound surname",
       true,
       {character("万", "wan|mo", "4|4", "wàn|mò"), character("俟", "si|qi", "4|2", "sì|qí")},
       {"mò|wàn", "qí|sì"}},
      {"a one-character surname", true, {character("乐", "le|yue", "4|4", "lè|yuè")}, {"yuè|lè"}},
      {"without the table",
       false,
       {character("万", "wan|mo", "4|4", "wàn|mò"), character("俟", "si|qi", "4|2", "sì|qí")},
       {"wàn|mò", "sì|qí"}},
      {"without the table, by the last character",
       false,
       {character("乐", "le|yue", "4|4", "lè|yuè")},
       {"yuè|lè"}},
  };
  for (const auto& c : cases) {
    SqliteDbAccess db;
    BannedWordLookup words;
    ASSERT_NO_FATAL_FAILURE(OpenNameDb(db, words, {c.table ? kSurnames : "select 1"}));
    PEP_KXNAME name;
    for (size_t i = 0; i < c.surname.size(); ++i) name.chrKxFamilyName[i] = c.surname[i];
    name.chrKxSecondName[0] = character("明", "ming", "2", "míng");
    namerules::ReadSurnameAsSaid(words, name);
    for (size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(name.chrKxFamilyName[i].sPronunciation, c.shown[i]) << c.what << " " << i;
    EXPECT_EQ(name.chrKxSecondName[0].sPronunciation, "míng") << c.what;
  }
}

// A name database from before the rule, without the sounds kept from proposals alone (no
// iProposalsOnly) or with its banned words as a bare list, keeps nothing more from proposals; one
// that cannot be read keeps every name out.
TEST(RefusedReading, ADatabaseWithoutTheRuleKeepsNothingMoreFromProposals) {
  const char* const cuts[] = {
      "select 1",
      "create table BARE as select sBadWord from DEROGATORYWORD; drop table DEROGATORYWORD;"
      "alter table BARE rename to DEROGATORYWORD; drop table DEROGATORYSOUND",
  };
  for (const char* cut : cuts) {
    SqliteDbAccess db;
    OpenCut(db, cut);
    ASSERT_TRUE(
        db.RunSql("insert into DICTINFO (sJtWord, sPinYin, sTone, sHeardReadings, sSurnameReadings) values "
                  "('伯','bo','2','bo2',''), ('琪','qi','2','qi2','')"));
    BannedWordLookup words;
    words.SetDb(&db);
    EXPECT_FALSE(words.DbShape()->unproposedSounds) << cut;
    EXPECT_FALSE(namerules::FindUnproposed(words, "伯", "琪")) << cut;
    EXPECT_FALSE(namerules::FindUnproposed(words, "张", "明")) << cut;
  }
  SqliteDbAccess empty;
  ASSERT_TRUE(empty.Open(":memory:", "", ""));
  BannedWordLookup words;
  words.SetDb(&empty);
  const auto near = namerules::FindUnproposed(words, "张", "明");
  ASSERT_TRUE(near);
  EXPECT_TRUE(near->unanswered);
}

TEST(RefusedReading, ADatabaseThatCannotSayRefusesUnanswered) {
  SqliteDbAccess db;
  ASSERT_TRUE(db.Open(":memory:", "", ""));
  ASSERT_TRUE(
      db.RunSql("create table DICTINFO (sJtWord text, sPinYin text, sTone text, sHeardReadings text)"));
  BannedWordLookup words;
  words.SetDb(&db);
  for (const char* given : {"明", "明轩"}) {
    const auto refusal = FindRefusal(words, "张", SplitCharacters(given));
    ASSERT_TRUE(refusal) << given;
    EXPECT_TRUE(refusal->unanswered) << given;
  }
}

}  // namespace
