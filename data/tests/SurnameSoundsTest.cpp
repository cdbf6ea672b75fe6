// A family whose surname the list lacks is heard as one of a listed surname of the same reading and
// tone: the words after a listed surname are written out in the name database, those after any other
// character are heard by its reading when a name is tested (core/namerules), and the two must agree.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/db/ResultDbKey.h"
#include "core/db/SqliteDbAccess.h"
#include "core/namerules/RefusedReading.h"
#include "data/tests/TestTables.h"
#include "platform/strings/StringHelpers.h"

namespace {

using datacheck::kDataDir;
using datacheck::kListingDir;
using datacheck::kSourceDir;
using datacheck::ReadTable;
using datacheck::Shown;
using datacheck::Words;

// How many characters the list lacks are heard beside each surname of the list: the commonest of
// its reading, which a family is likeliest to bear or type.
constexpr size_t kUnlistedPerSurname = 1;
constexpr int kBoth = namerules::kAfterSurname | namerules::kWithSurname;

class SurnameSounds : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(db_.Open(kDataDir + "/NameResult.db", "", ResultDbKey()));
    words_.SetDb(&db_);
  }
  // The readings a surname ending in the character is said in, "yue4|le4", those few of its families
  // say after a ";" ("ji4;ji3"); for one the list lacks its first.
  std::string Reading(const std::string& ch) {
    const auto* readings = words_.ReadingsOf(ch);
    if (!readings) return "";
    const auto joined = [](const std::vector<CharReading>& list) {
      std::string out;
      for (const CharReading& r : list) out += (out.empty() ? "" : "|") + r.syllable + r.tone;
      return out;
    };
    if (readings->surname.empty()) return joined({readings->first});
    return joined(readings->surname) +
           (readings->surnameRarely.empty() ? "" : ";" + joined(readings->surnameRarely));
  }
  std::vector<std::string> Column(const std::string& sql) {
    DbRowList rows;
    EXPECT_TRUE(db_.Query(sql, {}, rows)) << sql;
    std::vector<std::string> out;
    for (const DbRow& row : rows) out.push_back(row[0]);
    return out;
  }

  SqliteDbAccess db_{SqliteDbAccess::OpenMode::ReadOnly};
  namerules::BannedWordLookup words_;
};

// The list's surnames are read as families read them (翟 zhái, not the dí of its other words; 单 shàn; 朴
// piáo, though given names read it pǔ; 华 huà, and the huá many say; 阚 kàn, 召 shào, 过 guō, which the
// dictionary reads hǎn, zhào and guò; 蔚 yù, and the wèi given names and many families say; 秘 bì, 句
// gōu, which the word list glosses no surname for), and each of
// them, its own row beside a form the statistics once counted with it (傅 beside 付, 萧 beside 肖), is
// heard after its own reading; a compound surname by its last character as it says it (万俟 mò qí).
TEST_F(SurnameSounds, EachSurnameOfTheListIsReadAsItsFamilyReadsIt) {
  const std::map<std::string, std::string> readings = {
      {"翟", "zhai2"},
      {"单", "shan4"},
      {"傅", "fu4"},
      {"付", "fu4"},
      {"穆", "mu4"},
      {"仲", "zhong4"},
      {"濮", "pu2"},
      {"钮", "niu3"},
      {"阳", "yang2"},
      {"朴", "piao2"},
      {"区", "ou1"},
      {"薄", "bo2"},
      {"华", "hua4|hua2"},
      {"乐", "yue4|le4"},
      {"覃", "qin2|tan2"},
      {"盖", "ge3|gai4"},
      {"燕", "yan1|yan4"},
      {"俟", "qi2"},
      {"纪", "ji4;ji3"},
      {"阚", "kan4"},
      {"召", "shao4"},
      {"过", "guo1"},
      {"干", "gan1"},
      {"角", "jue2"},
      {"蔚", "yu4|wei4"},
      {"那", "na1|na4"},
      {"阙", "que4|que1"},
      {"於", "yu1|yu2"},
      {"律", "lv4"},
      // Read where the word list is silent, by the second reference: 秘 bì, 句 gōu, 折 shé, 洗 xiǎn, and 能
      // nài with the néng other families say; 宁 níng, and the nìng of the dictionaries few say.
      {"秘", "bi4"},
      {"句", "gou1"},
      {"折", "she2"},
      {"洗", "xian3"},
      {"能", "nai4|neng2"},
      {"宁", "ning2;ning4"}};
  std::set<std::string> listed;
  for (const auto& row : ReadTable(kSourceDir + "tables/surnames.tsv"))
    listed.insert(SplitCharacters(row.at("surname")).back());
  for (const auto& [ch, reading] : readings) {
    EXPECT_TRUE(listed.count(ch)) << ch;
    EXPECT_EQ(Reading(ch), reading) << ch;
  }
}

