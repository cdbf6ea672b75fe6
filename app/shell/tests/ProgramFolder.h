#pragma once
// Test support of the toolbar and its dialogs: a throw-away program folder (skin pack, people
// template, module list, version history, config.ini) and user folders, with the program's context
// made over them and initialised as the guest, as start-up does.
#include <memory>
#include <string>
#include <vector>

#include "app/shell/AstroContext.h"
#include "testing/TempDir.h"

namespace shelltest {

class ProgramFolder {
public:
  struct Modules {
    std::vector<std::string> custom;  // fixture names, in list order
    std::vector<std::string> tool;
  };

  // configIni: the program's config.ini (empty: none).
  explicit ProgramFolder(const Modules& modules, const std::string& configIni = {});
  ~ProgramFolder();

  CAstroContext& Context() { return *context_; }
  std::string App() const { return app_.Path(); }
  std::string User(const std::string& name) const { return user_.File(name); }
  // What the fixture modules told the context, line by line.
  std::string Trace() const;

private:
  qtv::testing::TempDir app_, user_;
  std::unique_ptr<CAstroContext> context_;
};

}  // namespace shelltest
