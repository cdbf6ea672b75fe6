// Checks the shipped databases the build produced: completeness of the dictionary, Kangxi counts of
// well-known name characters, pool sizes per stroke count, consistency of the curated names and
// the verdict tables the name test and the naming engine read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/db/ResultDbKey.h"
#include "data/builder/Dictionary.h"
#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "data/tests/TestTables.h"
#include "platform/sqlite/SqliteDb.h"

namespace {

using datacheck::kDataDir;
using datacheck::kListingDir;
using datacheck::kSourceDir;
using datacheck::ReadTable;
using datacheck::Words;

class DataCheck : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    name_ = new platform::SqliteDb;
    name_->Open(kDataDir + "/NameResult.db", ResultDbKey(), platform::SqliteDb::OpenMode::ReadOnly);
    main_ = new platform::SqliteDb;
    main_->Open(kDataDir + "/MainResult.db", ResultDbKey(), platform::SqliteDb::OpenMode::ReadOnly);
  }
  static void TearDownTestSuite() {
    delete name_;
    delete main_;
  }
  static long Scalar(platform::SqliteDb& db, const std::string& sql, const platform::SqlParams& p = {}) {
    auto q = db.Query(sql, p);
    EXPECT_TRUE(q.Step()) << sql;
    return static_cast<long>(q.GetInt64(0));
  }
  // The first cell of the first row as text; "(no row)" when there is none.
  static std::string Text(platform::SqliteDb& db, const std::string& sql, const platform::SqlParams& p = {}) {
    auto q = db.Query(sql, p);
    return q.Step() ? q.GetText(0) : "(no row)";
  }
  static platform::SqliteDb* name_;
  static platform::SqliteDb* main_;
};
platform::SqliteDb* DataCheck::name_ = nullptr;
platform::SqliteDb* DataCheck::main_ = nullptr;

TEST_F(DataCheck, ResultDatabasesNeedTheKey) {
  platform::SqliteDb db;
  EXPECT_THROW(db.Open(kDataDir + "/NameResult.db", "", platform::SqliteDb::OpenMode::ReadOnly),
               platform::SqliteError);
}

TEST_F(DataCheck, EveryCharacterHasStrokesReadingElementRankAndSex) {
  EXPECT_GE(Scalar(*name_, "select count(*) from DICTINFO"), 8105);
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from DICTINFO where iBhNum is null or iBhNum < 1 or iJtBhNum < 1 "
                      "or sPinYin = '' or sTone = '' or sPronunciation = '' or sBuShou = '' "
                      "or sWuXing not in ('木','火','土','金','水') or sWuXingRule = '' "
                      "or iTovinUseful is null or iSexFlag is null or iSexFlag not in (0,1,2) "
                      "or sSimpleWordMean = '' or sWordMean = '' or sJiXion = ''"));
  // Readings and tones pair up one to one.
  auto q = name_->Query("select sJtWord, sPinYin, sTone from DICTINFO");
  while (q.Step()) {
    const std::string p = q.GetText(1), t = q.GetText(2);
    EXPECT_EQ(std::count(p.begin(), p.end(), '|'), std::count(t.begin(), t.end(), '|')) << q.GetText(0);
    EXPECT_EQ(p.find_first_not_of("abcdefghijklmnopqrstuvwxyz|"), std::string::npos) << q.GetText(0) << p;
  }
}

TEST_F(DataCheck, KangxiStrokesOfWellKnownNameCharacters) {
  const auto reference = ReadTable(kSourceDir + "tests/kangxi_reference.tsv");
  for (const auto& row : reference) {
    const std::string& ch = row.at("char");
    auto stmt = name_->Query("select iBhNum from DICTINFO where sJtWord = ?", {ch});
    ASSERT_TRUE(stmt.Step()) << ch;
    EXPECT_EQ(std::stoi(row.at("strokes")), stmt.GetInt64(0)) << ch;
  }
  EXPECT_GE(reference.size(), 150u);
}

TEST_F(DataCheck, RadicalsUseTheFilterForms) {
  const std::map<std::string, std::string> expected = {
      {"江", "氵"},    {"扬", "扌"}, {"情", "忄|心"}, {"思", "心"},    {"芳", "艹"},
      {"远", "辶"},    {"阳", "阝"}, {"郑", "阝"},    {"珍", "王|玉"}, {"红", "纟|糸"},
      {"钱", "钅|金"}, {"伟", "亻"}, {"福", "礻"},    {"泉", "水"}};
  for (const auto& [ch, bushou] : expected) {
    auto q = name_->Query("select sBuShou from DICTINFO where sJtWord = ?", {ch});
    ASSERT_TRUE(q.Step()) << ch;
    EXPECT_EQ(bushou, q.GetText(0)) << ch;
  }
}

TEST_F(DataCheck, ElementsFollowTheRadicalSoundAndCalendarRules) {
  const std::map<std::string, std::string> expected = {
      {"江", "水"}, {"林", "木"}, {"炎", "火"}, {"坤", "土"}, {"钱", "金"}, {"珍", "金"},  // radical
      {"德", "火"}, {"博", "水"}, {"宇", "土"}, {"诗", "金"}, {"杰", "木"},                // initial sound
      {"子", "水"}, {"辰", "土"}, {"甲", "木"}, {"午", "火"}};                             // stems, branches
  for (const auto& [ch, element] : expected) {
    auto q = name_->Query("select sWuXing from DICTINFO where sJtWord = ?", {ch});
    ASSERT_TRUE(q.Step()) << ch;
    EXPECT_EQ(element, q.GetText(0)) << ch;
  }
}

// The hand-reviewed elements: well-known name characters keep the element practice agrees on.
TEST_F(DataCheck, ElementsOfWellKnownNameCharacters) {
  const auto reference = ReadTable(kSourceDir + "tests/element_reference.tsv");
  for (const auto& row : reference) {
    const std::string& ch = row.at("char");
    auto q = name_->Query("select sWuXing, sWuXingRule from DICTINFO where sJtWord = ?", {ch});
    ASSERT_TRUE(q.Step()) << ch;
    EXPECT_EQ(row.at("element"), q.GetText(0)) << ch << " " << q.GetText(1);
  }
  EXPECT_GE(reference.size(), 40u);
  // A hand-fixed row keeps its reason rather than the rule it overrode.
  auto q = name_->Query("select sWuXingRule from DICTINFO where sJtWord = '光'");
  ASSERT_TRUE(q.Step());
  EXPECT_EQ(std::string::npos, q.GetText(0).find("字音"));
}

