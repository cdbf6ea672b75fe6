#pragma once
// Test support of the shell: fixture module libraries placed in a throw-away program folder with a
// PlugInPath.ini, and a context that records what the fixture modules tell it.
#include <QApplication>
#include <string>
#include <vector>

#include "interfaces/shell/testing/StubAstroContext.h"
#include "testing/TempDir.h"

namespace shelltest {

using qtv::testing::TempDir;

// Copies the built fixture library `fixture` (e.g. "fixture_custom_a") into the folder as `as`.
void PlaceFixture(const std::string& folder, const std::string& fixture, const std::string& as);
void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);

// A PlugInPath.ini text with the given sections (each library on its own line).
std::string PathIni(const std::vector<std::string>& augur, const std::vector<std::string>& custom,
                    const std::vector<std::string>& tool);

// The test program's one application object (for the tests with windows), made in its main.
QApplication& GuiApp();

class RecordingContext : public shell::testing::StubAstroContext {
public:
  void WriteLoginLog(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

}  // namespace shelltest
