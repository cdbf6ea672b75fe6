#pragma once
// The sound review table (tables/sound_review.tsv): each word a name can read as, answered by a
// reader with a verdict, its reason, how a name reading as it is heard and, for an ill word, what it
// is about (its theme). Read here with every rule its header states about one row.
#include <map>
#include <string>
#include <vector>

namespace databuild {

// How a name reading as a refused word is heard (the review table's `heard` column): an ill word (凶词:
// insults, vulgar and sexual words, crime), an ill omen (不吉: death, a family without heirs, serious
// illness, ruin), a nickname children are called by (外号: filth, vermin, body parts), an infamous or
// mocked figure (恶名: 潘金莲, 猪八戒), an indecent everyday word (不雅: 萝莉), which no one teases a
// child with but a family minds in a child's name however many bear its sound, an everyday word
// (日常词: 周末, 公安, a place), a well-known person (人名: 章子怡, 温家宝).
enum class Heard { kNone, kIllWord, kOmen, kNickname, kInfamous, kIndecent, kEverydayWord, kPerson };
// Of the table's text; throws std::invalid_argument on another text.
Heard HeardOf(const std::string& text);
const char* HeardText(Heard heard);
// A word children tease with, an ill word, an omen or a nickname, is heard through a light syllable in any
// tone of it (糊涂 hú tu in 胡图 hú tú, 茅厕 in 毛思); an everyday word only as written, in its own
// tones (盒子 is no 何梓, 寒碜 no 韩晨), as is a mild colloquial one the review files so.
bool HeardInAnyTone(Heard heard);
// Whether a name heard so is told as an ill word (a tease or an omen: 凶词, 不吉, 外号, 恶名), whose
// refusal says what the word is about (its theme); an everyday word or a person is told only mildly.
bool HeardAsIll(Heard heard);

// What an ill word is about (the review table's `theme` column), in the table's Chinese: 色情 死亡 排泄
// 疾病 残缺 骂人 罪行 …
struct Theme {
  const char* text;
  // The five themes a family minds most in a child's name (sex, death, excretion, disease, bodily
  // defects): a name that comes near such a word is no name to propose.
  bool strongest;
};
// Throws std::invalid_argument on a text that names no theme.
const Theme& ThemeOf(const std::string& text);

// One word's answer: 留 keeps, 禁 refuses by sound in the word's tones and one tone off, 禁调 (and 像词)
// by sound where the tones match, 禁调近 where the tones match and tells a name one tone off without
// refusing it, 禁字 only as written.
struct ReviewVerdict {
  std::string text;  // 留, 禁, 禁调, 禁调近, 像词, 禁字
  bool refuse = false;
  bool tones = false;
  bool asWritten = false;
  bool toldOneToneOff = false;  // 禁调近
  std::string reason;
  Heard heard = Heard::kNone;
  std::string theme;  // empty for a kept word
};

// The answers by word. Throws std::runtime_error when the file cannot be read, on an unknown verdict,
// heard or theme, on a refusal without its reason or how it is heard, on a kept word heard as one or
// given a theme, on a refusal heard as an ill word (凶词, 不吉, 外号, 恶名) without its theme or as
// 中性, on a 像词 not heard as an everyday word, on a word not of two or three characters (禁字: two),
// and on a word answered twice. How many real names share a word's sound is the builder's to measure
// (RealNames.h), never a reason's to say.
std::map<std::string, ReviewVerdict> LoadSoundReview(const std::string& path);

// A reading the review's word is said in where the word lists read it otherwise or not at all
// (tables/word_readings.tsv: 逗比 dòu bǐ, 董卓 dǒng zhuó, 涨奶 zhàng nǎi): toneless syllables with
// their tones (5 for a light one).
struct StatedReading {
  std::vector<std::string> syllables;
  std::vector<int> tones;
};
// By word. Throws std::runtime_error when the file cannot be read, on a reading that is not a syllable
// with its tone (1-5) for each character of the word, and on a word given twice.
std::map<std::string, StatedReading> LoadWordReadings(const std::string& path);

// The crude words of sex and excretion every child knows (tables/everyday_crude_words.tsv: 鸡屎, 猫屎,
// 鸡粪) that the lexicon leaves out and the review hears only in their own tones: a name that says one
// only through another tone of the surname is told so firmly, as one of the lexicon is. By word, with
// the reason. Throws std::runtime_error when the file cannot be read, on a word not of two or three
// characters, on a word without its reason and on a word given twice.
std::map<std::string, std::string> LoadEverydayCrudeWords(const std::string& path);

}  // namespace databuild
