#include <gtest/gtest.h>

#include "platform/http/Gzip.h"

using platform::http::GzipCompress;
using platform::http::GzipDecompress;

TEST(Gzip, RoundTripCarriesTheGzipHeader) {
  std::string text = "{\"data\":[" + std::string(5000, 'x') + "]}";
  auto packed = GzipCompress(text);
  ASSERT_TRUE(packed);
  ASSERT_GE(packed->size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>((*packed)[0]), 0x1f);
  EXPECT_EQ(static_cast<unsigned char>((*packed)[1]), 0x8b);
  EXPECT_LT(packed->size(), text.size());
  EXPECT_EQ(GzipDecompress(*packed, 1 << 20), text);
  EXPECT_EQ(GzipDecompress(*GzipCompress(""), 16), "");
}

TEST(Gzip, DamagedOrOversizedStreamsAreRefused) {
  auto packed = *GzipCompress(std::string(10000, 'a'));
  EXPECT_FALSE(GzipDecompress(packed.substr(0, packed.size() / 2), 1 << 20));
  EXPECT_FALSE(GzipDecompress("not gzip at all", 1 << 20));
  EXPECT_FALSE(GzipDecompress(packed + "garbage", 1 << 20));
  EXPECT_FALSE(GzipDecompress(packed + packed, 1 << 20)) << "a second stream after the first";
  EXPECT_FALSE(GzipDecompress(packed, 9999));
  EXPECT_TRUE(GzipDecompress(packed, 10000));
}
