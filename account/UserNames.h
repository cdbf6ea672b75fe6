#pragma once
// What a user name of the account platform may be: UTF-8 of 1 to 70 GBK bytes (what a remembered
// account's record holds), of characters GBK has (the packet login carries the name in GBK: a name
// with any other character, an emoji, a rare character outside GBK, a letter written with a
// combining mark, could never sign in there), neither starting nor ending with a blank, without
// control characters, without characters that show nothing (format characters such as U+200B or the
// direction marks U+202E, the other default-ignorable ones, the blank braille cell U+2800) and
// without blanks other than the ordinary one (U+3000, U+00A0, the line and paragraph separators),
// and without letters of two of the Latin, Greek and Cyrillic scripts (Cyrillic "а" in "аdmin" reads
// as the Latin "admin"). Two names that look the same are then the same name, or have the same key
// (UserNameKey, which also joins names written wholly in scripts that look alike: "ABE" and Greek
// "ΑΒΕ"), which the platform registers once. The platform registers no other name, and the
// login dialog takes no other name from the registration page; names registered before the rule was
// this strict still sign in, since logins do not look at it.
#include <cstddef>
#include <string>
#include <string_view>

namespace account {

inline constexpr std::size_t kMaxUserNameBytes = 70;  // counted as GBK bytes

enum class UserNameFault {
  kNone,
  kLength,     // empty or longer than kMaxUserNameBytes
  kEncoding,   // not UTF-8
  kEdgeBlank,  // a blank first or last
  kControl,
  kInvisible,     // shows nothing, or changes how the text around it shows
  kOddBlank,      // a blank or line break other than the ordinary blank
  kNotInGbk,      // a character the packet login cannot carry
  kMixedScripts,  // letters of two of Latin, Greek and Cyrillic
};

UserNameFault CheckUserName(std::string_view name);
inline bool IsValidUserName(std::string_view name) {
  return CheckUserName(name) == UserNameFault::kNone;
}
// Why a name was refused, as the registration page tells the family.
const char* UserNameFaultText(UserNameFault fault);

// The name as compared with the names taken: its compatibility normal form (NFKC), in which a
// full-width letter or digit is the ordinary one, a Roman numeral its letters, a circled or bracketed
// number its digits and brackets, and a compatibility ideograph the ideograph; and in it each Greek,
// Cyrillic or Latin letter that is drawn as another is that one (Cyrillic "А" and Greek "Α" are
// "A", "ɡ" is "g", Cyrillic "П" is Greek "Π"), so that "АВЕ" and "ΑΒΕ" are "ABE" as they read.
// Full-width and half-width forms are one key press apart on a Chinese keyboard and read as the same
// name; the canonical form alone (NFC) would join only the compatibility ideographs. Case is kept:
// "Wang" and "wang" are two names, as they are at login. Characters outside GBK, which only names
// registered before could hold, stand for themselves. The names themselves stay as typed.
std::string UserNameKey(std::string_view name);

}  // namespace account
