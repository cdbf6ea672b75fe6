#pragma once
// How many real names share a sound: the names of people of jieba's dictionary (FrequencyList) of
// three characters whose first is a one-character surname of the list and whose given characters are
// a given name families give (about 16,000: both of the name pool, and together no common word of the
// list, which leaves out the forms of address it tags as names, 王先生, 李大哥, 张小姐, 刘师弟), each heard
// as a name is heard (the surname in its families' own reading, a given character in every reading a listener
// may take for it, counted in equal parts). The names are counted, never estimated: a sound is shared by the
// names of the family itself that say it (杨伟 and 杨炜 after 杨), or by the given pairs that say it (焱涵
// and 唁函), so a sound no family of that surname gives is shared by none.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/builder/Dictionary.h"

namespace databuild {

// How many names of the family (or given pairs of the whole list) must say a sound for it to be one
// families give, so that a word a name says in its tones is told rather than refused. jieba's list is
// sparse: 杨 has a few hundred names, the commonest given characters a few each, so one or two names are
// namesakes that happen to be listed (杨伟 has one, 吴德 two) and say nothing of how many families give
// the name. Three names of one family with the same sound is where the list shows a habit of that
// family (吴子X, 韩建X and 刘英X each have several); below it the word is what a listener hears.
constexpr double kManyRealNames = 3;
// A word of the strongest themes (sex, death, excretion, disease, bodily defects) marks a child most:
// twice as many names must share its sound before it stops reaching a tone off there.
constexpr double kManyRealNamesForTheStrongest = 2 * kManyRealNames;
// The count at which many real names say a word's sound, of the strongest themes or not.
constexpr double ManyRealNames(bool strongestTheme) {
  return strongestTheme ? kManyRealNamesForTheStrongest : kManyRealNames;
}

class RealNames {
public:
  // Counts `personNames` (three characters each) whose first character is one of the one-character
  // `surnames` and whose first two are none of the others (欧阳修 is no 欧 name), read by the
  // dictionary, whose given characters are both of the name pool and no word of `commonWords` (the
  // list's words that are no names: 先生, 夫人); a name with a character the dictionary lacks is
  // passed over.
  RealNames(const std::vector<std::string>& personNames, const std::vector<DictRow>& dict,
            const std::set<std::string>& surnames, const std::map<std::string, long>& commonWords);

  // The names that say a word's `syllables` (toneless, one a character) in its `tones` (kAnyTone:
  // any), and those that say them with exactly one syllable's tone off; a name of a character with
  // several readings counts in equal parts for each.
  struct Share {
    double sameTones = 0;
    double oneToneOff = 0;
  };
  // A word of two syllables as a surname ending in `last` said `said` (the word's first syllable) and
  // the first given character: 刘英 for 流莺. The names are those of the family itself: 杨伟 is a name
  // 杨 give, 羊伟 one 羊 do not, though both say yáng wěi. Only the surname's own reading has its
  // names counted (乐 yuè, not the lè of other families), and a compound surname none.
  Share AfterSurname(const std::string& last, const HeardReading& said,
                     const std::vector<std::string>& syllables, const std::vector<int>& tones) const;
  // A word of two syllables as the two given characters: 焱涵 for 唁函.
  Share AsGivenPair(const std::vector<std::string>& syllables, const std::vector<int>& tones) const;

  long Names() const { return names_; }

private:
  using Sound = std::pair<std::string, int>;  // (syllable, tone)
  // Adds the names in `counts` of the word's syllables by how many of their tones differ from its
  // `tones`, `off` already differing.
  static void Count(const std::map<std::vector<Sound>, double>& counts,
                    const std::vector<std::string>& syllables, const std::vector<int>& tones, int off,
                    Share& share);

  long names_ = 0;
  std::map<std::string, HeardReading> own_;                             // surname -> its own reading
  std::map<std::string, std::map<std::vector<Sound>, double>> firsts_;  // surname -> first given sound
  std::map<std::vector<Sound>, double> pairs_;                          // given pair's sounds -> names
};

}  // namespace databuild
