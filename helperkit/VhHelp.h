#pragma once
// Static helpers shared by the main program, the plug-ins and the tools: text conversion between
// code pages, paths against the program folder, GUID text, the chamfered window outline, text
// wrapping and drawing.
//
// Text is UTF-8 std::string; the "active code page" (ACP) is UTF-8 in this build. Wide strings hold
// one code point per element. Paths use "/" separators.
#include <QColor>
#include <QRect>
#include <QRegion>
#include <string>
#include <vector>

#include "helperkit/VhHelpValidate.h"
#include "platform/core/Guid.h"

class QImage;
class QPainter;
class QWidget;

class VhHelp : public VhHelpValidate {
public:
  // --- Code-page conversions: the result goes into the last argument. A character the target
  // lacks becomes the default character; invalid input is replaced; nothing fails.
  // The pointer forms allocate the result with new[]; the caller releases it with delete[].
  static void UNICODE_TO_ACP(const wchar_t* source, char*& result);
  static void UNICODE_TO_ACP(const std::wstring& source, std::string& result);
  static void UNICODE_TO_UTF8(const std::wstring& source, std::string& result);
  static void ACP_TO_UNICODE(const char* source, wchar_t*& result);
  static void ACP_TO_UNICODE(std::string source, std::wstring& result);
  static void UTF8_TO_UNICODE(std::string source, std::wstring& result);
  static void UTF8_TO_ACP(std::string source, std::string& result);
  static void ACP_TO_UTF8(std::string source, std::string& result);

  // --- GUID text: "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" in upper case, the all-zero GUID as the
  // empty text. Text that is not a GUID (any case of hex digits is) reads as the all-zero GUID.
  static std::string GUID2CSTR(const GUID& guid);
  static GUID CSTR2GUID(const std::string& text);

  // --- Paths against the program folder (the executable's folder).
  // Puts the program folder and a "/" in front of `path`, in place; a path that already starts
  // with "/" gets no second one. The path is always taken as relative to the program folder.
  // `slashMode` is kept for callers; both modes give "/" separators here.
  static void TransExeAbPath(std::string& path, int slashMode);
  // As TransExeAbPath, then appends the help file's name: pass the folder that holds it,
  // ending in "/", or the empty text for the program folder itself.
  static void GetHelpFilePath(std::string& path);
  static const char* const kHelpFileName;

  // --- Window outline: the window's rectangle with its corners cut, a and b at the top (a along
  // the top edge, b down the sides), c and d at the bottom, in the widget's own coordinates and
  // size (a skinned window has no frame of its own). For QWidget::setMask; empty for no window.
  static QRegion GetPolygonRGN(const QWidget* window, int a, int b, int c, int d);

  // --- Drawing.
  // A vertical three-piece background stretched to the rectangle's width: images 0 (top) and 2
  // (bottom) at their own heights, image 1 filling between. Draws nothing without three images.
  static void DrawBk(QPainter* painter, const QRect& rect, const std::vector<const QImage*>& images);
  // The text as a filled, anti-aliased outline in the given family at `size` pixels per em, laid
  // out from the rectangle's top left and wrapped to its width. Always true.
  static bool DrawString(QPainter* painter, const std::string& text, const QRect& rect, int size,
                         const QColor& colour, const std::string& fontFamily);
  // Wraps the text at line breaks and to the rectangle's width and draws it line by line with
  // `lineGap` pixels between lines and Qt text flags `format`. Returns the height drawn.
  static int DrawMultiLineText(QPainter* painter, const QRect& rect, const std::string& text, int lineGap,
                               int format);

  // --- Wrapping, measured in the painter's current font. Lines are cleared first except by
  // SegmentChnStrByFlag, which appends. A null painter gives no lines and false.
  // By character: a line ends before the character that would make it reach the width.
  static bool SegmentNormalStr(const QRect& rect, const std::string& text, std::vector<std::string>& lines,
                               QPainter* painter);
  // English text broken after a blank or "_" once a line grows wider than the rectangle.
  static bool SegmentEngSentenceStr(const QRect& rect, const std::string& text,
                                    std::vector<std::string>& lines, QPainter* painter);
  // English text broken anywhere, a broken word marked with "-"; false when the lines needed
  // would not fit the rectangle's height.
  static bool SegmentEngStr(const QRect& rect, const std::string& text, std::vector<std::string>& lines,
                            QPainter* painter);
  // The first sentence (up to `sentenceSep`, default "；" then ";") wrapped into at most
  // `lineLimit` lines (0 or below: no limit), the last ending at a clause boundary
  // (`clauseSep`, default "，" then ",").
  static bool SegmentChnStr(const QRect& rect, const std::string& text, std::vector<std::string>& lines,
                            QPainter* painter, int lineLimit, const std::string& sentenceSep,
                            const std::string& clauseSep);
  // Splits at every character of `delimiters` (empty pieces dropped) and wraps each piece by
  // character, appending the lines.
  static bool SegmentChnStrByFlag(const QRect& rect, const std::string& text, std::vector<std::string>& lines,
                                  QPainter* painter, const std::string& delimiters);

  // Splits at the delimiter characters as strtok does and appends the pieces. A text without any
  // delimiter appends one empty string. Returns 0 for an empty text, otherwise 1.
  static int DivideSubStr(const std::string& text, const std::string& delimiters,
                          std::vector<std::string>& pieces);
};
