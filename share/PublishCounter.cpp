/*
 * Works out the publish dialog's counter: Open fills it from the untrimmed opening text, and
 * Change, after each edit, shows the distance from 140 and flips label and flag only when the
 * limit is crossed.
 */
#include "share/PublishCounter.h"

#include <cstdlib>

#include "share/ShareProtocol.h"

namespace share {

void PublishCounter::Open(const std::string& text) {
  count_ = std::to_string(kMaxShareUnits - Utf16Units(text));
  label_ = kLeftLabel;
  over_ = false;
}

void PublishCounter::Change(const std::string& text) {
  const int n = ShareTextUnits(text);
  count_ = std::to_string(std::abs(kMaxShareUnits - n));
  if (n > kMaxShareUnits && !over_) {
    label_ = kOverLabel;
    over_ = true;
  } else if (n <= kMaxShareUnits && over_) {
    label_ = kLeftLabel;
    over_ = false;
  }
}

}  // namespace share
