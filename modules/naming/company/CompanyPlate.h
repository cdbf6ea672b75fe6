#pragma once
// The name plate of the company centre panel as positioned texts and polylines: the name written
// downwards with each character's strokes and element, the three grids with their luck, the
// guest-host relation, and the owner's eight characters in a small table, joined by thin rules.
// The panel paints the drawing; tests read it without a window.
#include <functional>
#include <string>
#include <vector>

#include "interfaces/engine/TovinRecords.h"

namespace naming {

struct PlatePoint {
  int x = 0;
  int y = 0;
  bool operator==(const PlatePoint&) const = default;
};

// A: the name (18 px, heavy, red); B: the chart table (13 px); C: the notes (14 px).
enum class PlateFont { Name, Table, Notes };

struct PlateText {
  PlatePoint at;  // top-left, or top-right when rightAligned
  std::string text;
  PlateFont font = PlateFont::Notes;
  bool rightAligned = false;
};

struct PlateDrawing {
  std::vector<PlateText> texts;
  std::vector<std::vector<PlatePoint>> lines;
};

struct PlateMetrics {
  int nameLineHeight = 18;                            // the height of "国" in the name's font
  std::function<int(const std::string&)> notesWidth;  // a text's width in the notes' font
};

struct PlateInput {
  const COMPANY_TOVIN_INFO* info = nullptr;
  bool useChart = false;
  std::string relation;
  int width = 0;  // the panel's client size
  int height = 0;
  PlatePoint person;  // the top-left corner of the person's label, which anchors the chart table
};

// Nothing when the analysis has no chosen characters.
PlateDrawing LayoutNamePlate(const PlateInput& input, const PlateMetrics& metrics);

}  // namespace naming
