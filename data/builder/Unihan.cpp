#include "data/builder/Unihan.h"

#include <bzlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data/builder/Text.h"
#include "platform/strings/StringHelpers.h"

namespace databuild {
namespace {

std::string ReadBz2(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot read " + path);
  int err = BZ_OK;
  BZFILE* bz = BZ2_bzReadOpen(&err, f, 0, 0, nullptr, 0);
  if (err != BZ_OK) {
    std::fclose(f);
    throw std::runtime_error("not a bzip2 file: " + path);
  }
  std::string out;
  char buf[1 << 16];
  while (err == BZ_OK) {
    const int n = BZ2_bzRead(&err, bz, buf, sizeof buf);
    if (n > 0) out.append(buf, static_cast<size_t>(n));
  }
  BZ2_bzReadClose(nullptr, bz);
  std::fclose(f);
  if (err != BZ_STREAM_END) throw std::runtime_error("corrupt bzip2 file: " + path);
  return out;
}

std::string ReadPlain(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ReadUnihanFile(const std::string& dir, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path base = fs::path(dir) / name;
  if (fs::exists(base.string() + ".bz2")) return ReadBz2(base.string() + ".bz2");
  if (fs::exists(base)) return ReadPlain(base.string());
  throw std::runtime_error("missing Unihan file " + base.string() + "(.bz2)");
}

std::string* Field(UnihanEntry& e, std::string_view key) {
  if (key == "kRSKangXi") return &e.rsKangXi;
  if (key == "kRSUnicode") return &e.rsUnicode;
  if (key == "kTotalStrokes") return &e.totalStrokes;
  if (key == "kMandarin") return &e.mandarin;
  if (key == "kHanyuPinyin") return &e.hanyuPinyin;
  if (key == "kHanyuPinlu") return &e.hanyuPinlu;
  if (key == "kTGHZ2013") return &e.tghz2013;
  if (key == "kTraditionalVariant") return &e.traditional;
  if (key == "kSimplifiedVariant") return &e.simplified;
  if (key == "kTGH") return &e.tgh;
  if (key == "kCangjie") return &e.cangjie;
  if (key == "kFrequency") return &e.frequency;
  return nullptr;
}

}  // namespace

UnihanMap LoadUnihan(const std::string& dir) {
  UnihanMap map;
  for (const char* name :
       {"Unihan_IRGSources.txt", "Unihan_RadicalStrokeCounts.txt", "Unihan_Readings.txt",
        "Unihan_Variants.txt", "Unihan_OtherMappings.txt", "Unihan_DictionaryLikeData.txt"}) {
    const std::string text = ReadUnihanFile(dir, name);
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string_view line(text.data() + start, end - start);
      start = end + 1;
      if (line.empty() || line[0] != 'U') continue;
      const size_t t1 = line.find('\t');
      const size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
      if (t2 == std::string_view::npos) continue;
      const std::string_view key = line.substr(t1 + 1, t2 - t1 - 1);
      const char32_t cp = ParseCodepoint(line.substr(0, t1));
      if (!cp) continue;
      UnihanEntry probe;
      if (!Field(probe, key)) continue;
      *Field(map[cp], key) = platform::Trim(line.substr(t2 + 1));
    }
  }
  if (map.empty()) throw std::runtime_error("no Unihan data in " + dir);
  return map;
}

}  // namespace databuild