// Beside every surname of the list, the commonest character the list lacks of its reading: each
// proposable given character is refused right after both alike and told alike (a tease, an omen, an
// everyday word, a person or no word), but where the listed surname and the character are written as
// a word the review answers (付出 refused as written, 王国 kept: 亡国 written so is refused), and where
// the listed family's real names say the word (real_name_sharing.tsv): told only after 王 (王玲 as
// 亡灵) or told another word, or a 禁 word kept to its own tones there, while the rare family of the
// same sound has few.
TEST_F(SurnameSounds, AnUnlistedSurnameIsHeardAsAListedOneOfItsReading) {
  std::set<std::string> listed;
  std::map<std::string, std::string> byReading;  // a listed surname's last character by its reading
  for (const auto& row : ReadTable(kSourceDir + "tables/surnames.tsv")) {
    const std::string last = SplitCharacters(row.at("surname")).back();
    listed.insert(last);
    // A surname said two ways is heard in both, more than a character of either reading the list
    // lacks, which is heard in its one.
    const std::string said = Reading(last);
    if (said.find_first_of("|;") == std::string::npos) byReading.emplace(said, last);
  }
  std::set<std::string> written, kept;
  for (const auto& row : ReadTable(kListingDir + "sound_refusals.tsv"))
    if (SplitCharacters(row.at("word")).size() == 2) written.insert(row.at("word"));
  for (const auto& row : ReadTable(kSourceDir + "tables/derogatory_words.tsv"))
    for (const std::string& w : Words(row.at("words"))) written.insert(w);
  for (const auto& row : ReadTable(kListingDir + "sound_collisions.tsv"))
    if (row.at("verdict") == "留") kept.insert(row.at("word"));
  std::set<std::pair<std::string, std::string>> shared;  // (a listed surname's character, heard as)
  std::map<std::string, std::string> heardAs;
  for (const auto& row : ReadTable(kListingDir + "sound_refusals.tsv"))
    heardAs[row.at("word")] = row.at("heard_as");
  for (const auto& row : ReadTable(kListingDir + "real_name_sharing.tsv"))
    shared.emplace(row.at("surname"), heardAs[row.at("word")]);

  std::map<std::string, std::vector<std::string>> unlisted;  // by the listed character
  for (const std::string& ch : Column("select sJtWord from DICTINFO order by rowid")) {
    if (listed.count(ch)) continue;
    const auto it = byReading.find(Reading(ch));
    if (it != byReading.end() && unlisted[it->second].size() < kUnlistedPerSurname)
      unlisted[it->second].push_back(ch);
  }
  const std::vector<std::string> given = Column("select sJtWord from DICTINFO where iUseFrequency = 1");
  ASSERT_GT(given.size(), 400u);
  std::vector<std::string> apart;
  size_t pairs = 0, refused = 0;
  for (const auto& [last, others] : unlisted) {
    for (const std::string& other : others) {
      for (const std::string& ch : given) {
        const auto a = namerules::SurnamePairRefusal(words_, last, ch, 0);
        const auto b = namerules::SurnamePairRefusal(words_, other, ch, 0);
        ++pairs;
        refused += b.has_value();
        // Written after the listed surname, the character makes a word the review answers as written
        // (付出 refused, 王国 kept, 段子 heard as itself), which the other surname is not written as.
        if (written.count(last + ch) || kept.count(last + ch)) continue;
        // The list's own row of the pair, as written after any character (仁丹) or as two name
        // characters (媛仁 as 猿人).
        if (!a && b && words_.Word(other + ch, kBoth).refused) continue;
        // The listed family's real names say the word the other surname's pair is refused for: its pair
        // is told it only, or another word (商轼 as 伤逝, where 伤轼 is 伤势), or none.
        if (b && shared.count({last, b->word})) continue;
        // Where a sound makes several words, either may be named; the name is told alike.
        if (a.has_value() != b.has_value() || (a && a->kind != b->kind))
          apart.push_back(last + ch + "(" + (a ? a->word : "-") + ")/" + other + ch + "(" +
                          (b ? b->word : "-") + ")");
      }
    }
  }
  EXPECT_GT(pairs, 100000u);
  EXPECT_GT(refused, 1000u);
  EXPECT_TRUE(apart.empty()) << Shown(apart);
}

// The ill words of the themes that make a name a joke or a curse (death and burial, the body and sex,
// excretion, crime) are refused right after every surname of their sound, listed or not, and told as
// themselves: whatever list holds them (浮尸 only the third), whichever surname the list has of the
// sound (厍 and 佘, of 射精 and 蛇精, none), and a word a family hears a tone off is heard so (施缇 shī tí
// as 尸体 shī tǐ, 佘静 shé jìng as 蛇精 shé jīng). A name whose tones hide the word is kept (付诗 is no 浮尸,
// 农雪 no 脓血), as is one that calls up no ill word (姬思 is no 鸡丝).
TEST_F(SurnameSounds, IllWordsOfTheThemesAreHeardAfterEverySurnameOfTheirSound) {
  struct Case {
    const char *surname, *given, *word;
  };
  const Case cases[] = {
      {"符", "诗", "浮尸"}, {"浮", "诗", "浮尸"},  {"龚", "策", "公厕"},  {"宫", "策", "公厕"},
      {"陆", "茵", "露阴"}, {"路", "音", "露阴"},  {"厍", "晶", "射精"},  {"佘", "晶", "蛇精"},
      {"寿", "衣", "寿衣"}, {"麦", "银", "卖淫"},  {"殷", "茂", "阴毛"},  {"邰", "冠", "抬棺"},
      {"施", "缇", "尸体"}, {"付", "诗", nullptr}, {"农", "雪", nullptr}, {"姬", "思", nullptr},
      {"佘", "静", "蛇精"},
  };
  for (const Case& c : cases) {
    const auto refusal = namerules::SurnamePairRefusal(words_, c.surname, c.given, 0);
    if (!c.word) {
      EXPECT_FALSE(refusal.has_value()) << c.surname << c.given << " as " << refusal->word;
      continue;
    }
    ASSERT_TRUE(refusal.has_value()) << c.surname << c.given;
    EXPECT_EQ(refusal->word, c.word) << c.surname << c.given;
    EXPECT_NE(refusal->kind, HeardKind::kNone) << c.surname << c.given;
  }
}

}  // namespace
