#pragma once
// How many real people bear a name of a sound, estimated from the published name statistics rather
// than counted in any one list: families choose a given name apart from their surname, so the people
// of a surname whose given name begins with a sound are about the people of the country times the
// surname's share of them (surname_shares.tsv, the published rankings) times the share of given names
// that begin with that sound (given_names.tsv, the commonest given names of every generation since
// the 1950s by the national name reports, each generation weighed by how many of today's people were
// born in it, birth_decades.tsv). jieba's names of people (FrequencyList), public figures of the last
// century, stand beside the lists of the generations born before 1990, once what are no names people
// bear (titles, transliterations: not_given_names.tsv) is out of them. So 王玲, 吴子轩 and 夏子涵 are
// common because both their parts are, though no list holds them, and 燕思X rare because the surname is.
// A given character is heard in every reading a listener may take for it, in equal parts; the surname
// in its families' own reading, with every listed surname said alike (萧 with 肖, 傅 with 付, 阳 with 杨).
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/builder/Dictionary.h"

namespace databuild {

// How many people must bear names of a sound for families to hear it as a name, so that a word a name
// says in its tones is told rather than refused: a name this many bear is one a family meets, at
// school, at work, in the news, and knows as a name (王玲, 夏子涵, 吴子轩: hundreds of thousands; 陆诗X
// and 毛思X, some 32,000 to 36,000); a sound some thousands bear (燕思X, 施疆, 霍国X, 韦菲X: 2,300 to 22,000)
// is still heard as the word. How firmly a word so shared is told, the word says (SharedTelling): the
// strongest themes take no higher bar of their own, as the known words of them are told firmly however
// many bear the name.
constexpr double kManyRealNames = 25000;

// The published figures the estimate is made of, as the tables give them.
struct NameStatistics {
  // Surname -> its share of the people (0 to 1): a published figure, an estimate from its rank, or from
  // a published count of its written form (surname_shares.tsv); a surname without one counts as
  // kUnrankedSurnameShare, which no surname of the shipped list does (CheckEverySurnameHasAShare):
  // a fallback for smaller lists, not the rarest share (some estimated shares lie far below it).
  std::map<std::string, double> surnameShares;
  // The commonest given names of a decade of birth (1950 for the 1950s) and a sex, commonest first.
  struct Generation {
    int decade = 0;
    bool male = false;
    std::vector<std::string> given;
  };
  std::vector<Generation> generations;
  // Decade of birth -> the share of today's people born in it (0 to 1); 1940 stands for every year
  // before 1950.
  std::map<int, double> birthDecades;
  // Names of people of three characters (jieba's, titles and transliterations left out): public
  // figures of the last century, beside the lists of the generations born before 1990.
  std::vector<std::string> listedNames;
};

// The people of the country (the 2020 census: 1,411,778,724).
constexpr double kPeople = 1.41e9;
// A surname the shares do not give: one person in twenty thousand.
constexpr double kUnrankedSurnameShare = 0.00005;
// The generations born from this decade on are the lists' alone; those before it share their weight
// half and half with jieba's names of public figures, who were born then.
constexpr int kFirstDecadeWithoutListedNames = 1990;

// jieba's names count towards the sound of a given pair only where this many of them say it (counted in
// equal parts by the readings of their characters): three names of one sound are a habit of the
// generation, one or two are namesakes that happen to be listed.
constexpr double kLeastListedNames = 3;

// Reads surname_shares.tsv, given_names.tsv and birth_decades.tsv of `tablesDir`; `listedNames` the
// names of people to stand beside them. Throws std::runtime_error, naming the row, on a table that
// cannot be read or a row out of shape: a figure that is no number (nan and infinity too) or below 0, a
// surname's share of 0, a surname given a share twice.
NameStatistics LoadNameStatistics(const std::string& tablesDir, std::vector<std::string> listedNames);

// Throws std::runtime_error naming each surname of `surnames` that `statistics` gives no share: every
// surname of the list has one, so that none is taken for rarer than it is (傅, which the rankings do
// not place, is borne by over a million people, and 傅欣怡 is heard as a name as 付欣怡 is).
void CheckEverySurnameHasAShare(const NameStatistics& statistics, const std::set<std::string>& surnames);

class RealNames {
public:
  // `surnames` are those of the list (one or two characters), whose last characters the builder hears
  // words after; a given name with a character the dictionary lacks is passed over, and of the listed
  // names those after a one-character surname of the list whose given characters are both of the name
  // pool are counted.
  RealNames(const NameStatistics& statistics, const std::vector<DictRow>& dict,
            const std::set<std::string>& surnames);

  // The people estimated to say a word's `syllables` (toneless, one a character) in its `tones`
  // (kAnyTone: any), and those who say them with exactly one syllable's tone off.
  struct Share {
    double sameTones = 0;
    double oneToneOff = 0;
  };
  // A word of two syllables as a surname ending in `last` said `said` (the word's first syllable) and
  // the first given character: 王玲 for 亡灵. `said` must be the surname's own reading (乐 yuè, not the lè
  // of other families); the people are those of every listed surname whose own reading that is, as a
  // listener cannot tell them apart: 萧学文 is heard as 肖学文 is, 阳卫东 as 杨卫东, 铫静怡 as 姚静怡.
  Share AfterSurname(const std::string& last, const HeardReading& said,
                     const std::vector<std::string>& syllables, const std::vector<int>& tones) const;
  // A word of two syllables as the two given characters, whatever the surname: 焱涵 for 唁函.
  Share AsGivenPair(const std::vector<std::string>& syllables, const std::vector<int>& tones) const;

  // The given names of the lists, and the names of people of jieba's counted beside them.
  long ListNames() const { return listNames_; }
  long ListedNames() const { return listedNames_; }

private:
  using Sound = std::pair<std::string, int>;  // (syllable, tone)
  // Adds the share of `counts` of the word's syllables by how many of their tones differ from its
  // `tones`, `off` already differing.
  static void Count(const std::map<std::vector<Sound>, double>& counts,
                    const std::vector<std::string>& syllables, const std::vector<int>& tones, int off,
                    Share& share);

  long listNames_ = 0, listedNames_ = 0;
  std::map<std::string, HeardReading> own_;  // surname's last character -> its own reading
  std::map<Sound, double> saying_;  // a surname's own reading -> share of the people whose surname says it
  std::map<std::vector<Sound>, double> firsts_;  // first given sound -> share of given names
  std::map<std::vector<Sound>, double> pairs_;   // two given sounds -> share of given names
};

}  // namespace databuild
