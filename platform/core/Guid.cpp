/*
 * Prints, parses and makes GUIDs. Text is 36 characters of upper-case hex in groups of 8-4-4-4-12,
 * and Data1 to Data3 are read and written most significant byte first, so GuidToText and
 * TextToGuid read each other's output. The null GUID maps to empty text, and a parse failure gives
 * the null GUID. NewGuid fills 16 random bytes and sets the version 4 and variant bits.
 */
#include "platform/core/Guid.h"

#include <cstdio>
#include <fstream>
#include <random>

bool GUID::IsNull() const {
  // Null means every field is zero.
  return *this == GUID{};
}

namespace platform {

std::string GuidToText(const GUID& g) {
  // The null GUID prints as empty text.
  if (g.IsNull()) return {};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2],
                g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return buf;
}

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

GUID TextToGuid(std::string_view text) {
  if (text.size() != 36) return {};
  // Digit groups of 8-4-4-4-12 separated by '-': anything else is not a GUID.
  uint8_t bytes[16];
  int n = 0;
  for (size_t i = 0; i < 36; ++i) {
    // Positions 8, 13, 18 and 23 must hold '-'.
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (text[i] != '-') return {};
      continue;
    }
    int hi = HexValue(text[i]);
    // Digits are read in pairs, and a pair never crosses a separator; ++i then skips the second
    // digit. "0123ABCD-..." gives Data1 0x0123ABCD.
    int lo = HexValue(text[i + 1]);
    if (hi < 0 || lo < 0) return {};
    bytes[n++] = static_cast<uint8_t>(hi << 4 | lo);
    ++i;
  }
  GUID g;
  g.Data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
  g.Data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
  g.Data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
  for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
  return g;
}

GUID NewGuid() {
  uint8_t b[16];
  std::ifstream urandom("/dev/urandom", std::ios::binary);
  // When /dev/urandom cannot be read, std::random_device supplies the bytes, using only the low 8
  // bits of each value.
  if (!urandom.read(reinterpret_cast<char*>(b), sizeof b)) {
    std::random_device rd;
    for (auto& x : b) x = static_cast<uint8_t>(rd());
  }
  b[6] = (b[6] & 0x0F) | 0x40;  // version 4
  b[8] = (b[8] & 0x3F) | 0x80;  // RFC 4122 variant
  GUID g;
  g.Data1 = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
  g.Data2 = static_cast<uint16_t>(b[4] << 8 | b[5]);
  g.Data3 = static_cast<uint16_t>(b[6] << 8 | b[7]);
  for (int i = 0; i < 8; ++i) g.Data4[i] = b[8 + i];
  return g.IsNull() ? NewGuid() : g;
}

}  // namespace platform
