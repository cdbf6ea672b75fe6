#include "server/HeadPicture.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace server {

namespace {

constexpr int kSide = 50;

struct Rgb {
  uint8_t r, g, b;
};
constexpr Rgb kBackground{222, 228, 236};
constexpr Rgb kFigure{150, 162, 180};

// Inside the ellipse of centre (cx, cy) and half-axes (rx, ry), pixel centres counted.
bool Inside(int x, int y, double cx, double cy, double rx, double ry) {
  const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// One chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  PutBigEndian(out, crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

std::string MakePng() {
  // Rows of 8-bit RGB, each after its filter byte (0: none).
  std::string rows;
  for (int y = 0; y < kSide; ++y) {
    rows += '\0';
    for (int x = 0; x < kSide; ++x) {
      const bool figure = Inside(x, y, 25, 19, 9.5, 10.5) || Inside(x, y, 25, 50, 19, 15);
      const Rgb c = figure ? kFigure : kBackground;
      rows += static_cast<char>(c.r);
      rows += static_cast<char>(c.g);
      rows += static_cast<char>(c.b);
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<Bytef> packed(packedSize);
  if (compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK)
    return {};

  std::string header;
  PutBigEndian(header, kSide);
  PutBigEndian(header, kSide);
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter set, no interlace
  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace

const std::string& HeadPicturePng() {
  static const std::string png = MakePng();
  return png;
}

}  // namespace server
