// Every road to names on the shipped name database proposes only characters fit for a given name
// that parents can read (the reviewed name pool, common enough: iUseFrequency 1), for the sex asked:
// a fixed first or last character, a one-character name, the curated pairs and every combination,
// in either stroke system and whatever the frequency option; beside another character only in the
// place it reads well in. A stroke count without such a character makes no group.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/db/NameDbAccess.h"
#include "core/db/ResultDbKey.h"
#include "core/db/SqliteDbAccess.h"
#include "core/namerules/RefusedReading.h"
#include "engine/EngineDb.h"
#include "engine/NameEngine.h"
#include "engine/TextUtil.h"
#include "platform/strings/StringHelpers.h"

namespace {

class ShippedRoadsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    db_ = new SqliteDbAccess(SqliteDbAccess::OpenMode::ReadOnly);
    ASSERT_TRUE(db_->Open(std::string(QTV_RUNTIME_DIR) + "/data/NameResult.db", "", ResultDbKey()));
  }
  static void TearDownTestSuite() {
    delete db_;
    db_ = nullptr;
  }
  // The characters fit for the sex: for a one-character name, those that stand alone for it.
  static std::set<std::string> FitChars(bool boy, bool alone) {
    std::string sql =
        std::string("select sJtWord from DICTINFO where iUseFrequency=1 and iSexFlag<>") + (boy ? "2" : "1");
    if (alone) sql += boy ? " and (iNameAlone & 1) <> 0" : " and (iNameAlone & 2) <> 0";
    auto rows = tovin::Query(db_, sql, 1);
    EXPECT_TRUE(rows);
    std::set<std::string> out;
    if (rows) {
      for (const tovin::Row& row : *rows) out.insert(row[0]);
    }
    return out;
  }
  // The characters that read well in a place of a two-character name for the sex (iNamePlace).
  static std::set<std::string> PlacedChars(bool boy, bool first) {
    const int bit = boy ? (first ? 1 : 2) : (first ? 4 : 8);
    auto rows = tovin::Query(db_, "select sJtWord from DICTINFO where (iNamePlace & ?) <> 0", 1, {bit});
    EXPECT_TRUE(rows);
    std::set<std::string> out;
    if (rows) {
      for (const tovin::Row& row : *rows) out.insert(row[0]);
    }
    return out;
  }
  // The stroke counts (in the column asked) that hold a fit character.
  static std::set<int> FitStrokes(const std::set<std::string>& fit, bool kangxi) {
    std::set<int> out;
    for (const std::string& ch : fit) {
      auto rows = tovin::Query(
          db_, std::string("select ") + (kangxi ? "iBhNum" : "iJtBhNum") + " from DICTINFO where sJtWord=?",
          1, {ch});
      if (rows && !rows->empty()) out.insert(tovin::ToInt((*rows)[0][0]));
    }
    return out;
  }

  static SqliteDbAccess* db_;
};
SqliteDbAccess* ShippedRoadsTest::db_ = nullptr;

struct Road {
  const char* what;
  const char* pattern;  // "？" marks a free character
  bool curated;         // "美化组合"; off is "全部组合"
};

