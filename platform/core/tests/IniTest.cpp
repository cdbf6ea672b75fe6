// The one ini reader under its two rule sets: the same texts, read as each file family reads them.
#include <gtest/gtest.h>

#include "platform/core/Ini.h"

using namespace platform::ini;

namespace {

struct Case {
  const char* text;
  const char* section;
  const char* key;
  const char* privateProfile;  // nullptr: not found
  const char* sdk;
};

// The SDK's lookups take the first section of the name, then its first key.
const char* SdkLookup(const std::string& text, const std::string& section, const std::string& key) {
  static std::string value;
  for (const Section& s : ReadSections(text, Rules::Sdk())) {
    if (s.name != section) continue;
    for (const auto& [k, v] : s.keys)
      if (k == key) return (value = v).c_str();
    return nullptr;
  }
  return nullptr;
}

}  // namespace

TEST(Ini, EachRuleSetReadsTheSameTextItsOwnWay) {
  const Case cases[] = {
      {"[Server]\nurl = https://h/x \n", "Server", "url", "https://h/x", "https://h/x"},
      {"[server]\nURL=a\n", "Server", "url", "a", nullptr},              // case
      {"\xEF\xBB\xBF[Server]\nurl=a\n", "Server", "url", "a", nullptr},  // BOM
      {"[Server]\n;url=a\nurl=b\n", "Server", "url", "b", "b"},          // ";" comment
      {"[Server]\n//url=a\n", "Server", "//url", "a", nullptr},          // "//" comment
      {"[Server]\n#url=a\n", "Server", "#url", nullptr, "a"},            // "#" comment
      {"[Server]\nurl\nurl=b\n", "Server", "url", "", "b"},              // no "="
      {"[Server] url=a\n", "Server", "url", nullptr, "a"},               // after "]"
      {"[A]\nurl=a\n[Server\nurl=b\n", "Server", "url", "b", nullptr},   // unclosed
      {"[A]\nurl=a\n[Server\nurl=b\n", "A", "url", "a", "a"},            //   first wins
      {"[Server]\nurl=a\n[Other]\nx=1\n[Server]\nurl2=b\n", "Server", "url2", "b", nullptr},
      {"url=a\n[Server]\n", "Server", "url", nullptr, nullptr},  // before any section
      {"[Server]\r\nurl = a b \r\n", "Server", "url", "a b", "a b"},
  };
  for (const Case& c : cases) {
    auto found = Find(c.text, c.section, c.key, Rules::PrivateProfile());
    if (c.privateProfile)
      EXPECT_EQ(found.value_or("<none>"), c.privateProfile) << c.text;
    else
      EXPECT_FALSE(found) << c.text << " -> " << *found;
    const char* sdk = SdkLookup(c.text, c.section, c.key);
    EXPECT_STREQ(sdk, c.sdk) << c.text;
  }
}
