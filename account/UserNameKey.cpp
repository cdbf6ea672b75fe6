#include <algorithm>
#include <iterator>

#include "account/UserNames.h"
#include "platform/core/Codepage.h"

namespace account {

namespace {

struct Form {
  char32_t character;
  const char* form;  // UTF-8
};

// The characters of GBK whose compatibility normal form (NFKC) is not themselves, with that form,
// in order: from the Unicode Character Database's decomposition mappings, taken for each of GBK's
// 21,886 characters (as the C library's GBK converter has them). Unicode keeps the normal form of an
// assigned character as it is, so the table does not age. No GBK character is a combining mark or
// combines with the one before it, so a name's form is its characters' forms in a row.
constexpr Form kForms[] = {
    {0x00A8, " \u0308"},
    {0x02D9, " \u0307"},
    {0x2025, ".."},
    {0x2026, "..."},
    {0x2033, "\u2032\u2032"},
    {0x2103, "\u00B0C"},
    {0x2105, "c/o"},
    {0x2109, "\u00B0F"},
    {0x2116, "No"},
    {0x2121, "TEL"},
    {0x2160, "I"},
    {0x2161, "II"},
    {0x2162, "III"},
    {0x2163, "IV"},
    {0x2164, "V"},
    {0x2165, "VI"},
    {0x2166, "VII"},
    {0x2167, "VIII"},
    {0x2168, "IX"},
    {0x2169, "X"},
    {0x216A, "XI"},
    {0x216B, "XII"},
    {0x2170, "i"},
    {0x2171, "ii"},
    {0x2172, "iii"},
    {0x2173, "iv"},
    {0x2174, "v"},
    {0x2175, "vi"},
    {0x2176, "vii"},
    {0x2177, "viii"},
    {0x2178, "ix"},
    {0x2179, "x"},
    {0x2460, "1"},
    {0x2461, "2"},
    {0x2462, "3"},
    {0x2463, "4"},
    {0x2464, "5"},
    {0x2465, "6"},
    {0x2466, "7"},
    {0x2467, "8"},
    {0x2468, "9"},
    {0x2469, "10"},
    {0x2474, "(1)"},
    {0x2475, "(2)"},
    {0x2476, "(3)"},
    {0x2477, "(4)"},
    {0x2478, "(5)"},
    {0x2479, "(6)"},
    {0x247A, "(7)"},
    {0x247B, "(8)"},
    {0x247C, "(9)"},
    {0x247D, "(10)"},
    {0x247E, "(11)"},
    {0x247F, "(12)"},
    {0x2480, "(13)"},
    {0x2481, "(14)"},
    {0x2482, "(15)"},
    {0x2483, "(16)"},
    {0x2484, "(17)"},
    {0x2485, "(18)"},
    {0x2486, "(19)"},
    {0x2487, "(20)"},
    {0x2488, "1."},
    {0x2489, "2."},
    {0x248A, "3."},
    {0x248B, "4."},
    {0x248C, "5."},
    {0x248D, "6."},
    {0x248E, "7."},
    {0x248F, "8."},
    {0x2490, "9."},
    {0x2491, "10."},
    {0x2492, "11."},
    {0x2493, "12."},
    {0x2494, "13."},
    {0x2495, "14."},
    {0x2496, "15."},
    {0x2497, "16."},
    {0x2498, "17."},
    {0x2499, "18."},
    {0x249A, "19."},
    {0x249B, "20."},
    {0x3000, " "},
    {0x309B, " \u3099"},
    {0x309C, " \u309A"},
    {0x3220, "(\u4E00)"},
    {0x3221, "(\u4E8C)"},
    {0x3222, "(\u4E09)"},
    {0x3223, "(\u56DB)"},
    {0x3224, "(\u4E94)"},
    {0x3225, "(\u516D)"},
    {0x3226, "(\u4E03)"},
    {0x3227, "(\u516B)"},
    {0x3228, "(\u4E5D)"},
    {0x3229, "(\u5341)"},
    {0x3231, "(\u682A)"},
    {0x32A3, "\u6B63"},
    {0x338E, "mg"},
    {0x338F, "kg"},
    {0x339C, "mm"},
    {0x339D, "cm"},
    {0x339E, "km"},
    {0x33A1, "m2"},
    {0x33C4, "cc"},
    {0x33CE, "KM"},
    {0x33D1, "ln"},
    {0x33D2, "log"},
    {0x33D5, "mil"},
    {0xF92C, "\u90CE"},
    {0xF979, "\u51C9"},
    {0xF995, "\u79CA"},
    {0xF9E7, "\u88CF"},
    {0xF9F1, "\u96A3"},
    {0xFA0C, "\u5140"},
    {0xFA0D, "\u55C0"},
    {0xFA18, "\u793C"},
    {0xFA20, "\u8612"},
    {0xFE30, ".."},
    {0xFE31, "\u2014"},
    {0xFE33, "_"},
    {0xFE34, "_"},
    {0xFE35, "("},
    {0xFE36, ")"},
    {0xFE37, "{"},
    {0xFE38, "}"},
    {0xFE39, "\u3014"},
    {0xFE3A, "\u3015"},
    {0xFE3B, "\u3010"},
    {0xFE3C, "\u3011"},
    {0xFE3D, "\u300A"},
    {0xFE3E, "\u300B"},
    {0xFE3F, "\u3008"},
    {0xFE40, "\u3009"},
    {0xFE41, "\u300C"},
    {0xFE42, "\u300D"},
    {0xFE43, "\u300E"},
    {0xFE44, "\u300F"},
    {0xFE49, " \u0305"},
    {0xFE4A, " \u0305"},
    {0xFE4B, " \u0305"},
    {0xFE4C, " \u0305"},
    {0xFE4D, "_"},
    {0xFE4E, "_"},
    {0xFE4F, "_"},
    {0xFE50, ","},
    {0xFE51, "\u3001"},
    {0xFE52, "."},
    {0xFE54, ";"},
    {0xFE55, ":"},
    {0xFE56, "?"},
    {0xFE57, "!"},
    {0xFE59, "("},
    {0xFE5A, ")"},
    {0xFE5B, "{"},
    {0xFE5C, "}"},
    {0xFE5D, "\u3014"},
    {0xFE5E, "\u3015"},
    {0xFE5F, "#"},
    {0xFE60, "&"},
    {0xFE61, "*"},
    {0xFE62, "+"},
    {0xFE63, "-"},
    {0xFE64, "<"},
    {0xFE65, ">"},
    {0xFE66, "="},
    {0xFE68, "\\"},
    {0xFE69, "$"},
    {0xFE6A, "%"},
    {0xFE6B, "@"},
    {0xFF01, "!"},
    {0xFF02, "\""},
    {0xFF03, "#"},
    {0xFF04, "$"},
    {0xFF05, "%"},
    {0xFF06, "&"},
    {0xFF07, "'"},
    {0xFF08, "("},
    {0xFF09, ")"},
    {0xFF0A, "*"},
    {0xFF0B, "+"},
    {0xFF0C, ","},
    {0xFF0D, "-"},
    {0xFF0E, "."},
    {0xFF0F, "/"},
    {0xFF10, "0"},
    {0xFF11, "1"},
    {0xFF12, "2"},
    {0xFF13, "3"},
    {0xFF14, "4"},
    {0xFF15, "5"},
    {0xFF16, "6"},
    {0xFF17, "7"},
    {0xFF18, "8"},
    {0xFF19, "9"},
    {0xFF1A, ":"},
    {0xFF1B, ";"},
    {0xFF1C, "<"},
    {0xFF1D, "="},
    {0xFF1E, ">"},
    {0xFF1F, "?"},
    {0xFF20, "@"},
    {0xFF21, "A"},
    {0xFF22, "B"},
    {0xFF23, "C"},
    {0xFF24, "D"},
    {0xFF25, "E"},
    {0xFF26, "F"},
    {0xFF27, "G"},
    {0xFF28, "H"},
    {0xFF29, "I"},
    {0xFF2A, "J"},
    {0xFF2B, "K"},
    {0xFF2C, "L"},
    {0xFF2D, "M"},
    {0xFF2E, "N"},
    {0xFF2F, "O"},
    {0xFF30, "P"},
    {0xFF31, "Q"},
    {0xFF32, "R"},
    {0xFF33, "S"},
    {0xFF34, "T"},
    {0xFF35, "U"},
    {0xFF36, "V"},
    {0xFF37, "W"},
    {0xFF38, "X"},
    {0xFF39, "Y"},
    {0xFF3A, "Z"},
    {0xFF3B, "["},
    {0xFF3C, "\\"},
    {0xFF3D, "]"},
    {0xFF3E, "^"},
    {0xFF3F, "_"},
    {0xFF40, "`"},
    {0xFF41, "a"},
    {0xFF42, "b"},
    {0xFF43, "c"},
    {0xFF44, "d"},
    {0xFF45, "e"},
    {0xFF46, "f"},
    {0xFF47, "g"},
    {0xFF48, "h"},
    {0xFF49, "i"},
    {0xFF4A, "j"},
    {0xFF4B, "k"},
    {0xFF4C, "l"},
    {0xFF4D, "m"},
    {0xFF4E, "n"},
    {0xFF4F, "o"},
    {0xFF50, "p"},
    {0xFF51, "q"},
    {0xFF52, "r"},
    {0xFF53, "s"},
    {0xFF54, "t"},
    {0xFF55, "u"},
    {0xFF56, "v"},
    {0xFF57, "w"},
    {0xFF58, "x"},
    {0xFF59, "y"},
    {0xFF5A, "z"},
    {0xFF5B, "{"},
    {0xFF5C, "|"},
    {0xFF5D, "}"},
    {0xFF5E, "~"},
    {0xFFE0, "\u00A2"},
    {0xFFE1, "\u00A3"},
    {0xFFE2, "\u00AC"},
    {0xFFE3, " \u0304"},
    {0xFFE4, "\u00A6"},
    {0xFFE5, "\u00A5"},
};

struct LookAlike {
  char32_t character;
  char32_t readAs;
};

// The letters of GBK beyond ASCII that are drawn as an ASCII letter or digit, or as a letter of the
// other of Greek and Cyrillic, with the one they are read as, in order: from Unicode's confusable
// data (its skeletons, UTS #39, as ICU 72 has them), taken for each of GBK's characters, kept where a
// letter of Latin, Greek or Cyrillic shares a skeleton of one character with another character of
// GBK (the capital Iota shares "l" with I and l: it is read as I). Only letters: the same data joins
// ideographs a reader tells apart (土 and 士), and GBK's symbols and kana are not what a name that
// passes for another is made of. ASCII keeps its letters and digits apart (I and l, O and 0), as
// logins do. NFKC never makes one of these letters, nor these letters one of its forms.
constexpr LookAlike kLookAlikes[] = {
    {0x0251, 'a'},     // ɑ a
    {0x0261, 'g'},     // ɡ g
    {0x0391, 'A'},     // Α A
    {0x0392, 'B'},     // Β B
    {0x0395, 'E'},     // Ε E
    {0x0396, 'Z'},     // Ζ Z
    {0x0397, 'H'},     // Η H
    {0x0399, 'I'},     // Ι I
    {0x039A, 'K'},     // Κ K
    {0x039C, 'M'},     // Μ M
    {0x039D, 'N'},     // Ν N
    {0x039F, 'O'},     // Ο O
    {0x03A1, 'P'},     // Ρ P
    {0x03A4, 'T'},     // Τ T
    {0x03A5, 'Y'},     // Υ Y
    {0x03A7, 'X'},     // Χ X
    {0x03B1, 'a'},     // α a
    {0x03B3, 'y'},     // γ y
    {0x03B9, 'i'},     // ι i
    {0x03BD, 'v'},     // ν v
    {0x03BF, 'o'},     // ο o
    {0x03C1, 'p'},     // ρ p
    {0x03C3, 'o'},     // σ o
    {0x03C5, 'u'},     // υ u
    {0x0410, 'A'},     // А A
    {0x0412, 'B'},     // В B
    {0x0413, 0x0393},  // Г Γ
    {0x0415, 'E'},     // Е E
    {0x0417, '3'},     // З 3
    {0x041A, 'K'},     // К K
    {0x041B, 0x039B},  // Л Λ
    {0x041C, 'M'},     // М M
    {0x041D, 'H'},     // Н H
    {0x041E, 'O'},     // О O
    {0x041F, 0x03A0},  // П Π
    {0x0420, 'P'},     // Р P
    {0x0421, 'C'},     // С C
    {0x0422, 'T'},     // Т T
    {0x0423, 'Y'},     // У Y
    {0x0424, 0x03A6},  // Ф Φ
    {0x0425, 'X'},     // Х X
    {0x042C, 'b'},     // Ь b
    {0x0430, 'a'},     // а a
    {0x0431, '6'},     // б 6
    {0x0433, 'r'},     // г r
    {0x0435, 'e'},     // е e
    {0x043A, 0x03BA},  // к κ
    {0x043E, 'o'},     // о o
    {0x043F, 0x03C0},  // п π
    {0x0440, 'p'},     // р p
    {0x0441, 'c'},     // с c
    {0x0442, 0x03C4},  // т τ
    {0x0443, 'y'},     // у y
    {0x0444, 0x03C6},  // ф φ
    {0x0445, 'x'},     // х x
};

template <typename Table>
auto FindRow(const Table& table, char32_t c) -> decltype(&*std::begin(table)) {
  auto it = std::lower_bound(std::begin(table), std::end(table), c,
                             [](const auto& row, char32_t value) { return row.character < value; });
  return it != std::end(table) && it->character == c ? &*it : nullptr;
}

}  // namespace

std::string UserNameKey(std::string_view name) {
  std::string key;
  for (char32_t c : platform::ToWide(name, platform::Codepage::Utf8)) {
    if (const Form* form = FindRow(kForms, c))
      key += form->form;
    else if (const LookAlike* lookAlike = FindRow(kLookAlikes, c))
      platform::AppendUtf8(key, lookAlike->readAs);
    else
      platform::AppendUtf8(key, c);
  }
  return key;
}

}  // namespace account
