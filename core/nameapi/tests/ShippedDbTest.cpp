// The name test on the shipped name database (bin/data/NameResult.db).
#include <gtest/gtest.h>

#include "cmake/TestPaths.h"
#include "core/db/AstroDbMgr.h"
#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "core/db/tests/DbTestSupport.h"
#include "core/nameapi/AstroApiMgr.h"
#include "core/nameapi/NameTestRules.h"
#include "core/nameapi/tests/NameApiFixture.h"
#include "interfaces/shell/IAstroApiFacader.h"
#include "platform/strings/StringHelpers.h"

namespace {

class ShippedNameDbTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(api_.Init()); }
  void TearDown() override { api_.UnInit(); }

  qtv::testing::TempDir users_;
  CDbAccessMgr databases_{QTV_RUNTIME_DIR, users_.Path(), ResultDbKey()};
  CAstroApiMgr api_{&databases_};
};

}  // namespace

TEST_F(ShippedNameDbTest, WorkedExample) {
  PEP_NAME in = Name("张", "明轩");
  NT_PLATE_INFO plate;
  ASSERT_TRUE(api_.Call(kApiNamePlate, &in, &plate));
  const FIVE_PATTERN_NUMS& n = plate.five_pattern_nums;
  EXPECT_EQ((std::vector<int>{n.iTianPatternNum, n.iRenPatternNum, n.iDiPatternNum, n.iWaiPatternNum,
                              n.iZongPatternNum}),
            (std::vector<int>{12, 19, 18, 11, 29}));
  EXPECT_EQ(plate.pep_kxname.chrKxFamilyName[0].sTraditChar, "張");

  NT_EXPLAIN_INFO e;
  ASSERT_TRUE(api_.Call(kApiNameExplain, &in, &e));
  EXPECT_NE(e.vecThreeTalentExp[0].sExplain.find("【"), std::string::npos);  // code 197 has its verdict
  EXPECT_EQ(e.vecFiveElementsExp[0].sTitle, "人格生天格");                   // person water, heaven wood
  EXPECT_GE(e.dNameScore, 0);
  EXPECT_LE(e.dNameScore, 100);
  EXPECT_FALSE(e.strNameComments.empty());
}

// Every name of common characters finds all of its verdicts: each item of the four lists has its
// text, and the score its comment.
TEST_F(ShippedNameDbTest, CommonNamesFindEveryVerdict) {
  const char* const surnames[] = {"王", "李", "张", "刘", "陈", "欧阳", "司马", "诸葛", "上官"};
  const char* const givens[] = {"伟", "芳", "子涵", "浩然", "欣怡", "一", "鑫淼", "嘉懿", "思远", "德华宇"};
  for (const char* surname : surnames) {
    for (const char* given : givens) {
      PEP_NAME in = Name(surname, given);
      NT_EXPLAIN_INFO e;
      ASSERT_TRUE(api_.Call(kApiNameExplain, &in, &e)) << surname << given;
      for (const auto* list :
           {&e.vecFivePatternExp, &e.vecThreeTalentExp, &e.vecMathHintExp, &e.vecFiveElementsExp}) {
        for (const TITLE_EXP& item : *list) {
          EXPECT_FALSE(item.sTitle.empty()) << surname << given;
          EXPECT_FALSE(item.sExplain.empty()) << surname << given << " " << item.sTitle;
        }
      }
      EXPECT_FALSE(e.strNameComments.empty()) << surname << given << " " << e.dNameScore;
    }
  }
}

// Characters the dictionary lacks (an extension-B character, a compatibility ideograph, a stroke
// radical) have no stroke count: the name test refuses them in JSON and record form alike.
TEST_F(ShippedNameDbTest, CharactersTheDictionaryLacksAreNotScored) {
  for (const char* given : {"𠀀", "𪚥", "﨑", "丶", "明丶"}) {
    PEP_NAME in = Name("张", given);
    NT_EXPLAIN_INFO e;
    EXPECT_FALSE(api_.Call(kApiNameExplain, &in, &e)) << given;
    EXPECT_TRUE(e.strNameComments.empty()) << given;
    Json::Value plate;
    EXPECT_FALSE(api_.CallJson(kApiNamePlate, in.ToJson(), plate)) << given;
    EXPECT_TRUE(plate.isNull()) << given;
  }
}

