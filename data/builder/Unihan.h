#pragma once
// The Unihan properties the dictionary is built from, read from Debian's unicode-data files.
#include <map>
#include <string>
#include <vector>

namespace databuild {

struct UnihanEntry {
  std::string rsKangXi;      // "85.3": Kangxi radical number and residual strokes
  std::string rsUnicode;     // "120'.4": radical (apostrophe: simplified form) and residual strokes
  std::string totalStrokes;  // "8 9": first value is the mainland count
  std::string mandarin;      // "jiāng" (mainland reading first)
  std::string hanyuPinyin;   // "10568.020:xié,yè"
  std::string hanyuPinlu;    // "yè(301) xié(2)": readings with their frequency
  std::string tghz2013;      // "404.190:xié 430.010:yè"
  std::string traditional;   // "U+53F6 U+8449"
  std::string simplified;    // "U+53F6"
  std::string tgh;           // "2013:238": index in the general-standard list
  std::string cangjie;       // "EM": shape code, first letter is the leftmost/top part
  std::string frequency;     // "1".."5"
};

using UnihanMap = std::map<char32_t, UnihanEntry>;

// Reads the Unihan_*.txt.bz2 (or plain .txt) files of the folder. Throws std::runtime_error.
UnihanMap LoadUnihan(const std::string& dir);

}  // namespace databuild
