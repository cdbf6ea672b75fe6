/*
 * Turns the texts of an English form into an engine query and trims what the engine returns.
 * Category, position and ranking texts are looked up by their place in the NamingVocabulary
 * tables. BuildEnglishSearch checks only the fields its category uses and hands back the first
 * failed check together with the edit to focus.
 */
#include "modules/naming/english/EnglishSearch.h"

#include <algorithm>
#include <array>
#include <utility>

#include "modules/naming/common/NamingVocabulary.h"
#include "modules/naming/english/EnglishEngine.h"
#include "platform/core/Codepage.h"
#include "platform/strings/StringHelpers.h"

namespace naming {

namespace {

// EngSearchModes, in its order, and the engine mode of each.
constexpr std::array<int, 6> kModeOfCategory{kEnglishAllNames, kEnglishHomophone, kEnglishRanking,
                                             kEnglishStarSign, kEnglishOrigin,    kEnglishLetters};
// Follows the order of RankingSizes, entry for entry.
constexpr std::array<int, 4> kSizeOfRanking{10, 50, 100, 500};

template <size_t N>
int IndexIn(const std::array<std::string_view, N>& table, std::string_view text) {
  const auto it = std::find(table.begin(), table.end(), text);
  return it == table.end() ? -1 : static_cast<int>(it - table.begin());
}

// Only ASCII A–Z and a–z pass. An empty text passes too, so the caller tests for empty first.
bool OnlyLatinLetters(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace

// A category missing from EngSearchModes gives kEnglishNoMode, which BuildEnglishSearch lets
// through with no field checked.
int EnglishModeOf(std::string_view category) {
  const int i = IndexIn(NamingVocabulary::EngSearchModes, category);
  return i < 0 ? kEnglishNoMode : kModeOfCategory[static_cast<size_t>(i)];
}

int LetterKindOf(std::string_view position) {
  return IndexIn(NamingVocabulary::LetterPositions, position);  // the table is in kind order
}

int RankingSizeOf(std::string_view ranking) {
  const int i = IndexIn(NamingVocabulary::RankingSizes, ranking);
  return i < 0 ? 0 : kSizeOfRanking[static_cast<size_t>(i)];
}

std::optional<InputFault> BuildEnglishSearch(const EnglishForm& form, const EnglishFormIds& ids,
                                             EnglishSearch& out) {
  // The search is built in a local and moved into out only at the end, so a failed check leaves
  // out as it was.
  EnglishSearch search;
  EngNameInfo& q = search.request.query;
  q.sSex = form.sex;
  q.sCategory = form.category;
  const int mode = EnglishModeOf(form.category);
  switch (mode) {
    case kEnglishHomophone: {
      const std::string& name = form.chineseName;
      if (name.empty()) return InputFault{ids.nameEdit, "请输入您的大名"};
      // Counts UTF-8 characters, not bytes, so a five-character name made of three-byte characters
      // passes.
      if (platform::Utf8CharCount(name) > kMaxChineseNameChars)
        return InputFault{ids.nameEdit, "名字超过5个字"};
      if (!platform::AllChinese(name)) return InputFault{ids.nameEdit, "名字包含非汉字"};
      q.sChineseName = name;
      q.sSpell = platform::FirstCharacter(name);
      break;
    }
    case kEnglishLetters:
      if (form.letters.empty()) return InputFault{ids.lettersEdit, "请输入关键字母"};
      if (!OnlyLatinLetters(form.letters)) return InputFault{ids.lettersEdit, "关键字母包含非26个英文字母"};
      q.sEngLishName = form.letters;
      q.sPosition = form.position;
      // iKind is set only here and stays -1 in every other mode. An unknown position text also
      // gives -1.
      search.request.iKind = LetterKindOf(form.position);
      break;
    case kEnglishRanking:
      q.sGrade = form.choice;
      // The ranking text picks the cut: the second RankingSizes entry gives a limit of 50.
      search.limit = RankingSizeOf(form.choice);
      break;
    case kEnglishStarSign:
      q.sPollux = form.choice;
      break;
    case kEnglishOrigin:
      q.sFrmCountry = form.choice;
      break;
    default:
      break;
  }
  search.request.iMode = mode;
  out = std::move(search);
  return std::nullopt;
}

std::vector<EngNameInfo> ShownNames(const EnglishSearch& search, std::vector<EngNameInfo> results) {
  // Only a ranking is cut. 500 results with a limit of 100 keep the first 100 in the engine's
  // order, while other modes keep everything.
  if (search.request.iMode == kEnglishRanking &&
      results.size() > static_cast<size_t>(std::max(search.limit, 0)))
    results.resize(static_cast<size_t>(std::max(search.limit, 0)));
  return results;
}

std::vector<EngNameInfo> NamesStartingWith(const std::vector<EngNameInfo>& names, std::string_view letter) {
  std::vector<EngNameInfo> out;
  for (const EngNameInfo& name : names)
    if (std::string_view(name.sEngLishName).substr(0, letter.size()) == letter) out.push_back(name);
  return out;
}

}  // namespace naming
