#pragma once
// An English-name search as the input panel and the workspace's top bar ask for it: the checks of
// what the family typed, the engine query they make, and the cuts of the names shown (the ranking's
// top N, the first-letter row). Headless; the windows only read their controls into a form.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/engine/TovinRecords.h"
#include "modules/naming/common/InputChecks.h"

namespace naming {

// One English-name query: engine mode, query record, the names it returned, letter position.
struct EngNameRequest {
  int iMode = -1;
  EngNameInfo query;
  std::vector<EngNameInfo> vecResult;
  int iKind = -1;
};

// The controls of an English form, as selected and typed.
struct EnglishForm {
  std::string sex;          // a SexChoices text
  std::string category;     // an EngSearchModes text
  std::string choice;       // the category's value: a RankingSizes, StarSigns or NameOrigins text
  std::string position;     // a LetterPositions text
  std::string letters;      // the keyword letters
  std::string chineseName;  // the Chinese given name
};

// The edits a failed check puts the focus on: the letters and the Chinese name.
struct EnglishFormIds {
  int lettersEdit;
  int nameEdit;
};
inline constexpr EnglishFormIds kEnglishInputPanelIds{3207, 3210};
inline constexpr EnglishFormIds kEnglishTopBarIds{3219, 3223};

// The longest Chinese given name, in characters.
inline constexpr size_t kMaxChineseNameChars = 5;

struct EnglishSearch {
  EngNameRequest request;
  int limit = 0;  // "名字排行": how many names are shown; 0: all
};

// The engine mode of a category text, the kind of a position text, the size of a ranking text;
// -1 (or 0 for the size) for a text they do not know.
int EnglishModeOf(std::string_view category);
int LetterKindOf(std::string_view position);
int RankingSizeOf(std::string_view ranking);

// Checks the form and builds its query. The query always carries the sex and category texts and,
// by category, the name and its first character, the letters and their position, the ranking,
// the star sign or the origin.
std::optional<InputFault> BuildEnglishSearch(const EnglishForm& form, const EnglishFormIds& ids,
                                             EnglishSearch& out);

// The names shown for a search's results: the first `limit` of a ranking, else all.
std::vector<EngNameInfo> ShownNames(const EnglishSearch& search, std::vector<EngNameInfo> results);
// The names whose English name begins with the letter (as written: "B" does not take "bob").
std::vector<EngNameInfo> NamesStartingWith(const std::vector<EngNameInfo>& names, std::string_view letter);

}  // namespace naming
