#include <gtest/gtest.h>

#include "platform/core/Codepage.h"

using namespace platform;

// Every double-byte GBK code (lead 0x81-0xFE, trail 0x40-0xFE except 0x7F) that the code page
// defines must survive GBK -> UTF-8 -> UTF-16 -> GBK unchanged, and GB18030 must read and write it
// with the same two bytes (so a GBK file is a GB18030 file byte for byte).
TEST(Codepage, EveryGbkDoubleByteCodeRoundTrips) {
  int defined = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const char gbk[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      std::string_view in(gbk, 2);
      std::string utf8 = GbkToUtf8(in);
      if (utf8.find('?') != std::string::npos) continue;  // a code the code page leaves unassigned
      ++defined;
      std::u16string u16 = ToUtf16(utf8, Codepage::Utf8);
      ASSERT_EQ(u16.size(), 1u) << std::hex << lead << trail;
      EXPECT_EQ(FromUtf16(u16, Codepage::Utf8), utf8);
      EXPECT_EQ(FromUtf16(u16, Codepage::Gbk), std::string(in)) << std::hex << lead << ' ' << trail;
      EXPECT_EQ(ToWide(in, Codepage::Gbk).size(), 1u);
      EXPECT_EQ(Convert(utf8, Codepage::Utf8, Codepage::Gb18030), std::string(in))
          << std::hex << lead << ' ' << trail;
      EXPECT_EQ(Convert(in, Codepage::Gb18030, Codepage::Utf8), utf8) << std::hex << lead << ' ' << trail;
    }
  }
  EXPECT_GT(defined, 21000);  // GBK assigns 21886 double-byte codes
}

TEST(Codepage, KnownCharacters) {
  EXPECT_EQ(GbkToUtf8("\xD6\xD0\xCE\xC4"), "中文");
  EXPECT_EQ(Utf8ToGbk("中文abc"),
            "\xD6\xD0\xCE\xC4"
            "abc");
  EXPECT_EQ(ToUtf16("名", Codepage::Utf8), u"名");
  EXPECT_EQ(FromWide(L"姓名", Codepage::Utf8), "姓名");
}

TEST(Codepage, UnmappableCharacterIsReplacedAndTheRestKept) {
  // U+1F600 and U+20BB7 (𠮷) have no GBK code.
  EXPECT_EQ(Utf8ToGbk("a😀b"), "a?b");
  EXPECT_EQ(FromUtf16(u"张𠮷三", Codepage::Gbk), "\xD5\xC5?\xC8\xFD");
  EXPECT_EQ(FromWide(L"x\U0001F600y", Codepage::Gbk), "x?y");
}

// What GBK lacks takes four bytes in GB18030 and comes back whole.
TEST(Codepage, Gb18030HoldsWhatGbkLacks) {
  const struct {
    const char* utf8;
    std::string gb18030;
  } cases[] = {{"𠮷-喆", std::string("\x95\x34\xB2\x35-\x86\xB4")},
               {"a😀b", std::string("a\x94\x39\xFC\x36"
                                   "b")},
               {"张三", std::string("\xD5\xC5\xC8\xFD")}};
  for (const auto& c : cases) {
    EXPECT_EQ(Convert(c.utf8, Codepage::Utf8, Codepage::Gb18030), c.gb18030) << c.utf8;
    EXPECT_EQ(Convert(c.gb18030, Codepage::Gb18030, Codepage::Utf8), c.utf8) << c.utf8;
    EXPECT_EQ(ToWide(c.gb18030, Codepage::Gb18030), ToWide(c.utf8, Codepage::Utf8)) << c.utf8;
  }
}

TEST(Codepage, InvalidInputIsSkippedNotFatal) {
  EXPECT_EQ(ToUtf16("a\xFF"
                    "b",
                    Codepage::Utf8),
            u"a\uFFFDb");
  EXPECT_EQ(GbkToUtf8("\xD6\xD0\xFF"), "中?");
  EXPECT_EQ(GbkToUtf8("\xD6"), "");  // truncated at the end: dropped
  EXPECT_EQ(ToUtf16("", Codepage::Gbk), u"");
}

TEST(Codepage, RecognisesWellFormedUtf8) {
  struct Case {
    const char* name;
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"ascii and chinese", "ab张三", true},
      {"four bytes", "\xF0\x9F\x98\x80", true},
      {"last code point", "\xF4\x8F\xBF\xBF", true},
      {"empty", "", true},
      {"stray continuation", "a\x80", false},
      {"invalid byte", "\xFF", false},
      {"cut short", "\xE5\xBC", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xB0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"gbk bytes", "\xD6\xD0\xCE\xC4", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
}

TEST(Codepage, GbkWidthCountsTwoPerNonAsciiCharacter) {
  EXPECT_EQ(GbkWidth(""), 0u);
  EXPECT_EQ(GbkWidth("ab"), 2u);
  EXPECT_EQ(GbkWidth("张三a"), 5u);
  EXPECT_TRUE(IsCjkCodePoint(U'张'));
  EXPECT_FALSE(IsCjkCodePoint(U'a'));
  EXPECT_FALSE(IsCjkCodePoint(U'，'));
}

TEST(Codepage, AllChineseWantsEveryCharacterAnIdeograph) {
  // "𠀀" is an ideograph past the basic plane; a stray byte is no character, so it cannot be skipped.
  struct Case {
    const char* text;
    bool all;
  } cases[] = {
      {"张三", true},  {"", true},       {"𠀀", true},      {"张a", false},      {"张，三", false},
      {"张Ａ", false}, {"张 三", false}, {"张\xFF", false}, {"\xE5\xBC", false},
  };
  for (const auto& c : cases) EXPECT_EQ(AllChinese(c.text), c.all) << c.text;
}