TEST_F(ShippedRoadsTest, EveryRoadProposesOnlyFitCharacters) {
  const Road roads[] = {
      // A fixed character that clashes with a surname finds no names (欧阳 and 诗 read as 央视).
      {"fixed first", "思？", false},  {"fixed first, curated asked", "明？", true},
      {"fixed last", "？轩", false},   {"fixed last, curated asked", "？涵", true},
      {"one character", "？", false},  {"every combination", "？？", false},
      {"curated pairs", "？？", true},
  };
  CNameEngine engine;  // one engine for every request, as the window keeps it
  ASSERT_TRUE(engine.SetDbAccess(db_));
  for (const char* surname : {"黄", "欧阳"}) {
    for (const bool boy : {true, false}) {
      for (const bool kangxi : {true, false}) {
        for (const bool everyFrequency : {true, false}) {
          if (!kangxi && !everyFrequency) continue;  // the window asks every frequency
          for (const Road& road : roads) {
            const bool alone = std::string(road.pattern) == "？";
            const std::set<std::string> fit = FitChars(boy, alone);
            const std::set<int> strokes = FitStrokes(fit, kangxi);
            const std::set<std::string> placed[2] = {PlacedChars(boy, true), PlacedChars(boy, false)};
            const auto pattern = SplitCharacters(road.pattern);
            TOVIN_USER_INFO request;
            request.sFamilyName = surname;
            request.sSecondName = road.pattern;
            request.iNameNum = static_cast<int>(pattern.size());
            request.bSex = boy;
            request.bTackCareNNc = everyFrequency;
            request.bUseNameLevel = road.curated;
            request.bUseBhNum = kangxi;
            const std::string what = std::string(surname) + " " + road.what + (boy ? " 男" : " 女") +
                                     (kangxi ? " Kangxi" : " simplified") +
                                     (everyFrequency ? " every frequency" : " frequent");
            std::vector<TOVIN_GROUP> groups = engine.SetUserTQInfo(request);
            ASSERT_FALSE(groups.empty()) << what;
            // A group stands for the stroke counts of its free characters: each must hold a fit one.
            const bool curatedRoad =
                road.curated && pattern.size() == 2 && pattern[0] == "？" && pattern[1] == "？";
            for (const TOVIN_GROUP& g : groups) {
              if (g.sFamilyName == tovin::kMarkerGroup || curatedRoad) continue;
              if (pattern[0] == "？") {
                EXPECT_TRUE(strokes.count(g.iFirstSnameNum)) << what << " " << g.iFirstSnameNum;
              }
              if (pattern.size() == 2 && pattern[1] == "？") {
                EXPECT_TRUE(strokes.count(g.iSecondSnameNum)) << what << " " << g.iSecondSnameNum;
              }
            }
            // Every name of every page, and every name of the first groups.
            engine.GetShowNameByPage(groups);
            for (size_t i = 0; i < 3 && i < groups.size(); ++i) engine.GetAllNameByGroup(groups[i]);
            size_t names = 0;
            for (const TOVIN_GROUP& g : groups) {
              for (const FIT_NAME_ITEM& name : g.fit_name_vcr) {
                const auto given = SplitCharacters(name.sNameStr);
                ASSERT_EQ(given.size(), pattern.size()) << what << " " << name.sNameStr;
                for (size_t p = 0; p < given.size(); ++p) {
                  if (pattern[p] == "？") {
                    EXPECT_TRUE(fit.count(given[p])) << what << ": " << name.sNameStr;
                    // Beside another character, only where it reads well (no 浩书, no 妮怡).
                    if (given.size() == 2) {
                      EXPECT_TRUE(placed[p].count(given[p])) << what << ": " << name.sNameStr;
                    }
                  } else {
                    EXPECT_EQ(given[p], pattern[p]) << what << ": " << name.sNameStr;
                  }
                }
                ++names;
              }
            }
            EXPECT_GT(names, 20u) << what;
          }
        }
      }
    }
  }
}

}  // namespace

