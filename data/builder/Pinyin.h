#pragma once
// Pinyin readings: tone marks to tone numbers, the plain spelling used for matching.
#include <string>

namespace databuild {

struct Reading {
  std::string marked;  // "jiāng", as the dictionaries write it
  std::string plain;   // "jiang"; ü is written v
  int tone = 5;        // 1-4, 5 for the neutral tone
};

Reading ParseReading(const std::string& marked);
// The initial as the name test splits it: "zh", "ch", "sh", else the first letter; empty for a
// reading that starts with a vowel or y/w.
std::string InitialOf(const std::string& plain);

}  // namespace databuild
