#pragma once
// Pinyin as the dictionaries write it: tone marks to tone numbers, the plain spelling used for
// matching readings.
#include <string>

namespace namerules {

struct Reading {
  std::string marked;  // "jiāng", as the dictionaries write it
  std::string plain;   // "jiang"; ü is written v
  int tone = 5;        // 1-4, 5 for the neutral tone
};

Reading ParseReading(const std::string& marked);

}  // namespace namerules
