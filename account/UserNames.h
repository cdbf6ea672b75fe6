#pragma once
// What a user name of the account platform may be: UTF-8 of 1 to 70 GBK bytes (what a remembered
// account's record holds), not starting with a blank, without control characters. The platform
// registers no other name, and the login dialog takes no other name from the registration page.
#include <cstddef>
#include <string_view>

namespace account {

inline constexpr std::size_t kMaxUserNameBytes = 70;  // counted as GBK bytes

bool IsValidUserName(std::string_view name);

}  // namespace account
