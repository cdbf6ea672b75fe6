#pragma once
// Golden JSON fixtures: one file per record family under tests/fixtures/, an object whose members
// are the cases. Each case names a JSON value built by the test; the fixture holds what it must be.
#include <gtest/gtest.h>
#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

namespace records::testing {

struct GoldenCase {
  std::string name;
  std::function<Json::Value()> build;
};

// The parsed fixture file tests/fixtures/<family>.json.
Json::Value LoadFixture(const std::string& family);

// Parses JSON text written in a test (a failure to parse fails the test).
Json::Value Parse(const char* text);

// Checks every case against its fixture entry (type-exact: 0 and 0.0 differ) and that the fixture
// holds no case that the table lacks.
void ExpectGolden(const std::string& family, const std::vector<GoldenCase>& cases);

}  // namespace records::testing
