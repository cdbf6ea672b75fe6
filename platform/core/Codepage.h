#pragma once
// Text conversion between the code pages the program meets: UTF-8 (the text of every std::string
// inside the process), GBK (code page 936, for files and wires that name it), GB18030 (GBK's
// superset, which has every character: GBK's characters keep their bytes, the rest take four) and
// the wide forms.
// Conversions never fail: a character the target lacks becomes the default character and the
// rest of the text is converted; an invalid byte sequence is skipped.
#include <string>
#include <string_view>

namespace platform {

enum class Codepage { Utf8, Gbk, Gb18030 };

// The local ("active") code page of this build: text in memory, ini files and paths is UTF-8.
constexpr Codepage kActiveCodepage = Codepage::Utf8;

// What an unmappable character becomes in 8-bit output.
constexpr char kDefaultChar = '?';

std::u16string ToUtf16(std::string_view bytes, Codepage from);
std::string FromUtf16(std::u16string_view text, Codepage to);

// std::wstring holds one code point per element (UTF-32 on Linux).
std::wstring ToWide(std::string_view bytes, Codepage from);
std::string FromWide(std::wstring_view text, Codepage to);

std::string Convert(std::string_view bytes, Codepage from, Codepage to);
inline std::string GbkToUtf8(std::string_view gbk) {
  return Convert(gbk, Codepage::Gbk, Codepage::Utf8);
}
inline std::string Utf8ToGbk(std::string_view utf8) {
  return Convert(utf8, Codepage::Utf8, Codepage::Gbk);
}

// Width of a UTF-8 text counted as GBK bytes: 1 for ASCII, 2 for every other character.
// Length limits that the system states in GBK bytes use this.
size_t GbkWidth(std::string_view utf8);

// True when the bytes are well-formed UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// True when a UTF-8 text comes back whole from GBK: every character is one GBK has, and no byte is
// invalid. A wire or digest that carries the text in GBK tells it apart from every other text.
bool FitsGbk(std::string_view utf8);

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// True for a code point in a CJK ideograph block (what a GBK lead-byte test stands for).
bool IsCjkCodePoint(char32_t cp);
// True when every character of a UTF-8 text is a Chinese character (a CJK ideograph: no ASCII, no
// full-width letters, punctuation or symbols); a byte outside a valid sequence fails; the empty
// text passes.
bool AllChinese(std::string_view utf8);

}  // namespace platform
