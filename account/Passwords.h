#pragma once
// What a new password of the account platform may be: UTF-8 of 1 to 64 GBK bytes, of characters
// GBK has. The packet login proves a password by a digest of its GBK bytes
// (zukclient::packet::PasswordProof), and every login path checks that proof, so each character GBK
// lacks would count as "?": "密码😀" would be "密码?", and any eight emoji would be "????????".
// The platform registers no other password (no page of it changes one). Logins, and the login
// dialog, do not look at the rule: an account whose password was set before keeps signing in.
#include <cstddef>
#include <string_view>

namespace account {

inline constexpr std::size_t kMaxPasswordBytes = 64;  // counted as GBK bytes

enum class PasswordFault {
  kNone,
  kLength,    // empty or longer than kMaxPasswordBytes
  kNotInGbk,  // a character the proof cannot tell from another, or a byte that is not UTF-8
};

PasswordFault CheckNewPassword(std::string_view password);
// Why a password was refused, as the registration page tells the family.
const char* PasswordFaultText(PasswordFault fault);

}  // namespace account
