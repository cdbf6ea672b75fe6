/*
 * Builds a throw-away program folder and user folders for one test, then starts the program's
 * context over them. The constructor points the XDG config, data and cache folders and QTV_APP_DIR
 * at those folders, starts the skin library, copies the runtime files and writes the ini files. It
 * then swaps in the recording statistics SDK, empties its call log, and makes the context and
 * initialises it as the guest. The destructor detaches the dialogs first, uninitialises and drops
 * the context, releases the profile singleton and clears the SDK factory.
 */
#include "app/shell/tests/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/shell/PollexEvent.h"
#include "app/shell/UserProfileMgr.h"
#include "app/shell/tests/RecordingSdk.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "cmake/TestPaths.h"
#include "dialogs/HostContext.h"
#include "skinctl/SkinPack.h"

namespace fs = std::filesystem;

namespace shelltest {

ProgramFolder::ProgramFolder(const Modules& modules, const std::string& configIni) {
  GuiApp();
  // These are set before the profile and context exist, so the user's config, data and cache land
  // in this test's user folder; the last argument 1 overwrites what an earlier test set.
  setenv("XDG_CONFIG_HOME", user_.File("config").c_str(), 1);
  setenv("XDG_DATA_HOME", user_.File("data").c_str(), 1);
  setenv("XDG_CACHE_HOME", user_.File("cache").c_str(), 1);
  setenv("QTV_APP_DIR", app_.Path().c_str(), 1);
  skinctl::StartLibrary(QTV_RUNTIME_DIR, "QarnTovin");  // the controls' own pictures, as at load
  // With default copy options copy_file throws if a file of that name is already in the folder.
  fs::copy_file(QTV_RUNTIME_DIR "/mb.db", app_.File("mb.db"));
  fs::copy_file(QTV_RUNTIME_DIR "/ImageTovin.vh", app_.File("Image.vh"));
  fs::copy_file(QTV_RUNTIME_DIR "/Zell取名版本更新记录.txt", app_.File("Zell取名版本更新记录.txt"));
  WriteText(app_.File("CloudServer.ini"), "[Server]\nAppKey=0123456789abcdef0123456789abcdef\n");
  // CloudServer.ini is always written; config.ini only when the caller gives text, so an empty
  // string leaves the program with none.
  if (!configIni.empty()) WriteText(app_.File("config.ini"), configIni);
  std::vector<std::string> custom, tool;
  // Each fixture is copied as its name plus ".so", and the lists keep the order given, so
  // PlugInPath.ini lists modules in Modules order.
  for (const std::string& name : modules.custom) {
    PlaceFixture(app_.Path(), name, name + ".so");
    custom.push_back(name + ".so");
  }
  for (const std::string& name : modules.tool) {
    PlaceFixture(app_.Path(), name, name + ".so");
    tool.push_back(name + ".so");
  }
  // No AUGUR modules are placed; that section is written empty.
  WriteText(app_.File("PlugInPath.ini"), PathIni({}, custom, tool));
  CPollexEvent::SetSdkFactory(&MakeRecordingSdk);
  RecordingSdk::calls.clear();
  CUserProfileMgr::ReleaseInstance();  // the profile is made again in this test's folders
  context_ = std::make_unique<CAstroContext>(app_.Path(), user_.File("users"), "");
  std::string error;
  EXPECT_TRUE(context_->Init("guest", "", error)) << error;
  // Set last, so the dialogs only ever see a context that Init has already run on.
  dialogs::SetAstroContext(context_.get());
}

ProgramFolder::~ProgramFolder() {
  // The dialogs are detached before UnInit, so none of them reaches a context that is being torn
  // down.
  dialogs::SetAstroContext(nullptr);
  context_->UnInit();
  context_.reset();
  CUserProfileMgr::ReleaseInstance();
  CPollexEvent::SetSdkFactory(nullptr);
  // The XDG variables stay pointed at this test's folders after it ends; the next ProgramFolder
  // overwrites them.
  unsetenv("QTV_APP_DIR");
}

std::string ProgramFolder::Trace() const {
  // ReadText gives empty text when the program wrote no log file.
  return ReadText(user_.File("data") + "/QarnTovin/LoginLogErr.txt");
}

}  // namespace shelltest