TEST_F(DataCheck, EnoughProposableCharactersPerStrokeCount) {
  // What the pool query of the engine can find: frequent in names (iUseFrequency 1), ordinary kind,
  // allowed for the sex. At least 27 per stroke count, except where the whole list holds fewer
  // characters a family would accept in a given name (few strokes for girls, many strokes): there the
  // floor is what the reviewed pool holds, so a character lost from it still shows. README.md lists
  // the counts.
  struct Floor {
    int boys, girls;
  };
  const std::map<std::pair<std::string, int>, Floor> thin = {
      {{"iBhNum", 2}, {0, 0}},      {{"iBhNum", 3}, {3, 2}},      {{"iBhNum", 4}, {6, 6}},
      {{"iBhNum", 5}, {6, 5}},      {{"iBhNum", 6}, {10, 10}},    {{"iBhNum", 7}, {12, 13}},
      {{"iBhNum", 8}, {27, 20}},    {{"iBhNum", 9}, {27, 23}},    {{"iBhNum", 10}, {27, 23}},
      {{"iBhNum", 11}, {27, 22}},   {{"iBhNum", 13}, {27, 21}},   {{"iBhNum", 14}, {27, 25}},
      {{"iBhNum", 15}, {17, 15}},   {{"iBhNum", 16}, {25, 18}},   {{"iBhNum", 17}, {15, 8}},
      {{"iBhNum", 18}, {13, 8}},    {{"iBhNum", 19}, {9, 7}},     {{"iBhNum", 20}, {8, 7}},
      {{"iBhNum", 21}, {6, 8}},     {{"iBhNum", 22}, {5, 4}},     {{"iBhNum", 23}, {1, 1}},
      {{"iJtBhNum", 2}, {0, 0}},    {{"iJtBhNum", 3}, {4, 3}},    {{"iJtBhNum", 4}, {9, 9}},
      {{"iJtBhNum", 5}, {10, 10}},  {{"iJtBhNum", 6}, {21, 14}},  {{"iJtBhNum", 7}, {19, 26}},
      {{"iJtBhNum", 12}, {27, 25}}, {{"iJtBhNum", 13}, {26, 19}}, {{"iJtBhNum", 14}, {17, 19}},
      {{"iJtBhNum", 15}, {16, 14}}, {{"iJtBhNum", 16}, {15, 8}},  {{"iJtBhNum", 17}, {3, 6}},
      {{"iJtBhNum", 18}, {3, 3}},   {{"iJtBhNum", 19}, {5, 1}},   {{"iJtBhNum", 20}, {3, 2}},
      {{"iJtBhNum", 21}, {1, 1}},   {{"iJtBhNum", 22}, {1, 1}},   {{"iJtBhNum", 23}, {1, 0}},
  };
  for (const std::string column : {"iBhNum", "iJtBhNum"}) {
    for (int s = 2; s <= 23; ++s) {
      const auto it = thin.find({column, s});
      for (const bool boys : {true, false}) {
        const int floor = it == thin.end() ? 27 : (boys ? it->second.boys : it->second.girls);
        const long n = Scalar(*name_,
                              "select count(*) from DICTINFO where " + column +
                                  " = ? and iwordkind = 1 and iUseFrequency = 1 and iSexFlag <> ?",
                              {s, boys ? 2 : 1});
        EXPECT_GE(n, floor) << column << " strokes " << s << (boys ? " boys" : " girls");
      }
    }
  }
}

// Where a character reads well in a two-character name (iNamePlace bits: 1 a boy's first, 2 a boy's
// second, 4 a girl's first, 8 a girl's second), from name_positions.tsv: 子 书 first, 然 诺 泉 second,
// 佳 first for boys only, 明 first for girls only. No curated name breaks it.
TEST_F(DataCheck, NameCharactersStandWhereTheyReadWell) {
  const std::pair<const char*, int> cases[] = {
      {"子", 1 | 4}, {"书", 1 | 4},     {"然", 2 | 8},     {"诺", 2 | 8},
      {"泉", 2 | 8}, {"佳", 1 | 4 | 8}, {"明", 1 | 2 | 4}, {"浩", 15},
      {"怡", 15},    {"乔", 1 | 4 | 8}, {"强", 1 | 4 | 8},  // 皓乔 reads as a girl's name, 晖强 as a father's
  };
  for (const auto& [ch, place] : cases)
    EXPECT_EQ(place, Scalar(*name_, "select iNamePlace from DICTINFO where sJtWord = ?", {ch})) << ch;
  EXPECT_EQ(
      0, Scalar(*name_,
                "select count(*) from NameLevels n join DICTINFO a on a.sJtWord = n.sFirstName join DICTINFO "
                "b on b.sJtWord = n.sSecName where (n.sSex = '男' and ((a.iNamePlace & 1) = 0 or "
                "(b.iNamePlace & 2) = 0)) or (n.sSex = '女' and ((a.iNamePlace & 4) = 0 or (b.iNamePlace & "
                "8) = 0))"));
}

// The first reading is the one a name is read with: the given-name reading where names differ from
// the character alone, a surname's own reading, tone included, for the surname's last character
// (罗 luó, where the character alone is listed as luō first; 任 rén, 肖 xiāo).
TEST_F(DataCheck, FirstReadingIsTheOneNamesUse) {
  const auto firstReading = [&](const std::string& ch) {
    auto q = name_->Query("select sPronunciation from DICTINFO where sJtWord = ?", {ch});
    EXPECT_TRUE(q.Step()) << ch;
    const std::string readings = q.GetText(0);
    return readings.substr(0, readings.find('|'));
  };
  const std::pair<const char*, const char*> cases[] = {
      {"子", "zǐ"},   {"朝", "zhāo"}, {"兴", "xīng"}, {"为", "wéi"}, {"长", "cháng"},
      {"曾", "zēng"}, {"仇", "qiú"},  {"单", "shàn"}, {"卜", "bǔ"},  {"安", "ān"},
      {"罗", "luó"},  {"任", "rén"},  {"肖", "xiāo"}, {"葛", "gě"},
  };
  for (const auto& [ch, reading] : cases) EXPECT_EQ(reading, firstReading(ch)) << ch;
  std::set<std::string> readInNames;
  for (const auto& row : ReadTable(kSourceDir + "tables/name_readings.tsv"))
    readInNames.insert(row.at("char"));
  for (const auto& row : ReadTable(kSourceDir + "tables/surnames.tsv")) {
    const std::string& surname = row.at("surname");
    const std::string& reading = row.at("reading");
    // The last character: a surname's characters are three bytes each.
    const std::string last = surname.substr(surname.size() - 3);
    if (!readInNames.count(last)) {
      EXPECT_EQ(reading.substr(reading.rfind(' ') + 1), firstReading(last)) << surname;
    }
  }
}

// A character is heard in its usual reading, or in those heard_readings.tsv names where names are
// said both ways: never in a reading of set words only, which would make 周万里 a 周末 (万 mò of 万俟),
// 李奇伟 a 里肌 (奇 jī) and 任和平 a 人祸 (和 huò).
TEST_F(DataCheck, CharactersAreHeardInTheirUsualReadingOrThoseNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"万", "wan4"},  {"奇", "qi2"}, {"和", "he2"},         {"石", "shi2"},
      {"通", "tong1"}, {"叶", "ye4"}, {"长", "chang2"},      {"可", "ke3"},
      {"卓", "zhuo2"}, {"子", "zi3"}, {"媛", "yuan4|yuan2"}, {"晟", "cheng2|sheng4"},
  };
  for (const auto& [ch, heard] : cases)
    EXPECT_EQ(heard, Text(*name_, "select sHeardReadings from DICTINFO where sJtWord = ?", {ch})) << ch;
}

