/*
 * Tests the star conditions of the ziwei result rows. MatchStarConditionGroups splits a mixed
 * condition into '&' groups. MatchStarCondition expands each item through ExpandConditionItem into
 * required and excluded names and checks them against the palace's stars. Every test of one
 * reading shares the caller's found-list, which is only ever appended to.
 */
#include "core/db/unshipped/ZiweiStarConditions.h"

#include <algorithm>

#include "core/calendar/ZiweiVocabulary.h"
#include "platform/strings/StringHelpers.h"

// A leading '~' is tested as a prefix and cut off, and the two group words expand into every name
// of their group, so '~煞星' excludes each malefic star at once.
void ExpandConditionItem(const std::string& item, StarList& required, StarList& excluded) {
  const bool exclude = item.rfind("~", 0) == 0;
  const std::string entry = exclude ? item.substr(1) : item;
  StarList& target = exclude ? excluded : required;
  if (entry == "吉星") {
    for (auto name : calendar::ZwLuckyStarNames) target.emplace_back(name);
  } else if (entry == "煞星") {
    for (auto name : calendar::ZwMaleficStarNames) target.emplace_back(name);
  } else {
    target.push_back(entry);
  }
}

bool MatchStarCondition(const std::string& condition, const StarList& stars, StarList& found) {
  if (condition.empty()) return true;
  std::string text = condition;
  ReplaceAll(text, "七殺", "七杀");  // the traditional spelling of the star
  StarList items;
  SplitString(items, text, "|&");
  StarList required, excluded;
  for (const std::string& item : items) ExpandConditionItem(item, required, excluded);
  const auto present = [&](const std::string& name) {
    return std::find(stars.begin(), stars.end(), name) != stars.end();
  };
  // Any excluded star in the palace fails the condition before found is touched.
  if (std::any_of(excluded.begin(), excluded.end(), present)) return false;
  const size_t before = found.size();
  for (const std::string& name : required)
    if (present(name)) found.push_back(name);
  // A condition that names required stars must find one of its own; one made only of exclusions
  // holds on what earlier tests found.
  const bool ownRequired =
      std::any_of(required.begin(), required.end(), [](const std::string& r) { return !r.empty(); });
  // For example, '~擎羊' on a palace without 擎羊 is false while found is empty, but true once an
  // earlier test has put 紫微 there.
  return ownRequired ? found.size() > before : !found.empty();
}

bool MatchStarConditionGroups(const std::string& condition, const StarList& stars, StarList& found) {
  if (condition.empty()) return true;
  // Only a condition that holds both signs is split into groups; a condition with only '|' or only
  // '&' goes to MatchStarCondition whole.
  if (condition.find('&') == std::string::npos || condition.find('|') == std::string::npos)
    return MatchStarCondition(condition, stars, found);
  StarList groups;
  SplitString(groups, condition, "&");
  // Groups run in order and share found, so a later exclusion-only group can rest on stars an
  // earlier group found; the first failing group ends the walk and leaves the earlier finds in
  // found.
  for (const std::string& group : groups)
    if (!MatchStarCondition(group, stars, found)) return false;
  return true;
}
