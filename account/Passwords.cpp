/*
 * Judges a new password and maps each fault to the registration page's message. It checks the GBK
 * byte length (1 to 64) first, then whether every character has a GBK form.
 */
#include "account/Passwords.h"

#include "platform/core/Codepage.h"

namespace account {

PasswordFault CheckNewPassword(std::string_view password) {
  // Length comes first, so an empty password reports kLength.
  if (password.empty() || platform::GbkWidth(password) > kMaxPasswordBytes) return PasswordFault::kLength;
  if (!platform::FitsGbk(password)) return PasswordFault::kNotInGbk;
  return PasswordFault::kNone;
}

const char* PasswordFaultText(PasswordFault fault) {
  switch (fault) {
    case PasswordFault::kNone:
      return "";
    case PasswordFault::kLength:
      return "密码须为1到64个字节（汉字算两个）";
    case PasswordFault::kNotInGbk:
      return "密码不能含表情符号、生僻字等特殊字符";
  }
  return "";
}

}  // namespace account
