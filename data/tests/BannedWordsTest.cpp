// The builder's rules for the banned words and refused sounds, on a small world written here: a few
// surnames and characters, a few refused words and a few real names. How far a word reaches over
// tones, how many real names sharing its sound make it told only, which words the proposals keep a
// tone away from, and which of several words a name is told.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/builder/BannedWords.h"
#include "testing/TempDir.h"

namespace {

using databuild::BannedWords;
using databuild::DictRow;
using databuild::Heard;
using databuild::HeardAs;
using databuild::kAfterSurname;
using databuild::kAnyTone;
using databuild::kGivenPair;
using databuild::kNotProposed;
using databuild::kNotProposedAsGivenPair;
using databuild::RefusedSound;

DictRow CharRow(const std::string& ch, const std::string& heard, const std::string& surname = "",
                bool pool = false) {
  DictRow row;
  row.jt = ch;
  row.heardReadings = heard;
  row.surnameReadings = surname;
  row.inPool = pool;
  row.level = 1;
  return row;
}

RefusedSound Word(const std::string& word, std::vector<std::string> syllables, std::vector<int> tones,
                  int reach, Heard heard, const std::string& theme, bool strongest) {
  RefusedSound r;
  r.syllables = std::move(syllables);
  r.tones = tones;
  r.saidTones = tones;
  r.reach = reach;
  r.heardAs = word;
  r.heard = heard;
  r.theme = theme;
  r.strongestTheme = strongest;
  r.familiarity.common = true;
  r.keepsProposalsAway = databuild::KeepsProposalsAway(r);
  return r;
}

// A word of the lexicon weighed `weight`: by default one of its everyday words (kEverydayWordWeight),
// which a listener calls up at once.
RefusedSound Everyday(RefusedSound r, long weight = databuild::kEverydayWordWeight) {
  r.familiarity.lexiconWeight = weight;
  return r;
}

// A crude word every child knows that the lexicon leaves out (everyday_crude_words.tsv).
RefusedSound CrudeEveryday(RefusedSound r) {
  r.everydayCrude = true;
  return r;
}

// Surnames 谭 任 杨 羊 冯 覃 (qín, and tán) 林 范 霍 左 井 京 庄 叶 罗 陶 and the compound 欧阳; 瘫痪, 阳痿,
// 做爱 and 精液 refused a tone off too (禁), 祸害 in its tones and told a tone off (禁调近), 人质, 疯子,
// 瘫子, 阳物 and 精子 (everyday words), 人死 (a rarer one), 临终 (a rarer one of the strongest themes), 精子,
// 犯贱, 壮阳 (a word of the lexicon, not an everyday one), 掏粪 (a crude word the lexicon leaves out) and
// 野合 (a bookish word no list but the larger ones holds) in their tones (禁调), 萝莉 (an indecent everyday
// word), 神经病 and 狐狸精 as whole names, 狐狸 its head. 任, 杨, 林, 范 and 井 are each a hundredth of the
// people, whose given names begin with 志, 伟, 维, 梧, 烨, 忠 and 建 alike: many real names say those sounds
// after them, and after 羊 and 欧阳's 阳, said yáng as 杨 is; the other surnames have no share, and few of
// their names say any.
class BannedWordsRules : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    qtv::testing::TempDir dir;
    std::ofstream(dir.File("derogatory_words.tsv")) << "# none\nmatch\twords\n";
    std::ofstream(dir.File("surnames.tsv"))
        << "surname\n谭\n任\n杨\n羊\n冯\n覃\n林\n范\n霍\n左\n井\n京\n庄\n叶\n罗\n陶\n欧阳\n";
    const std::vector<DictRow> dict = {
        CharRow("谭", "tan2", "tan2"),
        CharRow("任", "ren2", "ren2"),
        CharRow("杨", "yang2", "yang2"),
        CharRow("羊", "yang2", "yang2"),
        CharRow("冯", "feng2", "feng2"),
        CharRow("覃", "qin2", "qin2|tan2"),
        CharRow("林", "lin2", "lin2"),
        CharRow("范", "fan4", "fan4"),
        CharRow("霍", "huo4", "huo4"),
        CharRow("左", "zuo3", "zuo3"),
        CharRow("井", "jing3", "jing3"),
        CharRow("京", "jing1", "jing1"),
        CharRow("庄", "zhuang1", "zhuang1"),
        CharRow("叶", "ye4", "ye4"),
        CharRow("罗", "luo2", "luo2"),
        CharRow("椤", "luo2"),
        CharRow("萝", "luo2", "", true),
        CharRow("陶", "tao2", "tao2"),
        CharRow("欧", "ou1", "ou1"),
        CharRow("阳", "yang2", "yang2"),
        CharRow("忠", "zhong1", "", true),
        CharRow("建", "jian4", "", true),
        CharRow("仁", "ren2", "", true),
        CharRow("坦", "tan3", "", true),
        CharRow("欢", "huan1", "", true),
        CharRow("焕", "huan4", "", true),
        CharRow("志", "zhi4", "", true),
        CharRow("芝", "zhi1", "", true),
        CharRow("伟", "wei3", "", true),
        CharRow("维", "wei2", "", true),
        CharRow("明", "ming2", "", true),
        CharRow("梓", "zi3", "", true),
        CharRow("思", "si1", "", true),
        CharRow("强", "qiang2", "", true),
        CharRow("军", "jun1", "", true),
        CharRow("华", "hua2", "", true),
        CharRow("海", "hai3", "", true),
        CharRow("亥", "hai4", "", true),
        CharRow("梧", "wu2", "", true),
        CharRow("爱", "ai4", "", true),
        CharRow("烨", "ye4", "", true),
        CharRow("椰", "ye1", "", true),
        CharRow("字", "zi4", "", true),
        CharRow("和", "he2", "", true),
        CharRow("莉", "li4", "", true),
        CharRow("丽", "li4", "", true),
        CharRow("奋", "fen4", "", true),
        CharRow("人", "ren2"),
        CharRow("瘫", "tan1"),
        CharRow("疯", "feng1"),
    };
    databuild::SoundReview review;
    using databuild::kOneToneOff;
    using databuild::kOwnTones;
    RefusedSound hurt = Word("祸害", {"huo", "hai"}, {4, 4}, kOneToneOff, Heard::kOmen, "灾祸", false);
    hurt.toldOneToneOff = true;
    review.refusedWords = {
        {"瘫痪", Word("瘫痪", {"tan", "huan"}, {1, 4}, kOneToneOff, Heard::kOmen, "疾病", true)},
        {"阳痿", Everyday(Word("阳痿", {"yang", "wei"}, {2, 3}, kOneToneOff, Heard::kIllWord, "色情", true))},
        {"阳物", Everyday(Word("阳物", {"yang", "wu"}, {2, 4}, kOwnTones, Heard::kIllWord, "色情", true))},
        {"做爱", Word("做爱", {"zuo", "ai"}, {4, 4}, kOneToneOff, Heard::kIllWord, "色情", true)},
        {"精液", Word("精液", {"jing", "ye"}, {1, 4}, kOneToneOff, Heard::kIllWord, "色情", true)},
        {"精子", Everyday(Word("精子", {"jing", "zi"}, {1, 3}, kOwnTones, Heard::kIllWord, "色情", true))},
        {"壮阳",
         Everyday(Word("壮阳", {"zhuang", "yang"}, {4, 2}, kOwnTones, Heard::kIllWord, "色情", true), 185)},
        {"野合", Word("野合", {"ye", "he"}, {3, 2}, kOwnTones, Heard::kIllWord, "色情", true)},
        {"萝莉", Word("萝莉", {"luo", "li"}, {2, 4}, kOwnTones, Heard::kIndecent, "色情", false)},
        {"掏粪",
         CrudeEveryday(Word("掏粪", {"tao", "fen"}, {1, 4}, kOwnTones, Heard::kIllWord, "排泄", true))},
        {"祸害", hurt},
        {"人质", Word("人质", {"ren", "zhi"}, {2, 4}, kOwnTones, Heard::kIllWord, "罪行", false)},
        {"疯子", Word("疯子", {"feng", "zi"}, {1, kAnyTone}, kOwnTones, Heard::kIllWord, "骂人", false)},
        {"临终", Word("临终", {"lin", "zhong"}, {2, 1}, kOwnTones, Heard::kOmen, "死亡", true)},
        {"犯贱", Word("犯贱", {"fan", "jian"}, {4, 4}, kOwnTones, Heard::kIllWord, "骂人", false)},
        {"瘫子",
         Everyday(Word("瘫子", {"tan", "zi"}, {1, kAnyTone}, kOwnTones, Heard::kIllWord, "残缺", true))},
        {"人死", Word("人死", {"ren", "si"}, {2, 3}, kOwnTones, Heard::kOmen, "死亡", true)},
        {"神经病",
         Word("神经病", {"shen", "jing", "bing"}, {2, 1, 4}, kOneToneOff, Heard::kIllWord, "骂人", false)},
        {"狐狸", Word("狐狸", {"hu", "li"}, {2, kAnyTone}, kOwnTones, Heard::kNickname, "绰号", false)},
        {"狐狸精",
         Word("狐狸精", {"hu", "li", "jing"}, {2, kAnyTone, 1}, kOwnTones, Heard::kIllWord, "骂人", false)},
    };
    databuild::NameStatistics statistics;
    statistics.surnameShares = {{"任", 0.01}, {"杨", 0.01}, {"林", 0.01}, {"范", 0.01}, {"井", 0.01}};
    statistics.birthDecades = {{2010, 1.0}};
    statistics.generations = {{2010, true, {"志强", "伟明", "维明", "梧明", "烨明"}},
                              {2010, false, {"忠华", "建华"}}};
    const databuild::RealNames realNames(statistics, dict,
                                         {"谭", "任", "杨", "羊", "冯", "覃", "林", "范", "霍", "左", "井",
                                          "京", "庄", "叶", "罗", "陶", "欧阳"});
    banned_ = new BannedWords(databuild::BuildBannedWords(dir.Path(), dict, review, realNames));
  }
  static void TearDownTestSuite() { delete banned_; }

  // What a pair is heard as in a place; "-" for no row there.
  static std::string Told(const std::string& pair, int place) {
    const auto word = banned_->words.find(pair);
    if (word == banned_->words.end() || !word->second.count(place)) return "-";
    const HeardAs& heard = word->second.at(place);
    return heard.word + ":" + std::to_string(static_cast<int>(heard.kind));
  }
  // A pair in a place and what it is told there.
  struct Case {
    const char* pair;
    int place;
    const char* told;
  };
  template <size_t N>
  static void ExpectTold(const Case (&cases)[N]) {
    for (const Case& c : cases) EXPECT_EQ(c.told, Told(c.pair, c.place)) << c.pair << " " << c.place;
  }
  static std::string Sound(const std::vector<BannedWords::WholeNameSound>& sounds, const std::string& sound) {
    for (const auto& s : sounds)
      if (s.sound == sound) return s.word + ":" + std::to_string(static_cast<int>(s.kind));
    return "-";
  }
  static BannedWords* banned_;
};
BannedWords* BannedWordsRules::banned_ = nullptr;

