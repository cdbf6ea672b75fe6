#pragma once
// The main program's string helpers: printf-style formatting, replacing, splitting and joining,
// conversion between the local code page, UTF-8 and the wide form, and GUID text; in namespace
// platform, trimming, ASCII case and walking UTF-8 text a character at a time.
//
// Text inside the process is UTF-8, and the "local code page" (Ansi) is UTF-8 too, so the Ansi and
// Utf8 conversions agree; they stay separate names because callers state which side they mean.
// Wide strings hold one code point per element. Splitting works on whole characters, so a
// multi-byte character is never cut and a delimiter set may hold Chinese punctuation.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Guid.h"

// Formats into `out`, replacing its content. Any length is possible.
void FormatString(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string FormatStr(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces every occurrence of `search`, scanning left to right and resuming behind each
// replacement (so text the replacement produced is not replaced again). Returns `text`.
std::string& ReplaceAll(std::string& text, const std::string& search, const std::string& replacement);

// Cuts `text` at every character of the delimiter set and appends the pieces to `out` (not
// cleared). An empty piece appends `emptyPiece`, or nothing when `skipEmpty` is set.
void SplitString(std::vector<std::string>& out, const std::string& text, const std::string& delimiters,
                 bool skipEmpty = false, const std::string& emptyPiece = std::string());

// The characters of a text, one entry each; a stray or malformed byte stands alone.
std::vector<std::string> SplitCharacters(std::string_view text);

// The parts with `separator` between them; an empty list gives the empty text.
std::string JoinStrings(const std::vector<std::string>& parts, const std::string& separator);

// Splits at the characters of `separator` (empty pieces kept), drops every piece equal to an
// earlier one and joins the rest with `separator`. Returns `text`.
std::string& RemoveDuplicates(std::string& text, const std::string& separator);

// Code-page conversions. A character the target lacks becomes the default character and an
// invalid input sequence is replaced; the rest of the text is always kept.
void WideToAnsi(const std::wstring& in, std::string& out);
void WideToUtf8(const std::wstring& in, std::string& out);
void AnsiToWide(const std::string& in, std::wstring& out);
void Utf8ToWide(const std::string& in, std::wstring& out);
std::string WideToAnsiStr(const std::wstring& in);
std::wstring AnsiToWideStr(const std::string& in);
void Utf8ToAnsi(const std::string& in, std::string& out);
void AnsiToUtf8(const std::string& in, std::string& out);

// GUID text: upper-case "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", the all-zero GUID as the empty
// text; a text that is not a GUID reads as the all-zero GUID.
using platform::GuidToText;
using platform::TextToGuid;

namespace platform {

// What a trim takes off unless told otherwise.
inline constexpr std::string_view kBlanks = " \t\r\n";

// `text` without the bytes of `chars` at its start and end (TrimLeft: its start only, TrimRight: its
// end only). TrimView's answer points into `text`, which must outlive it.
std::string_view TrimView(std::string_view text, std::string_view chars = kBlanks);
std::string Trim(std::string_view text, std::string_view chars = kBlanks);
std::string TrimLeft(std::string_view text, std::string_view chars = kBlanks);
std::string TrimRight(std::string_view text, std::string_view chars = kBlanks);

// ASCII letters in lower case; every other byte, UTF-8 included, is kept (no locale is consulted).
std::string AsciiLower(std::string_view text);
// Equal, or starting with `prefix`, but for the case of ASCII letters.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// The bytes of the UTF-8 character that starts at text[pos] (pos < text.size()): 1 for ASCII, and
// for a stray, malformed or cut-off byte, which stands alone as a character of its own.
size_t Utf8CharLength(std::string_view text, size_t pos);
// The characters of a UTF-8 text, counted as Utf8CharLength steps.
size_t Utf8CharCount(std::string_view text);
// The first character of a text, whole ("" for the empty text).
std::string FirstCharacter(std::string_view text);
// The longest start of a UTF-8 text whose width in GBK bytes (platform::GbkWidth: 1 for ASCII, 2
// for every other character) is at most `width`; a character is never cut.
std::string CutToGbkWidth(std::string_view text, size_t width);

}  // namespace platform
