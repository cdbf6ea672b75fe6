/*
 * Gathers reference readings of surnames from two JavaScript files and a hand TSV into one flat
 * list. ReadLibrarySurnames does not parse JavaScript: it finds the anchor, takes the braces
 * nearest around it, splits the body on commas at bracket depth zero, and reads each entry's
 * quoted strings as the surname followed by its syllables. ReadInto accepts an entry only with one
 * syllable per character. LoadSurnameReference appends the tables in a fixed order and keeps
 * duplicates; SurnameReadingsUnheard later checks a repeated reading only once.
 */
#include "data/builder/SurnameReference.h"

#include <stdexcept>

#include "core/namerules/Pinyin.h"
#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/core/FileText.h"

namespace databuild {
namespace {

// "nán gōng" (or "nán", "gōng" apart) as a surname of `surname`; false when a syllable has no
// letter or the syllables do not match the characters.
bool ReadInto(const std::string& surname, const std::vector<std::string>& marked, ListedSurname& out) {
  // Resets out so it holds only this surname's syllables, even if the caller reuses it.
  out = {surname, {}, {}};
  for (const std::string& syllable : marked) {
    const namerules::Reading r = namerules::ParseReading(syllable);
    if (r.plain.empty()) return false;
    out.syllables.push_back(r.plain);
    out.tones.push_back(r.tone);
  }
  // "南宫" with "nán" and "gōng" passes with 2 syllables for 2 code points; an entry with no
  // syllables fails.
  return !out.syllables.empty() && out.syllables.size() == Codepoints(surname).size();
}

// The quoted strings of `text` in order ("南宫", "nán", "gōng").
std::vector<std::string> QuotedStrings(const std::string& text) {
  std::vector<std::string> out;
  // After each pair, open moves past the closing quote so that quote is never taken as an opener.
  // A last, unpaired quote ends the loop.
  for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open)) {
    const size_t close = text.find('"', open + 1);
    if (close == std::string::npos) break;
    out.push_back(text.substr(open + 1, close - open - 1));
    open = close + 1;
  }
  return out;
}

}  // namespace

std::vector<ListedSurname> ReadLibrarySurnames(const std::string& path, const std::string& anchor) {
  const auto text = platform::ReadFileText(path);
  if (!text) throw std::runtime_error("cannot read " + path);
  const size_t at = text->find(anchor);
  // The table holds arrays but no objects: its braces are the nearest around the anchor.
  const size_t open = at == std::string::npos ? at : text->rfind('{', at + anchor.size() - 1);
  const size_t close = open == std::string::npos ? open : text->find('}', open);
  if (close == std::string::npos) throw std::runtime_error(path + ": no surname table at " + anchor);
  std::vector<ListedSurname> out;
  // Entries are separated by commas outside the arrays: "句":"gōu", or "万俟": [["mò"], ["qí"]].
  int depth = 0;
  size_t start = open + 1;
  // i runs up to and including close, so the last entry, which has no comma after it, is cut at
  // the closing brace.
  for (size_t i = open + 1; i <= close; ++i) {
    const char c = (*text)[i];
    if (c == '[') ++depth;
    if (c == ']') --depth;
    if ((c != ',' || depth != 0) && i != close) continue;
    const std::string entry = text->substr(start, i - start);
    start = i + 1;
    const auto strings = QuotedStrings(entry);
    // An empty piece also comes from an empty object body. If every piece is empty, the check
    // after the loop throws.
    if (strings.empty()) continue;  // a trailing comma
    std::vector<std::string> syllables;
    // Strings after the first are syllables. "nán gōng" in one string and [["nán"], ["gōng"]] both
    // yield the list nán, gōng.
    for (size_t s = 1; s < strings.size(); ++s)
      for (const std::string& syllable : Split(strings[s], ' '))
        if (!syllable.empty()) syllables.push_back(syllable);
    ListedSurname surname;
    if (!ReadInto(strings[0], syllables, surname))
      throw std::runtime_error(path + ": cannot read the surname entry " + entry);
    out.push_back(std::move(surname));
  }
  if (out.empty()) throw std::runtime_error(path + ": the surname table at " + anchor + " is empty");
  return out;
}

// The source column is checked for presence but not kept, because ListedSurname holds only the
// surname and its reading.
std::vector<ListedSurname> ReadSurnameTable(const std::string& path) {
  const auto t = TsvTable::Load(path);
  std::vector<ListedSurname> out;
  for (size_t r = 0; r < t.Size(); ++r) {
    ListedSurname surname;
    if (!ReadInto(t.Cell(r, "surname"), Split(t.Cell(r, "reading"), ' '), surname))
      throw std::runtime_error(path + ": no reading of a syllable a character for " + t.Cell(r, "surname"));
    if (t.Cell(r, "source").empty())
      throw std::runtime_error(path + ": no source for " + t.Cell(r, "surname"));
    out.push_back(std::move(surname));
  }
  return out;
}

std::vector<ListedSurname> LoadSurnameReference(const std::string& pinyinPro, const std::string& pinyin,
                                                const std::string& tablesDir) {
  // This anchor points into the middle of the object, while the two below end with its '{'.
  // ReadLibrarySurnames handles both forms.
  std::vector<ListedSurname> out = ReadLibrarySurnames(pinyinPro, "\"万俟\":");
  for (const char* anchor : {"var SurnamePinyinData = {", "var CompoundSurnamePinyinData = {"}) {
    auto more = ReadLibrarySurnames(pinyin, anchor);
    out.insert(out.end(), more.begin(), more.end());
  }
  auto hand = ReadSurnameTable(tablesDir + "/surname_readings.tsv");
  out.insert(out.end(), hand.begin(), hand.end());
  return out;
}

}  // namespace databuild
