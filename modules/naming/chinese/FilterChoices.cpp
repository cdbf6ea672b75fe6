/*
 * Turns the filter panel's choices into the engine's TOVIN_FILTER_INFO. The helpers map list
 * positions and element characters to the engine's odd element digits and join radical lists with
 * "|".
 */
#include "modules/naming/chinese/FilterChoices.h"

#include "modules/naming/common/NamingVocabulary.h"
#include "platform/strings/StringHelpers.h"

namespace naming {

int ElementCodeOfItem(int item) {
  // Item 3 (土) gives 3 * 2 - 1 = 5; items outside 1 to 5 give 0.
  return item >= 1 && item <= 5 ? item * 2 - 1 : 0;
}

int ElementCode(std::string_view element) {
  for (size_t i = 1; i < kElementItems.size(); ++i)
    if (kElementItems[i] == element) return ElementCodeOfItem(static_cast<int>(i));
  return 0;
}

int FavourableElementCode(const std::string& elements) {
  int code = 0, place = 1;
  for (const std::string& piece : SplitCharacters(elements)) {
    const int digit = ElementCode(piece);
    if (digit == 0) continue;
    code += digit * place;
    // Each element found takes the next decimal place: 水 9 then 金 7 gives 9 + 70 = 79.
    place *= 10;
  }
  return code;
}

std::string ZodiacFilterRadicals(const std::string& animal) {
  return NamingVocabulary::ToFilterRadicals(
      NamingVocabulary::LuckyRadicals[NamingVocabulary::ZodiacRow(animal)]);
}

std::string RadicalSelectionText(const std::vector<std::string>& radicals) {
  if (radicals.empty()) return "[未选择]";
  std::string text;
  for (const std::string& r : radicals) text += "[" + r + "]";
  return text;
}

TOVIN_FILTER_INFO MakeFilterInfo(const FilterChoices& c, const TOVIN_USER_DETAIL& child) {
  TOVIN_FILTER_INFO f;
  if (c.advanced) {
    f.iFirstNameNum = c.firstStrokesItem;
    f.iSecondNameNum = c.secondStrokesItem;
    f.iFirstNameWx = ElementCodeOfItem(c.firstElementItem);
    f.iSecondNameWx = ElementCodeOfItem(c.secondElementItem);
  }
  // Favourable elements override the advanced element choices, and a position the request fixes
  // gets 0.
  if (c.useFavourable) {
    const int favourable = FavourableElementCode(child.sXiXin);
    f.iFirstNameWx = c.firstFree ? favourable : 0;
    f.iSecondNameWx = c.secondFree ? favourable : 0;
  }
  static constexpr int kScores[] = {0, 90, 80, 70};
  // Item 2 maps to 80; an out-of-range item sets no minimum.
  f.iGjScore = c.scoreItem >= 0 && c.scoreItem < 4 ? kScores[c.scoreItem] : 0;
  f.iScJx = c.talentItem;
  f.iZuHeYh = c.combinationItem;
  f.iGjBihua = c.strokeSystemItem;
  // Zodiac radicals go only to free positions and replace the chosen lists entirely. Otherwise
  // each chosen radical is written followed by "|".
  if (c.useZodiac) {
    const std::string zodiac = ZodiacFilterRadicals(child.sSxInfo);
    if (c.firstFree) f.sFirstNameBs = zodiac;
    if (c.secondFree) f.sSecondNameBs = zodiac;
  } else {
    for (const std::string& r : c.firstRadicals) f.sFirstNameBs += r + "|";
    for (const std::string& r : c.secondRadicals) f.sSecondNameBs += r + "|";
  }
  return f;
}

}  // namespace naming
