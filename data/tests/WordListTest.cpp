// The second word list as the builder reads it, from a small module of the package's form.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "data/builder/WordList.h"
#include "data/tests/TestTables.h"

namespace {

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

// A word is ill where a gloss marks it (the list's own marks, words of the body and sex, excretion,
// death, illness, heirs) in any of its senses, by whole gloss words, a stem by its start and an
// ending by its end ("pharyngitis"): a sickle is no sick word, nor an hour an "-itis".
TEST(WordList, MarksIllWordsByTheirGlosses) {
  const WordList list = WordList::Load(datacheck::kSourceDir + "tests/wordlist_fixture.js");
  for (const char* ill : {"阳具", "绝后", "相公", "小蜜", "公厕", "射精", "咽炎"})
    EXPECT_TRUE(list.Words().at(ill).ill) << ill;
  for (const char* plain : {"镰刀", "盒子", "王子", "胡作非为", "小时"})
    EXPECT_FALSE(list.Words().at(plain).ill) << plain;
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

TEST(WordList, RefusesAFileThatIsNoWordList) {
  EXPECT_THROW(WordList::Load(datacheck::kSourceDir + "tests/no_such_file.js"), std::runtime_error);
  EXPECT_THROW(WordList::Load(datacheck::kSourceDir + "tests/common_names.tsv"), std::runtime_error);
}

}  // namespace
