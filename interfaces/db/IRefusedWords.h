#pragma once
// The refused words of the name database, as the test of a whole name asks them
// (namerules::BannedWordLookup): the two-character words refused in some places of a name
// (DEROGATORYWORD) and the refused whole-name sounds (DEROGATORYSOUND), each with the refused word a
// name reading so is heard as and how, each character's readings (DICTINFO), and the sounds the
// naming engine alone keeps from its proposals. The name-test
// accessor answers them (INameDbAccess); the naming engine, which reads its database itself, asks
// them through namerules::DbRefusedWords. Both run the same statements.
#include <string>
#include <vector>

// What a table says of a key; the outputs are written only with kRow.
enum class TableAnswer {
  kRow,         // a row answers
  kNoRow,       // the table has none
  kUnreadable,  // no database, or one without the table asked (DEROGATORYWORD, DICTINFO) or whose
                // statement fails; a table or column of ours the file lacks answers kNoRow instead
};

// How a name that reads as a refused word is heard (the rows' iKind), which decides what the name
// test tells a family: a tease (an insult, a vulgar word, a nickname children are called by, an
// infamous figure: 肚子疼, 瘸子, 潘金莲) or an ill omen (death, a family without heirs, serious illness,
// ruin: 送终, 无子) makes no name to give, the omen told as such and not as teasing; an everyday word
// (周末, 公安) or a well-known person's name (章子怡) is only told, mildly. None where the name reads as
// no word at all though the engine keeps it out of its proposals (the surname said twice: 陈宸; a
// given pair rejected as written), and where the engine alone keeps a name a tone from an insult, a
// crude word or a nickname (冯梓 beside 疯子), the row naming the word. Near: not refused, but told
// firmly: within one tone of an ill word the engine keeps its proposals away from, where few real
// names share the sound (燕思文 beside 淹死), an ill word many real names share that a family minds
// however many bear it (杨伟 as 阳痿), a crude word families know heard only through another tone of the
// surname in a name few bear (左爱 beside 做爱), or an indecent everyday word the name writes (罗莉 as
// 萝莉). Shared: an ill word told
// mildly, like an everyday word: one many real names share (王玲 as 亡灵), one heard only a tone off
// where the word is not refused so (霍海 beside 祸害), through another tone of the surname where many
// bear the name's sound (夏子涵 beside 瞎子), a bookish one so heard (叶和平 beside 野合), or across a
// compound surname (司马菲 as 吗啡), a rarer word a tone off (秘思凯 beside 必死), an indecent everyday word
// by its sound alone (罗丽华 beside 萝莉). The values are stored
// (DEROGATORYWORD.iKind, DEROGATORYSOUND.iKind).
enum class HeardKind {
  kNone = 0,
  kTease = 1,
  kEverydayWord = 2,
  kPerson = 3,
  kOmen = 4,
  kNear = 5,
  kShared = 6
};

// What a refusing row says a name reading so is heard as.
struct HeardWord {
  std::string word;  // empty when the row names none
  HeardKind kind = HeardKind::kNone;
};

// A reading of a character: the toneless syllable (ü as v: "lv") and its tone ("1" .. "5").
struct CharReading {
  std::string syllable;
  std::string tone;
};

// The readings of a character a name is heard by.
struct CharReadings {
  // The one it is listed with first: the reading given names take where they read it otherwise (华 huá,
  // 朴 pǔ), else a listed surname's own (罗 luó), else its usual one.
  CharReading first;
  // Every one a listener may take for it in a given name (媛 yuàn and yuán); a dictionary that lists
  // no such readings (DICTINFO without sHeardReadings) gives the first alone.
  std::vector<CharReading> heard;
  // Every one its families say it in as a surname's last character, the surname's own first (华 huà,
  // then the huá many families say; 朴 piáo, which given names read pǔ); none for a character that
  // ends no surname of the list, or a dictionary without sSurnameReadings: then the first.
  std::vector<CharReading> surname;
  // Those few of its families say (纪 jǐ, where most say jì), in which only an ill word is heard.
  std::vector<CharReading> surnameRarely;
};

class IRefusedWords {
public:
  virtual ~IRefusedWords() = default;
  // A row refusing `word` in one of `places` (bits: namerules::kGivenPair, kAfterSurname,
  // kWithSurname; kNotProposed, which only the naming engine asks), with what it is heard as.
  virtual TableAnswer GetBannedWord(const std::string& word, int places, HeardWord& heard) = 0;
  // A row refusing a whole name that reads as `toneless` ("wei sheng jin"), or as `toned` ("wei4
  // sheng1 jin1") for the sounds refused only with their tones, with what it is heard as.
  virtual TableAnswer GetRefusedSound(const std::string& toneless, const std::string& toned,
                                      HeardWord& heard) = 0;
  // A character's readings by its simplified form.
  virtual TableAnswer GetReadings(const std::string& ch, CharReadings& readings) = 0;
  // A row keeping from the naming engine's proposals alone a name whose surname's last character and
  // first given character sound `toned` ("bo2 qi2": within one tone of 勃起, a word of the strongest
  // ill themes), with what it comes near; the name test refuses no name for it. kNoRow in a database
  // without such rows.
  virtual TableAnswer GetUnproposedSound(const std::string& toned, HeardWord& heard) = 0;
  // The reading a surname of the list is said in, a syllable with its tone a character (万俟 mò qí,
  // 长孙 zhǎng sūn, 曾 zēng), whatever the characters' usual readings. kNoRow for a surname the list
  // lacks, and in a database without the surnames' readings.
  virtual TableAnswer GetSurnameReading(const std::string& surname, std::vector<CharReading>& reading) = 0;
};
