// The sound review table as the builder reads it: the rules of one row, on small tables written here,
// and what the builder made of the shipped table (every ill refusal says what it is about, and the
// strongest themes are marked).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/builder/SoundReviewTable.h"
#include "data/tests/TestTables.h"
#include "testing/TempDir.h"

namespace {

using databuild::LoadSoundReview;
using datacheck::kListingDir;
using datacheck::ReadTable;

constexpr char kColumns[] = "verdict\treason\theard\ttheme\twords\n";

// Writes a table of `rows` (each a line of the table's five cells) and reads it.
std::map<std::string, databuild::ReviewVerdict> Load(const qtv::testing::TempDir& dir,
                                                     const std::string& rows) {
  const std::string path = dir.File("sound_review.tsv");
  std::ofstream(path) << "# a review\n" << kColumns << rows;
  return LoadSoundReview(path);
}

TEST(SoundReviewTable, ReadsEachWordWithItsThemeAndWhetherItIsOfTheStrongest) {
  qtv::testing::TempDir dir;
  const auto verdicts =
      Load(dir,
           "留\t中性的词\t\t\t王子 林子\n"
           "禁调\t俚语或不雅，声调相同才读作它\t凶词\t色情\t勃起\n"
           "禁调\t罪行或刑罚之事，声调相同才读作它\t凶词\t牢狱\t监狱\n"
           "禁调\t中性的身体部位\t日常词\t中性\t左臂\n"
           "禁调\t名人之名\t人名\t\t刘德华\n"
           "禁调\t俚俗的色情说法，家里人多会介意\t不雅\t色情\t萝莉\n"
           "禁调\t许多好名字同音同调，声调相同时只提一句\t日常词\t疾病\t瘤子\n"
           "禁调\t凶词，但其无调读音是许多好名字的读音，声调相同才读作它\t不吉\t死亡\t临死\n");
  ASSERT_EQ(9u, verdicts.size());
  EXPECT_FALSE(verdicts.at("王子").refuse);
  EXPECT_EQ("", verdicts.at("王子").theme);
  EXPECT_EQ("色情", verdicts.at("勃起").theme);
  EXPECT_TRUE(verdicts.at("勃起").tones);
  EXPECT_EQ(databuild::Heard::kIllWord, verdicts.at("勃起").heard);
  EXPECT_EQ("中性", verdicts.at("左臂").theme);
  EXPECT_EQ("", verdicts.at("刘德华").theme);
  EXPECT_EQ(databuild::Heard::kIndecent, verdicts.at("萝莉").heard);
  // How many real names share a sound is the builder's to measure: a reason saying so decides
  // nothing, so a 禁 may say it too.
  EXPECT_TRUE(verdicts.at("临死").tones);
  EXPECT_NO_THROW(Load(dir, "禁\t凶词，但其无调读音是许多好名字的读音\t不吉\t死亡\t临死\n"));
  // Sex, death, excretion, disease and bodily defects are the strongest; prison, divorce and a
  // neutral word are not.
  for (const char* theme : {"色情", "死亡", "排泄", "疾病", "残缺"})
    EXPECT_TRUE(databuild::ThemeOf(theme).strongest) << theme;
  for (const char* theme : {"牢狱", "离异", "骂人", "绰号", "中性"})
    EXPECT_FALSE(databuild::ThemeOf(theme).strongest) << theme;
}

// The builder stops on a row that breaks a rule, saying which.
TEST(SoundReviewTable, StopsOnARowThatBreaksItsRules) {
  const struct {
    const char* row;
    const char* says;
  } cases[] = {
      {"禁调\t否定、丧气或凶险\t凶词\t\t离异\n", "needs the theme"},
      {"禁\t死亡之词\t不吉\t中性\t棺材\n", "needs the theme"},
      {"禁调\t动物\t外号\t\t虫子\n", "needs the theme"},
      {"禁调\t恶名昭著的人物\t恶名\t\t秦桧\n", "needs the theme"},
      {"禁调\t否定\t凶词\t凶险\t离异\n", "theme must be one of"},
      {"留\t中性的词\t\t色情\t王子\n", "a kept word has no theme"},
      {"留\t中性的词\t日常词\t\t王子\n", "a kept word is heard as no word"},
      {"禁调\t\t凶词\t负面\t离异\n", "needs its reason"},
      {"禁调\t否定\t\t负面\t离异\n", "needs how it is heard"},
      {"禁调\t否定\t丧气\t负面\t离异\n", "heard must be"},
      {"禁止\t否定\t凶词\t负面\t离异\n", "verdict must be"},
      {"像词\t日常词语\t凶词\t负面\t明天\n", "像词 is heard as an everyday word"},
      {"禁字\t写法相同\t人名\t\t温家宝\n", "禁字 refuses two characters"},
      {"禁调\t否定\t凶词\t负面\t离\n", "not a word of two or three characters"},
      {"禁调\t否定\t凶词\t负面\t离异\n留\t中性的词\t\t\t离异\n", "word twice"},
  };
  for (const auto& c : cases) {
    qtv::testing::TempDir dir;
    try {
      Load(dir, c.row);
      ADD_FAILURE() << "read: " << c.row;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.row << " -> " << e.what();
    }
  }
}

// The crude words every child knows that the lexicon leaves out, each with its reason; the builder
// stops on a row that is no word of two or three characters, has no reason or repeats a word.
TEST(SoundReviewTable, ReadsTheEverydayCrudeWordsAndStopsOnABadRow) {
  const auto load = [](const std::string& rows) {
    qtv::testing::TempDir dir;
    std::ofstream(dir.File("everyday_crude_words.tsv")) << "# words\nword\treason\n" << rows;
    return databuild::LoadEverydayCrudeWords(dir.File("everyday_crude_words.tsv"));
  };
  EXPECT_EQ(2u, load("鸡粪\t动物的粪\n屎壳郎\t虫名\n").size());
  const std::pair<const char*, const char*> cases[] = {
      {"屎\t一个字\n", "two or three characters"},
      {"鸡粪\t\n", "no reason"},
      {"鸡粪\t动物的粪\n鸡粪\t又一次\n", "word twice"},
  };
  for (const auto& [rows, says] : cases) {
    try {
      load(rows);
      ADD_FAILURE() << "read: " << rows;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << rows << " -> " << e.what();
    }
  }
}

// What the builder made of the shipped table: every refusal a name is told as an ill word (a tease or
// an omen) carries the theme of its word, and it is marked as of the strongest themes exactly where
// that theme is one of the five (勃起 sex, 闭经 disease, 瘸子 a bodily defect; 监狱 prison and 离婚
// divorce are not); an everyday word or a person never is.
TEST(SoundReviewTable, EveryIllRefusalOfTheBuildCarriesItsTheme) {
  const std::set<std::string> ill = {"凶词", "不吉", "外号", "恶名"};
  std::map<std::string, std::string> themeOf, strongest;
  std::vector<std::string> without, marked;
  for (const auto& row : ReadTable(kListingDir + "sound_refusals.tsv")) {
    const std::string& word = row.at("word");
    themeOf[word] = row.at("theme");
    strongest[word] = row.at("strongest");
    if (ill.count(row.at("heard")) && (row.at("theme").empty() || row.at("theme") == "中性"))
      without.push_back(word);
    const bool expected = ill.count(row.at("heard")) && !row.at("theme").empty() &&
                          databuild::ThemeOf(row.at("theme")).strongest;
    if ((row.at("strongest") == "1") != expected) marked.push_back(word);
  }
  EXPECT_TRUE(without.empty()) << datacheck::Shown(without);
  EXPECT_TRUE(marked.empty()) << datacheck::Shown(marked);
  const std::pair<const char*, const char*> words[] = {
      {"勃起", "1"}, {"闭经", "1"}, {"瘸子", "1"}, {"棺材", "1"}, {"监狱", "0"}, {"离婚", "0"},
  };
  for (const auto& [word, mark] : words) {
    ASSERT_TRUE(strongest.count(word)) << word << " is refused";
    EXPECT_EQ(mark, strongest.at(word)) << word << " " << themeOf.at(word);
  }
}

}  // namespace

