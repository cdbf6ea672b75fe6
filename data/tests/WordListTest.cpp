// The second word list as the builder reads it, from a small module of the package's form.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/builder/SurnameReadings.h"
#include "data/builder/WordList.h"
#include "data/tests/TestTables.h"

namespace {

using databuild::SurnameReadingSets;
using databuild::WordList;

TEST(WordList, KeepsCommonWordsWithTheirTonesAndLeavesNamesAndMereVariantsOut) {
  const WordList list = WordList::Load(datacheck::kSourceDir + "tests/wordlist_fixture.js");
  const auto& words = list.Words();
  // Names of people and places (capitalised pinyin) and entries of letters are no words here.
  EXPECT_EQ(0u, words.count("王菲"));
  EXPECT_EQ(0u, words.count("3D打印"));
  // A light syllable keeps its own tone (5); ü is written v.
  ASSERT_EQ(1u, words.count("盒子"));
  EXPECT_EQ((std::vector<int>{2, 5}), words.at("盒子").tones);
  EXPECT_EQ((std::vector<std::string>{"lv", "se"}), words.at("绿色").syllables);
  EXPECT_EQ("prince", words.at("王子").gloss);
  EXPECT_EQ(1u, words.count("胡作非为"));
  // A written variant said as the word it varies is no word of its own; one said otherwise is.
  EXPECT_EQ(0u, words.count("图象"));
  EXPECT_EQ(1u, words.count("子猪"));
  // An entry that is a variant of its own simplified form (雞奸 of 雞姦) leaves the word in place.
  EXPECT_EQ(1u, words.count("鸡奸"));
}

TEST(WordList, ToldWrittenFormsOfOneWordApartFromOtherWords) {
  const WordList list = WordList::Load(datacheck::kSourceDir + "tests/wordlist_fixture.js");
  // Explained alike word for word in one reading, or named as a variant.
  EXPECT_EQ((std::set<std::string>{"账号"}), list.VariantsOf("帐号"));
  EXPECT_EQ((std::set<std::string>{"帐号"}), list.VariantsOf("账号"));
  EXPECT_EQ((std::set<std::string>{"图象"}), list.VariantsOf("图像"));
  EXPECT_EQ((std::set<std::string>{"仔猪"}), list.VariantsOf("子猪"));
  EXPECT_TRUE(list.VariantsOf("王子").empty());
}

// The Chinese surnames it glosses, one entry a reading (那 Na1 and Nuo2), a compound one by its
// "two-character surname" gloss; other countries' surnames and the character's other senses are none.
TEST(WordList, HoldsTheSurnamesItGlossesInEachReading) {
  const WordList list = WordList::Load(datacheck::kSourceDir + "tests/wordlist_fixture.js");
  std::set<std::string> read;
  for (const auto& s : list.Surnames()) {
    std::string reading;
    for (size_t i = 0; i < s.syllables.size(); ++i)
      reading += (i ? " " : "") + s.syllables[i] + std::to_string(s.tones[i]);
    read.insert(s.surname + " " + reading);
  }
  EXPECT_EQ((std::set<std::string>{"朴 piao2", "那 na1", "那 nuo2", "万俟 mo4 qi2", "王 wang2"}), read);
}

// A surname the word list reads otherwise than the dictionary reads its characters is listed in that
// reading or left with a reason; a listed one is read only in readings the list gives it; and a
// surname left out needs leaving.
TEST(WordList, ASurnameReadOtherwiseIsListedOrLeftWithAReason) {
  const WordList list = WordList::Load(datacheck::kSourceDir + "tests/wordlist_fixture.js");
  const std::map<char32_t, std::string> usual = {
      {U'朴', "pu3"}, {U'那', "na4"}, {U'万', "wan4"}, {U'俟', "si4"}, {U'王', "wang2"}};
  const SurnameReadingSets listed = {{"朴", {"piao2"}}, {"那", {"na1", "na4"}}, {"万俟", {"mo4 qi2"}}};
  const SurnameReadingSets left = {{"那", {"nuo2"}}};
  const auto without = [](SurnameReadingSets sets, const std::string& surname) {
    sets.erase(surname);
    return sets;
  };
  const struct {
    const char* what;
    SurnameReadingSets listed, left;
    std::map<char32_t, std::string> usual;
    std::vector<std::string> unheard;
  } cases[] = {
      {"all agree", listed, left, usual, {}},
      {"one the list lacks",
       without(listed, "那"),
       left,
       usual,
       {"那 na1: neither listed in this reading nor left with a reason"}},
      {"a compound by its first character",
       without(listed, "万俟"),
       left,
       usual,
       {"万俟 mo4 qi2: neither listed in this reading nor left with a reason"}},
      {"listed in the usual reading only",
       {{"朴", {"pu3"}}, {"那", {"na1", "na4"}}, {"万俟", {"mo4 qi2"}}},
       left,
       usual,
       {"朴 piao2: neither listed in this reading nor left with a reason"}},
      {"left though listed",
       listed,
       {{"那", {"nuo2"}}, {"朴", {"piao2"}}},
       usual,
       {"朴 piao2: left, but listed"}},
      {"left though read as the dictionary reads it",
       listed,
       {{"那", {"nuo2"}}, {"王", {"wang2"}}},
       usual,
       {"王 wang2: left, but no surname of the word list read so"}},
      {"of a character the dictionary lacks",
       without(listed, "朴"),
       left,
       {{U'那', "na4"}, {U'万', "wan4"}, {U'俟', "si4"}, {U'王', "wang2"}},
       {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.unheard, databuild::SurnameReadingsUnheard(list.Surnames(), c.usual, c.listed, c.left))
        << c.what;
}

TEST(WordList, RefusesAFileThatIsNoWordList) {
  EXPECT_THROW(WordList::Load(datacheck::kSourceDir + "tests/no_such_file.js"), std::runtime_error);
  EXPECT_THROW(WordList::Load(datacheck::kSourceDir + "tests/common_names.tsv"), std::runtime_error);
}

}  // namespace
