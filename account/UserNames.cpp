#include "account/UserNames.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Codepage.h"

namespace account {

namespace {

struct Range {
  char32_t first, last;
  UserNameFault fault;
};

constexpr auto kI = UserNameFault::kInvisible;
constexpr auto kB = UserNameFault::kOddBlank;

// The characters a name may not hold beyond the controls, in order: the format characters (Unicode
// category Cf), the other default-ignorable code points (fillers, variation selectors, the
// combining grapheme joiner, the reserved ranges beside them), the symbols drawn as nothing (the
// blank braille cell U+2800, the musical null notehead U+1D159), and the separators other than the
// ordinary blank (Zs, Zl, Zp). Only U+3000 of them is in GBK; the others are named here so that the
// family is told that the name holds something unseen rather than a character login cannot carry.
constexpr Range kRefused[] = {
    {0x00A0, 0x00A0, kB},   {0x00AD, 0x00AD, kI},   {0x034F, 0x034F, kI},   {0x0600, 0x0605, kI},
    {0x061C, 0x061C, kI},   {0x06DD, 0x06DD, kI},   {0x070F, 0x070F, kI},   {0x0890, 0x0891, kI},
    {0x08E2, 0x08E2, kI},   {0x115F, 0x1160, kI},   {0x1680, 0x1680, kB},   {0x17B4, 0x17B5, kI},
    {0x180B, 0x180F, kI},   {0x2000, 0x200A, kB},   {0x200B, 0x200F, kI},   {0x2028, 0x2029, kB},
    {0x202A, 0x202E, kI},   {0x202F, 0x202F, kB},   {0x205F, 0x205F, kB},   {0x2060, 0x206F, kI},
    {0x2800, 0x2800, kI},   {0x3000, 0x3000, kB},   {0x3164, 0x3164, kI},   {0xFE00, 0xFE0F, kI},
    {0xFEFF, 0xFEFF, kI},   {0xFFA0, 0xFFA0, kI},   {0xFFF0, 0xFFFB, kI},   {0x110BD, 0x110BD, kI},
    {0x110CD, 0x110CD, kI}, {0x13430, 0x1343F, kI}, {0x1BCA0, 0x1BCA3, kI}, {0x1D159, 0x1D159, kI},
    {0x1D173, 0x1D17A, kI}, {0xE0000, 0xE0FFF, kI},
};

// The range of an ordered table of ranges (members first and last) that holds c, or null.
template <typename Ranges>
auto FindRange(const Ranges& ranges, char32_t c) -> decltype(&*std::begin(ranges)) {
  auto it = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                             [](char32_t value, const auto& range) { return value < range.first; });
  if (it == std::begin(ranges) || c > std::prev(it)->last) return nullptr;
  return &*std::prev(it);
}

UserNameFault CharacterFault(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return UserNameFault::kControl;  // C0, DEL and C1
  const Range* range = FindRange(kRefused, c);
  return range ? range->fault : UserNameFault::kNone;
}

enum class Script { kOther, kLatin, kGreek, kCyrillic };

struct ScriptRange {
  char32_t first, last;
  Script script;
};

// The letters of the three scripts whose letters pass for one another, in order: Unicode's blocks
// of each (Basic Latin and Latin-1 letters, Latin Extended-A and B, IPA Extensions, Greek and Coptic,
// Cyrillic and its supplement, Latin Extended Additional, Greek Extended, the full-width Latin
// letters). The letters GBK has are the ASCII and full-width ones, the pinyin letters, Greek and
// Cyrillic.
constexpr ScriptRange kLetterScripts[] = {
    {'A', 'Z', Script::kLatin},          {'a', 'z', Script::kLatin},       {0x00C0, 0x00D6, Script::kLatin},
    {0x00D8, 0x00F6, Script::kLatin},    {0x00F8, 0x02AF, Script::kLatin}, {0x0370, 0x03FF, Script::kGreek},
    {0x0400, 0x052F, Script::kCyrillic}, {0x1E00, 0x1EFF, Script::kLatin}, {0x1F00, 0x1FFF, Script::kGreek},
    {0xFF21, 0xFF3A, Script::kLatin},    {0xFF41, 0xFF5A, Script::kLatin},
};

Script LetterScript(char32_t c) {
  const ScriptRange* range = FindRange(kLetterScripts, c);
  return range ? range->script : Script::kOther;
}

}  // namespace

UserNameFault CheckUserName(std::string_view name) {
  if (name.empty()) return UserNameFault::kLength;
  if (!platform::IsValidUtf8(name)) return UserNameFault::kEncoding;
  if (platform::GbkWidth(name) > kMaxUserNameBytes) return UserNameFault::kLength;
  const std::wstring characters = platform::ToWide(name, platform::Codepage::Utf8);
  for (char32_t c : characters)
    if (auto fault = CharacterFault(c); fault != UserNameFault::kNone) return fault;
  // As the packet login sends the name and the platform reads it: a character GBK lacks comes
  // back as another.
  if (!platform::FitsGbk(name)) return UserNameFault::kNotInGbk;
  // After the characters: a name ending in U+3000 is told about the odd blank, not the edge.
  if (name.front() == ' ' || name.back() == ' ') return UserNameFault::kEdgeBlank;
  Script seen = Script::kOther;
  for (char32_t c : characters) {
    const Script script = LetterScript(c);
    if (script == Script::kOther) continue;
    if (seen != Script::kOther && script != seen) return UserNameFault::kMixedScripts;
    seen = script;
  }
  return UserNameFault::kNone;
}

const char* UserNameFaultText(UserNameFault fault) {
  switch (fault) {
    case UserNameFault::kNone:
      return "";
    case UserNameFault::kLength:
      return "用户名须为1到70个字节（汉字算两个）";
    case UserNameFault::kEncoding:
      return "用户名含有无法识别的字符";
    case UserNameFault::kEdgeBlank:
      return "用户名的开头和结尾不能是空格";
    case UserNameFault::kControl:
      return "用户名不能含控制字符";
    case UserNameFault::kInvisible:
      return "用户名含有看不见的字符，请删去后重新输入";
    case UserNameFault::kOddBlank:
      return "用户名里不能有全角空格、换行等空白";
    case UserNameFault::kNotInGbk:
      return "用户名不能含表情符号、生僻字等特殊字符";
    case UserNameFault::kMixedScripts:
      return "用户名不能混用英文、俄文、希腊字母";
  }
  return "";
}

}  // namespace account
