// The name plate's figure: where the frame stands, which layout a name gets, and where its texts
// and brackets go, checked against the positions the plate is drawn by.
#include <gtest/gtest.h>

#include <algorithm>

#include "modules/nametest/PlateFigure.h"

namespace {

using nametest::DrawPlate;
using nametest::PlateLine;
using nametest::PlateText;

// Only the text, strokes and pinyin vary; the element and luck are fixed.
CHARACTER Char(const char* c, int strokes, const char* pinyin = "zhang") {
  CHARACTER ch;
  ch.sCharacter = c;
  ch.sTraditChar = c;
  ch.sPhonetic = pinyin;
  ch.iWordCount = strokes;
  ch.sFiveElement = "火";
  ch.sGoodAndBad = "吉";
  return ch;
}

// Copies characters into the fixed arrays from index 0 and sets the same five pattern numbers and
// elements for every test, e.g. tian 12 with 木 and zong 16 with 土.
NT_PLATE_INFO Plate(std::vector<CHARACTER> surname, std::vector<CHARACTER> given) {
  NT_PLATE_INFO p;
  for (size_t i = 0; i < surname.size(); ++i) p.pep_kxname.chrKxFamilyName[i] = surname[i];
  for (size_t i = 0; i < given.size(); ++i) p.pep_kxname.chrKxSecondName[i] = given[i];
  auto& n = p.five_pattern_nums;
  n.iTianPatternNum = 12, n.iRenPatternNum = 14, n.iDiPatternNum = 5, n.iWaiPatternNum = 3,
  n.iZongPatternNum = 16;
  n.sTianPatternFiveE = "木", n.sRenPatternFiveE = "火", n.sDiPatternFiveE = "土", n.sWaiPatternFiveE = "火";
  n.sZongPatternFiveE = "土";
  return p;
}

// The texts drawn at one x, top to bottom.
std::vector<std::pair<int, std::string>> Column(const nametest::PlateFigure& f, int x) {
  // Sorted by y, then by text, so columns compare top to bottom.
  std::vector<std::pair<int, std::string>> out;
  for (const PlateText& t : f.texts)
    if (t.x == x) out.emplace_back(t.y, t.text);
  std::sort(out.begin(), out.end());
  return out;
}

bool HasText(const nametest::PlateFigure& f, int x, int y, const std::string& text) {
  return std::find_if(f.texts.begin(), f.texts.end(), [&](const PlateText& t) {
           return t.x == x && t.y == y && t.text == text;
         }) != f.texts.end();
}

TEST(PlateFigure, TheFrameCentresFrom599PixelsOn) {
  const std::pair<int, int> cases[] = {{598, 10}, {599, 0},   {600, 0}, {601, 0},
                                       {602, 1},  {800, 100}, {300, 10}};
  // The plate is 600 wide: widths up to 598 keep the margin of 10, widths 599 to 601 give 0, and
  // wider ones centre by integer halving, e.g. 602 gives 1 and 800 gives 100.
  for (const auto& [width, left] : cases) EXPECT_EQ(nametest::PlateLeft(width, 10), left) << width;
}

TEST(PlateFigure, WithoutANameOnlyTheFrameIsDrawn) {
  // A null plate gives only the frame: six lines, including the top edge at y 20 and dividers at x
  // 250 and 470 running from 20 to 230.
  const auto frame = DrawPlate(nullptr, 0);
  EXPECT_TRUE(frame.texts.empty());
  ASSERT_EQ(frame.lines.size(), 6u);
  EXPECT_EQ(frame.lines[0], (PlateLine{0, 20, 600, 20, PlateLine::kFrame}));
  EXPECT_EQ(frame.lines[4], (PlateLine{250, 20, 250, 230, PlateLine::kFrame}));
  EXPECT_EQ(frame.lines[5], (PlateLine{470, 20, 470, 230, PlateLine::kFrame}));
  // A surname without any given character still draws no text.
  const NT_PLATE_INFO noGiven = Plate({Char("张", 11)}, {});
  EXPECT_TRUE(DrawPlate(&noGiven, 0).texts.empty());
}

TEST(PlateFigure, ATwoCharacterNameHasPlaceholdersAboveAndBelow) {
  const NT_PLATE_INFO p = Plate({Char("张", 11)}, {Char("三", 3)});
  const auto f = DrawPlate(&p, 0);
  // The characters' column at x 100 and the placeholders at x 105, rows every 40 pixels.
  EXPECT_EQ(Column(f, 100), (std::vector<std::pair<int, std::string>>{{75, "张"}, {115, "三"}}));
  // A "1" placeholder sits one 40-pixel row above the first character and one row below the last.
  EXPECT_EQ(Column(f, 105), (std::vector<std::pair<int, std::string>>{{35, "1"}, {155, "1"}}));
  // Stroke counts at x 118, 10 pixels below each character's row.
  EXPECT_EQ(Column(f, 118), (std::vector<std::pair<int, std::string>>{{85, "11"}, {125, "3"}}));
  EXPECT_TRUE(HasText(f, 5, 100, "外格 3(火)"));
  EXPECT_TRUE(HasText(f, 170, 60, "天格 12(木)"));
  EXPECT_TRUE(HasText(f, 90, 200, "总格 16(土)"));
  // The table: header, then two rows 35 pixels apart.
  EXPECT_TRUE(HasText(f, 250 + 105, 40, "康熙笔划"));
  EXPECT_EQ(Column(f, 260), (std::vector<std::pair<int, std::string>>{{75, "张"}, {110, "三"}}));
  EXPECT_TRUE(HasText(f, 250 + 120, 75, "11"));
  // Single-digit stroke counts are padded with a space to keep the column aligned.
  EXPECT_TRUE(HasText(f, 250 + 120, 110, " 3"));
  // The third column starts at x 480, 10 pixels past the divider at 470.
  EXPECT_TRUE(HasText(f, 480, 40, "天格->  12  ( 木 )"));
  EXPECT_TRUE(HasText(f, 480, 180, "总格->  16  ( 土 )"));
  // Brackets of the standard layout.
  const auto& lines = f.lines;
  // The standard layout has a vertical bracket at x 70 and a horizontal one at y 190.
  EXPECT_NE(std::find(lines.begin(), lines.end(), PlateLine{70, 50, 70, 170, PlateLine::kBracket}),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), PlateLine{90, 190, 130, 190, PlateLine::kBracket}),
            lines.end());
}

