#pragma once
// Which of the third word list's names of people (FrequencyList::PersonNames) are names people bear,
// by the review in tables/not_given_names.tsv. jieba tags as names many entries that are none: foreign
// names in transliteration (查尔斯), forms of address and titles (万师伯, 宋仁宗), places (周庄镇), eras
// (唐贞观), bywords of vice (潘金莲), phrases run together (那宝玉, 郭靖笑) and words (单元格). The
// estimate of how many people bear a name of a sound (RealNames.h) asks this of every name before it
// stands beside the published lists.
#include <map>
#include <set>
#include <string>

namespace databuild {

class PersonNameFilter {
public:
  // Reads the table (columns kind, match, entries). Throws std::runtime_error when it cannot be read,
  // on a row without its kind, on a match the reader does not know, on an entry whose length its match does
  // not take (one character for first, second and surname, two for pair and head), on an entry listed twice
  // in one match, and on a kept name (kind 真名) matched other than by name.
  static PersonNameFilter Load(const std::string& path);

  // The kind of the first rule that leaves `name` (UTF-8) out, or "" for a name people bear. A kept
  // name (真名) is borne whatever the rules say; then a whole name is matched, then the two given
  // characters, the surname with the first given character, the surname, the first given character
  // and the second. Only names of three characters (a one-character surname and two given
  // characters) meet the rules on characters and pairs; a name of another length is matched whole
  // alone.
  std::string LeftOutAs(const std::string& name) const;
  bool BearsAsName(const std::string& name) const { return LeftOutAs(name).empty(); }

private:
  using Rules = std::map<std::string, std::string>;  // entry -> kind
  std::set<std::string> kept_;
  Rules names_, pairs_, heads_, surnames_, firsts_, seconds_;
};

}  // namespace databuild
