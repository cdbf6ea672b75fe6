#pragma once
// The star-condition language of the ziwei result tables. A condition names stars that must (a
// plain item) or must not (an item after "~") stand in a palace; "吉星" and "煞星" stand for their
// star groups. Items separated by "|" are alternatives; with both "&" and "|" present, the
// "&"-separated groups must all hold. A test appends the required stars it finds to a found-list;
// it holds when it found one of its own required stars, or, for a condition made only of
// exclusions, when the found-list holds stars from earlier tests.
#include <string>
#include <vector>

using StarList = std::vector<std::string>;

void ExpandConditionItem(const std::string& item, StarList& required, StarList& excluded);
bool MatchStarCondition(const std::string& condition, const StarList& stars, StarList& found);
bool MatchStarConditionGroups(const std::string& condition, const StarList& stars, StarList& found);
