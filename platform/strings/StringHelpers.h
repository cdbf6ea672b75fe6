#pragma once
// The main program's string helpers: printf-style formatting, replacing, splitting and joining,
// conversion between the local code page, UTF-8 and the wide form, and GUID text.
//
// Text inside the process is UTF-8, and the "local code page" (Ansi) is UTF-8 too, so the Ansi and
// Utf8 conversions agree; they stay separate names because callers state which side they mean.
// Wide strings hold one code point per element. Splitting works on whole characters, so a
// multi-byte character is never cut and a delimiter set may hold Chinese punctuation.
#include <string>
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
std::vector<std::string> SplitCharacters(const std::string& text);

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
