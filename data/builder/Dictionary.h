#pragma once
// Builds the DICTINFO rows: one per character of the general-standard list plus every surname
// character, with Kangxi strokes, readings, radical, element (and the rule that gave it), rank,
// sex flag, wish code and meanings.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/builder/Lexicon.h"
#include "data/builder/Unihan.h"

namespace databuild {

// Where a character reads well in a two-character given name, by sex (name_positions.tsv): 子 and
// 梓 only first, 然 and 龙 only second, a girl's 明 only first. Bits of DICTINFO.iNamePlace.
constexpr int kBoysFirst = 1, kBoysSecond = 2, kGirlsFirst = 4, kGirlsSecond = 8;
constexpr int kEveryPlace = kBoysFirst | kBoysSecond | kGirlsFirst | kGirlsSecond;

struct DictRow {
  char32_t cp = 0;
  std::string jt, ft;         // simplified and traditional forms
  std::string pinyin, tone;   // "jiang|..." and "1|..."
  std::string pronunciation;  // readings with tone marks, "jiāng|..."
  // The readings in words ("luo|luo", "1|2" for 罗): those above without a surname's own reading
  // put first, which decides the tone of a word's character only where the words read it so.
  std::string wordPinyin, wordTone;
  // The readings a listener may take for it in a name, "yuan4|yuan2" (DICTINFO.sHeardReadings): its
  // usual reading, or those heard_readings.tsv names (媛 yuàn and yuán; 可 kě, not the kè of 可汗).
  std::string heardReadings;
  // The readings families of a surname ending in it say, "yue4|le4" (DICTINFO.sSurnameReadings): the
  // surname's reading first, then those other families of it say, and after a ";" those few say
  // ("ji4;ji3"); empty for a character that ends no surname of the list.
  std::string surnameReadings;
  std::string wuxing, wuxingRule;
  std::string jixion;
  int bhNum = 0, jtBhNum = 0;
  int useFrequency = 0, wordKind = 0;
  int level = 0;  // general-standard list level 1-3, 0 outside it
  std::string wordMean, simpleWordMean;
  std::string buShou;      // radical in the filter forms ("氵", "王|玉")
  std::string buShouForm;  // the single form shown (first of buShou)
  int tovinUseful = 0;
  long commonness = 0;          // the lexicon's measure of use in text
  int tier = 0;                 // name pool tier 1-3, 0 outside the pool
  int standsAlone = 0;          // reads well as a one-character given name: 1 for boys, 2 for girls, 3 both
  int namePlace = kEveryPlace;  // where it reads well in a two-character given name, kBoysFirst...
  int sexFlag = 0;              // 1 not for girls, 2 not for boys, 0 both
  std::string wishCode;         // empty: NULL
  bool inPool = false;
};

// Pool characters less common than this in the lexicon are ones most parents cannot read (琤 珵 棻
// 杲): they stay out of default proposals and of the curated names, for the option that asks for
// rarer characters too.
constexpr long kReadableCommonness = 100;
// First-tier pool characters at least this common are the most usual name characters; their rank
// starts below 5, which the engine's popularity rating reads as most usual.
constexpr long kUsualCommonness = 1000;

// Kangxi stroke count of a radical by its number among the 214 (0 when out of range).
int KangxiRadicalStrokes(int radical);

// The characters of unfit_chars.tsv in `tablesDir`.
std::set<char32_t> LoadUnfitChars(const std::string& tablesDir);

// A reading a surname of surnames.tsv is said in, marked and a syllable a character ("yuè", "mò qí"),
// and whether few of its families say it.
struct SurnameSaid {
  std::string marked;
  bool rarely = false;
  bool operator==(const SurnameSaid&) const = default;
};

class DictionaryBuilder {
public:
  DictionaryBuilder(const UnihanMap& unihan, const std::string& unicodeDir, const std::string& tablesDir);

  // Builds every row; surnames are extra characters to include. Throws std::runtime_error on
  // inconsistent tables (a pool character that is not in Unihan, an unknown wish code...).
  std::vector<DictRow> Build(const std::set<std::string>& surnameChars,
                             const std::set<std::string>& wishCodes, const Lexicon& lexicon);

  // The traditional form used for a simplified character in names.
  char32_t TraditionalFor(char32_t cp) const;
  int KangxiStrokes(char32_t cp) const;

private:
  DictRow MakeRow(char32_t cp) const;
  void ApplyRadical(DictRow& row) const;
  void ApplyElement(DictRow& row) const;
  void ApplyHeardReadings(std::vector<DictRow>& rows) const;

  const UnihanMap& unihan_;
  std::string tablesDir_;
  std::map<char32_t, char32_t> tradOverride_;
  std::map<char32_t, int> kangxiStrokes_;        // counts the residual rule gets wrong
  std::map<char32_t, std::string> nameReading_;  // marked reading names use, name_readings.tsv
  // The readings of a surname's last character, its own first.
  std::map<char32_t, std::vector<SurnameSaid>> surnameReadings_;
  std::map<int, std::string> radicalElement_;
  struct FormRule {
    std::string when;
    std::string buShou;
  };
  std::map<std::string, std::vector<FormRule>> formRules_;                   // by "85" or "120'"
  std::map<std::string, std::pair<std::string, std::string>> soundElement_;  // initial -> element, group
  std::map<std::string, char32_t> radicalChar_;                              // CJKRadicals: "120'" -> 纟
};

// The first reading of a character without its tone ("chen" for 陈), as a name is read.
std::string NameSyllable(const DictRow& row);

// A reading a given-name character can be heard in: its toneless syllable and its tone (1-4).
struct HeardReading {
  std::string syllable;
  int tone = 0;
  bool operator==(const HeardReading& o) const { return syllable == o.syllable && tone == o.tone; }
};
// A tone that stands for every tone: of a light syllable an ill word is heard through in any tone of
// it (RefusedSound::tones), or of a place whose tone nothing fixes.
constexpr int kAnyTone = 0;
// A reading a surname ending in a character is said in (DictRow::surnameReadings), and whether few
// of its families say it.
struct SaidReading {
  std::string syllable;
  int tone = 0;
  bool rarely = false;
};
// The surname's own reading first; none for a character that ends no surname of the list.
std::vector<SaidReading> SurnameReadings(const DictRow& row);
// The readings a listener may take for a character in a name (DictRow::heardReadings): the usual one
// (奇 qí, never the jī of 奇数; 万 wàn, never the mò of 万俟), or where names are said both ways those
// heard_readings.tsv names (媛 yuàn and yuán, 晟 chéng and shèng).
std::vector<HeardReading> HeardReadings(const DictRow& row);

}  // namespace databuild
