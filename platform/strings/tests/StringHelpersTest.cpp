#include <gtest/gtest.h>

#include "platform/strings/StringHelpers.h"

namespace {

std::vector<std::string> Split(const std::string& text, const std::string& delimiters, bool skipEmpty,
                               const std::string& emptyPiece = "") {
  std::vector<std::string> out;
  SplitString(out, text, delimiters, skipEmpty, emptyPiece);
  return out;
}

using Pieces = std::vector<std::string>;

TEST(StringHelpers, FormatReplacesTheOutputAndHasNoLengthLimit) {
  std::string out = "old text";
  FormatString(out, "%s-%d", "张三", 42);
  EXPECT_EQ(out, "张三-42");

  std::string big(5000, 'x');
  EXPECT_EQ(FormatStr("[%s]", big.c_str()).size(), 5002u);
  EXPECT_EQ(FormatStr("%s", ""), "");
  EXPECT_EQ(FormatStr("100%%"), "100%");
}

TEST(StringHelpers, ReplaceAllResumesBehindTheReplacement) {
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
  EXPECT_EQ(Split("a|b||c", "|", false), (Pieces{"a", "b", "", "c"}));
  EXPECT_EQ(Split("a|b||c", "|", true), (Pieces{"a", "b", "c"}));
  EXPECT_EQ(Split("a|b&c", "|&", false), (Pieces{"a", "b", "c"}));
  EXPECT_EQ(Split("|a|", "|", false, "-"), (Pieces{"-", "a", "-"}));
  EXPECT_EQ(Split("a|", "|", true), (Pieces{"a"}));
  EXPECT_EQ(Split("abc", "|", false), (Pieces{"abc"}));
  EXPECT_EQ(Split("", "|", false), Pieces{});
  EXPECT_EQ(Split("abc", "", false), Pieces{});
  // Multi-byte characters: a Chinese delimiter, and no cut inside a character.
  EXPECT_EQ(Split("木，火，土", "，", false), (Pieces{"木", "火", "土"}));
  EXPECT_EQ(Split("金|水", "|，", false), (Pieces{"金", "水"}));

  std::vector<std::string> out{"kept"};
  SplitString(out, "x,y", ",");
  EXPECT_EQ(out, (Pieces{"kept", "x", "y"}));
}

TEST(StringHelpers, SplitCharactersKeepsMultiByteCharactersWhole) {
  EXPECT_EQ(SplitCharacters("欧阳a"), (Pieces{"欧", "阳", "a"}));
  EXPECT_EQ(SplitCharacters("𠀀x"), (Pieces{"𠀀", "x"}));
  // A cut-off sequence and a stray continuation byte each stand alone.
  EXPECT_EQ(SplitCharacters("\xE6\x96z\x80"), (Pieces{"\xE6", "\x96", "z", "\x80"}));
  EXPECT_EQ(SplitCharacters(""), Pieces{});
}

TEST(StringHelpers, JoinAndRemoveDuplicates) {
  EXPECT_EQ(JoinStrings({}, "|"), "");
  EXPECT_EQ(JoinStrings({"a"}, "|"), "a");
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
  EXPECT_EQ(wide, std::wstring(1, wchar_t(0x20BB7)));
  EXPECT_EQ(AnsiToWideStr(""), L"");

  std::string text;
  WideToUtf8(L"五行", text);
  EXPECT_EQ(text, "五行");
  WideToAnsi(L"三才", text);
  EXPECT_EQ(text, "三才");
  EXPECT_EQ(WideToAnsiStr(std::wstring(L"a") + wchar_t(0xD800) + L"b"), "a?b");  // a lone surrogate

  Utf8ToAnsi("张\xFF三", text);  // an invalid byte is replaced, the rest kept
  EXPECT_EQ(text, "张\xEF\xBF\xBD三");
  AnsiToUtf8("", text);
  EXPECT_EQ(text, "");
}

TEST(StringHelpers, GuidTextBothWays) {
  GUID g{0x0123ABCD, 0x4567, 0x89EF, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
  EXPECT_EQ(GuidToText(g), "0123ABCD-4567-89EF-0123-456789ABCDEF");
  EXPECT_EQ(TextToGuid("0123abcd-4567-89ef-0123-456789abcdef"), g);
  EXPECT_EQ(TextToGuid(GuidToText(g)), g);
  EXPECT_EQ(GuidToText(GUID{}), "");
  EXPECT_EQ(TextToGuid(""), GUID{});
  EXPECT_EQ(TextToGuid("0123ABCD-4567-89EF-0123-456789ABCDEZ"), GUID{});
}

}  // namespace