// Kinds as stored: 1 a tease, 4 an omen, 5 near (kept from proposals, told firmly), 6 shared (told
// mildly).
TEST_F(BannedWordsRules, ReachOneToneOffOnlyForAStrongWordAndNeverTwo) {
  ExpectTold({
      {"京椰", kAfterSurname, "精液:1"},  // jīng yē a tone off, few 京 names say it
      {"羊维", kAfterSurname, "阳痿:6"},  // yáng wéi a tone off: heard as 杨维, which many say
      {"谭欢", kAfterSurname, "-"},       // tán huān, two tones from tān huàn
      {"谭欢", kNotProposed, "-"},        // nor kept from proposals
      {"瘫焕", kGivenPair, "瘫痪:4"},     // the word's own tones, as a given pair
      {"任芝", kAfterSurname, "-"},       // 人质 is refused in its own tones only
      // 禁调近: refused in its own tones, told only, mildly, a tone off.
      {"霍亥", kAfterSurname, "祸害:4"},
      {"霍海", kAfterSurname, "祸害:6"},
  });
}

// A family hears its surname as its surname: a word heard only through another tone of the surname's
// syllable is never refused. It is told mildly where many of the family's real names say the name's
// sound (井烨 jǐng yè beside 精液 jīng yè), a word of death, disease or defects even where few do (谭焕
// tán huàn beside 瘫痪 tān huàn, 谭梓 beside 瘫子), and by a reading only some of the surname's families
// say (覃 tán). A word of sex or excretion, or a crude insult, few real names share is told firmly, as a
// listener hears it in a name he does not know, whether the review hears it a tone off or the
// proposals keep a tone from it (左爱 beside 做爱, 井梓 beside 精子, 庄阳 beside 壮阳), in a whole name
// (沈京病 beside 神经病) and after a surname the list lacks; but only a word families know from everyday
// speech (禁, of the lexicon, or a crude word every child knows: 陶奋 beside 掏粪): a bookish one is
// told mildly (叶和 beside 野合).
TEST_F(BannedWordsRules, AToneOffOnTheSurnameIsToldNeverRefused) {
  ExpectTold({
      {"井烨", kAfterSurname, "精液:6"},
      {"谭焕", kAfterSurname, "瘫痪:6"},
      {"谭梓", kNotProposed, "瘫子:6"},
      {"覃焕", kAfterSurname, "瘫痪:6"},
      {"左爱", kAfterSurname, "做爱:5"},
      {"井梓", kNotProposed, "精子:5"},
      {"庄阳", kNotProposed, "壮阳:5"},
      {"陶奋", kNotProposed, "掏粪:5"},
      {"叶和", kNotProposed, "野合:6"},
  });
  EXPECT_EQ("神经病:1", Sound(banned_->wholeNameSounds, "shen2 jing1 bing4"));
  EXPECT_EQ("神经病:5", Sound(banned_->wholeNameSounds, "shen3 jing1 bing4"));
  EXPECT_EQ("瘫子:6", Sound(banned_->unproposedSounds, "tan2 zi3"));
  EXPECT_EQ("瘫痪:6", Sound(banned_->surnameSounds, "tan2 huan4"));
  EXPECT_EQ("瘫痪:4", Sound(banned_->surnameSounds, "tan1 huan1"));
  EXPECT_EQ("做爱:5", Sound(banned_->surnameSounds, "zuo3 ai4"));
  EXPECT_EQ("精子:5", Sound(banned_->unproposedSounds, "jing3 zi3"));
  EXPECT_EQ("壮阳:5", Sound(banned_->unproposedSounds, "zhuang1 yang2"));
  EXPECT_EQ("野合:6", Sound(banned_->unproposedSounds, "ye4 he2"));
}