// Every refusal of the sound review (the builder lists each with the sound it refuses: "luo2 li4",
// "hu2 tu" where a light syllable of an ill word is heard in any tone) reaches the engine after every
// surname that reads as the word's first character, in each reading with its tone its families say
// (乐 yuè and lè) and, for an ill word, in one few say (纪 jǐ): each character one of whose heard
// readings (sHeardReadings: 媛 yuàn and yuán) says the second syllable in the word's tones, or a 禁
// word's one tone off (谭焕 as 瘫痪), has a row right after the surname, which is the first given
// character of the free roads and the one a family fixes (罗莉 as 萝莉, 吴赖 and 伍赖 as 无赖, 胡图 as
// 糊涂): refused, or told where many of the family's real names say the word or the name says it only
// through another tone of the surname (谭焕, 伍赖); but a 禁 word reaches no tone off where many of the
// family's real names say it so (real_name_sharing.tsv: own tones); a two-character word is refused
// as written after any surname (危险 after 危, which the surname list lacks), and one the review
// refuses only as written (禁字) so alone; a three-character word refuses the whole name as the engine
// reads it, in its tones or a 禁 word's one tone off. A pair written as a word the review keeps is that
// word (王国 is no 亡国).
TEST_F(DataCheck, EveryRefusalReachesEverySurnameThatReadsAsItsFirstCharacter) {
  struct Sound {
    std::string syllable, tone;  // an empty tone: any
  };
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> bySyllable;  // -> (char, tone)
  for (auto q = name_->Query("select sJtWord, sHeardReadings from DICTINFO"); q.Step();) {
    for (const std::string& heard : databuild::Split(q.GetText(1), '|'))
      if (heard.size() > 1)
        bySyllable[heard.substr(0, heard.size() - 1)].emplace_back(q.GetText(0),
                                                                   heard.substr(heard.size() - 1));
  }
  std::map<std::string, int> banned;
  for (auto q = name_->Query("select sBadWord, iScope from DEROGATORYWORD"); q.Step();)
    banned[q.GetText(0)] |= static_cast<int>(q.GetInt64(1));
  std::set<std::string> wholeNames;
  for (auto q = name_->Query("select sSound from DEROGATORYSOUND where iProposalsOnly = 0"); q.Step();)
    wholeNames.insert(q.GetText(0));
  // The surnames' last characters in each reading their families say (乐 yuè and lè; a marked
  // reading is one of the character's), and in one few say (纪 jǐ), where only an ill word is heard.
  struct Said {
    std::string last;
    Sound reading;
    bool rarely;
  };
  std::vector<Said> surnames;
  for (const auto& row : ReadTable(kSourceDir + "tables/surnames.tsv")) {
    const std::string& surname = row.at("surname");
    const std::string last = surname.substr(surname.size() - 3);
    auto q = name_->Query("select sPronunciation, sPinYin, sTone from DICTINFO where sJtWord = ?", {last});
    ASSERT_TRUE(q.Step()) << surname;
    const auto marks = databuild::Split(q.GetText(0), '|'), plain = databuild::Split(q.GetText(1), '|'),
               tones = databuild::Split(q.GetText(2), '|');
    std::vector<std::pair<std::string, bool>> said{{row.at("reading"), false}};
    for (const char* column : {"other_readings", "rare_readings"})
      for (const std::string& other : databuild::Split(row.at(column), '|'))
        if (!other.empty()) said.emplace_back(other, std::string(column) == "rare_readings");
    for (const auto& [reading, rarely] : said) {
      const std::string marked = reading.substr(reading.rfind(' ') + 1);
      const auto at = std::find(marks.begin(), marks.end(), marked);
      ASSERT_NE(at, marks.end()) << surname << " " << marked;
      surnames.push_back({last, {plain[at - marks.begin()], tones[at - marks.begin()]}, rarely});
    }
  }
  // Where a family's real names keep a 禁 word to its own tones after its surname.
  std::set<std::tuple<std::string, std::string, std::string>> ownTones;  // (last, reading, word)
  for (const auto& row : ReadTable(kListingDir + "real_name_sharing.tsv"))
    if (row.at("effect").find("own tones") != std::string::npos)
      ownTones.emplace(row.at("surname"), row.at("reading"), row.at("word"));

  // A pair written as a word the review keeps reads as that word (王国 is no 亡国).
  std::set<std::string> kept;
  for (const auto& row : ReadTable(kListingDir + "sound_collisions.tsv"))
    if (row.at("verdict") == "留") kept.insert(row.at("word"));
  const auto refusals = ReadTable(kListingDir + "sound_refusals.tsv");
  std::vector<std::string> escaped;
  size_t anyTone = 0, oneOff = 0;
  for (const auto& refusal : refusals) {
    const std::string& word = refusal.at("word");
    const std::string& verdict = refusal.at("verdict");
    std::vector<Sound> sound;
    for (const std::string& s : Words(refusal.at("sound"))) {
      const bool toned = std::isdigit(static_cast<unsigned char>(s.back()));
      sound.push_back({toned ? s.substr(0, s.size() - 1) : s, toned ? s.substr(s.size() - 1) : ""});
      anyTone += verdict == "禁调" && !toned;
    }
    const auto off = [](const Sound& name, const Sound& word) {
      return !word.tone.empty() && name.tone != word.tone ? 1 : 0;
    };
    if (sound.size() == 2 && !(banned[word] & 2)) escaped.push_back(word + " as written");
    if (verdict == "禁字") continue;  // refused as written alone (温家 of 温家宝; 温嘉 stays)
    const int reach = verdict == "禁" ? 1 : 0;
    const std::string& heard = refusal.at("heard");
    const bool ill = heard == "凶词" || heard == "不吉" || heard == "外号" || heard == "恶名";
    for (const auto& [last, reading, rarely] : surnames) {
      if (reading.syllable != sound[0].syllable || (rarely && !ill)) continue;
      const int surnameOff = off(reading, sound[0]);
      if (sound.size() == 2) {
        const int within = ownTones.count({last, reading.syllable + reading.tone, word}) ? 0 : reach;
        for (const auto& [ch, tone] : bySyllable[sound[1].syllable]) {
          const int apart = surnameOff + off({sound[1].syllable, tone}, sound[1]);
          if (apart > within || (banned[last + ch] & 2) || kept.count(last + ch)) continue;
          escaped.push_back(word + ": " + last + ch);
        }
        oneOff += reach && surnameOff == 1 && within == 1;
        continue;
      }
      // A whole name, with the tones it is heard in: a syllable heard in any tone in each of the
      // four, a 禁 word one syllable's tone off too.
      if (surnameOff > reach) continue;
      for (const char* t1 : {"1", "2", "3", "4"})
        for (const char* t2 : {"1", "2", "3", "4"}) {
          const Sound second{sound[1].syllable, t1}, third{sound[2].syllable, t2};
          if (surnameOff + off(second, sound[1]) + off(third, sound[2]) > reach) continue;
          const std::string whole =
              reading.syllable + reading.tone + " " + second.syllable + t1 + " " + third.syllable + t2;
          if (!wholeNames.count(whole)) escaped.push_back(word + ": " + last + " " + whole);
        }
    }
  }
  EXPECT_GT(refusals.size(), 1000u);
  EXPECT_GT(anyTone, 0u) << "no light syllable of an ill word heard in any tone (胡图 as 糊涂)";
  EXPECT_GT(oneOff, 0u) << "no 禁 word heard a tone off after a surname (谭焕 as 瘫痪)";
  std::string shown;
  for (size_t i = 0; i < escaped.size() && i < 20; ++i) shown += escaped[i] + "; ";
  EXPECT_TRUE(escaped.empty()) << escaped.size() << " refused pairs proposed: " << shown;
}
// The banned list pairs the last character of every surname with each proposable character of its
// syllable and tone (refused anywhere in the given name), with each that reads like an ill word after
// it and each that makes a well-known word with it the review does not keep (refused right after the
// surname); no curated name holds a word banned as a given pair, and the sound of the ill words
// reaches pairs nobody listed, tones aside only for the words a tone's difference does not hide.
TEST_F(DataCheck, BannedWordsCoverSurnameSoundsAndIllWordsBySound) {
  const std::string syllable =
      "(case when instr(%1.sPinYin, '|') > 0 then substr(%1.sPinYin, 1, "
      "instr(%1.sPinYin, '|') - 1) else %1.sPinYin end)";
  const auto of = [&](const std::string& alias) {
    std::string out = syllable;
    for (size_t at; (at = out.find("%1")) != std::string::npos;) out.replace(at, 2, alias);
    return out;
  };
  // Places (iScope bits): 1 the two given characters, 2 right after the surname, 4 the surname with
  // either given character.
  const auto toneOf = [](const std::string& alias) {
    return "(case when instr(" + alias + ".sTone, '|') > 0 then substr(" + alias + ".sTone, 1, instr(" +
           alias + ".sTone, '|') - 1) else " + alias + ".sTone end)";
  };
  // The surname said twice in its own reading, the first its families say (sSurnameReadings:
  // "yue4|le4"); not in another (乐 and 勒: lè lè only to a family that says yuè).
  EXPECT_EQ(
      0, Scalar(*name_,
                "select count(*) from ChinaFamilyName f join DICTINFO s on s.sJtWord = "
                "substr(f.sFamilyName, -1) join DICTINFO x on x.iUseFrequency = 1 and "
                "instr(replace(s.sSurnameReadings, ';', '|') "
                "|| '|', " +
                    of("x") + " || " + toneOf("x") +
                    " || '|') = 1 where s.sJtWord || x.sJtWord not in (select sBadWord from DEROGATORYWORD "
                    "where (iScope & 6) = 6)"));
  EXPECT_EQ(
      0,
      Scalar(*name_,
             "select count(*) from DEROGATORYWORD w join DICTINFO s on s.sJtWord = substr(w.sBadWord, 1, 1) "
             "join DICTINFO x on x.sJtWord = substr(w.sBadWord, 2, 1) where (w.iScope & 4) <> 0 and "
             "s.sJtWord <> x.sJtWord and instr('|' || replace(s.sSurnameReadings, ';', '|') || '|', '|' || " +
                 of("x") + " || " + toneOf("x") + " || '|') > 1"))
      << "a surname said twice in a reading other families say";
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from NameLevels where sFirstName || sSecName in "
                      "(select sBadWord from DEROGATORYWORD where (iScope & 1) <> 0)"));
  const std::pair<const char*, int> words[] = {
      // A word a tone's difference does not hide reaches pairs one tone off, as given pairs and after a
      // surname that is a name character (沙碧 shā bì as 煞笔 shā bǐ); one refused where the tones match
      // only reaches the names of its tones (张瑜 as 章鱼, not 张宇).
      {"沙碧", 3},
      {"张瑜", 2},
      {"张宇", 0},
      // A surname with an ill word after it (刘洛 流落), with the head of an ill saying (胡言 胡言乱语, 霍国
      // 祸国殃民, 郎欣 狼心狗肺) or an ill word only the second word list holds (龙雅 聋哑, 姬坚 鸡奸).
      {"刘洛", 3},
      {"胡言", 2},
      {"霍国", 2},
      {"郎欣", 2},
      {"龙雅", 3},
      {"姬坚", 2},
      // Same-syllable surname pairs of the surname's tone (陈宸, 张彰, 欧阳 and 阳); another tone makes a
      // name of its own (刘柳, 王望, 于雨).
      {"陈宸", 6},
      {"陈辰", 6},
      {"张彰", 6},
      {"张章", 6},
      {"阳阳", 6},
      {"刘柳", 0},
      {"王望", 0},
      {"于雨", 0},
      // The words the review keeps are refused by no rule: a surname's well-known words (刘海, 张扬, 高兴,
      // 张明), a good word (王子 in 王梓涵), everyday words a name does not call up (流失 in 刘诗涵).
      {"刘海", 0},
      {"张扬", 0},
      {"高兴", 0},
      {"张明", 0},
      {"王梓", 0},
      {"刘诗", 0},
      {"林子", 0},
  };
  for (const auto& [word, scope] : words) {
    EXPECT_EQ(
        scope,
        Scalar(*name_, "select coalesce(max(iScope), 0) & 7 from DEROGATORYWORD where sBadWord = ?", {word}))
        << word;
  }
}

