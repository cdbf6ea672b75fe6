#pragma once
// The surname list held against the references of surname readings (the word list's surnames, and
// where it is silent the second reference, SurnameReference.h): a surname a reference reads otherwise
// than its characters' usual readings (召 shào, 那 nā, 万俟 mò qí, 句 gōu, 秘 bì) is heard in the
// dictionary's usual reading until the list holds it, so the build stops on one the list neither
// holds in that reading nor leaves out with its reason (surnames_left.tsv).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/builder/WordList.h"

namespace databuild {

// Readings by surname, each a syllable a character with its tone digit: "mo4 qi2".
using SurnameReadingSets = std::map<std::string, std::set<std::string>>;

// What keeps the lists from agreeing, a line each: a surname of `reference` read otherwise than
// `usual` gives its characters ("wan4" for 万; one of a character `usual` lacks, outside the
// dictionary, is passed over), or a listed surname read in a reading the list does not give it (翟
// dí), that `listed` does not hold in that reading and `left` does not leave out; and a reading
// `left` leaves out that needs no leaving (the list holds it, or the word list reads no surname so
// otherwise). Empty when they agree.
std::vector<std::string> SurnameReadingsUnheard(const std::vector<ListedSurname>& reference,
                                                const std::map<char32_t, std::string>& usual,
                                                const SurnameReadingSets& listed,
                                                const SurnameReadingSets& left);

// The readings a table of surnames gives them in `columns` ("mò qí" as "mo4 qi2", "|" between
// readings), by surname. Throws std::runtime_error when the table cannot be read.
SurnameReadingSets SurnameReadingsOf(const std::string& path, const std::vector<std::string>& columns);

// SurnameReadingsUnheard over the surname list (its reading, other and rare readings) and what it
// leaves out, tables/surnames.tsv and tables/surnames_left.tsv of `tablesDir`.
std::vector<std::string> SurnameListsUnheard(const std::string& tablesDir,
                                             const std::vector<ListedSurname>& reference,
                                             const std::map<char32_t, std::string>& usual);

}  // namespace databuild