TEST(PlateFigure, TwoSurnameAndThreeGivenCharactersUseTheThreeCharacterDiagramAndTheCompactTable) {
  const NT_PLATE_INFO p =
      Plate({Char("欧", 15), Char("阳", 17)}, {Char("娜", 10), Char("娜", 10), Char("美", 9)});
  const auto f = DrawPlate(&p, 0);
  // Five characters take 35-pixel rows from y 35, with no placeholder rows.
  EXPECT_EQ(Column(f, 100), (std::vector<std::pair<int, std::string>>{
                                {35, "欧"}, {70, "阳"}, {105, "娜"}, {140, "娜"}, {175, "美"}}));
  EXPECT_TRUE(Column(f, 105).empty()) << "no placeholder";
  // The compact table's rows are 30 pixels apart, except 35 between the two given "娜" rows.
  EXPECT_EQ(Column(f, 260), (std::vector<std::pair<int, std::string>>{
                                {75, "欧"}, {105, "阳"}, {135, "娜"}, {170, "娜"}, {200, "美"}}));
  // Side labels move down in this layout: 外格 to y 110 and 总格 to y 210, instead of 100 and 200.
  EXPECT_TRUE(HasText(f, 5, 110, "外格 3(火)"));
  EXPECT_TRUE(HasText(f, 170, 150, "地格 5(土)"));
  EXPECT_TRUE(HasText(f, 90, 210, "总格 16(土)"));
}

TEST(PlateFigure, OneSurnameWithThreeGivenCharactersUsesTheStandardTable) {
  const NT_PLATE_INFO p = Plate({Char("王", 4)}, {Char("小", 3), Char("明", 8), Char("亮", 9)});
  // A left of 10 shifts every x by 10, e.g. the placeholder column from 105 to 115 and the table
  // from 260 to 270.
  const auto f = DrawPlate(&p, 10);
  // With three given characters only the placeholder above the surname is drawn.
  EXPECT_EQ(Column(f, 115), (std::vector<std::pair<int, std::string>>{{35, "1"}}));
  EXPECT_EQ(Column(f, 270),
            (std::vector<std::pair<int, std::string>>{{75, "王"}, {110, "小"}, {145, "明"}, {180, "亮"}}));
}

TEST(PlateFigure, LongPinyinGoesOnTwoLines) {
  EXPECT_EQ(nametest::PinyinLines("zhang"), (std::vector<std::string>{"zhang"}));
  EXPECT_EQ(nametest::PinyinLines("zhong|chong"), (std::vector<std::string>{"zhong", "chong"}));
  // Splits at the first '|', trims spaces from both parts, and keeps any later '|' in the second
  // line.
  EXPECT_EQ(nametest::PinyinLines(" zhong |chong|tong"), (std::vector<std::string>{"zhong", "chong|tong"}));
  EXPECT_EQ(nametest::PinyinLines("  zhuang  "), (std::vector<std::string>{"zhuang"}));
  const NT_PLATE_INFO p = Plate({Char("重", 9, "zhong|chong")}, {Char("三", 3)});
  const auto f = DrawPlate(&p, 0);
  // Pinyin lines go at x 320, the first on the character's row (75), the next 15 pixels lower.
  EXPECT_TRUE(HasText(f, 320, 75, "zhong"));
  EXPECT_TRUE(HasText(f, 320, 90, "chong"));
}

}  // namespace