// An indecent everyday word (不雅) is told firmly where the name writes its given character (罗莉, and 椤莉
// after a surname the list lacks), as the family chose the word's character; only mildly where the name
// says it by another (罗丽, which begins many real names) or is heard by its sound alone.
TEST_F(BannedWordsRules, AnIndecentWordIsToldFirmlyOnlyWhereTheNameWritesIt) {
  ExpectTold({
      {"罗莉", kAfterSurname, "萝莉:5"},
      {"罗丽", kAfterSurname, "萝莉:6"},
      {"椤莉", kAfterSurname, "萝莉:5"},
      {"椤丽", kAfterSurname, "-"},
      {"萝莉", kGivenPair, "萝莉:5"},
      {"萝丽", kGivenPair, "萝莉:6"},
  });
  EXPECT_EQ("萝莉:6", Sound(banned_->surnameSounds, "luo2 li4"));
}

TEST_F(BannedWordsRules, ManyRealNamesMakeAWordToldNeverRefused) {
  ExpectTold({
      // Many 任 names say rén zhì: told mildly after 任, refused as a given pair no real names share.
      {"任志", kAfterSurname, "人质:6"},
      {"人志", kGivenPair, "人质:1"},
      {"任志", kGivenPair, "人质:1"},
      // Told firmly: an everyday word of the strongest themes, even a 禁 one in its own tones, and a
      // crude insult; mildly a rarer word of those themes, and a 禁 word a tone off.
      {"杨伟", kAfterSurname, "阳痿:5"},
      {"范建", kAfterSurname, "犯贱:5"},
      {"林忠", kAfterSurname, "临终:6"},
      {"杨维", kAfterSurname, "阳痿:6"},
  });
  // A pair heard otherwise in two places is two rows; kept from proposals, a row of its own (杨维 as a
  // given pair: few real given names say yáng wéi).
  std::map<std::string, std::map<int, std::string>> rows;
  for (const auto& row : databuild::BannedRows(*banned_))
    rows[row.word][row.places] = row.heard.word + ":" + std::to_string(static_cast<int>(row.heard.kind));
  const auto& ren = rows["任志"];
  const auto& yang = rows["杨维"];
  EXPECT_EQ((std::map<int, std::string>{{kGivenPair, "人质:1"}, {kAfterSurname, "人质:6"}}), ren);
  EXPECT_EQ((std::map<int, std::string>{{kGivenPair, "阳痿:1"}, {kAfterSurname, "阳痿:6"}}), yang);
}

