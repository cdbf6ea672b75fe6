#pragma once
// Pinyin readings: tone marks to tone numbers (shared with the name checks), the plain spelling used
// for matching, and the initial.
#include <string>

#include "core/namerules/Pinyin.h"

namespace databuild {

using namerules::ParseReading;
using namerules::Reading;

// The initial as the name test splits it: "zh", "ch", "sh", else the first letter; empty for a
// reading that starts with a vowel or y/w.
std::string InitialOf(const std::string& plain);

}  // namespace databuild
