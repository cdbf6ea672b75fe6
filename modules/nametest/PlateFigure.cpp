/*
 * Lays out a name's plate as lists of positioned texts and lines in a PlateFigure, to be painted
 * elsewhere. DrawPlate always draws the frame at `left`. Only when the plate holds a first surname
 * character and a first given-name character does it fill the three columns the frame divides: the
 * pattern diagram, the character table and the list of the five patterns. Every helper writes
 * through a Pen that appends to the figure, and its y positions are offsets from kPlateTop.
 */
#include "modules/nametest/PlateFigure.h"

#include <array>
#include <cstdio>

#include "platform/strings/StringHelpers.h"

namespace nametest {

namespace {

// Colours are packed as 0xRRGGBB, red in the high byte: 0x6E = 110, 0x42 = 66, 0x12 = 18.
constexpr uint32_t kLabelColour = 0x6E4212;  // RGB(110,66,18)
constexpr uint32_t kCountColour = 0x993000;  // RGB(153,48,0)
constexpr uint32_t kTableColour = 0x800080;  // RGB(128,0,128)
constexpr uint32_t kCharColour = 0x000000;

// An empty slot means the name has no character in that place.
bool Present(const CHARACTER& c) {
  return !c.sCharacter.empty();
}

template <typename... Args>
std::string Format(const char* format, Args... args) {
  char buffer[128];
  // Output longer than 127 bytes is cut off by snprintf, which still ends the buffer with a
  // terminating zero.
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// Pen keeps a reference to the figure, so it must not outlive it.
struct Pen {
  PlateFigure& f;
  void Text(int x, int y, std::string text, PlateText::Font font, uint32_t rgb) {
    f.texts.push_back({x, y, std::move(text), font, rgb});
  }
  void Line(int x1, int y1, int x2, int y2, PlateLine::Pen pen) { f.lines.push_back({x1, y1, x2, y2, pen}); }
};

// `element` refers into the plate, so a Pattern is valid only while that plate lives.
struct Pattern {
  const char* label;
  int number;
  const std::string& element;
};

void DrawFrame(Pen& pen, int left) {
  const int right = left + kPlateWidth, t = kPlateTop, b = kPlateBottom;
  pen.Line(left, t, right, t, PlateLine::kFrame);
  pen.Line(left, t, left, b, PlateLine::kFrame);
  pen.Line(left, b, right, b, PlateLine::kFrame);
  pen.Line(right, t, right, b, PlateLine::kFrame);
  // The two inner verticals split the frame into the pattern, stroke and list columns, in that
  // order from the left.
  pen.Line(left + kPatternColumn, t, left + kPatternColumn, b, PlateLine::kFrame);
  pen.Line(left + kPatternColumn + kStrokeColumn, t, left + kPatternColumn + kStrokeColumn, b,
           PlateLine::kFrame);
}

// The diagram: labels, characters with their counts, brackets.
void DrawPatterns(Pen& pen, const NT_PLATE_INFO& plate, int x) {
  const int t = kPlateTop;
  const auto& kx = plate.pep_kxname;
  const auto& n = plate.five_pattern_nums;
  const bool three = Present(kx.chrKxSecondName[2]);
  const bool twoSurnames = Present(kx.chrKxFamilyName[1]);
  const auto label = [&](const char* name, int number, const std::string& element, int lx, int ly) {
    pen.Text(lx, t + ly, Format("%s %d(%s)", name, number, element.c_str()), PlateText::kSmall, kLabelColour);
  };
  const auto character = [&](const CHARACTER& c, int row) {
    pen.Text(x + 100, t + row, c.sCharacter, PlateText::kLarge, kCharColour);
    pen.Text(x + 118, t + row + 10, Format("%d", c.iWordCount), PlateText::kSmall, kCountColour);
  };
  const auto placeholder = [&](int row) { pen.Text(x + 105, t + row, "1", PlateText::kLarge, kCharColour); };

  // Rows from the top: the surname's two places, then the given name's.
  const int step = three ? 35 : 40;
  // With step 40 the rows are 15, 55, 95, 135, 175. When there is a third given-name character,
  // step 35 packs them to 15, 50, 85, 120, 155.
  const int rows[5] = {15, 15 + step, 15 + 2 * step, 15 + 3 * step, 15 + 4 * step};
  if (twoSurnames) {
    character(kx.chrKxFamilyName[0], rows[0]);
    character(kx.chrKxFamilyName[1], rows[1]);
  } else {
    // A single surname takes the second row, and the top row shows the placeholder "1" in its
    // place.
    placeholder(rows[0]);
    character(kx.chrKxFamilyName[0], rows[1]);
  }
  character(kx.chrKxSecondName[0], rows[2]);
  if (Present(kx.chrKxSecondName[1]))
    character(kx.chrKxSecondName[1], rows[3]);
  else if (!three)
    placeholder(rows[3]);
  if (three) character(kx.chrKxSecondName[2], rows[4]);

  struct Bracket {
    int top, bottom;
  };
  const int bracketBottom = three ? 170 : 150;
  const std::array<Bracket, 3> rights = three ? std::array<Bracket, 3>{{{30, 60}, {68, 98}, {103, 170}}}
                                              : std::array<Bracket, 3>{{{30, 65}, {73, 108}, {113, 150}}};
  const auto bracket = PlateLine::kBracket;
  // The left bracket joins the whole name from y 30 to the bottom. Each of the three right
  // brackets groups rows for one of the patterns labelled on the right.
  pen.Line(x + 70, t + 30, x + 70, t + bracketBottom, bracket);
  pen.Line(x + 70, t + 30, x + 100, t + 30, bracket);
  pen.Line(x + 70, t + bracketBottom, x + 100, t + bracketBottom, bracket);
  for (const Bracket& b : rights) {
    pen.Line(x + 160, t + b.top, x + 160, t + b.bottom, bracket);
    pen.Line(x + 160, t + b.top, x + 130, t + b.top, bracket);
    pen.Line(x + 160, t + b.bottom, x + 130, t + b.bottom, bracket);
  }
  const int bottomLine = three ? 185 : 170;
  pen.Line(x + 90, t + bottomLine, x + 130, t + bottomLine, bracket);

  // The outer pattern sits to the left of the bracket, the sky, person and earth patterns to the
  // right, and the total pattern under the bottom line. Each label moves down a little when the
  // name has three given-name characters.
  label("外格", n.iWaiPatternNum, n.sWaiPatternFiveE, x + 5, three ? 90 : 80);
  label("天格", n.iTianPatternNum, n.sTianPatternFiveE, x + 170, 40);
  label("人格", n.iRenPatternNum, n.sRenPatternFiveE, x + 170, 80);
  label("地格", n.iDiPatternNum, n.sDiPatternFiveE, x + 170, three ? 130 : 120);
  label("总格", n.iZongPatternNum, n.sZongPatternFiveE, x + 90, three ? 190 : 180);
}

// The character table: a header and one row per character present.
void DrawStrokes(Pen& pen, const NT_PLATE_INFO& plate, int x) {
  const int t = kPlateTop;
  const auto& kx = plate.pep_kxname;
  const auto small = PlateText::kSmall;
  const std::pair<const char*, int> headers[] = {
      {"繁体", 35}, {"拼音", 70}, {"康熙笔划", 105}, {"五行", 160}, {"凶吉", 195}};
  for (const auto& [text, dx] : headers) pen.Text(x + dx, t + 20, text, small, kTableColour);

  // Fixed rows are used only when all five places are filled. Otherwise the rows present are
  // stacked 35 apart from 55: one surname and two given-name characters get 55, 90 and 125.
  const bool compact = Present(kx.chrKxFamilyName[1]) && Present(kx.chrKxSecondName[2]);
  const CHARACTER* chars[5] = {&kx.chrKxFamilyName[0], &kx.chrKxFamilyName[1], &kx.chrKxSecondName[0],
                               &kx.chrKxSecondName[1], &kx.chrKxSecondName[2]};
  const int compactRows[5] = {55, 85, 115, 150, 180};
  int row = 0;
  for (int i = 0; i < 5; ++i) {
    const CHARACTER& c = *chars[i];
    // The first surname and first given-name characters always have their rows.
    if (i != 0 && i != 2 && !Present(c)) continue;
    const int y = t + (compact ? compactRows[i] : 55 + 35 * row++);
    pen.Text(x + 10, y, c.sCharacter, small, kTableColour);
    pen.Text(x + 35, y, c.sTraditChar, small, kTableColour);
    const std::vector<std::string> pinyin = PinyinLines(c.sPhonetic);
    // A second pinyin line is drawn 15 below the first.
    for (size_t line = 0; line < pinyin.size(); ++line)
      pen.Text(x + 70, y + 15 * static_cast<int>(line), pinyin[line], small, kTableColour);
    // %2d pads single-digit counts to two columns so the counts line up.
    pen.Text(x + 120, y, Format("%2d", c.iWordCount), small, kTableColour);
    pen.Text(x + 160, y, c.sFiveElement, small, kTableColour);
    pen.Text(x + 195, y, c.sGoodAndBad, small, kTableColour);
  }
}

void DrawPatternList(Pen& pen, const NT_PLATE_INFO& plate, int x) {
  const auto& n = plate.five_pattern_nums;
  const Pattern patterns[5] = {{"天格", n.iTianPatternNum, n.sTianPatternFiveE},
                               {"人格", n.iRenPatternNum, n.sRenPatternFiveE},
                               {"地格", n.iDiPatternNum, n.sDiPatternFiveE},
                               {"外格", n.iWaiPatternNum, n.sWaiPatternFiveE},
                               {"总格", n.iZongPatternNum, n.sZongPatternFiveE}};
  // The five patterns are listed 35 apart, starting 20 below the top.
  int y = kPlateTop + 20;
  for (const Pattern& p : patterns) {
    pen.Text(x + 10, y, Format("%s->  %2d  ( %s )", p.label, p.number, p.element.c_str()), PlateText::kSmall,
             kTableColour);
    y += 35;
  }
}

}  // namespace

// Centres the plate in the band. A band 100 wider than the plate gives 50. When the band is
// narrower, the offset is negative and the current left is kept.
int PlateLeft(int bandWidth, int currentLeft) {
  const int offset = (bandWidth - kPlateWidth) / 2;
  return offset >= 0 ? offset : currentLeft;
}

// Texts shorter than 10 bytes come back unchanged as one line. Longer texts split at the first
// "|": the first part is trimmed of spaces and tabs, the rest is kept as it is. For example,
// "zhang | chang" gives "zhang" and " chang". A long text without "|" is only trimmed.
std::vector<std::string> PinyinLines(const std::string& phonetic) {
  if (phonetic.size() < 10) return {phonetic};
  const size_t bar = phonetic.find('|');
  if (bar == std::string::npos) return {platform::Trim(phonetic, " \t")};
  return {platform::Trim(phonetic.substr(0, bar), " \t"), phonetic.substr(bar + 1)};
}

PlateFigure DrawPlate(const NT_PLATE_INFO* plate, int left) {
  PlateFigure figure;
  Pen pen{figure};
  DrawFrame(pen, left);
  // A missing plate or an empty first surname or given-name place leaves only the frame.
  if (!plate || !Present(plate->pep_kxname.chrKxFamilyName[0]) ||
      !Present(plate->pep_kxname.chrKxSecondName[0]))
    return figure;
  DrawPatterns(pen, *plate, left);
  DrawStrokes(pen, *plate, left + kPatternColumn);
  DrawPatternList(pen, *plate, left + kPatternColumn + kStrokeColumn);
  return figure;
}

}  // namespace nametest