// A compound surname is heard whole: a word heard across it (阳伟 of 欧阳伟 as 阳痿) is told as a word
// many real names share is, firmly or mildly, and mildly a tone off; never refused. After its last
// character as a surname of its own (阳, said yáng as 杨 is) the word is told as after 杨.
TEST_F(BannedWordsRules, AWordAcrossACompoundSurnameIsToldNeverRefused) {
  ExpectTold({
      {"阳伟", databuild::kAcrossCompound, "阳痿:5"},
      {"阳维", databuild::kAcrossCompound, "阳痿:6"},
      {"阳伟", kAfterSurname, "阳痿:5"},
  });
}

// Proposals keep a tone away from insults and words of the strongest themes, not from a word of
// another theme (人质, crime). The name test tells a word of the strongest themes only: firmly an
// everyday word where few real names share the sound (京字 beside 精子), mildly a rarer one (任思 beside
// 人死) and where many do (杨梧 beside 阳物, and 羊梧, said as 杨梧 is); an insult a tone off not at all
// (冯梓 beside 疯子), its word named for the listing.
TEST_F(BannedWordsRules, ProposalsKeepAToneAwayFromTheKeptAwayWords) {
  EXPECT_EQ("疯子:0", Told("冯梓", kNotProposed));
  EXPECT_EQ("-", Told("冯梓", kAfterSurname));
  EXPECT_EQ("精子:5", Told("京字", kNotProposed));
  EXPECT_EQ("人死:6", Told("任思", kNotProposed));
  EXPECT_EQ("阳物:6", Told("杨梧", kNotProposed));
  EXPECT_EQ("阳物:6", Told("羊梧", kNotProposed));
  EXPECT_EQ("-", Told("任芝", kNotProposed));
  // Two given characters the engine joins, likewise whatever the surname: firmly near an everyday
  // word, not at all a rarer one, which a pair of name characters does not call up; a pair refused
  // as a given pair already is left as it is.
  EXPECT_EQ("瘫子:5", Told("坦梓", kNotProposedAsGivenPair));
  EXPECT_EQ("人死:0", Told("仁思", kNotProposedAsGivenPair));
  EXPECT_EQ("-", Told("仁志", kNotProposedAsGivenPair));
  EXPECT_EQ("-", Told("瘫焕", kNotProposedAsGivenPair));
  // After a surname the list lacks, by sound: a tone off from 疯子, but not where the name test
  // refuses the sound already (瘫痪 a tone off, 禁).
  EXPECT_EQ("疯子:0", Sound(banned_->unproposedSounds, "feng2 zi3"));
  EXPECT_EQ("-", Sound(banned_->unproposedSounds, "tan1 huan1"));
  EXPECT_EQ("-", Sound(banned_->surnameSounds, "tan2 huan1"));
}

