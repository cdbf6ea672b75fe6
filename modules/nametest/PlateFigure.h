#pragma once
// The name plate as a figure: what the plate band draws for one plate record, as texts and lines in
// the band's pixels, so that the drawing can be checked without a window. Three columns inside a
// 600 by 210 frame: the five-pattern diagram with the characters, their stroke counts and brackets;
// the table of the characters (traditional form, pinyin, Kangxi strokes, element, luck); the list
// of the five pattern numbers with their elements.
#include <cstdint>
#include <string>
#include <vector>

#include "interfaces/records/NameRecords.h"

namespace nametest {

struct PlateText {
  enum Font { kSmall, kLarge };  // 12 and 15 pixels
  int x = 0, y = 0;              // top left of the text
  std::string text;
  Font font = kSmall;
  uint32_t rgb = 0;  // 0xRRGGBB
  bool operator==(const PlateText&) const = default;
};

struct PlateLine {
  enum Pen { kFrame, kBracket };  // 3 pixels of rose, 1 pixel of red
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Pen pen = kFrame;
  bool operator==(const PlateLine&) const = default;
};

struct PlateFigure {
  std::vector<PlateText> texts;
  std::vector<PlateLine> lines;
};

constexpr int kPlateWidth = 600;
constexpr int kPlateTop = 20;
constexpr int kPlateBottom = 230;
constexpr int kPatternColumn = 250;
constexpr int kStrokeColumn = 220;

// The frame's left edge in a band of a width: centred when the band is 599 pixels or wider,
// otherwise where it was.
int PlateLeft(int bandWidth, int currentLeft);

// The figure of a plate with its frame at `left`: only the frame without a plate, or without a
// first surname or first given-name character.
PlateFigure DrawPlate(const NT_PLATE_INFO* plate, int left);

// How a pinyin text is written: as it is below 10 bytes, else its first reading (trimmed) over the
// rest after the first "|".
std::vector<std::string> PinyinLines(const std::string& phonetic);

}  // namespace nametest