// Each banned word records, right after the surname, the refused word a name holding it is heard as,
// which the name test names, and how (iKind: 1 a tease, 4 an ill omen, 2 an everyday word, 3 a
// well-known person, 5 a word many real names share told firmly, 6 an ill word told mildly, 0 none):
// the word the review refuses itself, else the best-known word a reader judged ill for its sound (饭桶
// for 范统, 王八 rather than 网吧, 阴茎 rather than 阴精), the saying or name a head opens.
TEST_F(DataCheck, BannedWordsNameTheWordTheyAreHeardAs) {
  const std::tuple<const char*, const char*, int> words[] = {
      {"范统", "饭桶", 1},
      // A 禁 word reaches one tone off, never two (沙碧 shā bì as 煞笔 shā bǐ), but not through another
      // tone of the surname, which is told only: 沙逼 shā bī is refused as 煞笔 a tone off in its given
      // character, not as 傻逼 shǎ bī.
      {"沙逼", "煞笔", 1},
      {"沙碧", "煞笔", 1},
      {"秦寿", "禽兽", 1},
      {"王八", "王八", 1},
      {"胡言", "胡言乱语", 5},  // written as the saying's head, told firmly, as many 胡妍 say it
      {"胡图", "糊涂", 1},
      // An ill word's light syllable is heard in any tone (何尚 hé shàng as 和尚 hé shang), a noun suffix
      // too (龙梓 lóng zǐ as 聋子 lóng zi, below).
      {"何尚", "和尚", 1},
      // A word a name says in its tones is told only where many real people of the family bear names
      // that say it (the builder's real_name_sharing.tsv: 赵世X as 肇事), firmly a crude insult, a word
      // wishing the family no heir or a known word of the strongest themes (杨伟, 龙梓, 吴子), and
      // refused where few do (丽吉 lì jí, 刘洛; 金莲 as a given pair, which jieba's list owed to 潘金莲
      // herself). The head of an infamous name is told only (潘金 of 潘金莲).
      {"赵世", "肇事", 6},
      {"今莲", "金莲", 1},
      {"刘洛", "流落", 1},
      {"杨伟", "阳痿", 5},
      {"龙梓", "聋子", 5},
      {"龙子", "聋子", 5},
      {"吴子", "无子", 5},
      {"丽吉", "痢疾", 1},
      {"潘金", "潘金莲", 6},
      {"殷晶", "阴茎", 1},
      // Of two that tell alike, the word the pair says in its own tones (折晶 shé jīng: 蛇精, not 射精).
      {"折晶", "蛇精", 1},
      // Omens are no tease: told as such.
      {"段厚", "断后", 4},
      // Everyday words, a neutral body part or a common ailment, and well-known names are told, mildly.
      {"肚子", "肚子", 2},
      {"铭天", "明天", 2},
      {"周墨", "周末", 2},
      {"龚安", "公安", 2},
      {"曾经", "曾经", 2},
      {"温家", "温家宝", 3},
      {"姚明", "姚明", 3},
      // No word for a name that reads as no word: the surname said twice.
      {"陈宸", "", 0},
      {"阳洋", "", 0},
  };
  for (const auto& [word, heard, kind] : words) {
    EXPECT_EQ(heard, Text(*name_, "select sWord from DEROGATORYWORD where sBadWord = ? and (iScope & 2) <> 0",
                          {word}))
        << word;
    EXPECT_EQ(
        kind,
        Scalar(*name_, "select iKind from DEROGATORYWORD where sBadWord = ? and (iScope & 2) <> 0", {word}))
        << word;
  }
  // A pair heard otherwise as the two given characters has a row of its own there: many real names of
  // 赵 say zhào shì, few given pairs.
  EXPECT_EQ(1, Scalar(*name_, "select iKind from DEROGATORYWORD where sBadWord = '赵世' and iScope = 1"));
  // A word of two characters, or the saying or name a head opens; told how it is heard.
  EXPECT_EQ(0, Scalar(*name_, "select count(*) from DEROGATORYWORD where sWord <> '' and length(sWord) < 2"));
  EXPECT_EQ(
      0, Scalar(*name_,
                "select count(*) from DEROGATORYWORD where iScope & 24 = 0 and (sWord = '') <> (iKind = 0)"));
  // Told as a tease, an omen, an everyday word, a person, firmly (a crude word heard only through
  // another tone of the surname: 沈京病 as 神经病) or mildly (a word many real names share); a pair or a
  // sound kept from proposals alone names its word and is told near, mildly, or (an insult, a crude
  // word or a nickname, or two given characters many given names share) not at all.
  EXPECT_EQ(
      0, Scalar(*name_,
                "select count(*) from DEROGATORYWORD where iScope in (8, 16) and (sWord = '' or iKind not in "
                "(0, 5, 6))"));
  EXPECT_EQ(0,
            Scalar(*name_,
                   "select count(*) from DEROGATORYSOUND where sWord = '' or iKind not in (1, 2, 3, 4, 5, 6) "
                   "and iProposalsOnly = 0 or iKind not in (0, 5, 6) and iProposalsOnly = 1"));
  // A surname's word the review has not read refuses no name (万国 of 万国强 is answered and kept).
  EXPECT_EQ(0, Scalar(*name_, "select count(*) from DEROGATORYWORD where sBadWord = '万国'"));
  // Every score band has its texts for a name heard as such a word, naming the word: a tease called no
  // good name, an everyday word, a well-known name and a sound many real names share told without the
  // tease's words, a name near an ill word advised against without being refused or praised.
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from ResultTotal where instr(sTeasedResult, '{word}') = 0 or "
                      "instr(sTeasedResult, '好名字') > 0 or instr(sTeasedResult, '取笑') = 0"));
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from ResultTotal where instr(sOmenResult, '{word}') = 0 or "
                      "instr(sOmenResult, '不吉利') = 0 or instr(sOmenResult, '取笑') > 0 or "
                      "instr(sOmenResult, '好名字') > 0"));
  EXPECT_EQ(0,
            Scalar(*name_,
                   "select count(*) from ResultTotal where instr(sWordResult, '{word}') = 0 or "
                   "instr(sPersonResult, '{word}') = 0 or instr(sWordResult || sPersonResult, '取笑') > 0 or "
                   "instr(sWordResult || sPersonResult, '不宜采用') > 0"));
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from ResultTotal where instr(sNearResult, '{word}') = 0 or "
                      "instr(sNearResult, '建议') = 0 or instr(sSharedResult, '{word}') = 0 or "
                      "instr(sNearResult || sSharedResult, '取笑') > 0 or "
                      "instr(sNearResult || sSharedResult, '不宜采用') > 0 or "
                      "instr(sNearResult || sSharedResult, '好名字') > 0"));
}

