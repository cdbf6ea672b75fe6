#pragma once
// What a user name of the account platform may be: UTF-8 of 1 to 70 GBK bytes (what a remembered
// account's record holds), neither starting nor ending with a blank, without control characters,
// without characters that show nothing (format characters such as U+200B or the direction marks
// U+202E, and the other default-ignorable ones) and without blanks other than the ordinary one
// (U+3000, U+00A0, the line and paragraph separators). Two names that look the same are then the
// same name. The platform registers no other name, and the login dialog takes no other name from
// the registration page; names registered before the rule was this strict still sign in, since
// logins do not look at it.
#include <cstddef>
#include <string_view>

namespace account {

inline constexpr std::size_t kMaxUserNameBytes = 70;  // counted as GBK bytes

enum class UserNameFault {
  kNone,
  kLength,     // empty or longer than kMaxUserNameBytes
  kEncoding,   // not UTF-8
  kEdgeBlank,  // a blank first or last
  kControl,
  kInvisible,  // shows nothing, or changes how the text around it shows
  kOddBlank,   // a blank or line break other than the ordinary blank
};

UserNameFault CheckUserName(std::string_view name);
inline bool IsValidUserName(std::string_view name) {
  return CheckUserName(name) == UserNameFault::kNone;
}
// Why a name was refused, as the registration page tells the family.
const char* UserNameFaultText(UserNameFault fault);

}  // namespace account