// A character the dictionary holds only as the traditional form of another (麴 of 麹), or one a family
// types in its traditional form (陳), is found as the naming engine finds it: the plate holds the
// character as the dictionary has it, with its traditional form, and the name is tested.
TEST_F(ShippedNameDbTest, ATraditionalFormIsTestedAsTheCharacterItIs) {
  const struct {
    const char* surname;
    const char* given;
    const char* simplified;  // the surname's character as the plate holds it
  } cases[] = {{"麴", "浩宇", "麹"}, {"陳", "明", "陈"}, {"張", "偉", "张"}};
  for (const auto& c : cases) {
    PEP_NAME in = Name(c.surname, c.given);
    NT_PLATE_INFO plate;
    ASSERT_TRUE(api_.Call(kApiNamePlate, &in, &plate)) << c.surname;
    EXPECT_EQ(plate.pep_kxname.chrKxFamilyName[0].sCharacter, c.simplified);
    EXPECT_EQ(plate.pep_kxname.chrKxFamilyName[0].sTraditChar, c.surname);
    EXPECT_GT(plate.pep_kxname.chrKxSecondName[0].iWordCount, 0) << c.given;
    Json::Value explain;
    EXPECT_TRUE(api_.CallJson(kApiNameExplain, in.ToJson(), explain)) << c.surname << c.given;
    EXPECT_FALSE(explain["strNameComments"].asString().empty()) << c.surname << c.given;
  }
  SP_CHARACTER_PARAM strokes;
  strokes.vecCharacter = {"陳"};
  SP_CHARACTER_LIST found;
  ASSERT_TRUE(api_.Call(kApiCharacterStrokes, &strokes, &found));
  ASSERT_EQ(found.vecSimpleCharacter.size(), 1u);
  EXPECT_EQ(found.vecSimpleCharacter[0].sCharacter, "陈");
  EXPECT_EQ(found.vecSimpleCharacter[0].iFtCount, 16);
}