// The sound review: every common word a proposed name can read as was answered (the listing the
// builder wrote holds no unreviewed word), and its refusals are in the shipped database in all three
// places a name reads as a word: the classic mocked names are refused by sound.
TEST_F(DataCheck, SoundCollisionsAreReviewedAndRefusedInEveryPlace) {
  std::map<std::string, long> verdicts;
  for (const auto& row : ReadTable(kListingDir + "sound_collisions.tsv")) {
    const std::string& verdict = row.at("verdict");
    ++verdicts[verdict];
    EXPECT_NE(verdict, "?") << row.at("word");
    if (verdict == "禁") {
      EXPECT_NE(row.at("reason"), "") << "a refusal without its reason: " << row.at("word");
    }
  }
  EXPECT_GT(verdicts["留"], 1000);
  EXPECT_GT(verdicts["禁"] + verdicts["禁调"] + verdicts["像词"] + verdicts["禁字"], 1000);

  // The given pair and the surname with the first given character (DEROGATORYWORD places 1 and 2).
  const std::pair<const char*, int> pairs[] = {
      {"范统", 2},  // 饭桶, after the surname
      {"秦寿", 2},  // 禽兽
      {"苟楠", 2},  // 狗男
      // A given pair that is an everyday word in sound and tones reads as that word (明天, 清洁, 承诺);
      // a famous name after its surname, or the head of a leader's or a famous figure's name, written
      // so (岳飞; 温家 of 温家宝, 毛泽 of 毛泽东, 胡锦 of 胡锦涛, 武则 of 武则天).
      {"铭天", 1},
      {"青洁", 3},
      {"承诺", 3},
      {"宝贝", 1},
      {"周墨", 2},  // 周末
      {"梦怡", 3},  // 梦遗
      {"张瑜", 2},  // 章鱼
      {"岳飞", 2},
      {"温家", 2},
      {"毛泽", 2},
      {"胡锦", 2},
      {"武则", 2},
      // The head of an ill saying the lists use in little else (为非作歹, 落井下石), and an infamous
      // figure's whole name, whose head is refused as written (潘金莲); a light syllable of an ill
      // word in any tone (糊涂 hú tu); a character in each reading a listener takes (翎媛 as 陵园 líng
      // yuán); words wishing a family no heir (无子, 断后); an ill word the second list marks (阳具); an
      // everyday word a surname is written as (曾经 after 曾 zēng).
      {"韦菲", 2},
      {"骆景", 2},
      {"潘金", 2},
      {"胡图", 2},
      {"翎媛", 1},
      {"吴子", 2},
      {"段厚", 2},
      {"杨炬", 2},
      {"曾经", 2},
      // A curse a tone off (曹你 cáo nǐ as 操你 cāo nǐ); an infamous figure's name said with the
      // surname (何申 as 和珅); a word a tone's difference hides in its own tone only (苟伟 狗尾).
      {"曹你", 2},
      {"何申", 2},
      {"苟伟", 2},
  };
  for (const auto& [word, place] : pairs) {
    EXPECT_EQ(place,
              place & Scalar(*name_, "select coalesce(max(iScope), 0) from DEROGATORYWORD where sBadWord = ?",
                             {word}))
        << word;
  }
  // Names that must stay. A word refused only where the tones match too leaves the names of other
  // tones (周宇 is no 咒语, 高子 no 稿子, 徐佳 no 虚假, 黄妍 no 谎言, 郭敏 no 过敏, 王冠 no 网管, 雨逸 no
  // 雨衣, 子墨 no 自摸, 雨涵 no 愚汉, 任书 no 认输, 钱桂 no 潜规, 秦柳 no 禽流, 季笃 no 嫉妒, 佟菊 no 同居,
  // 叶寿 no 野兽, 罗缇 no 裸体, 马蜜 no 妈咪; 赵思 no 找死, 林思 no 临死, 马思 no 骂死, 宋思 no 送死, 杨威 no
  // 阳痿), and a word a name does not call up is kept (王梓 王子, 刘诗 流失, 林子, 何欣 核心, 程宇 成语, 心涵
  // 心寒, 筱怡 小姨, 佳婷 家庭). A syllable a word says light is carried by no name character (何梓 is no
  // 盒子, 邓梓 no 凳子). A star's name is heard only whole or written so (周星辰 is no 周星驰, 陈冠霖
  // no 陈冠希, 王飞 no 王菲, 姚铭 no 姚明); the head of a leader's or a famous figure's name only as
  // written (温嘉 and 温佳 are no 温家, 胡瑾 no 胡锦, 邓晓 no 邓小, 武泽 no 武则, 林岱 no 林黛). A famous
  // mountain or a city whose name reads as a good name is no mockery (黄珊 黄山, 周珊 舟山, 卢珊 庐山,
  // 唐珊 唐山, 金珊 金山, 萧珊 萧山, 秦凰 秦皇). A surname's word a name does not call up is kept
  // (李国 of 李国强, 赵国 of 赵国庆). A head whose two characters say nothing ill is heard as no saying
  // where its sound is that of names families give (杨帆 扬幡招魂, 朱鹏 猪朋狗友, 余沐 鱼目混珠, 郝景
  // 好景不长); a reading a
  // character takes only in set words is not heard in a name (顾可 is no 顾客, 可 kè of 可汗); another tone
  // hides a heirless word that many good names share the sound of (武梓 is no 无子). A character is
  // heard in its usual reading, not in one of set words (周万 is no 周末, 李奇 no 里肌, 任和 no 人祸);
  // a mild colloquial word is heard only in its own tones, its light syllable in none (韩晨 is no 寒碜,
  // 晓杰 no 小姐, 关思 no 官司); a head that calls up no saying in a name is kept (胡思 胡思乱想, 关欣
  // 冠心病); 侯艳 is no 厚颜, nor 曹尼 操你, whose tones differ in both syllables; an everyday word's light
  // syllable is heard in no tone (刘梓 is no 瘤子, 马梓 no 马子).
  for (const char* word :
       {"周宇", "高子", "徐佳", "黄妍", "郭敏", "王冠", "雨逸", "子墨", "雨涵", "任书", "钱贵",
        "钱桂", "秦柳", "季笃", "顾佐", "顾祚", "佟菊", "叶守", "叶寿", "罗缇", "马蜜", "赵思",
        "林思", "马思", "宋思", "杨威", "王梓", "刘诗", "林子", "何欣", "程宇", "心涵", "筱怡",
        "佳婷", "何梓", "邓梓", "周星", "陈冠", "易建", "王飞", "姚铭", "温嘉", "温佳", "胡瑾",
        "邓晓", "武泽", "林岱", "黄珊", "周珊", "卢珊", "唐珊", "金珊", "萧珊", "秦凰", "李国",
        "赵国", "杨帆", "朱鹏", "余沐", "郝景", "顾可", "武梓", "周万", "李奇", "任和", "韩晨",
        "晓杰", "关思", "胡思", "关欣", "侯艳", "曹尼", "刘梓", "马梓"}) {
    EXPECT_EQ(0, Scalar(*name_, "select coalesce(max(iScope), 0) & 3 from DEROGATORYWORD where sBadWord = ?",
                        {word}))
        << word;
  }
  // The whole name: the surname's last character and the two given characters by their sound with
  // their tones, the famous names whose heads are refused only as written among them (温嘉宝 reads as
  // 温家宝): in the word's own tones (一体化, a star's name: 刘德华, said with the surname's own reading: 罗
  // luó of 罗志祥), and one syllable's tone off where a tone's difference does not hide the word
  // (leaders' and infamous names, 屎真香, the classic mocked names: 杜子腾, 朱逸群 zhū yì qún as 猪一群
  // zhū yī qún, 萧白莲, 钱桂泽, 曹尼玛 as 草泥马), never two (杜子疼 dǔ zǐ tèng is no 肚子疼).
  const std::pair<const char*, int> sounds[] = {
      {"du4 zi3 teng2", 1},     {"zhu1 yi4 qun2", 1},     {"wei4 sheng1 jin1", 1}, {"xiao1 bai2 lian3", 1},
      {"qian2 gui4 ze2", 1},    {"tang2 niao4 bing1", 1}, {"yi1 ti3 hua4", 1},     {"liu2 de2 hua2", 1},
      {"shi3 zhen1 xiang1", 1}, {"pan1 jin1 lian2", 1},   {"wen1 jia1 bao3", 1},   {"mao2 ze2 dong1", 1},
      {"hu2 jin3 tao1", 1},     {"deng4 xiao3 ping2", 1}, {"zhou1 en1 lai2", 1},   {"wu3 ze2 tian1", 1},
      {"chen2 shui3 bian3", 1}, {"sun1 wu4 kong1", 1},    {"luo2 zhi4 xiang2", 1}, {"bi4 yun4 tao4", 1},
      {"cao2 ni2 ma3", 1},      {"xi1 men2 qing4", 1},    {"du3 zi3 teng4", 0},    {"liu2 de2 hua4", 0},
  };
  for (const auto& [sound, rows] : sounds) {
    EXPECT_EQ(rows, Scalar(*name_,
                           "select count(*) from DEROGATORYSOUND where sSound = ? and sReason <> '' and "
                           "iProposalsOnly = 0",
                           {sound}))
        << sound;
  }
}

