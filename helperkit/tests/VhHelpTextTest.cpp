#include <gtest/gtest.h>

#include "helperkit/VhHelp.h"
#include "helperkit/tests/ScopedAppDir.h"

namespace {

TEST(VhHelpText, ConversionsBothWays) {
  std::wstring wide;
  VhHelp::ACP_TO_UNICODE("张三abc", wide);
  EXPECT_EQ(wide, L"张三abc");
  VhHelp::UTF8_TO_UNICODE("𠮷", wide);
  EXPECT_EQ(wide, std::wstring(1, wchar_t(0x20BB7)));

  std::string text = "old";
  VhHelp::UNICODE_TO_ACP(L"姓名", text);
  EXPECT_EQ(text, "姓名");
  VhHelp::UNICODE_TO_UTF8(L"", text);
  EXPECT_EQ(text, "");
  VhHelp::UTF8_TO_ACP("五行", text);
  EXPECT_EQ(text, "五行");
  VhHelp::ACP_TO_UTF8("三才", text);
  EXPECT_EQ(text, "三才");
}

TEST(VhHelpText, WhatCannotBeConvertedIsReplacedAndTheRestKept) {
  std::string text;
  VhHelp::UNICODE_TO_ACP(std::wstring(L"张") + wchar_t(0xD800) + L"三", text);  // a lone surrogate
  EXPECT_EQ(text, "张?三");
  std::wstring wide;
  VhHelp::ACP_TO_UNICODE(std::string("a\xFF"
                                     "b"),
                         wide);
  EXPECT_EQ(wide, L"a\uFFFDb");
}

TEST(VhHelpText, PointerFormsHandOutArraysTheCallerFrees) {
  char* narrow = nullptr;
  VhHelp::UNICODE_TO_ACP(L"名字", narrow);
  ASSERT_NE(narrow, nullptr);
  EXPECT_STREQ(narrow, "名字");
  delete[] narrow;

  wchar_t* wide = nullptr;
  VhHelp::ACP_TO_UNICODE("名字", wide);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(std::wstring(wide), L"名字");
  delete[] wide;

  // A null source gives an empty text, not a crash.
  VhHelp::UNICODE_TO_ACP(static_cast<const wchar_t*>(nullptr), narrow);
  EXPECT_STREQ(narrow, "");
  delete[] narrow;
  VhHelp::ACP_TO_UNICODE(static_cast<const char*>(nullptr), wide);
  EXPECT_EQ(wide[0], L'\0');
  delete[] wide;
}

TEST(VhHelpText, GuidTextBothWays) {
  const GUID g{0xA1B2C3D4, 0x0E0F, 0x1011, {0x00, 0x01, 0xFE, 0xFF, 0x10, 0x20, 0x30, 0x40}};
  EXPECT_EQ(VhHelp::GUID2CSTR(g), "A1B2C3D4-0E0F-1011-0001-FEFF10203040");
  EXPECT_EQ(VhHelp::CSTR2GUID("a1b2c3d4-0e0f-1011-0001-feff10203040"), g);
  EXPECT_EQ(VhHelp::CSTR2GUID(VhHelp::GUID2CSTR(g)), g);
  EXPECT_EQ(VhHelp::GUID2CSTR(GUID{}), "");

  const char* notGuids[] = {
      "",
      "A1B2C3D4-0E0F-1011-0001-FEFF1020304",    // 35 characters
      "A1B2C3D4-0E0F-1011-0001-FEFF102030405",  // 37 characters
      "A1B2C3D4-0E0F-1011-0001-FEFF1020304G",   // not a hex digit
      "A1B2C3D4+0E0F-1011-0001-FEFF10203040",   // wrong separator
  };
  for (const char* text : notGuids) EXPECT_EQ(VhHelp::CSTR2GUID(text), GUID{}) << text;
}

TEST(VhHelpText, PathsAreTakenAgainstTheProgramFolder) {
  ScopedAppDir app("/opt/Prog");
  struct Case {
    std::string path;
    int mode;
    std::string expected;
  } cases[] = {
      {"config.ini", 0, "/opt/Prog/config.ini"},
      {"/config.ini", 0, "/opt/Prog/config.ini"},  // no doubled separator
      {"img\\a.png", 1, "/opt/Prog/img\\a.png"},   // the path's own characters are kept
      {"update/Ostrel.ini", 1, "/opt/Prog/update/Ostrel.ini"},
      {"", 0, "/opt/Prog/"},
      {"/etc/passwd", 1, "/opt/Prog/etc/passwd"},  // always relative to the program folder
  };
  for (auto& c : cases) {
    std::string path = c.path;
    VhHelp::TransExeAbPath(path, c.mode);
    EXPECT_EQ(path, c.expected) << c.path;
  }

  std::string help;
  VhHelp::GetHelpFilePath(help);
  EXPECT_EQ(help, std::string("/opt/Prog/") + VhHelp::kHelpFileName);
  help = "doc/";
  VhHelp::GetHelpFilePath(help);
  EXPECT_EQ(help, std::string("/opt/Prog/doc/") + VhHelp::kHelpFileName);
}

TEST(VhHelpText, DivideSubStrSplitsLikeStrtok) {
  using Pieces = std::vector<std::string>;
  struct Case {
    std::string text, delimiters;
    int result;
    Pieces pieces;
  } cases[] = {
      {"a,b", ",", 1, {"a", "b"}},
      {",,a,,b,", ",", 1, {"a", "b"}},
      {"a;b,c", ",;", 1, {"a", "b", "c"}},
      {"abc", ",", 1, {""}},  // no delimiter: one empty piece, not the text
      {",,,", ",", 1, {}},
      {"", ",", 0, {}},
      {"金、木、水", "、", 1, {"金", "木", "水"}},
  };
  for (auto& c : cases) {
    Pieces pieces{"kept"};
    EXPECT_EQ(VhHelp::DivideSubStr(c.text, c.delimiters, pieces), c.result) << c.text;
    c.pieces.insert(c.pieces.begin(), "kept");
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }
}

}  // namespace
