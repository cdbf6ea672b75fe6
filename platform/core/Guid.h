#pragma once
// A 16-byte GUID as the system stores it, and its text form
// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" (upper case; the all-zero GUID is the empty text).
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

struct GUID {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0;
  uint16_t Data3 = 0;
  uint8_t Data4[8] = {};

  bool IsNull() const;
  friend bool operator==(const GUID&, const GUID&) = default;
};

namespace platform {

// Upper-case text of the GUID; the empty text for the all-zero GUID.
std::string GuidToText(const GUID& guid);
// Reads a 36-character GUID text (hex digits of either case). Any other length, or a text that
// does not parse as a GUID, gives the all-zero GUID.
GUID TextToGuid(std::string_view text);
// A fresh random (version 4) GUID.
GUID NewGuid();

}  // namespace platform