namespace {

// A fixed character is any the family types, not only one the pool proposes: one that makes an ill
// word with the surname (费物 as 废物, 殷险 as 阴险, 苟眼 as 狗眼, 苟且, 吴赖 as 无赖 in its tones, 陈腐,
// 危险 written so), an indecent everyday word written with its own character (罗莉 as 萝莉) or the surname's
// own syllable and tone (陈晨) would put it into every name, so the request finds no names; the same
// character after another surname, one of the surname's syllable in another tone (王望) and a harmless
// one (张嘉, 李思, 陈宇) still find them. A fixed first character the name test tells firmly, a tone
// from an everyday ill word few of the family's real names share (薄琪 beside 勃起, 燕思 beside 淹死),
// finds none either: every name of the road would be told it; one it tells mildly, a rarer word (秘思
// beside 必死, 秘 said bì, as 毕思 is; 林思 beside 临死, which many 林思X share too; 史珂 beside 屎壳), is
// the family's own choice and finds names. A fixed character that makes a word the name test tells
// firmly though many real names share it clashes too (杨伟 as 阳痿), and so does an indecent everyday
// word written with its own character (罗莉 as 萝莉, where 罗丽, which says it by its sound alone, finds
// names) or a crude word few bear said only through another tone of the surname (卢管 beside 撸管); an
// everyday word or a well-known person it only tells (任志 as 人质, 李鹏) and an ill word it tells only
// mildly, a tone from a 禁 word that many real names share (朱诗 beside 猪屎) or said only through another
// tone of the surname where many do (夏子 beside 瞎子, 伍赖 beside 无赖), find names.
TEST_F(ShippedRoadsTest, AFixedCharacterThatClashesWithTheSurnameFindsNoNames) {
  const struct {
    const char* surname;
    const char* pattern;
    bool boy;
    bool found;
  } cases[] = {
      {"费", "物？", true, false},
      {"殷", "险？", false, false},
      {"苟", "眼？", true, false},
      {"陈", "晨？", true, false},
      {"陈", "？辰", true, false},
      {"李", "物？", true, true},
      {"李", "险？", false, true},
      {"王", "？物", true, true},
      {"史", "珂？", false, true},
      {"施", "珂？", false, true},
      {"王", "望？", true, true},
      {"苟", "且？", true, false},
      {"吴", "赖？", true, false},
      {"伍", "赖？", true, true},  // wǔ lài: 无赖 only through another tone of the surname, told mildly
      {"陈", "腐？", true, false},
      {"危", "险？", true, false},
      {"罗", "莉？", false, false},  // 萝莉 written with its own 莉: told firmly
      {"罗", "丽？", false, true},   // 萝莉 by its sound alone, which 罗丽X share: told mildly
      {"李", "赖？", true, true},
      {"张", "嘉？", true, true},
      {"李", "思？", false, true},
      {"林", "思？", false, true},
      {"薄", "琪？", false, false},  // a tone from 勃起, an everyday word few real names share: told firmly
      {"燕", "思？", false, false},  // 淹死
      {"秘", "思？", true, true},    // 必死, a rarer word told mildly: the family's choice
      {"杨", "伟？", true, false},   // 阳痿, told firmly however many bear 杨伟
      {"任", "志？", true, true},    // 人质, an everyday word told mildly: the family's choice
      {"李", "鹏？", true, true},    // 李鹏, a well-known person told mildly (李鹏飞 is a common name)
      {"卢", "管？", true, false},   // 撸管 through another tone of the surname, few 卢管X: told firmly
      {"夏", "子？", true, true},    // 瞎子 only through another tone of the surname (xià, not xiā)
      {"朱", "诗？", false, true},   // a tone from 猪屎, which many 朱诗X share: told mildly
      {"施", "疆？", true, false},   // 尸僵, in its own tones, which few 施疆X share
      {"陈", "宇？", true, true},
      // After a surname the list lacks, by its reading as after a listed one of that reading: 富 and
      // 付 said twice (馥), 沐 and 穆 as 墓碑.
      {"傅", "馥？", false, false},
      {"富", "馥？", false, false},
      {"付", "馥？", false, false},
      {"穆", "碑？", true, false},
      {"沐", "碑？", true, false},
      {"富", "嘉？", false, true},
      {"富", "思？", false, true},  // a tone from 赴死, a rarer word told mildly, as after 付
      // A surname read otherwise as a surname, by its families' readings: 朴 is piáo, never pǔ (普),
      // 区 ōu, never qū (驱); said twice only in its own (燕嫣 yān yān, 乐悦; 燕艳 and 盖概 are names),
      // an ill word in any (乐晶 as 月经 by yuè, 盖邦 as 丐帮 by the gài many say); 陳 typed is 陈.
      {"朴", "普？", true, true},
      {"区", "驱？", true, true},
      {"盖", "概？", true, true},
      {"燕", "艳？", false, true},
      {"燕", "嫣？", false, false},
      {"乐", "悦？", false, false},
      {"朴", "嫖？", true, false},
      {"乐", "晶？", false, false},
      {"盖", "邦？", true, false},
      {"陳", "晨？", true, false},
      // 阚 kàn said twice in its own tone (瞰), not in another (侃 kǎn); 过 guō (过诗 is no 过失), 干 gān
      // (干尸), 角 jué (绝子).
      {"阚", "侃？", true, true},
      {"阚", "瞰？", true, false},
      {"过", "诗？", false, true},  // 裹尸, a word the review keeps
      {"干", "诗？", false, false},
      {"角", "梓？", true, false},
  };
  CNameEngine engine;
  ASSERT_TRUE(engine.SetDbAccess(db_));
  for (const auto& c : cases) {
    for (const bool curated : {true, false}) {
      TOVIN_USER_INFO request;
      request.sFamilyName = c.surname;
      request.sSecondName = c.pattern;
      request.iNameNum = 2;
      request.bSex = c.boy;
      request.bTackCareNNc = true;
      request.bUseNameLevel = curated;
      EXPECT_EQ(!engine.SetUserTQInfo(request).empty(), c.found) << c.surname << c.pattern;
    }
  }
}

// A request a fixed character kept from every name keeps the refusal that did, for the window to tell
// the family: the word the surname and the character are heard as, how, or none where the character
// says the surname again; the next request without a clash keeps none.
TEST_F(ShippedRoadsTest, AFixedCharactersClashIsKeptWithItsWord) {
  const struct {
    const char* surname;
    const char* pattern;
    const char* written;
    const char* word;  // null: no clash
    bool near;
  } cases[] = {
      {"杨", "伟？", "杨伟", "阳痿", false},  // says the word: told firmly, as many bear 杨伟
      {"吴", "赖？", "吴赖", "无赖", false},  // an insult
      {"燕", "思？", "燕思", "淹死", true},   // within a tone of the word
      {"左", "爱？", "左爱", "做爱", false},  // through another tone of the surname (zuǒ), few 左爱X
      {"陈", "宸？", "陈宸", "", false},      // the surname said twice
      {"陈", "？宸", "陈宸", "", false},      // after another character, only the surname said twice
      {"王", "伟？", nullptr, nullptr, false},
  };
  CNameEngine engine;
  ASSERT_TRUE(engine.SetDbAccess(db_));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.surname) + c.pattern);
    TOVIN_USER_INFO request;
    request.sFamilyName = c.surname;
    request.sSecondName = c.pattern;
    request.iNameNum = 2;
    request.bTackCareNNc = true;
    request.bUseNameLevel = false;
    EXPECT_EQ(engine.SetUserTQInfo(request).empty(), c.word != nullptr);
    const auto& clash = engine.LastFixedCharClash();
    ASSERT_EQ(clash.has_value(), c.word != nullptr);
    if (!clash) continue;
    EXPECT_EQ(clash->written, c.written);
    EXPECT_EQ(clash->word, c.word);
    EXPECT_EQ(engine.LastFixedCharClashIsNear(), c.near);
    EXPECT_FALSE(clash->unanswered);
  }
}