// Names the naming engine would never propose, by each place its test hears a refused word in, are
// told so: the comment names the word; one that invites teasing is called no good name, an ill omen
// likewise but as an omen, not a tease; one that reads as an everyday word or a well-known person's
// name is told so mildly. The score stays the
// numerology's. Names with no such reading keep today's comment, and so does a name refused only for
// the surname said twice, which reads as no word (陈宸, 邢知行: a name is read only as it is said).
TEST_F(ShippedNameDbTest, NamesThatReadAsARefusedWordAreToldSo) {
  constexpr HeardKind kTease = HeardKind::kTease, kOmen = HeardKind::kOmen, kWord = HeardKind::kEverydayWord,
                      kPerson = HeardKind::kPerson, kNone = HeardKind::kNone;
  const struct {
    const char* surname;
    const char* given;
    const char* word;  // null: no refused reading
    HeardKind kind;
  } cases[] = {
      {"杜", "子腾", "肚子疼", kTease},  // the whole name's sound (杜子 as 肚子 comes second)
      {"范", "统", "饭桶", kTease},      // the surname and the one given character
      {"史", "珍香", "屎真香", kTease},  // the whole name's sound
      {"魏", "生津", "卫生巾", kTease},
      {"秦", "寿怡", "禽兽", kTease},  // the surname and the first character
      {"张", "沙碧", "煞笔", kTease},  // the given pair a tone off (shā bì, 煞笔 shā bǐ)
      {"欧阳", "伟", "阳痿",
       HeardKind::kNear},                  // heard across a compound surname: told, firmly, never refused
      {"章", "瑜", "章鱼", kWord},         // an animal, told mildly with its tones (zhang1 yu2) ...
      {"章", "羽", nullptr, kNone},        // ... so another tone is no 章鱼
      {"王", "梦怡", "梦遗", kTease},      // a given pair refused with its tones (meng4 yi2) ...
      {"王", "梦依", nullptr, kNone},      // ... a tone off, a rarer word: kept from proposals alone
      {"张", "卫生巾", "卫生巾", kTease},  // three given characters: their own sound
      {"王", "安梦怡", "梦遗", kTease},    // and their second pair
      {"胡", "图", "糊涂", kTease},        // a light syllable of an ill word, in any tone
      {"黄", "翎媛", "陵园", kOmen},       // a character in each of its readings (媛 yuán)
      {"何", "尚", "和尚", kTease},        // a nickname's light syllable, in any tone
      {"韩", "晨曦", nullptr, kNone},      // a mild word's light syllable, in none (寒碜)
      {"毕", "运涛", "避孕套", kTease},    // a joke name a tone off (bì yùn tāo)
      {"王", "妮玛", "尼玛", kTease},      // whatever the pool: 玛 is no name character
      {"西", "门庆", "西门庆", kTease},    // an infamous figure's whole name
      {"宋", "钟", "送终", kOmen},         // a death word: an omen, no tease
      {"段", "厚德", "断后", kOmen},       // wishing a family no heir: an omen, no tease
      // An ill word's light syllable is heard in any tone (聋子 lóng zi in 隆梓 lóng zǐ); an animal's,
      // an everyday word's, in none (猴子 hóu zi is no 侯梓 hóu zǐ).
      {"隆", "梓", "聋子", kTease},
      {"侯", "梓涵", nullptr, kNone},
      {"汤", "媛", "汤圆", kWord},  // a food, told mildly
      // Within a tone of an everyday ill word few real names share, which the engine does not propose:
      // told firmly, never praised; of a rarer word, told mildly.
      {"燕", "思文", "淹死", HeardKind::kNear},
      {"秘", "思凯", "必死", HeardKind::kShared},
      {"韦", "菲倩", "为非作歹", kTease},  // the head of an ill saying
      {"周", "墨轩", "周末", kWord},       // an everyday word, told mildly
      {"王", "明天", "明天", kWord},
      {"张", "子怡", "章子怡", kPerson},  // a star's name, told mildly
      {"罗", "志祥", "罗志祥", kPerson},  // read with the surname's own reading (罗 luó)
      {"周", "万里", nullptr, kNone},     // 万 is wàn here, never the mò of 万俟 (周末)
      {"陈", "宸", nullptr, kNone},       // the surname said twice: refused, no word
      {"邢", "知行", nullptr, kNone},     // 邢 and 行 are not said together: no 行刑
      // A surname the list lacks is heard as a listed one of its reading (富 as 付 and 傅, 沐 and 慕 as
      // 穆 and 木), a two-character one by its last character (钟离 as 黎); 翟 as its families say it, zhái.
      {"傅", "燮", "腹泻", kTease},
      {"付", "燮", "腹泻", kTease},
      {"富", "燮", "腹泻", kTease},
      {"傅", "谢", "腹泻", kTease},
      {"穆", "碑", "墓碑", kOmen},
      {"沐", "碑", "墓碑", kOmen},
      {"慕", "碑", "墓碑", kOmen},
      {"钟离", "婚", "离婚", kTease},
      {"翟", "楠", "宅男", kTease},
      {"富", "馥", nullptr, kNone},  // the surname said twice: refused, no word
      // A surname read otherwise as a surname is heard as its families say it (朴 piáo, 薄 bó, 盖 gě,
      // 燕 yān, 乐 yuè, 区 ōu, 华 huà, 角 jué, 番 pān, 过 guō), in each of its readings where they say it
      // two ways (盖 gài, 阙 quē too), also where the name is written as a word that reads the surname's
      // character otherwise; and a character typed in its traditional form as the one it is (劉 as 刘).
      {"朴", "珂楠", "嫖客", kTease},
      {"薄", "绮逸", "勃起", kTease},
      {"盖", "万莹", "割腕", HeardKind::kShared},  // gě wàn: through another tone of the surname, told mildly
      {"盖", "邦", "丐帮", kTease},
      {"燕", "妍瑞", "咽炎", kWord},  // a common ailment, told mildly
      {"乐", "晶", "月经", kOmen},
      {"华", "彦", "化验", kWord},
      {"区", "崇", nullptr, kNone},   // ōu chóng, no 蛆虫
      {"角", "梓涵", "绝子", kOmen},  // jué zǐ
      {"角", "子轩", "绝子", kOmen},  // though 角子 jiǎo zi is a word the review keeps
      {"朴", "素", "嫖宿", kTease},   // though 朴素 pǔ sù is
      {"阙", "德", "缺德", kTease},   // by the quē many say
      {"番", "金莲", "潘金莲", kTease},
      // Read as the second reference of surname readings says where the word list is silent: 秘 bì,
      // 句 gōu, 洗 xiǎn, 折 shé (and 佘, a surname the list lacks, of the same reading).
      {"秘", "晶", "闭经", kOmen},
      {"句", "尹", "勾引", kTease},
      {"洗", "恶", "险恶", kTease},
      {"折", "晶", "蛇精", kTease},  // shé jīng, in its own tones before the 射精 of another
      {"佘", "晶", "蛇精", kTease},
      {"过", "诗涵", nullptr, kNone},    // guō shī, no 过失, nor the bookish 裹尸 a tone off
      {"薄", "熙来", "薄熙来", kTease},  // a convicted official's whole name no list holds
      {"薄", "熙雯", "薄熙来", HeardKind::kShared},  // and its head, written so, told only (黄世 of 黄世仁)
      {"劉", "芒", "流氓", kTease},
      {"张", "明轩", nullptr, kNone},
      {"王", "思远", nullptr, kNone},
      {"李", "浩然", nullptr, kNone},
      {"陈", "欣怡", nullptr, kNone},
      {"欧阳", "思远", nullptr, kNone},
      {"诸葛", "亮", nullptr, kNone},
      {"李", "欣怡然", nullptr, kNone},
      {"李", "国强", nullptr, kNone},
      {"武", "子轩", nullptr, kNone},
  };
  CAstroDbMgr accessors;
  ASSERT_TRUE(accessors.Init(&databases_));
  INameDbAccess* names = nullptr;
  ASSERT_TRUE(accessors.GetNameDbAccess(&names));
  for (const auto& c : cases) {
    const std::string name = std::string(c.surname) + c.given;
    PEP_NAME in = Name(c.surname, c.given);
    NT_EXPLAIN_INFO e;
    ASSERT_TRUE(api_.Call(kApiNameExplain, &in, &e)) << name;
    std::string expected;
    if (c.word) {
      ASSERT_TRUE(names->GetResultTotalHeard(e.dNameScore, c.kind, expected)) << name;
      ReplaceAll(expected, nameapi::kRefusedWordMarker, c.word);
      EXPECT_NE(e.strNameComments.find(std::string("“") + c.word + "”"), std::string::npos) << name;
      EXPECT_EQ(c.kind == kTease, e.strNameComments.find("取笑") != std::string::npos) << name;
      EXPECT_EQ(c.kind == kOmen, e.strNameComments.find("不吉利") != std::string::npos) << name;
      if (c.kind != kTease && c.kind != kOmen) {
        EXPECT_EQ(e.strNameComments.find("不宜采用"), std::string::npos) << name;
      }
      EXPECT_EQ(e.strNameComments.find("好名字"), std::string::npos) << name;
    } else {
      ASSERT_TRUE(names->GetResultTotal(e.dNameScore, expected)) << name;
    }
    EXPECT_EQ(e.strNameComments, expected) << name << " " << e.dNameScore;

    NAME_MOBILE_PARAM param;
    param.sFamilyName = c.surname;
    param.sSecondName = c.given;
    NAME_MOBILE_TEST_RESULT mobile;
    ASSERT_TRUE(api_.Call(kApiNameMobileScore, &param, &mobile)) << name;
    EXPECT_DOUBLE_EQ(e.dNameScore, mobile.dNameScore) << name;
  }
}

