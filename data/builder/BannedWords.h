#pragma once
// The banned two-character words (DEROGATORYWORD) the engine keeps out of every proposal and the
// curated list avoids.
#include <set>
#include <string>
#include <vector>

#include "data/builder/Dictionary.h"
#include "data/builder/Lexicon.h"

namespace databuild {

struct BannedWords {
  std::set<std::string> words;
  long listed = 0;        // words of derogatory_words.tsv
  long illWords = 0;      // ill words whose sound was expanded
  long soundPairs = 0;    // pairs of name characters that read like an ill word
  long surnamePairs = 0;  // a surname's last character with a name character
};

// Builds the list from derogatory_words.tsv (rows marked 音 are ill words, matched by sound; rows
// marked 字 are names rejected as written) and the lexicon's well-known two-character words holding a
// character of unfit_chars.tsv, which are ill words too. A pair of name characters whose first
// readings, tones aside, are those of an ill word reads like it and is banned; so is, for the last
// character of every surname of surnames.tsv, each name character of the same syllable (陈宸, 刘柳)
// and each that makes an ill word after it (刘洛 as 流落). Throws std::runtime_error on a listed word
// that is not two characters or whose reading neither the lexicon nor the dictionary knows.
BannedWords BuildBannedWords(const std::string& tablesDir, const std::vector<DictRow>& dict,
                             const Lexicon& lexicon);

// The first reading of a character without its tone ("chen" for 陈), as a name is read.
std::string NameSyllable(const DictRow& row);

}  // namespace databuild