// The classic mocked names never come back on any road, in their tones or, for a word a tone's
// difference does not hide, one tone off: 杜子腾 (肚子疼), 朱逸群 zhū yì qún (猪一群 zhū yī qún), 魏生津
// (卫生巾) as whole names, 秦寿 (禽兽) as the surname with the first given character, the insults a
// surname makes with a first character that the lexicon lacks; and a word refused only where the
// tones match (范统 饭桶, as 范彤 is a name), read with the surname's own tone (罗 luó: 罗莉 萝莉) and
// syllable (朴 piáo: 朴珂 嫖客).
TEST_F(ShippedRoadsTest, MockedNamesAreRefusedBySound) {
  // 苟 reads as 狗: 苟楠 狗男, 苟琰 狗眼, 苟冠 狗官, and 苟炜 as 狗尾 in its own tones (苟惟 is a name).
  const struct {
    const char* surname;
    const char* sound;  // the given syllables of the word that must not follow the surname
    int off;            // in how many of their tones a name may differ and still be refused
  } cases[] = {
      {"杜", "zi3 teng2", 1},
      {"朱", "yi1 qun2", 1},
      {"魏", "sheng1 jin1", 1},
      {"范", "tong3", 0},  // 范统 in the tones of 饭桶
      {"秦", "shou4", 1},
      {"苟", "nan2", 1},
      {"苟", "yan3", 1},
      {"苟", "wei3", 0},
      {"苟", "guan1", 1},
      {"罗", "li4", 0},
      // A surname by its reading as a surname: 朴 piáo (嫖客), 薄 bó (勃起), 盖 gě (割腕 gē wàn, a tone
      // off already), 燕 yān (咽炎).
      {"朴", "ke4", 1},
      {"薄", "qi3", 0},
      {"盖", "wan4", 0},
      {"燕", "yan2", 0},
      // 角 jué (绝子, 绝嗣), 阙 què (缺德 quē dé), 阚 kàn (砍死 kǎn sǐ).
      {"角", "zi3", 0},
      {"阙", "de2", 0},
      {"阚", "si3", 0},
  };
  std::map<std::string, std::pair<std::string, std::string>> readings;  // syllable, tone
  const auto reading = [&](const std::string& ch) {
    auto it = readings.find(ch);
    if (it != readings.end()) return it->second;
    auto rows = tovin::Query(db_, "select sPinYin, sTone from DICTINFO where sJtWord=?", 2, {ch});
    const std::string pinyin = rows && !rows->empty() ? (*rows)[0][0] : "";
    const std::string tone = rows && !rows->empty() ? (*rows)[0][1] : "";
    return readings[ch] = {pinyin.substr(0, pinyin.find('|')), tone.substr(0, tone.find('|'))};
  };
  CNameEngine engine;  // one engine for every request, as the window keeps it
  ASSERT_TRUE(engine.SetDbAccess(db_));
  for (const auto& c : cases) {
    std::vector<std::string> word;  // the syllables with their tones
    SplitString(word, c.sound, " ");
    for (const bool boy : {true, false}) {
      for (const char* pattern : {"？？", "？"}) {
        for (const bool curated : {true, false}) {
          TOVIN_USER_INFO request;
          request.sFamilyName = c.surname;
          request.sSecondName = pattern;
          request.iNameNum = static_cast<int>(SplitCharacters(pattern).size());
          request.bSex = boy;
          request.bTackCareNNc = true;
          request.bUseNameLevel = curated;
          std::vector<TOVIN_GROUP> groups = engine.SetUserTQInfo(request);
          if (groups.size() > 40) groups.resize(40);  // the first eight pages
          engine.GetShowNameByPage(groups);
          for (const TOVIN_GROUP& g : groups) {
            for (const FIT_NAME_ITEM& name : g.fit_name_vcr) {
              const auto chars = SplitCharacters(name.sNameStr);
              if (chars.size() < word.size()) continue;
              int off = 0;
              bool says = true;
              for (size_t i = 0; i < word.size(); ++i) {
                const auto [syllable, tone] = reading(chars[i]);
                says = says && syllable + word[i].substr(word[i].size() - 1) == word[i];
                off += syllable + tone != word[i];
              }
              EXPECT_FALSE(says && off <= c.off) << c.surname << name.sNameStr;
            }
          }
        }
      }
    }
  }
}

