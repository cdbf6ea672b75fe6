#pragma once
// The drawing vocabulary the windows' contracts speak, mapped onto Qt: COLORREF colours,
// LOGFONTA font descriptions, DrawText format flags and rounded window outlines.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <string>

class QPainter;

namespace platform {

using COLORREF = std::uint32_t;  // 0x00BBGGRR, kept as stored

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline QColor ToQColor(COLORREF c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A font description as the contracts give it. Text is UTF-8.
struct LOGFONTA {
  int lfHeight = 0;  // < 0: character height in pixels; > 0: cell height; 0: default
  int lfWidth = 0;
  int lfWeight = 0;  // 0 default, 400 normal, 700 bold
  bool lfItalic = false;
  bool lfUnderline = false;
  bool lfStrikeOut = false;
  int lfCharSet = 0;
  std::string lfFaceName;
};

LOGFONTA MakeLogFont(int height, int weight, const std::string& face);
// A font of that many points at the screen's vertical resolution (height -points * dpi / 72).
LOGFONTA PointFont(int points, int weight, const std::string& face);
QFont ToQFont(const LOGFONTA& lf);

// DrawText formats.
constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_WORD_ELLIPSIS = 0x40000;

// Draws text in a rectangle with the painter's current font and pen, as DrawText would.
void DrawText(QPainter& p, const QRect& rect, const QString& text, unsigned format);

// A rectangle whose corners are rounded by quarter ellipses `corner` wide and high, as a window's
// outline (its mask).
QRegion RoundRectRegion(const QRect& rect, const QSize& corner);

// Dialog units of a template (font 9-point "宋体": 6 x 12 pixel base units) in pixels.
QRect MapDialogRect(const QRect& dialogUnits);

}  // namespace platform