namespace {

// Proposals keep a tone away from every ill word of the strongest themes, insults, crude words and
// nicknames (KeepsProposalsAway), whatever its use in text (男尸 and 鞭尸 are rare in jieba's
// corpus) and however many good names share its sound (临死, 麻子, 淹死): never an everyday word (瘤子),
// nor one of another theme (监狱).
TEST(SoundReviewTable, ProposalsKeepAToneAwayFromEveryIllWordOfTheStrongestThemesInsultsAndNicknames) {
  const std::set<std::string> ill = {"凶词", "不吉", "外号", "恶名"};
  const std::set<std::string> keptThemes = {"骂人", "粗俗", "绰号"};
  std::map<std::string, std::string> away;
  std::vector<std::string> wrong;
  for (const auto& row : ReadTable(kListingDir + "sound_refusals.tsv")) {
    const std::string& word = row.at("word");
    away[word] = row.at("kept_away");
    // A word whose tone is unknown (操屄) is refused whatever the tones already.
    const std::string& sound = row.at("sound");
    const bool toned = sound.find_first_of("012345") != std::string::npos;
    const bool expected = ill.count(row.at("heard")) && row.at("verdict") != "禁字" && toned &&
                          datacheck::Words(sound).size() == 2 &&
                          (row.at("strongest") == "1" || keptThemes.count(row.at("theme")));
    if ((away[word] == "1") != expected) wrong.push_back(word);
  }
  EXPECT_TRUE(wrong.empty()) << datacheck::Shown(wrong);
  const std::pair<const char*, const char*> words[] = {
      {"勃起", "1"}, {"瘸子", "1"}, {"绝命", "1"}, {"闭经", "1"}, {"临死", "1"}, {"麻子", "1"}, {"淹死", "1"},
      {"鞭尸", "1"}, {"男尸", "1"}, {"疯子", "1"}, {"呆子", "1"}, {"瘤子", "0"}, {"监狱", "0"},
  };
  for (const auto& [word, mark] : words) {
    ASSERT_TRUE(away.count(word)) << word << " is refused";
    EXPECT_EQ(mark, away.at(word)) << word;
  }
}

}  // namespace