// A surname the list lacks is heard by its reading as a listed one of that reading and tone is: on
// every road, no name proposed after it reads as a refused word after the listed one (富 beside 付,
// 沐 beside 穆, and a two-character surname by its last character: 钟离 beside 黎).
TEST_F(ShippedRoadsTest, ASurnameTheListLacksIsHeardAsAListedOneOfItsReading) {
  const struct {
    const char* unlisted;
    const char* listed;  // the last character of a surname of the list, of the same reading
  } surnames[] = {{"富", "付"}, {"沐", "穆"}, {"钟离", "黎"}};
  const Road roads[] = {
      {"fixed first", "嘉？", false},       {"fixed last", "？轩", false},   {"one character", "？", false},
      {"every combination", "？？", false}, {"curated pairs", "？？", true},
  };
  namerules::BannedWordLookup listedTest;
  listedTest.SetDb(db_);
  CNameEngine engine;
  ASSERT_TRUE(engine.SetDbAccess(db_));
  for (const auto& s : surnames) {
    for (const bool boy : {true, false}) {
      for (const Road& road : roads) {
        TOVIN_USER_INFO request;
        request.sFamilyName = s.unlisted;
        request.sSecondName = road.pattern;
        request.iNameNum = static_cast<int>(SplitCharacters(road.pattern).size());
        request.bSex = boy;
        request.bTackCareNNc = true;
        request.bUseNameLevel = road.curated;
        std::vector<TOVIN_GROUP> groups = engine.SetUserTQInfo(request);
        ASSERT_FALSE(groups.empty()) << s.unlisted << " " << road.what;
        engine.GetShowNameByPage(groups);
        for (size_t i = 0; i < 5 && i < groups.size(); ++i) engine.GetAllNameByGroup(groups[i]);
        size_t names = 0;
        for (const TOVIN_GROUP& g : groups) {
          for (const FIT_NAME_ITEM& name : g.fit_name_vcr) {
            const auto refusal = namerules::FindRefusal(listedTest, s.listed, SplitCharacters(name.sNameStr));
            if (refusal)
              ADD_FAILURE() << s.unlisted << name.sNameStr << " reads as " << refusal->word << " after "
                            << s.listed;
            ++names;
          }
        }
        EXPECT_GT(names, 20u) << s.unlisted << " " << road.what;
      }
    }
  }
}

}  // namespace

