/*
 * Provides file helpers for the shell tests. Fixture libraries are copied from the build's
 * fixtures folder, text files are written and read byte for byte, and PlugInPath.ini text is built
 * from three module lists. GuiApp returns the application object that main made.
 */
#include "app/shell/tests/ShellTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cmake/TestPaths.h"

namespace shelltest {

QApplication& GuiApp() {
  // Dereferences qApp, so it needs the QApplication made in main.
  return *qApp;
}

void PlaceFixture(const std::string& folder, const std::string& fixture, const std::string& as) {
  std::string target = folder + "/" + as;
  // Overwrites any library already placed under that name.
  std::filesystem::copy_file(QTV_RUNTIME_DIR "/../tests/fixtures/" + fixture + ".so", target,
                             std::filesystem::copy_options::overwrite_existing);
  // Copied libraries get mode 0755.
  chmod(target.c_str(), 0755);
}

void WriteText(const std::string& path, const std::string& text) {
  // Binary mode keeps the line endings as given; a path that cannot be opened writes nothing and
  // reports nothing.
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  // A missing file yields empty text.
  return text.str();
}

std::string PathIni(const std::vector<std::string>& augur, const std::vector<std::string>& custom,
                    const std::vector<std::string>& tool) {
  std::string text;
  auto section = [&text](const char* kind, const std::vector<std::string>& paths) {
    // Each kind becomes a BEGIN/END pair, written even when its list is empty; for example, custom
    // {"a.so"} gives "[CUSTOM_MODULE_PATH_BEGIN]\na.so\n[CUSTOM_MODULE_PATH_END]\n".
    text += std::string("[") + kind + "_MODULE_PATH_BEGIN]\n";
    for (const std::string& path : paths) text += path + "\n";
    text += std::string("[") + kind + "_MODULE_PATH_END]\n";
  };
  section("AUGUR", augur);
  section("CUSTOM", custom);
  section("TOOL", tool);
  return text;
}

}  // namespace shelltest
