#pragma once
// Small text helpers of the engine. Text is UTF-8; "a character" is one code point, so every test
// looks at whole characters.
#include <string>
#include <string_view>
#include <vector>

namespace tovin {

// The decimal integer at the start of a text (after blanks and a sign), 0 when there is none.
int ToInt(std::string_view text);

// Comma lists such as ",1,3,5,": whether the code stands in the list.
bool InCodeList(const std::string& list, int code);
bool InCodeList(const std::string& list, const std::string& code);

}  // namespace tovin
