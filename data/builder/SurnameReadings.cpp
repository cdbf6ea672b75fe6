#include "data/builder/SurnameReadings.h"

#include "data/builder/Text.h"

namespace databuild {

std::vector<std::string> SurnameReadingsUnheard(const std::vector<ListedSurname>& reference,
                                                const std::map<char32_t, std::string>& usual,
                                                const SurnameReadingSets& listed,
                                                const SurnameReadingSets& left) {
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
    for (size_t i = 0; i < cps.size(); ++i) {
      const std::string said = s.syllables[i] + std::to_string(s.tones[i]);
      reading += (i ? " " : "") + said;
      const auto u = usual.find(cps[i]);
      held = held && u != usual.end();
      asUsual = asUsual && u != usual.end() && u->second == said;
    }
    // Read as its characters are, an unlisted surname is heard right already; a listed one only in
    // the readings the list gives it. One of a character the dictionary lacks is no name the
    // program can take.
    if ((asUsual || !held) && !listed.count(s.surname)) continue;
    if (!needed[s.surname].insert(reading).second) continue;  // 干 of 乾 and of 幹
    if (!holds(listed, s.surname, reading) && !holds(left, s.surname, reading))
      out.push_back(s.surname + " " + reading + ": neither listed in this reading nor left with a reason");
  }
  for (const auto& [surname, readings] : left)
    for (const std::string& reading : readings)
      if (holds(listed, surname, reading) || !holds(needed, surname, reading))
        out.push_back(surname + " " + reading + ": left, but " +
                      (holds(listed, surname, reading) ? "listed" : "no surname of the word list read so"));
  return out;
}

}  // namespace databuild