TEST_F(DataCheck, CuratedNamesMatchTheirCounts) {
  for (const char* t : {"NameLevel", "NameLevelJt"}) {
    const std::string code = std::string(t) == "NameLevel" ? "iCode" : "iCodeJt";
    EXPECT_EQ(0, Scalar(*name_, "select count(*) from " + std::string(t) +
                                    " as l where iNameNumber <> "
                                    "(select count(*) from NameLevels as n where n." +
                                    code + " = l." + code + ")"));
  }
  for (const char* sex : {"男", "女"}) {
    const long n = Scalar(*name_, "select sum(iNameNumber) from NameLevel where sSex = ?", {sex});
    // Pairs of first- and second-tier characters only: fewer names rather than fillers.
    EXPECT_GE(n, 3000) << sex;
    EXPECT_LE(n, 20000) << sex;
  }
  // A code belongs to one sex only.
  EXPECT_EQ(0,
            Scalar(*name_,
                   "select count(*) from (select iCode from NameLevel group by iCode having count(*) > 1)"));
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from NameLevels as n join DICTINFO as d on d.sJtWord in "
                      "(n.sFirstName, n.sSecName) where d.iUseFrequency <> 1"));
}

// A curated name joins characters of different radicals, which would read as a pattern (琦瑜, 浩涵,
// and 炜熙 with fire drawn two ways), and never two characters of light, which say one thing twice
// (炜烨, 晖晔).
TEST_F(DataCheck, CuratedNamesDifferInRadicalAndMeaning) {
  EXPECT_EQ(0, Scalar(*name_, "select count(*) from NameLevels where sFirstNameBs = sSecNameBs"));
  EXPECT_EQ(0,
            Scalar(*name_,
                   "select count(*) from NameLevels n join DICTINFO a on a.sJtWord = n.sFirstName join "
                   "DICTINFO b on b.sJtWord = n.sSecName where a.sWishCode = '14' and b.sWishCode = '14'"));
  for (const char* pair : {"炜烨", "晖晔", "煜熹", "琦瑜", "浩涵", "芸芷", "炜熙", "江泉", "情思"}) {
    EXPECT_EQ(0, Scalar(*name_, "select count(*) from NameLevels where sFirstName || sSecName = ?", {pair}))
        << pair;
  }
}

// Names a family rejected in review stay out of the curated list of that sex (those the rules keep
// out, and those the builder's table of rejected pairs names), and the list neither crosses the
// sexes nor offers one pair in both orders.
TEST_F(DataCheck, CuratedNamesAvoidRejectedAndCrossSexNames) {
  int checked = 0;
  for (const char* file : {"tests/rejected_names.tsv", "tables/rejected_pairs.tsv"}) {
    for (const auto& row : ReadTable(kSourceDir + file)) {
      const std::string& sex = row.at("sex");
      for (const std::string& name : Words(row.at("names"))) {
        ++checked;
        EXPECT_EQ(0, Scalar(*name_,
                            "select count(*) from NameLevels where sSex = ? and (sFirstName || sSecName = ? "
                            "or sFirstName = ? or sSecName = ?)",
                            {sex, name, name, name}))
            << sex << " " << name;
        // A single character is kept from every proposal for the sex: flagged for the other sex only,
        // outside the pool or unfit for names.
        if (name.size() == 3) {
          EXPECT_EQ(1, Scalar(*name_,
                              "select count(*) from DICTINFO where sJtWord = ? and (iWordKind = 0 or "
                              "iUseFrequency = 0 or iSexFlag = (case ? when '男' then 2 else 1 end))",
                              {name, sex}))
              << sex << " " << name;
        }
      }
    }
  }
  EXPECT_GT(checked, 50);
  EXPECT_EQ(
      0, Scalar(*name_,
                "select count(*) from NameLevels as n join DICTINFO as d on d.sJtWord in "
                "(n.sFirstName, n.sSecName) where d.iSexFlag = (case n.sSex when '男' then 2 else 1 end)"));
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from NameLevels as a join NameLevels as b on a.sSex = b.sSex and "
                      "a.sFirstName = b.sSecName and a.sSecName = b.sFirstName"));
}

// The names added by hand after a reading (tables/added_names.tsv) are curated names of their sex.
TEST_F(DataCheck, CuratedNamesHoldTheNamesAddedByHand) {
  int checked = 0;
  for (const auto& row : ReadTable(kSourceDir + "tables/added_names.tsv")) {
    const std::string& sex = row.at("sex");
    for (const std::string& name : Words(row.at("names"))) {
      ++checked;
      EXPECT_EQ(
          1, Scalar(*name_, "select count(*) from NameLevels where sSex = ? and sFirstName || sSecName = ?",
                    {sex, name}))
          << sex << " " << name;
    }
  }
  EXPECT_GT(checked, 50);
}

