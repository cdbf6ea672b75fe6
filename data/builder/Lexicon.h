#pragma once
// The Chinese lexicon the builder measures characters and words with: Debian's rime-data-pinyin-simp
// (pinyin_simp.dict.yaml), simplified words and characters with their toneless pinyin and a weight
// of use.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace databuild {

class Lexicon {
public:
  // Reads "word<TAB>pin yin<TAB>weight" lines after the YAML header; throws std::runtime_error when
  // the file cannot be read or holds no entry.
  static Lexicon Load(const std::string& path);

  // How common a character is in written text: the weights of every entry that holds it (the
  // character alone under each reading, and every word), so 翱 counts its use in 翱翔.
  long Commonness(char32_t cp) const;
  // Toneless readings of a word, one syllable per character ("ru yu"); empty when the lexicon
  // lacks the word.
  std::vector<std::string> Readings(const std::string& word) const;
  // Two-character words and their weights.
  const std::map<std::string, long>& TwoCharWords() const { return twoChar_; }
  // Three-character words and their weights.
  const std::map<std::string, long>& ThreeCharWords() const { return threeChar_; }
  // Words and sayings of three characters or more and their weights (胡说八道).
  const std::map<std::string, long>& LongerWords() const { return longer_; }

private:
  std::unordered_map<char32_t, long> commonness_;
  std::unordered_map<std::string, std::vector<std::string>> readings_;
  std::map<std::string, long> twoChar_;
  std::map<std::string, long> threeChar_;
  std::map<std::string, long> longer_;
};

}  // namespace databuild
