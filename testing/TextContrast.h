#pragma once
// Test support: how well text reads in a picture of a window, as the contrast ratio of the
// accessibility guidelines (4.5:1 is the least for body text). Header only: it needs Qt's images,
// which the rest of testing/ does without.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace qtv::testing {

// The relative luminance of an sRGB colour.
inline double Luminance(QRgb c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The contrast ratio of the text drawn in `area` of the picture: its most contrasting pixel against
// the area's most common colour (the background).
inline double TextContrast(const QImage& picture, const QRect& area) {
  std::map<QRgb, int> counts;
  const QRect inside = area.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[picture.pixel(x, y)];
  QRgb background = 0;
  int most = 0;
  for (const auto& [colour, n] : counts)
    if (n > most) std::tie(background, most) = std::tie(colour, n);
  const double behind = Luminance(background);
  double best = 1;
  for (const auto& [colour, n] : counts) {
    const double l = Luminance(colour);
    best = std::max(best, (std::max(l, behind) + 0.05) / (std::min(l, behind) + 0.05));
  }
  return best;
}

}  // namespace qtv::testing
