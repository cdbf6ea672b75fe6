#pragma once
// What the account platform takes as a new account's e-mail address: nothing (the field may stay
// empty), or UTF-8 of at most 254 bytes (the longest address mail can carry) with a name before its
// last "@" and a domain after it, and no control characters. What fails could never receive mail;
// the platform registers no such address and tells the family what is wrong, keeping what they
// typed in the form. It judges no further (whether the domain exists, which characters a mailbox
// may hold): the mail server that receives it does.
#include <cstddef>
#include <string_view>

namespace account {

inline constexpr std::size_t kMaxEmailAddressBytes = 254;

enum class EmailAddressFault {
  kNone,
  kLength,      // longer than kMaxEmailAddressBytes
  kNoAt,        // no "@"
  kIncomplete,  // nothing before the last "@" or nothing after it
  kControl,     // a control character (C0, DEL, C1)
  kEncoding,    // not UTF-8
};

EmailAddressFault CheckEmailAddress(std::string_view address);
// Why an address was refused, as the registration page tells the family.
const char* EmailAddressFaultText(EmailAddressFault fault);

}  // namespace account