// A whole name: a 禁 word one syllable's tone off, never two; a name heard as a refused head hears
// the longer word it opens whatever the tone of the third (胡理静 as 狐狸精).
TEST_F(BannedWordsRules, WholeNamesReachOneToneOffAndCarryTheLongerWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"shen2 jing1 bing1", "神经病:1"}, {"shen3 jing1 bing1", "-"}, {"hu2 li2 jing1", "狐狸精:1"},
      {"hu2 li3 jing4", "狐狸精:1"},     {"hu3 li3 jing4", "-"},
  };
  for (const auto& [sound, told] : cases) EXPECT_EQ(told, Sound(banned_->wholeNameSounds, sound)) << sound;
}

// Of two words a name reads as that tell alike, one families use before a rare one it says exactly
// (能梓 as 奶子, not the 柰子 of a fruit); of two families use, the one it says exactly (折晶 as 蛇精, not
// 射精); then the better known (麻锋 as 麻风, not its variant 麻疯; 杨巅峰 as 羊癫疯, which CC-CEDICT holds).
TEST(BannedWords, TellTheWordFamiliesKnow) {
  const auto heard = [](const char* word, bool common, bool exact, long weight, bool second, long uses) {
    HeardAs h;
    h.word = word;
    h.kind = HeardKind::kTease;
    h.saidExactly = exact;
    h.familiarity = {common, weight, second, uses};
    return h;
  };
  const std::pair<HeardAs, HeardAs> cases[] = {
      {heard("奶子", true, false, 304, true, 164), heard("柰子", false, true, 0, true, 0)},
      {heard("蛇精", true, true, 0, false, 0), heard("射精", true, false, 441, true, 75)},
      {heard("麻风", true, true, 0, true, 25), heard("麻疯", false, true, 0, true, 0)},
      {heard("羊癫疯", false, true, 0, true, 3), heard("羊癫风", false, true, 0, false, 4)},
  };
  for (const auto& [told, other] : cases) {
    EXPECT_TRUE(databuild::TellsMore(told, other)) << told.word << " before " << other.word;
    EXPECT_FALSE(databuild::TellsMore(other, told)) << told.word << " before " << other.word;
  }
  // A tease tells more than an everyday word whatever else.
  HeardAs everyday = heard("奶子", true, true, 304, true, 164);
  everyday.kind = HeardKind::kEverydayWord;
  EXPECT_TRUE(databuild::TellsMore(heard("柰子", false, false, 0, false, 0), everyday));
}

