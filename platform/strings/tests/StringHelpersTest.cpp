/*
 * Tests the string helpers, mostly as tables of cases, each failure tagged with its input text.
 * The texts mix Chinese characters, a four-byte character and deliberately broken byte sequences,
 * so that every UTF-8-aware function is checked both on whole characters and on stray or cut-off
 * bytes. Split wraps SplitString to return a fresh vector, while one direct call shows that
 * SplitString appends to what out already holds. The last tests cover the code-page conversions
 * and the GUID text form.
 */
#include <gtest/gtest.h>

#include "platform/strings/StringHelpers.h"

namespace {

// Starts from an empty vector, so each comparison sees only the pieces of this call.
std::vector<std::string> Split(const std::string& text, const std::string& delimiters, bool skipEmpty,
                               const std::string& emptyPiece = "") {
  std::vector<std::string> out;
  SplitString(out, text, delimiters, skipEmpty, emptyPiece);
  return out;
}

using Pieces = std::vector<std::string>;

TEST(StringHelpers, FormatReplacesTheOutputAndHasNoLengthLimit) {
  std::string out = "old text";
  // Starting from "old text" checks that the output is replaced, not appended to.
  FormatString(out, "%s-%d", "张三", 42);
  EXPECT_EQ(out, "张三-42");

  std::string big(5000, 'x');
  // 5000 characters plus two brackets; a small fixed buffer would have cut this short.
  EXPECT_EQ(FormatStr("[%s]", big.c_str()).size(), 5002u);
  // Formatting to nothing must give the empty text.
  EXPECT_EQ(FormatStr("%s", ""), "");
  EXPECT_EQ(FormatStr("100%%"), "100%");
}

TEST(StringHelpers, ReplaceAllResumesBehindTheReplacement) {
  // Each case checks both the returned reference and the text changed in place.
  struct Case {
    std::string text, search, replacement, expected;
  } cases[] = {
      {"aaa", "a", "aa", "aaaaaa"},
      {"a'b'c", "'", "''", "a''b''c"},
      {"姓名姓名", "姓", "性", "性名性名"},
      {"abc", "x", "y", "abc"},
      {"abcabc", "abc", "", ""},
      {"abc", "", "y", "abc"},  // an empty search text changes nothing
  };
  for (auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(ReplaceAll(text, c.search, c.replacement), c.expected) << c.text;
    EXPECT_EQ(text, c.expected);
  }
}

TEST(StringHelpers, SplitStringCutsAtEveryDelimiterCharacter) {
  // Two delimiters in a row give one empty piece, dropped when skipEmpty is set.
  EXPECT_EQ(Split("a|b||c", "|", false), (Pieces{"a", "b", "", "c"}));
  EXPECT_EQ(Split("a|b||c", "|", true), (Pieces{"a", "b", "c"}));
  EXPECT_EQ(Split("a|b&c", "|&", false), (Pieces{"a", "b", "c"}));
  EXPECT_EQ(Split("|a|", "|", false, "-"), (Pieces{"-", "a", "-"}));
  // A trailing delimiter with skipEmpty set leaves no empty last piece.
  EXPECT_EQ(Split("a|", "|", true), (Pieces{"a"}));
  EXPECT_EQ(Split("abc", "|", false), (Pieces{"abc"}));
  // An empty text and an empty delimiter set both give no pieces at all, not even one empty piece.
  EXPECT_EQ(Split("", "|", false), Pieces{});
  EXPECT_EQ(Split("abc", "", false), Pieces{});
  // Multi-byte characters: a Chinese delimiter, and no cut inside a character.
  EXPECT_EQ(Split("木，火，土", "，", false), (Pieces{"木", "火", "土"}));
  // The set holds a one-byte and a three-byte delimiter; only the one-byte one occurs.
  EXPECT_EQ(Split("金|水", "|，", false), (Pieces{"金", "水"}));

  std::vector<std::string> out{"kept"};
  SplitString(out, "x,y", ",");
  EXPECT_EQ(out, (Pieces{"kept", "x", "y"}));
}

TEST(StringHelpers, SplitCharactersKeepsMultiByteCharactersWhole) {
  EXPECT_EQ(SplitCharacters("欧阳a"), (Pieces{"欧", "阳", "a"}));
  // A four-byte character stays whole.
  EXPECT_EQ(SplitCharacters("𠀀x"), (Pieces{"𠀀", "x"}));
  // A cut-off sequence and a stray continuation byte each stand alone.
  EXPECT_EQ(SplitCharacters("\xE6\x96z\x80"), (Pieces{"\xE6", "\x96", "z", "\x80"}));
  EXPECT_EQ(SplitCharacters(""), Pieces{});
}

TEST(StringHelpers, Utf8CharLengthCountsTheBytesOfOneCharacter) {
  struct Case {
    std::string text;
    size_t pos, expected;
  } cases[] = {
      {"a张", 0, 1},          {"a张", 1, 3},      {"é", 0, 2},
      {"𠀀", 0, 4},           {"\xE5\xBC", 0, 1},  // cut off at the end
      {"\xE5z\xA0", 0, 1},                         // a lead byte without its continuation
      {"\xBC\xA0", 0, 1},                          // a stray continuation byte
      {"\xF8\x80\x80", 0, 1},                      // no UTF-8 lead byte at all
  };
  for (const auto& c : cases) EXPECT_EQ(platform::Utf8CharLength(c.text, c.pos), c.expected) << c.text;

  // Two Chinese characters, two ASCII letters and one four-byte character make five, whatever
  // their byte lengths.
  EXPECT_EQ(platform::Utf8CharCount("张三ab𠀀"), 5u);
  // The cut-off pair counts as two characters, then "z".
  EXPECT_EQ(platform::Utf8CharCount("\xE5\xBCz"), 3u);
  EXPECT_EQ(platform::Utf8CharCount(""), 0u);
  EXPECT_EQ(platform::FirstCharacter("张三"), "张");
  EXPECT_EQ(platform::FirstCharacter("a张"), "a");
  EXPECT_EQ(platform::FirstCharacter(""), "");
}

TEST(StringHelpers, CutToGbkWidthNeverCutsACharacter) {
  // Every Chinese character here is two wide, ASCII one wide.
  struct Case {
    std::string text;
    size_t width;
    std::string expected;
  } cases[] = {
      {"北京市朝阳区", 6, "北京市"},
      {"北京市朝阳区", 7, "北京市"},
      {"a北京", 4, "a北"},
      {"a北京", 5, "a北京"},
      {"北京", 1, ""},
      {"", 3, ""},
      {"ab", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::CutToGbkWidth(c.text, c.width), c.expected) << c.text;
}

TEST(StringHelpers, TrimTakesTheGivenCharactersOffTheEnds) {
  struct Case {
    std::string text, chars, both, left, right;
  } cases[] = {
      {" \t张 三\r\n", std::string(platform::kBlanks), "张 三", "张 三\r\n", " \t张 三"},
      {"张三", std::string(platform::kBlanks), "张三", "张三", "张三"},
      {" \r\n\t", std::string(platform::kBlanks), "", "", ""},
      {"", std::string(platform::kBlanks), "", "", ""},
      {"  a b  ", " ", "a b", "a b  ", "  a b"},
      {"\ta\t", " ", "\ta\t", "\ta\t", "\ta\t"},  // only the characters named go
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::Trim(c.text, c.chars), c.both) << c.text;
    EXPECT_EQ(platform::TrimView(c.text, c.chars), c.both) << c.text;
    EXPECT_EQ(platform::TrimLeft(c.text, c.chars), c.left) << c.text;
    EXPECT_EQ(platform::TrimRight(c.text, c.chars), c.right) << c.text;
  }
}

TEST(StringHelpers, AsciiCaseLeavesEveryOtherByteAlone) {
  // Only the ASCII letters fold; the Chinese characters and the non-ASCII letter keep their bytes.
  EXPECT_EQ(platform::AsciiLower("HTTPS://Example.COM/张三Ä"), "https://example.com/张三Ä");
  EXPECT_EQ(platform::AsciiLower(""), "");
  EXPECT_TRUE(platform::EqualsNoCase("Content-Length", "content-LENGTH"));
  EXPECT_TRUE(platform::EqualsNoCase("张A", "张a"));
  // These two letters differ outside ASCII, so case is not ignored for them.
  EXPECT_FALSE(platform::EqualsNoCase("Ä", "ä"));
  EXPECT_FALSE(platform::EqualsNoCase("abc", "abcd"));
  EXPECT_FALSE(platform::EqualsNoCase("[", "{"));  // 0x5B and 0x7B differ by the case bit only
  EXPECT_TRUE(platform::StartsWithNoCase("HTTPS://host", "https://"));
  EXPECT_TRUE(platform::StartsWithNoCase("App Store 2", "app store"));
  EXPECT_FALSE(platform::StartsWithNoCase("http", "https://"));
  // The empty prefix starts every text, the empty one included.
  EXPECT_TRUE(platform::StartsWithNoCase("", ""));
}

TEST(StringHelpers, JoinAndRemoveDuplicates) {
  EXPECT_EQ(JoinStrings({}, "|"), "");
  EXPECT_EQ(JoinStrings({"a"}, "|"), "a");
  // An empty part still gets separators on both sides.
  EXPECT_EQ(JoinStrings({"a", "", "b"}, ", "), "a, , b");

  struct Case {
    std::string text, expected;
  } cases[] = {
      {"a|b|a|c|b", "a|b|c"}, {"zhāng|zhǎng|zhāng", "zhāng|zhǎng"}, {"A|a", "A|a"}, {"a||a|", "a|"}, {"", ""},
  };
  for (auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(RemoveDuplicates(text, "|"), c.expected) << c.text;
  }
}

TEST(StringHelpers, ConversionsKeepTheTextAndReplaceWhatCannotBeConverted) {
  std::wstring wide;
  AnsiToWide("姓名ab", wide);
  EXPECT_EQ(wide, L"姓名ab");
  Utf8ToWide("𠮷", wide);
  // A code point outside the 16-bit range must come back as a single wide element.
  EXPECT_EQ(wide, std::wstring(1, wchar_t(0x20BB7)));
  EXPECT_EQ(AnsiToWideStr(""), L"");

  std::string text;
  WideToUtf8(L"五行", text);
  EXPECT_EQ(text, "五行");
  WideToAnsi(L"三才", text);
  EXPECT_EQ(text, "三才");
  // The lone surrogate cannot be converted and becomes "?", while "a" and "b" around it stay.
  EXPECT_EQ(WideToAnsiStr(std::wstring(L"a") + wchar_t(0xD800) + L"b"), "a?b");  // a lone surrogate

  Utf8ToAnsi("张\xFF三", text);  // an invalid byte is replaced, the rest kept
  // The invalid byte turns into a three-byte replacement and both characters around it are kept.
  EXPECT_EQ(text, "张\xEF\xBF\xBD三");
  AnsiToUtf8("", text);
  EXPECT_EQ(text, "");
}

TEST(StringHelpers, GuidTextBothWays) {
  // The test's own values, written so that the expected text is easy to read off.
  GUID g{0x0123ABCD, 0x4567, 0x89EF, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
  EXPECT_EQ(GuidToText(g), "0123ABCD-4567-89EF-0123-456789ABCDEF");
  EXPECT_EQ(TextToGuid("0123abcd-4567-89ef-0123-456789abcdef"), g);
  EXPECT_EQ(TextToGuid(GuidToText(g)), g);
  // The all-zero GUID is written as the empty text, and the empty text reads back as it.
  EXPECT_EQ(GuidToText(GUID{}), "");
  EXPECT_EQ(TextToGuid(""), GUID{});
  // One non-hex character at the end makes the whole text read as the all-zero GUID.
  EXPECT_EQ(TextToGuid("0123ABCD-4567-89EF-0123-456789ABCDEZ"), GUID{});
}

}  // namespace