// The review of the first characters the variety rule brings in (tables/variety_review.tsv): the
// names an old-fashioned or flat first character begins (后, 旧) and those an old-fashioned one ends
// (旧) stand after every other name of their code and level, so a page shows the names a parent
// would shortlist first (伟越 英杰 强智 after 彬涵 康皓); and the codes shown as groups (20 names or
// more) still begin with many first characters, not the best-loved few twice over.
TEST_F(DataCheck, CuratedCodesPutReviewedOldAndFlatCharactersLastAndStayVaried) {
  std::map<std::string, std::set<std::string>> lateFirst, lateSecond;
  for (const auto& row : ReadTable(kSourceDir + "tables/variety_review.tsv")) {
    const std::string &sex = row.at("sex"), &verdict = row.at("verdict");
    for (const std::string& ch : Words(row.at("chars"))) {
      if (verdict != "留") lateFirst[sex].insert(ch);
      if (verdict == "旧") lateSecond[sex].insert(ch);
    }
  }
  ASSERT_GT(lateFirst["男"].size(), 20u);
  ASSERT_GT(lateFirst["女"].size(), 10u);
  ASSERT_TRUE(lateFirst["男"].count("伟") && lateSecond["男"].count("强") && lateFirst["女"].count("淑"));

  struct Code {
    std::vector<std::string> firsts;  // the first characters in stored order
    int lateSeenAtLevel = 0;          // the level whose late names began, 0 none yet
  };
  std::map<std::pair<std::string, long>, Code> codes;
  auto q = name_->Query("select sSex, iCode, iUseLevel, sFirstName, sSecName from NameLevels order by rowid");
  int late = 0;
  while (q.Step()) {
    const std::string sex = q.GetText(0), first = q.GetText(3), second = q.GetText(4);
    const int level = static_cast<int>(q.GetInt64(2));
    Code& code = codes[{sex, q.GetInt64(1)}];
    code.firsts.push_back(first);
    const bool isLate = lateFirst[sex].count(first) || lateSecond[sex].count(second);
    late += isLate;
    if (isLate && code.lateSeenAtLevel != level) code.lateSeenAtLevel = level;
    EXPECT_FALSE(!isLate && code.lateSeenAtLevel == level)
        << sex << " code " << q.GetInt64(1) << ": " << first << second << " after a reviewed name";
  }
  EXPECT_GT(late, 100);
  // The mean count of first characters among the 27 names a page shows of a code of 20 names or more.
  constexpr size_t kPage = 27, kShownCode = 20;
  const std::map<std::string, double> kVarietyFloor = {{"男", 14.0}, {"女", 13.5}};
  for (const auto& [sex, floor] : kVarietyFloor) {
    double sum = 0;
    int shown = 0;
    for (const auto& [key, code] : codes) {
      if (key.first != sex || code.firsts.size() < kShownCode) continue;
      const size_t n = std::min(kPage, code.firsts.size());
      sum += static_cast<double>(std::set<std::string>(code.firsts.begin(), code.firsts.begin() + n).size());
      ++shown;
    }
    ASSERT_GT(shown, 30) << sex;
    EXPECT_GE(sum / shown, floor) << sex;
  }
}

// A code shown as a group of its own fills with pairs of two first-tier characters: a pair of a
// lower level stands there only as the one name of its first character (the name that brings that
// character to the code), or in a code that needs it to reach the size of a group. The names added by
// hand are read one by one and stand where they are.
TEST_F(DataCheck, ShownCodesFillWithFirstLevelPairs) {
  std::set<std::pair<std::string, std::string>> byHand;
  for (const auto& row : ReadTable(kSourceDir + "tables/added_names.tsv"))
    for (const std::string& name : Words(row.at("names"))) byHand.insert({row.at("sex"), name});
  ASSERT_GT(byHand.size(), 50u);

  struct Name {
    std::string first, second;
    int level;
  };
  std::map<std::pair<std::string, long>, std::vector<Name>> codes;
  auto q = name_->Query("select sSex, iCode, iUseLevel, sFirstName, sSecName from NameLevels");
  while (q.Step())
    codes[{q.GetText(0), q.GetInt64(1)}].push_back(
        {q.GetText(3), q.GetText(4), static_cast<int>(q.GetInt64(2))});
  constexpr size_t kShownCode = 20;
  int shown = 0, lowerLevel = 0;
  for (const auto& [key, names] : codes) {
    const auto& [sex, code] = key;
    std::vector<const Name*> generated;
    for (const Name& n : names)
      if (!byHand.count({sex, n.first + n.second})) generated.push_back(&n);
    if (generated.size() <= kShownCode) continue;
    ++shown;
    std::map<std::string, int> firsts;
    for (const Name* n : generated) ++firsts[n->first];
    for (const Name* n : generated) {
      if (n->level == 1) continue;
      ++lowerLevel;
      EXPECT_EQ(1, firsts[n->first]) << sex << " code " << code << ": " << n->first << n->second
                                     << " fills a code of " << generated.size() << " names";
    }
  }
  EXPECT_GT(shown, 20);
  EXPECT_GT(lowerLevel, 20);
}

TEST_F(DataCheck, VerdictTablesAreComplete) {
  EXPECT_EQ(81, Scalar(*name_, "select count(*) from RESULTNUM"));
  EXPECT_EQ(81, Scalar(*name_, "select count(*) from ResultAnShi where sResult <> ''"));
  {  // Stored in number order: the company engine reads the rows without an ordering clause.
    auto q = name_->Query("select iNum, sJiXion from RESULTNUM");
    for (int n = 1; n <= 81; ++n) {
      ASSERT_TRUE(q.Step());
      EXPECT_EQ(n, q.GetInt64(0));
    }
  }
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from RESULTNUM where sJiXion not in ('吉','半凶半吉','凶') "
                      "or sResult = '' or sResultCompany = '' or sJiXiongCompany = ''"));
  const int digits[] = {1, 3, 5, 7, 9};
  for (int h : digits)
    for (int m : digits)
      for (int e : digits)
        EXPECT_EQ(1, Scalar(*name_, "select count(*) from RESULTSANCAI where iType = 0 and sCode = ?",
                            {std::to_string(h) + std::to_string(m) + std::to_string(e)}));
  for (int type = 1; type <= 3; ++type) {
    for (int a = 0; a <= 9; ++a)
      for (int b = 0; b <= 9; ++b) {
        if (type < 3 && (a % 2 == 0 || b % 2 == 0)) continue;
        EXPECT_EQ(1, Scalar(*name_, "select count(*) from RESULTSANCAI where iType = ? and sCode = ?",
                            {type, std::to_string(a) + std::to_string(b)}));
      }
  }
  EXPECT_EQ(0, Scalar(*name_, "select count(*) from RESULTSANCAI where sResult = ''"));
  EXPECT_EQ(25, Scalar(*name_, "select count(*) from ResultJgWuXing where sName <> '' and sResult <> ''"));
  for (const char* code : {"201", "102", "223", "312", "325"})
    EXPECT_EQ(1, Scalar(*name_, "select count(*) from ResultJgWuXing where sCode = ?", {code}));
}

TEST_F(DataCheck, EveryReachableScoreHasExactlyOneComment) {
  for (int half = 0; half <= 200; ++half) {
    const double score = half / 2.0;
    EXPECT_EQ(1, Scalar(*name_, "select count(*) from ResultTotal where fScoreBegin < ? and fScoreEnd > ?",
                        {score, score}))
        << score;
  }
}

TEST_F(DataCheck, PickerTablesAreFilled) {
  EXPECT_GE(Scalar(*name_, "select count(*) from ChinaFamilyName"), 300);
  EXPECT_EQ(0, Scalar(*name_, "select count(*) from ChinaFamilyName where length(sBeginLetter) <> 1"));
  EXPECT_EQ(12, Scalar(*name_,
                       "select count(*) from resultShengXiao where sBuShouGood <> '' and sDetailExp <> ''"));
  EXPECT_GE(Scalar(*name_, "select count(*) from NameWishes"), 10);
  EXPECT_LE(Scalar(*name_, "select count(*) from NameWishes"), 15);  // the picker has 15 boxes
  // Each element group of the radical picker fits its 40 boxes.
  for (const char* e : {"木", "火", "土", "金", "水"})
    EXPECT_LE(Scalar(*name_, "select count(*) from BuShouInfo where sWuXing like '%' || ? || '%'", {e}), 40);
  // The company input starts on the sub-names of 通用.
  for (const char* type : {"通用", "科技"})
    EXPECT_GT(Scalar(*name_,
                     "select count(*) from CompanyTypes as a inner join CompanyType as b "
                     "on a.iParentCode = b.iCode where b.sType = ?",
                     {type}),
              0)
        << type;
  EXPECT_GE(Scalar(*name_, "select count(*) from FamilyName"), 300);
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from FamilyName where sHistory = '' or sFamousPerson = '' "
                      "or sLivingArea = ''"));
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from NameLevels where sFirstNameBs = '' or sSecNameBs = '' "
                      "or sFirstNameWx = '' or sSecNameWx = ''"));
  // Every wish code in the dictionary is one of NameWishes.
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from DICTINFO where sWishCode is not null and "
                      "cast(sWishCode as integer) not in (select iCode from NameWishes)"));
}