// Which refused words the proposals keep a tone away from: every ill word of the strongest themes,
// insults, crude words and nicknames, however rare; not a word of another theme, an everyday word,
// one refused only as written, nor a whole name.
TEST(BannedWords, KeptAwayFromEveryIllWordOfTheStrongestThemesInsultsCrudeWordsAndNicknames) {
  const struct {
    const char* theme;
    Heard heard;
    bool strongest, asWritten;
    size_t syllables;
    bool kept;
  } cases[] = {
      {"色情", Heard::kIllWord, true, false, 2, true},
      {"疾病", Heard::kOmen, true, false, 2, true},
      {"骂人", Heard::kIllWord, false, false, 2, true},
      {"粗俗", Heard::kIllWord, false, false, 2, true},
      {"绰号", Heard::kNickname, false, false, 2, true},
      {"罪行", Heard::kIllWord, false, false, 2, false},
      {"不祥", Heard::kOmen, false, false, 2, false},
      {"中性", Heard::kEverydayWord, false, false, 2, false},
      {"骂人", Heard::kIllWord, false, true, 2, false},
      {"骂人", Heard::kIllWord, false, false, 3, false},
  };
  for (const auto& c : cases) {
    RefusedSound r;
    r.syllables.assign(c.syllables, "a");
    r.tones.assign(c.syllables, 1);
    r.asWrittenOnly = c.asWritten;
    r.heard = c.heard;
    r.theme = c.theme;
    r.strongestTheme = c.strongest;
    EXPECT_EQ(c.kept, databuild::KeepsProposalsAway(r)) << c.theme << " " << c.syllables;
  }
}

}  // namespace
