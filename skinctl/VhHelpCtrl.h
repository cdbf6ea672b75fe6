#pragma once
// The text and path helpers the library's controls use: the common helpers' wrapping and path
// rules, and a multi-line text drawer that speaks DrawText formats.
#include <QRect>
#include <string>
#include <vector>

class QPainter;

class VhHelpCtrl {
public:
  // Program folder + "/" + path, in place.
  static void TransExeAbPath(std::string& path, int slash);
  // As TransExeAbPath, then the help file's name.
  static void GetHelpFilePath(std::string& path);
  // Wraps by character in the painter's font: a line ends before the character that would make it
  // reach the rectangle's width; an empty text gives one empty line. Replaces the lines.
  static bool SegmentNormalStr(const QRect& rect, const std::string& text, std::vector<std::string>& lines,
                               QPainter* painter);
  // Splits at the separator characters (empty pieces dropped) and wraps each piece; appends.
  static bool SegmentChnStrByFlag(const QRect& rect, const std::string& text, std::vector<std::string>& lines,
                                  QPainter* painter, const std::string& separator);
  // Each "\n" paragraph wrapped to the rectangle's width and drawn one line per font height plus
  // `lineGap`, each line with the DrawText `format`. Nothing without a painter.
  static void DrawMultiLineText(QPainter* painter, const QRect& rect, const std::string& text, int lineGap,
                                unsigned format);
};
