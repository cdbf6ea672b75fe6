#pragma once
// Small UTF-8 and string helpers for the database builder.
#include <string>
#include <string_view>
#include <vector>

namespace databuild {

std::string Utf8(char32_t cp);
// Decodes UTF-8; invalid bytes become U+FFFD.
std::u32string Codepoints(std::string_view text);
std::vector<std::string> Split(std::string_view text, char sep);
// "U+6C5F" -> 0x6C5F; 0 when the text is no code point.
char32_t ParseCodepoint(std::string_view text);

}  // namespace databuild
