#pragma once
// How many real names share a sound: the names of people of jieba's dictionary (FrequencyList),
// about 40,000 of three characters whose first is a one-character surname of the list, each heard as
// a name is heard (the surname in its families' own reading, a given character in every reading a
// listener may take for it, counted in equal parts). Counts for one exact pair are sparse (朱伟 has
// no entry though it is one of the commonest names), so the estimate is smooth: the names of a
// surname's reading times the share of names whose given characters say the rest. A word a name
// reads as is weighed by these counts after the surname (刘英 and 流莺) and as a given pair (焱涵 and
// 唁函).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/builder/Dictionary.h"

namespace databuild {

// How many of the names above are expected to share a sound (the estimate's own unit: 1 is one such
// name among them) for it to be one families give. Over it a word a name says in its tones is told
// only: 朱伟 (猪尾 0.87), 任志强 (人质 2.96), 刘岩 (流言 4.05), 韩建国 (寒贱 2.03); under it the word is
// what a listener hears: 姜诗 (僵尸 0.72), 高潮 (0.64). Chosen from the checked names
// (data/tests/name_checks.tsv): between the most shared sound of a name there a family must not give
// and the least shared of a common name it must keep.
constexpr double kManyRealNames = 0.8;
// A word of the strongest themes (sex, death, excretion, disease, bodily defects) marks a child most:
// twice as many real names must share its sound. 刘英 (流莺 4.10), 林军 (淋菌 1.92) and 杨伟 (阳痿 1.81)
// are told only; 施志 (失智 1.44), 施明 (失明 1.26), 利吉 (痢疾 1.13), 温逸 (瘟疫 0.78) and 朱儒 (侏儒
// 0.78) are refused, as the checked names hold.
constexpr double kManyRealNamesForTheStrongest = 2 * kManyRealNames;
// The share over which many real names say a word's sound, of the strongest themes or not.
constexpr double ManyRealNames(bool strongestTheme) {
  return strongestTheme ? kManyRealNamesForTheStrongest : kManyRealNames;
}

class RealNames {
public:
  // Counts `personNames` (three characters each) whose first character is one of the one-character
  // `surnames` and whose first two are none of the others (欧阳修 is no 欧 name), read by the
  // dictionary; a name with a character the dictionary lacks is passed over.
  RealNames(const std::vector<std::string>& personNames, const std::vector<DictRow>& dict,
            const std::set<std::string>& surnames);

  // The names expected to say a word's `syllables` (toneless, one a character) in its `tones`
  // (kAnyTone: any), and those that say them with exactly one syllable's tone off.
  struct Share {
    double sameTones = 0;
    double oneToneOff = 0;
  };
  // A word of two syllables as a surname ending in `last` said `said` (the word's first syllable) and
  // the first given character: 刘英 for 流莺. The names are those of the family itself: 杨伟 is a name
  // many 杨 give, 羊伟 one few 羊 give, though both say yáng wěi. Only the surname's own reading has its
  // names counted (乐 yuè, not the lè of other families), and a compound surname none. A whole name is
  // not weighed so: the estimate gives no word of three syllables a tenth of a name (洋柿子 0.10, 黄世仁
  // 0.09), and the list's names that say one exactly are the infamous figures themselves.
  Share AfterSurname(const std::string& last, const HeardReading& said,
                     const std::vector<std::string>& syllables, const std::vector<int>& tones) const;
  // A word of two syllables as the two given characters: 焱涵 for 唁函.
  Share AsGivenPair(const std::vector<std::string>& syllables, const std::vector<int>& tones) const;

  long Names() const { return names_; }

private:
  using Counts = std::map<std::pair<std::string, int>, double>;  // (syllable, tone) -> names
  // Sums over every tone of each given place the expected names, as `names` times the product of each
  // place's share, keeping apart those in the word's tones and those a tone off (`off` already).
  Share Estimate(double names, int off, const std::vector<const Counts*>& places,
                 const std::vector<std::string>& syllables, const std::vector<int>& tones) const;

  long names_ = 0;
  std::map<std::string, long> bySurname_;    // one-character surname -> names
  std::map<std::string, HeardReading> own_;  // its own reading
  Counts first_, second_;
};

}  // namespace databuild
