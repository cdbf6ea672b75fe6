// The third word list as the builder reads it, from a small file of the dictionary's form.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "data/builder/FrequencyList.h"
#include "data/tests/TestTables.h"

namespace {

using databuild::FrequencyList;

// Words of two and three Chinese characters with their greatest frequency; single characters,
// sayings of four, letters, names of people and places and unreadable lines are left out.
TEST(FrequencyList, KeepsCommonWordsOfTwoAndThreeCharacters) {
  const FrequencyList list = FrequencyList::Load(datacheck::kSourceDir + "tests/frequency_fixture.txt");
  EXPECT_EQ((std::map<std::string, long>{{"浮尸", 50}, {"寿衣", 49}, {"太平间", 25}}), list.Words());
}

TEST(FrequencyList, RefusesAFileThatIsNoWordList) {
  EXPECT_THROW(FrequencyList::Load(datacheck::kSourceDir + "tests/no_such_file.txt"), std::runtime_error);
  EXPECT_THROW(FrequencyList::Load(datacheck::kSourceDir + "tests/common_names.tsv"), std::runtime_error);
}

}  // namespace
