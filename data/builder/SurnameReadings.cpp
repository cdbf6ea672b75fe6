/*
 * Checks the surname list against reference readings of surnames and returns one message per
 * disagreement instead of throwing. SurnameReadingsOf turns the marked pinyin columns of a TSV
 * into per-surname sets of plain readings with tone digits. SurnameListsUnheard loads the list and
 * its left-out table that way and passes both to SurnameReadingsUnheard. That function checks both
 * directions: a reading a reference needs that neither table holds, and a left-out reading that is
 * already listed or was never needed.
 */
#include "data/builder/SurnameReadings.h"

#include "core/namerules/Pinyin.h"
#include "data/builder/Text.h"
#include "data/builder/Tsv.h"

namespace databuild {

std::vector<std::string> SurnameReadingsUnheard(const std::vector<ListedSurname>& reference,
                                                const std::map<char32_t, std::string>& usual,
                                                const SurnameReadingSets& listed,
                                                const SurnameReadingSets& left) {
  // Uses find rather than operator[], so asking about an absent surname answers false without
  // adding it to the sets.
  const auto holds = [](const SurnameReadingSets& sets, const std::string& surname,
                        const std::string& reading) {
    const auto it = sets.find(surname);
    return it != sets.end() && it->second.count(reading) > 0;
  };
  std::vector<std::string> out;
  SurnameReadingSets needed;  // the readings that must be listed or left
  for (const ListedSurname& s : reference) {
    const std::u32string cps = Codepoints(s.surname);
    std::string reading;
    bool asUsual = true, held = true;
    // Builds the reference reading in the tables' form; for example, 万俟 with syllables mo and qi
    // and tones 4 and 2 gives "mo4 qi2". With usual mapping 万 to "wan4", asUsual turns false at
    // the first character.
    for (size_t i = 0; i < cps.size(); ++i) {
      const std::string said = s.syllables[i] + std::to_string(s.tones[i]);
      reading += (i ? " " : "") + said;
      const auto u = usual.find(cps[i]);
      // held stays true only if every character has a usual reading; asUsual also needs each of
      // those readings to equal the reference's.
      held = held && u != usual.end();
      asUsual = asUsual && u != usual.end() && u->second == said;
    }
    // Read as its characters are, an unlisted surname is heard right already; a listed one only in
    // the readings the list gives it. One of a character the dictionary lacks is no name the
    // program can take.
    if ((asUsual || !held) && !listed.count(s.surname)) continue;
    // operator[] adds the surname to needed. A reading already met for this surname from another
    // reference entry is checked only once, so it can produce at most one message.
    if (!needed[s.surname].insert(reading).second) continue;  // 干 of 乾 and of 幹
    if (!holds(listed, s.surname, reading) && !holds(left, s.surname, reading))
      out.push_back(s.surname + " " + reading + ": neither listed in this reading nor left with a reason");
  }
  // needed holds only readings that passed the filter above. A left-out reading is flagged if the
  // list also holds it, or if no reference entry needed it.
  for (const auto& [surname, readings] : left)
    for (const std::string& reading : readings)
      if (holds(listed, surname, reading) || !holds(needed, surname, reading))
        out.push_back(surname + " " + reading + ": left, but " +
                      (holds(listed, surname, reading) ? "listed" : "no surname of the word list read so"));
  return out;
}

// A cell may hold several readings separated by '|'. Each syllable goes through ParseReading, so
// "mò qí" becomes "mo4 qi2". Rows for the same surname merge into one set, and a surname whose
// cells are all empty is not added at all.
SurnameReadingSets SurnameReadingsOf(const std::string& path, const std::vector<std::string>& columns) {
  const auto table = TsvTable::Load(path);
  SurnameReadingSets out;
  for (size_t r = 0; r < table.Size(); ++r)
    for (const std::string& column : columns)
      for (const std::string& marked : Split(table.Cell(r, column), '|')) {
        std::string reading;
        for (const std::string& syllable : Split(marked, ' ')) {
          const namerules::Reading parsed = namerules::ParseReading(syllable);
          reading += (reading.empty() ? "" : " ") + parsed.plain + std::to_string(parsed.tone);
        }
        if (!reading.empty()) out[table.Cell(r, "surname")].insert(reading);
      }
  return out;
}

std::vector<std::string> SurnameListsUnheard(const std::string& tablesDir,
                                             const std::vector<ListedSurname>& reference,
                                             const std::map<char32_t, std::string>& usual) {
  const auto listed =
      SurnameReadingsOf(tablesDir + "/surnames.tsv", {"reading", "other_readings", "rare_readings"});
  const auto left = SurnameReadingsOf(tablesDir + "/surnames_left.tsv", {"reading"});
  return SurnameReadingsUnheard(reference, usual, listed, left);
}

}  // namespace databuild