namespace {

// A character a family types is one character to the engine and to the name test, every character
// of the dictionary in either form: a traditional form that stands for two characters is the common
// one (鍾 钟, not the rare 锺; 蘋 苹, 線 线), so a name is counted with the strokes it is shown with.
TEST_F(ShippedRoadsTest, TheEngineAndTheNameTestFindOneCharacterForEachTyped) {
  CNameDbAccess nameTest;
  ASSERT_TRUE(nameTest.Init(db_));
  CNameEngine engine;
  ASSERT_TRUE(engine.SetDbAccess(db_));
  auto typed = tovin::Query(db_, "select sJtWord from DICTINFO union select sFtWord from DICTINFO", 1);
  ASSERT_TRUE(typed);
  ASSERT_GT(typed->size(), 8000u);
  std::map<std::string, std::string> found;
  for (const tovin::Row& row : *typed) {
    std::vector<CHARACTER> byEngine(1);
    byEngine[0].sCharacter = row[0];
    ASSERT_TRUE(engine.GetCharacterInfoByText(byEngine)) << row[0];
    CHARACTER byNameTest;
    ASSERT_TRUE(nameTest.GetDictInfo(row[0], byNameTest)) << row[0];
    EXPECT_EQ(byEngine[0].sCharacter, byNameTest.sCharacter) << row[0];
    EXPECT_EQ(byEngine[0].iWordCount, byNameTest.iWordCount) << row[0];
    found[row[0]] = byEngine[0].sCharacter;
  }
  EXPECT_EQ(found["鍾"], "钟");
  EXPECT_EQ(found["蘋"], "苹");
  EXPECT_EQ(found["線"], "线");
  EXPECT_EQ(found["锺"], "锺") << "the rare one typed is itself";
}

}  // namespace

