#include <gtest/gtest.h>

#include "platform/core/Guid.h"

using namespace platform;

TEST(Guid, TextBothWays) {
  GUID g{0x0123ABCD, 0x4567, 0x89EF, {0x01, 0x02, 0xA3, 0xB4, 0xC5, 0xD6, 0xE7, 0xF8}};
  EXPECT_EQ(GuidToText(g), "0123ABCD-4567-89EF-0102-A3B4C5D6E7F8");
  EXPECT_EQ(TextToGuid("0123ABCD-4567-89EF-0102-A3B4C5D6E7F8"), g);
  EXPECT_EQ(TextToGuid("0123abcd-4567-89ef-0102-a3b4c5d6e7f8"), g);
}

TEST(Guid, ZeroAndMalformedTextGiveTheZeroGuid) {
  EXPECT_EQ(GuidToText(GUID{}), "");
  const char* bad[] = {
      "",
      "0123ABCD-4567-89EF-0102-A3B4C5D6E7F",    // 35
      "0123ABCD-4567-89EF-0102-A3B4C5D6E7F80",  // 37
      "0123ABCD-4567-89EF-0102-A3B4C5D6E7FG",   // not hex
      "0123ABCD+4567-89EF-0102-A3B4C5D6E7F8",   // wrong separator
      "{123ABCD-4567-89EF-0102-A3B4C5D6E7F8}",
  };
  for (const char* text : bad) EXPECT_TRUE(TextToGuid(text).IsNull()) << text;
}

TEST(Guid, NewGuidsAreDistinctAndRoundTrip) {
  GUID a = NewGuid(), b = NewGuid();
  EXPECT_FALSE(a.IsNull());
  EXPECT_NE(a, b);
  EXPECT_EQ(TextToGuid(GuidToText(a)), a);
}
