#pragma once
// The SDK's ini reader: the one ini reader (platform/core/Ini.h) with the SDK's rules: "[section]"
// headers, "key = value" lines and "//" comment lines. Sections and keys keep file order; lookups
// compare names exactly and return the first match.
#include <string>
#include <vector>

#include "platform/core/Ini.h"

namespace VHDataSDK {

class CIniReader {
public:
  virtual ~CIniReader() = default;

  bool LoadFile(const std::string& path);
  bool Parse(const std::string& text);
  void Clear();

  int FindSection(const std::string& name) const;
  int FindKey(int section, const std::string& key) const;
  bool GetValue(std::string* value, int section, int key) const;
  // C-style decimal conversion of the value (leading digits, 0 when none).
  bool GetInt(int* value, int section, const std::string& key) const;
  // Convenience: the value of a key in a section, if both exist.
  bool Lookup(const std::string& section, const std::string& key, std::string* value) const;

  using Section = platform::ini::Section;
  const std::vector<Section>& Sections() const { return sections_; }
  bool IsLoaded() const { return loaded_; }

private:
  std::string path_;
  bool loaded_ = false;
  std::vector<Section> sections_;
};

}  // namespace VHDataSDK