namespace {

// Proposals keep further from the strongest ill words than the name test does: a surname, said as
// its families say it, with a first given character the engine chose within one tone of one (薄琪 and
// 薄琦, bó qí, beside 勃起 bó qǐ; 阙梓 què zǐ beside 瘸子 qué zi, its light syllable in any tone; 角明
// beside 绝命; after a surname not among the commonest, 燕思 yān sī beside 淹死 and 秘思 bì sī beside 必死,
// though the toneless sound is that of many good names of common families) is proposed on no road;
// the name test does not refuse such a name but tells it, firmly an everyday word few of the
// family's real names share, and then a family that fixes the character gets the clash answer (no
// names), as it does for 乐晶 (月经, 乐 said yuè) and 秘菁 (闭经, 秘 said bì), the name test's refusals;
// where it tells the word mildly, a rarer one (秘思 beside 必死) or one many of the family's real names
// share the sound of (林思 beside 临死), or tells nothing (an insult a tone off: 冯梓 beside 疯子), the
// family's fixed character finds names, each with it.
TEST_F(ShippedRoadsTest, NoRoadProposesANameWithinOneToneOfTheStrongestIllWords) {
  const struct {
    const char* surname;
    const char* first;
    bool nameTestPasses;
  } cases[] = {{"薄", "琪", true}, {"薄", "琦", true}, {"阙", "梓", true},  {"角", "明", true},
               {"燕", "思", true}, {"秘", "思", true}, {"乐", "晶", false}, {"秘", "菁", false}};
  const Road roads[] = {
      {"curated pairs", "？？", true}, {"every combination", "？？", false},  {"fixed last", "？轩", false},
      {"one character", "？", false},  {"three characters", "？？？", false},
  };
  namerules::BannedWordLookup words;
  words.SetDb(db_);
  CNameEngine engine;
  ASSERT_TRUE(engine.SetDbAccess(db_));
  for (const auto& c : cases) {
    const bool passes = !namerules::FindRefusal(words, c.surname, {c.first, "轩"});
    EXPECT_EQ(passes, c.nameTestPasses) << c.surname << c.first;
    const auto near = passes ? namerules::FindUnproposed(words, c.surname, c.first) : std::nullopt;
    if (passes) {
      EXPECT_TRUE(near) << c.surname << c.first;
    }
    const bool familysChoice = near && near->kind != HeardKind::kNear;
    for (const bool boy : {true, false}) {
      TOVIN_USER_INFO request;
      request.sFamilyName = c.surname;
      request.bSex = boy;
      request.bTackCareNNc = true;
      for (const Road& road : roads) {
        request.sSecondName = road.pattern;
        request.iNameNum = static_cast<int>(SplitCharacters(road.pattern).size());
        request.bUseNameLevel = road.curated;
        std::vector<TOVIN_GROUP> groups = engine.SetUserTQInfo(request);
        ASSERT_FALSE(groups.empty()) << c.surname << " " << road.what;
        if (groups.size() > 40) groups.resize(40);  // the first eight pages
        if (request.iNameNum != 3) engine.GetShowNameByPage(groups);
        for (const TOVIN_GROUP& g : groups)
          for (const FIT_NAME_ITEM& name : g.fit_name_vcr)
            EXPECT_NE(name.sNameStr.rfind(c.first, 0), 0u) << c.surname << name.sNameStr << " " << road.what;
      }
      request.sSecondName = std::string(c.first) + "？";
      request.iNameNum = 2;
      request.bUseNameLevel = false;
      std::vector<TOVIN_GROUP> fixed = engine.SetUserTQInfo(request);
      EXPECT_EQ(fixed.empty(), !familysChoice) << c.surname << c.first << "？";
      if (fixed.size() > 5) fixed.resize(5);  // the first page
      engine.GetShowNameByPage(fixed);
      size_t names = 0;
      for (const TOVIN_GROUP& g : fixed)
        for (const FIT_NAME_ITEM& name : g.fit_name_vcr) {
          EXPECT_EQ(name.sNameStr.rfind(c.first, 0), 0u) << c.surname << name.sNameStr;
          ++names;
        }
      EXPECT_EQ(names > 0, familysChoice) << c.surname << c.first << "？";
    }
  }
}

// The distance is kept from every ill word of those themes, however many good names share its sound
// (临死 and 林思涵, 僵死 and 姜思琪, 送死 and 宋思涵, 麻子 and 马梓涵) and however rare the word (孝衣, of
// jieba's rare words, and 肖一诺): a proposal costs nothing to drop. The name test tells such a name
// without refusing it, and no first page holds it.
TEST_F(ShippedRoadsTest, NamesOfASoundManyGoodNamesShareAreNotProposedEither) {
  const struct {
    const char* surname;
    const char* first;
    const char* road;  // the pattern of the road whose first pages hold such names
  } cases[] = {{"林", "思", "？？"},
               {"姜", "思", "？？"},
               {"宋", "思", "？？"},
               {"马", "梓", "？？"},
               {"肖", "一", "？？？"}};
  namerules::BannedWordLookup words;
  words.SetDb(db_);
  CNameEngine engine;
  ASSERT_TRUE(engine.SetDbAccess(db_));
  for (const auto& c : cases) {
    EXPECT_FALSE(namerules::FindRefusal(words, c.surname, {c.first, "轩"})) << c.surname << c.first;
    EXPECT_TRUE(namerules::FindUnproposed(words, c.surname, c.first)) << c.surname << c.first;
    size_t found = 0;
    for (const bool boy : {true, false}) {
      TOVIN_USER_INFO request;
      request.sFamilyName = c.surname;
      request.bSex = boy;
      request.bTackCareNNc = true;
      request.sSecondName = c.road;
      request.iNameNum = static_cast<int>(SplitCharacters(c.road).size());
      request.bUseNameLevel = request.iNameNum == 2;
      std::vector<TOVIN_GROUP> groups = engine.SetUserTQInfo(request);
      if (groups.size() > 5) groups.resize(5);  // the first page
      if (request.iNameNum != 3) engine.GetShowNameByPage(groups);
      for (const TOVIN_GROUP& g : groups)
        for (const FIT_NAME_ITEM& name : g.fit_name_vcr) found += name.sNameStr.rfind(c.first, 0) == 0;
    }
    EXPECT_EQ(found, 0u) << c.surname << c.first << " on the first pages of " << c.road;
  }
}

}  // namespace

