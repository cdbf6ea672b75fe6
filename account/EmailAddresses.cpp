/*
 * Sorts an e-mail address into the first fault found and maps each fault to the message shown on
 * the registration page. The checks run in order: length, UTF-8 encoding, control characters, then
 * the "@". An empty address passes.
 */
#include "account/EmailAddresses.h"

#include <string>

#include "platform/core/Codepage.h"

namespace account {

EmailAddressFault CheckEmailAddress(std::string_view address) {
  if (address.empty()) return EmailAddressFault::kNone;
  if (address.size() > kMaxEmailAddressBytes) return EmailAddressFault::kLength;
  if (!platform::IsValidUtf8(address)) return EmailAddressFault::kEncoding;
  // The check decodes to wide characters, so two-byte C1 characters (U+0080 to U+009F) are caught,
  // not only single bytes.
  for (wchar_t c : platform::ToWide(address, platform::Codepage::Utf8))
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return EmailAddressFault::kControl;
  // The split uses the last "@": "a@b@c" becomes "a@b" and "c", and it passes.
  const size_t at = address.rfind('@');
  if (at == std::string_view::npos) return EmailAddressFault::kNoAt;
  if (at == 0 || at + 1 == address.size()) return EmailAddressFault::kIncomplete;
  return EmailAddressFault::kNone;
}

const char* EmailAddressFaultText(EmailAddressFault fault) {
  switch (fault) {
    case EmailAddressFault::kNone:
      return "";
    case EmailAddressFault::kLength:
      return "邮箱地址最长254个字节，请检查是否填错";
    case EmailAddressFault::kNoAt:
      return "邮箱地址缺少“@”，应形如 name@example.com";
    case EmailAddressFault::kIncomplete:
      return "邮箱地址不完整，“@”前后都要有内容，应形如 name@example.com";
    case EmailAddressFault::kControl:
      return "邮箱地址不能含控制字符";
    case EmailAddressFault::kEncoding:
      return "邮箱地址含有无法识别的字符";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

}  // namespace account