// A surname stands on the plate in the reading its families say, whole: the compound ones as the
// surname list reads them, whatever their characters' usual readings, and the one-character ones
// said otherwise than their character alone.
TEST_F(ShippedNameDbTest, TheSurnameStandsOnThePlateInItsFamiliesReading) {
  const struct {
    const char* surname;
    std::vector<std::string> said;  // the first reading of each character
  } cases[] = {
      {"万俟", {"mò", "qí"}},   {"尉迟", {"yù", "chí"}}, {"澹台", {"tán", "tái"}}, {"长孙", {"zhǎng", "sūn"}},
      {"令狐", {"líng", "hú"}}, {"曾", {"zēng"}},        {"单", {"shàn"}},         {"解", {"xiè"}},
      {"朴", {"piáo"}},         {"乐", {"yuè"}},
  };
  for (const auto& c : cases) {
    PEP_NAME in = Name(c.surname, "明");
    NT_PLATE_INFO plate;
    ASSERT_TRUE(api_.Call(kApiNamePlate, &in, &plate)) << c.surname;
    for (size_t i = 0; i < c.said.size(); ++i) {
      const std::string& shown = plate.pep_kxname.chrKxFamilyName[i].sPronunciation;
      EXPECT_EQ(shown.substr(0, shown.find('|')), c.said[i]) << c.surname << " " << shown;
    }
  }
}