namespace {

// The three-character road chooses two of the given characters beside a fixed first: neither the
// fixed one with the next (冯思仁X, 思仁 beside 死人) nor the two it chooses may come within a tone of
// an ill word of the strongest themes as a given pair (namerules::FindUnproposedPair), as on the
// two-character roads. Catches the triples' own check dropped, which the pairs' check before it
// (the fixed character with the second) does not make up for. The road is an ordinary one and
// proposes many names.
TEST_F(ShippedRoadsTest, TheThreeCharacterRoadKeepsItsGivenPairsFromTheStrongestIllWords) {
  namerules::BannedWordLookup words;
  words.SetDb(db_);
  CNameEngine engine;
  ASSERT_TRUE(engine.SetDbAccess(db_));
  TOVIN_USER_INFO request;
  request.sFamilyName = "冯";
  request.sSecondName = "思？？";
  request.iNameNum = 3;
  request.bSex = true;
  request.bTackCareNNc = true;
  request.bUseNameLevel = false;
  const std::vector<TOVIN_GROUP> groups = engine.SetUserTQInfo(request);
  size_t names = 0;
  for (const TOVIN_GROUP& g : groups) {
    for (const FIT_NAME_ITEM& name : g.fit_name_vcr) {
      const auto given = SplitCharacters(name.sNameStr);
      ASSERT_EQ(given.size(), 3u) << name.sNameStr;
      EXPECT_EQ(given[0], "思") << name.sNameStr;
      const auto near = namerules::FindUnproposedPair(words, given, namerules::FixedChar(0));
      if (near) ADD_FAILURE() << "冯" << name.sNameStr << ": " << near->written << " near " << near->word;
      ++names;
    }
  }
  EXPECT_GT(names, 1000u);
}

}  // namespace
