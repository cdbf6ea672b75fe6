#include "account/UserNames.h"

#include "platform/core/Codepage.h"

namespace account {

bool IsValidUserName(std::string_view name) {
  if (name.empty() || name.front() == ' ' || !platform::IsValidUtf8(name) ||
      platform::GbkWidth(name) > kMaxUserNameBytes)
    return false;
  for (char32_t c : platform::ToWide(name, platform::Codepage::Utf8))
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;  // C0, DEL and C1 controls
  return true;
}

}  // namespace account
