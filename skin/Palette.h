#pragma once
// The skin's palette: rice paper, ink, cinnabar and gold, the colours of a family register.
#include <QColor>

namespace skin {

inline const QColor kPaper{0xF7, 0xF0, 0xE1};
inline const QColor kPaperDeep{0xEC, 0xDF, 0xC4};
inline const QColor kPaperShade{0xDD, 0xCB, 0xA8};
inline const QColor kInk{0x2E, 0x26, 0x20};
inline const QColor kInkSoft{0x6B, 0x5A, 0x48};
inline const QColor kCinnabar{0xB0, 0x36, 0x2A};
inline const QColor kCinnabarLight{0xC9, 0x4D, 0x3C};
inline const QColor kCinnabarDark{0x8A, 0x24, 0x1C};
inline const QColor kGold{0xC2, 0x9A, 0x4B};
inline const QColor kGoldLight{0xE4, 0xC7, 0x84};
inline const QColor kDisabled{0xCF, 0xC8, 0xBA};
inline const QColor kDisabledText{0x9C, 0x93, 0x86};

}  // namespace skin
