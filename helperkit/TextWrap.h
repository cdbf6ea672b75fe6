#pragma once
// The line-wrapping rules behind VhHelp's Segment* functions, free of any drawing surface: the
// caller supplies how wide a piece of text is. Texts are wide strings (one character each), so a
// character is never cut in half. Every rule makes progress on every character, so a character
// (or, in English text, a word) wider than the whole line still ends up on a line of its own.
#include <functional>
#include <string>
#include <vector>

namespace helperkit {

// Width of a piece of text in pixels, as the drawing surface would lay it out.
using MeasureFn = std::function<int(const std::wstring&)>;

// Character by character: a line ends before the character that would make it reach `width`.
// Appends the lines; an empty text gives one empty line.
void WrapByCharacter(const std::wstring& text, int width, const MeasureFn& measure,
                     std::vector<std::wstring>& lines);

// English text: once a line grows wider than `width` it ends with its last blank or "_" (which
// stays on it); a word without one is cut where it overflows. Replaces the lines. False (no
// lines) only for an empty text that does not fit (a negative width).
bool WrapEnglishSentences(const std::wstring& text, int width, const MeasureFn& measure,
                          std::vector<std::wstring>& lines);

// English text broken anywhere once a line reaches `width` - 8, a broken word marked with "-".
// Replaces the lines. False (no lines) when the lines needed, at `lineHeight` each, would be
// taller than `height`, or when nothing fits at all.
bool WrapEnglishAnywhere(const std::wstring& text, int width, int height, int lineHeight,
                         const MeasureFn& measure, std::vector<std::wstring>& lines);

// A text that fits is kept whole. Otherwise only its first sentence (up to `sentenceSep`, or ";"
// when that is absent) is wrapped by character into at most `lineLimit` lines (0 or below: no
// limit); the last allowed line is ended before its last clause separator (`clauseSep`, or ","
// when the separator is "，" and absent), is dropped when the separator starts it, and the rest
// of the text is dropped. Empty separators mean "；" and "，". Replaces the lines.
void WrapFirstSentence(const std::wstring& text, int width, const MeasureFn& measure, int lineLimit,
                       std::wstring sentenceSep, std::wstring clauseSep, std::vector<std::wstring>& lines);

}  // namespace helperkit
