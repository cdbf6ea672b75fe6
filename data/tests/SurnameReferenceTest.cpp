// The second reference of surname readings as the builder reads it (from a small file of the
// libraries' forms), and the shipped surname list held against every reference: a surname a
// reference reads otherwise than the dictionary reads its characters is listed in that reading or
// left out with its reason, or this test fails, whatever the builder checked.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/builder/SurnameReadings.h"
#include "data/builder/SurnameReference.h"
#include "data/builder/Text.h"
#include "data/builder/WordList.h"
#include "data/tests/TestTables.h"

namespace {

using databuild::ListedSurname;

std::set<std::string> Shown(const std::vector<ListedSurname>& surnames) {
  std::set<std::string> out;
  for (const ListedSurname& s : surnames) {
    std::string reading;
    for (size_t i = 0; i < s.syllables.size(); ++i)
      reading += (i ? " " : "") + s.syllables[i] + std::to_string(s.tones[i]);
    out.insert(s.surname + " " + reading);
  }
  return out;
}

const std::string kFixture = datacheck::kSourceDir + "tests/surname_library_fixture.js";

// Each library's table by its anchor, a surname a reading, ü written v; a compound surname a syllable
// a character.
TEST(SurnameReference, ReadsTheLibrariesSurnameTables) {
  EXPECT_EQ(
      (std::set<std::string>{"南宫 nan2 gong1", "万俟 mo4 qi2", "句 gou1", "折 she2", "能 nai4", "吕 lv3"}),
      Shown(databuild::ReadLibrarySurnames(kFixture, "\"万俟\":")));
  EXPECT_EQ((std::set<std::string>{"赵 zhao4", "能 nai4", "朴 piao2"}),
            Shown(databuild::ReadLibrarySurnames(kFixture, "var SurnamePinyinData = {")));
  EXPECT_EQ((std::set<std::string>{"万俟 mo4 qi2", "上官 shang4 guan1"}),
            Shown(databuild::ReadLibrarySurnames(kFixture, "var CompoundSurnamePinyinData = {")));
}

// A package that moved or changed its table is no reference: the build stops rather than hold the
// list against nothing.
TEST(SurnameReference, StopsOnAFileWithoutItsTable) {
  EXPECT_THROW(databuild::ReadLibrarySurnames(kFixture, "var NoSuchTable = {"), std::runtime_error);
  EXPECT_THROW(databuild::ReadLibrarySurnames(kFixture, "var Broken = {"), std::runtime_error);
  EXPECT_THROW(databuild::ReadLibrarySurnames(datacheck::kSourceDir + "tests/no_such_file.js", "\"万俟\":"),
               std::runtime_error);
}

// The shipped list against the word list's surnames and the second reference, as installed: no
// surname read otherwise is left unheard, and the readings the word list is silent on are among the
// reference's (秘 bì, 句 gōu, 折 shé, 洗 xiǎn, 能 nài).
TEST(SurnameReference, EverySurnameReadOtherwiseIsListedOrLeftWithItsReason) {
  std::vector<ListedSurname> reference = databuild::WordList::Load(QTV_TEST_WORDLIST).Surnames();
  for (const ListedSurname& s : databuild::LoadSurnameReference(
           QTV_TEST_SURNAMES_PINYIN_PRO, QTV_TEST_SURNAMES_PINYIN, datacheck::kSourceDir + "tables"))
    reference.push_back(s);
  const std::set<std::string> read = Shown(reference);
  for (const char* surname : {"秘 bi4", "句 gou1", "折 she2", "洗 xian3", "能 nai4"})
    EXPECT_TRUE(read.count(surname)) << surname;

  // The characters' usual readings, as the builder held the list against them.
  std::map<char32_t, std::string> usual;
  for (const auto& row : datacheck::ReadTable(datacheck::kListingDir + "surname_check.tsv"))
    usual[databuild::Codepoints(row.at("character")).front()] = row.at("usual");
  ASSERT_GT(usual.size(), 400u);
  EXPECT_EQ("mi4", usual.at(U'秘'));
  const auto unheard = databuild::SurnameListsUnheard(datacheck::kSourceDir + "tables", reference, usual);
  EXPECT_TRUE(unheard.empty()) << datacheck::Shown(unheard);
}

}  // namespace