TEST_F(DataCheck, EnglishNamesCarryEveryColumn) {
  EXPECT_GE(Scalar(*name_, "select count(*) from EngLishName where sSex = '女'"), 600);
  EXPECT_GE(Scalar(*name_, "select count(*) from EngLishName where sSex = '男'"), 600);
  EXPECT_EQ(0, Scalar(*name_, "select count(*) from EngLishName where sSex not in ('女','男')"));
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from EngLishName where sEngLishName = '' or sChineseName = '' "
                      "or sExplain = '' or sFrmCountry = '' or sStarName = '' or sEnglishExplain = '' "
                      "or iGrade not between 1 and 5 or sSpell = '' or sSpell glob '*[^a-z]*'"));
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from (select sEngLishName, sSex from EngLishName "
                      "group by sEngLishName, sSex having count(*) > 1)"));
}

// Every value the English search page offers finds names: star signs match sPollux exactly, origins
// as a part of sFrmCountry, and the homophone search finds names for common given-name initials.
TEST_F(DataCheck, EnglishSearchKeysFindNames) {
  for (const char* sign : {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座", "天秤座", "天蝎座",
                           "射手座", "摩羯座", "水瓶座", "双鱼座"})
    EXPECT_GE(Scalar(*name_, "select count(*) from EngLishName where sPollux = ?", {std::string(sign)}), 20)
        << sign;
  EXPECT_EQ(0, Scalar(*name_,
                      "select count(*) from EngLishName where sPollux not in ('白羊座','金牛座','双子座',"
                      "'巨蟹座','狮子座','处女座','天秤座','天蝎座','射手座','摩羯座','水瓶座','双鱼座')"));
  for (const char* origin : {"阿拉伯", "阿拉姆", "爱尔兰", "波斯",         "丹麦",   "德国",   "俄国",
                             "法国",   "盖尔",   "拉丁",   "罗马",         "挪威",   "诺曼底", "欧洲",
                             "日耳曼", "瑞典",   "塞尔特", "斯堪的纳维亚", "斯拉夫", "苏格兰", "条顿",
                             "威尔斯", "西班牙", "希伯来", "希腊",         "意大利", "印度",   "英国"})
    EXPECT_GE(Scalar(*name_, "select count(*) from EngLishName where instr(sFrmCountry, ?) > 0",
                     {std::string(origin)}),
              1)
        << origin;
  // The first two letters of the pinyin of 丽 (li), 安 (an), 杰 (ji), 玛 (ma), 凯 (ka), 丹 (da).
  for (const char* prefix : {"li", "an", "ji", "ma", "ka", "da"})
    EXPECT_GE(Scalar(*name_, "select count(*) from EngLishName where substr(sSpell, 1, 2) = ?",
                     {std::string(prefix)}),
              5)
        << prefix;
}

// The grade follows the name's rank within its sex in the name counts, in the bands of the page's
// top10 / top50 / top100 / top500 lists.
TEST_F(DataCheck, EnglishGradesFollowTheRanks) {
  std::map<std::pair<std::string, std::string>, int> rank;
  for (const auto& row : ReadTable(kSourceDir + "tables/english_given_names.tsv"))
    rank[{row.at("name"), row.at("sex") == "F" ? "女" : "男"}] = std::stoi(row.at("rank"));
  auto q = name_->Query("select sEngLishName, sSex, iGrade from EngLishName");
  int checked = 0;
  while (q.Step()) {
    const auto it = rank.find({q.GetText(0), q.GetText(1)});
    ASSERT_NE(it, rank.end()) << q.GetText(0) << " is not among the counted names";
    const int n = it->second;
    const int grade = n <= 10 ? 5 : n <= 50 ? 4 : n <= 100 ? 3 : n <= 500 ? 2 : 1;
    EXPECT_EQ(grade, q.GetInt64(2)) << q.GetText(0) << " " << q.GetText(1);
    ++checked;
  }
  EXPECT_GT(checked, 0);
  // The most given names of each sex lead the ranking.
  EXPECT_EQ(5,
            Scalar(*name_, "select iGrade from EngLishName where sEngLishName = 'Jennifer' and sSex = '女'"));
  EXPECT_EQ(5,
            Scalar(*name_, "select iGrade from EngLishName where sEngLishName = 'Michael' and sSex = '男'"));
}

TEST_F(DataCheck, PlacesAndDayCorrections) {
  EXPECT_GE(Scalar(*main_, "select count(*) from PRO_INFO"), 30);
  EXPECT_EQ(1, Scalar(*main_,
                      "select count(*) from CITY_INFO as a inner join PRO_INFO as b on a.iCode = b.iCode "
                      "where b.sProName = '湖北省' and a.sCityName = '襄阳市'"));
  EXPECT_EQ(0,
            Scalar(*main_, "select count(*) from CITY_INFO where sCityName in ('襄樊市','崇文区','宣武区')"));
  // Provinces by their division codes, as the place picker lists them; each province's places
  // with its capital first.
  std::vector<std::string> provinces;
  for (auto q = main_->Query("select sProName from PRO_INFO order by iCode"); q.Step();)
    provinces.push_back(q.GetText(0));
  ASSERT_EQ(provinces.size(), 32u);
  EXPECT_EQ(std::vector<std::string>(provinces.begin(), provinces.begin() + 5),
            (std::vector<std::string>{"北京市", "天津市", "河北省", "山西省", "内蒙古自治区"}));
  EXPECT_EQ(provinces[12], "福建省");
  EXPECT_EQ(provinces.back(), "港澳台");
  for (const auto& [province, capital] : {std::pair{"广东省", "广州市"}, {"湖北省", "武汉市"}}) {
    auto q = main_->Query(
        "select sCityName from CITY_INFO as a inner join PRO_INFO as b on a.iCode = b.iCode "
        "where b.sProName = ? order by a.rowid limit 1",
        {province});
    ASSERT_TRUE(q.Step());
    EXPECT_EQ(q.GetText(0), capital);
  }
  EXPECT_EQ(366, Scalar(*main_, "select count(*) from SHICHA"));
  // Apparent minus mean solar time: about -14 minutes in mid February, +16 in early November.
  auto q = main_->Query("select info from SHICHA where iMonth = ? and iDay = ?", {2, 11});
  ASSERT_TRUE(q.Step());
  EXPECT_EQ(0u, q.GetText(0).find("2Y11R-14M"));
  q = main_->Query("select info from SHICHA where iMonth = ? and iDay = ?", {11, 3});
  ASSERT_TRUE(q.Step());
  EXPECT_EQ(0u, q.GetText(0).find("11Y3R16M"));
  q = main_->Query("select info from SHICHA where iMonth = ? and iDay = ?", {2, 29});
  EXPECT_TRUE(q.Step());
}

}  // namespace

namespace {

TEST(PeopleTemplate, HoldsTheStoreTablesUnkeyedAndNoConfigurationRow) {
  platform::SqliteDb db;
  db.Open(std::string(QTV_RUNTIME_DIR) + "/mb.db", "", platform::SqliteDb::OpenMode::ReadOnly);
  EXPECT_TRUE(db.TableExists("PEOPLE_LIST"));
  ASSERT_TRUE(db.TableExists("CLIENT_CONFIG"));
  auto q = db.Query("select count(*) from CLIENT_CONFIG");
  ASSERT_TRUE(q.Step());
  EXPECT_EQ(0, q.GetInt64(0));
}

}  // namespace
