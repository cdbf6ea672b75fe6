#include "data/builder/ListContributions.h"

namespace databuild {

std::vector<std::string> ListsGivingTooFew(const ListContributions& given, long least) {
  const std::pair<const char*, long> lists[] = {
      {"the lexicon (QTV_LEXICON)", given.lexicon},
      {"the second word list (QTV_WORDLIST)", given.secondList},
      {"the third word list (QTV_FREQLIST)", given.thirdList},
  };
  std::vector<std::string> out;
  for (const auto& [name, words] : lists)
    if (words < least)
      out.push_back(std::string(name) + " gave " + std::to_string(words) + " words, fewer than " +
                    std::to_string(least) + ": it was not read as the builder reads it");
  return out;
}

}  // namespace databuild
