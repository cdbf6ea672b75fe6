#pragma once
// The SDK's two clocks and the UTC time stamp its records carry.
#include <cstdint>

namespace VHDataSDK {

struct UtcTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Milliseconds since boot (CLOCK_BOOTTIME: keeps counting through suspend).
int64_t GetTickMs();
// Full-catch time base, kept as the statistics service expects it: milliseconds since
// 1970-01-01 UTC plus 28,800 (milliseconds, not seconds: the offset is not a time-zone shift).
int64_t GetWallTimeMs();
UtcTime UtcNow();

}  // namespace VHDataSDK
