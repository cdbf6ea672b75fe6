#pragma once
// Pieces the English pages share: the number an element id carries, famous bearers as text, and
// the popularity stars.
#include <string>

#include "platform/html/Html.h"

namespace naming {

// The number after an element id's prefix ("fy12" after "fy" is 12); -1 when there is none.
int IndexAfter(const std::string& id, const std::string& prefix);
// Famous bearers as the pages show them: the engine's "|" become "、".
std::string BearersText(const std::string& joined);
// Popularity: a star strip 20 px wide per point of grade.
platform::html::Html StarsHtml(const std::string& grade);

}  // namespace naming
