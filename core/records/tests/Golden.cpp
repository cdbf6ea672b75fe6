/*
 * Loads a record family's fixture file and checks each test-built case against the fixture member
 * of the same name. It also checks the other way, so a case missing from either side fails. A
 * fixture is read once per call, and cases are built lazily, one at a time.
 */
#include "core/records/tests/Golden.h"

#include <fstream>
#include <set>
#include <sstream>

#include "cmake/TestPaths.h"
#include "platform/json/JsonText.h"

namespace records::testing {

Json::Value LoadFixture(const std::string& family) {
  const std::string path = std::string(QTV_TEST_SOURCE_DIR) + "/tests/fixtures/" + family + ".json";
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Json::Value fixture;
  std::string error;
  // A file that could not be opened leaves the stream failed and not at end, so this check names
  // the path.
  EXPECT_TRUE(in.good() || in.eof()) << path;
  EXPECT_TRUE(platform::json::Read(text.str(), fixture, {.strict = true}, &error)) << path << ": " << error;
  return fixture;
}

Json::Value Parse(const char* text) {
  Json::Value v;
  EXPECT_TRUE(platform::json::Read(text, v, {.strict = true})) << text;
  return v;
}

void ExpectGolden(const std::string& family, const std::vector<GoldenCase>& cases) {
  const Json::Value fixture = LoadFixture(family);
  ASSERT_TRUE(fixture.isObject()) << family;
  std::set<std::string> seen;
  for (const GoldenCase& c : cases) {
    // ASSERT returns from ExpectGolden at the first duplicate or missing name, while EXPECT_EQ
    // below lets every other case still report.
    ASSERT_TRUE(seen.insert(c.name).second) << "duplicate case " << c.name;
    ASSERT_TRUE(fixture.isMember(c.name)) << family << " lacks " << c.name;
    const Json::Value actual = c.build();
    EXPECT_EQ(actual, fixture[c.name])
        << family << "/" << c.name << "\n  actual:   " << platform::json::Write(actual)
        << "\n  expected: " << platform::json::Write(fixture[c.name]);
  }
  // The reverse pass catches fixture members that no case builds, such as one whose case was
  // renamed.
  for (const std::string& name : fixture.getMemberNames()) {
    EXPECT_TRUE(seen.count(name)) << family << " has a case no test builds: " << name;
  }
}

}  // namespace records::testing
