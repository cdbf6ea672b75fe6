// When freed heap goes back to the system: by what the process holds after each request.
#include <gtest/gtest.h>

#include <vector>

#include "platform/listener/HeapTrim.h"

using platform::listener::HeapTrim;

TEST(HeapTrim, TrimsWhenAProcessGrewPastTheLastTrim) {
  constexpr size_t MB = 1u << 20;
  constexpr size_t kGrowth = HeapTrim::kTrimAfterGrowth;
  struct Step {
    size_t resident;         // what the process holds after the request
    size_t residentTrimmed;  // what it holds after a trim, when one comes
    bool trims;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"small requests never trim",
       {{40 * MB, 0, false}, {41 * MB, 0, false}, {40 * MB + kGrowth - 1, 0, false}}},
      // A body of a kilobyte that inflated and parsed into tens of megabytes.
      {"a small body that used much", {{40 * MB, 0, false}, {110 * MB, 42 * MB, true}, {43 * MB, 0, false}}},
      {"growth counts from after the trim",
       {{40 * MB, 0, false},
        {60 * MB, 45 * MB, true},
        {45 * MB + kGrowth - 1, 0, false},
        {45 * MB + kGrowth, 46 * MB, true}}},
      {"memory the process keeps in use is not trimmed for again",
       {{40 * MB, 0, false}, {80 * MB, 78 * MB, true}, {79 * MB, 0, false}, {80 * MB, 0, false}}},
      {"the first request counts from the start", {{40 * MB + kGrowth, 40 * MB, true}, {41 * MB, 0, false}}},
      {"a smaller process lowers the floor",
       {{44 * MB, 0, false}, {30 * MB, 0, false}, {30 * MB + kGrowth, 31 * MB, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    size_t resident = 40 * MB;  // when the server starts
    size_t afterTrim = 0;
    int trims = 0;
    HeapTrim heap([&] { return resident; },
                  [&] {
                    ++trims;
                    resident = afterTrim;
                  });
    int expected = 0;
    for (const Step& step : c.steps) {
      resident = step.resident;
      afterTrim = step.residentTrimmed;
      EXPECT_EQ(heap.AfterRequest(), step.trims) << step.resident / MB << " MB";
      expected += step.trims;
    }
    EXPECT_EQ(trims, expected);
  }
}
