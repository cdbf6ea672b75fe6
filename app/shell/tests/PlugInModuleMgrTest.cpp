/*
 * Each test loads PlugInModuleMgr against fixture libraries copied into a temporary folder, with a
 * PlugInPath.ini written beside them. A RecordingContext collects the lines the fixtures trace
 * ("init", "destroy", "freed", "command" and so on), and the checks look for those lines to see
 * what each module was told and in what state it was left. SetUp hands the manager its context
 * before any load, and TearDown unloads whatever is still loaded. Ids follow the list position:
 * the tests expect custom modules from 30000 and tool modules from 20000, one step of 1000 per
 * position.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "account/DivClient.h"
#include "account/tests/FakeAccountHost.h"
#include "app/shell/PlugInModuleMgr.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "interfaces/shell/IAugurModule.h"
#include "interfaces/shell/ICustomModule.h"

using shelltest::PathIni;
using shelltest::PlaceFixture;
using shelltest::WriteText;

namespace {

class ModuleMgrTest : public ::testing::Test {
protected:
  void SetUp() override { mgr.SetContext(&context); }
  void TearDown() override { mgr.UnloadModules(); }

  void Place(const std::string& fixture, const std::string& as) { PlaceFixture(dir.Path(), fixture, as); }
  void Ini(const std::string& text) { WriteText(dir.File("PlugInPath.ini"), text); }
  // Exact whole-line match against every line recorded since the last clear.
  bool Traced(const std::string& line) const {
    return std::find(context.lines.begin(), context.lines.end(), line) != context.lines.end();
  }

  shelltest::TempDir dir;
  shelltest::RecordingContext context;
  // Declared after dir, so dir.Path() is already set when mgr is built, since members are built in
  // declaration order.
  PlugInModuleMgr mgr{dir.Path()};
};

// gone.so is skipped, yet its position still takes an id: c.so, third in the list, gets 32000 and
// 31000 finds nothing. Name lookups use the module's own name ("C"), not its file name.
TEST_F(ModuleMgrTest, CustomIdsFollowTheListPositionAndAMissingLibraryIsSkipped) {
  Place("fixture_custom_a", "a.so");
  Place("fixture_custom_c", "c.so");
  Ini(PathIni({}, {"a.so", "gone.so", "c.so"}, {}));
  EXPECT_TRUE(mgr.LoadModules());
  EXPECT_EQ(mgr.CustomModuleIds(), (std::vector<int>{30000, 32000}));
  EXPECT_TRUE(Traced("init A 30000"));
  EXPECT_TRUE(Traced("init C 32000"));

  std::vector<CUSTOM_MODULE_INFO> infos;
  ASSERT_TRUE(mgr.GetCustomModuleInfos(infos));
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_STREQ(infos[1].szModuleName, "C");
  int id = 0;
  EXPECT_TRUE(mgr.FindCustomModuleId("C", id));
  EXPECT_EQ(id, 32000);
  EXPECT_FALSE(mgr.FindCustomModuleId("B", id));
  ICustomModule* module = nullptr;
  EXPECT_TRUE(mgr.GetCustomModule(30000, &module));
  EXPECT_NE(module, nullptr);
  // A failed lookup also clears the out pointer, so a stale pointer from the previous call is not
  // left behind.
  EXPECT_FALSE(mgr.GetCustomModule(31000, &module));
  EXPECT_EQ(module, nullptr);
}

TEST_F(ModuleMgrTest, ABrokenLibraryIsFreedAndTheRestStillLoads) {
  // Each broken fixture sits in the middle of the list: the outer two still load with their ids,
  // and the whole load reports the failure.
  // A library stays mapped while loaded, so each gets a file of its own rather than being
  // overwritten.
  Place("fixture_custom_a", "a.so");
  Place("fixture_custom_c", "c.so");
  // The trace is cleared on each pass so that each broken fixture is judged only by its own lines,
  // while a.so and c.so are reloaded every time.
  for (const char* broken :
       {"fixture_custom_norelease", "fixture_custom_noobject", "fixture_custom_initfails"}) {
    SCOPED_TRACE(broken);
    context.lines.clear();
    Place(broken, std::string(broken) + ".so");
    Ini(PathIni({}, {"a.so", std::string(broken) + ".so", "c.so"}, {}));
    // One bad entry turns the whole result false, but the modules around it are kept with their
    // positional ids.
    EXPECT_FALSE(mgr.LoadModules());
    EXPECT_EQ(mgr.CustomModuleIds(), (std::vector<int>{30000, 32000}));
    EXPECT_TRUE(mgr.UnloadModules());
    // A module whose Init failed was handed back to its library, not leaked.
    if (std::string(broken) == "fixture_custom_initfails") {
      EXPECT_TRUE(Traced("freed B"));
    }
    EXPECT_FALSE(Traced("destroy B"));
    EXPECT_TRUE(Traced("destroy A"));
    EXPECT_TRUE(Traced("freed C"));
  }
}

TEST_F(ModuleMgrTest, AugurAndToolModulesAnswerTheirLookups) {
  Place("fixture_augur", "testmod.so");
  Place("fixture_tool_x", "x.so");
  Place("fixture_tool_y", "y.so");
  Ini(PathIni({"testmod.so"}, {}, {"x.so", "y.so"}));
  ASSERT_TRUE(mgr.LoadModules());
  EXPECT_TRUE(Traced("init X 20000"));
  EXPECT_TRUE(Traced("init Y 21000"));

  std::vector<std::string> titles;
  EXPECT_TRUE(mgr.GetAugurModuleNames(titles));
  EXPECT_EQ(titles, (std::vector<std::string>{"姓名测试"}));
  IAugurModule* augur = nullptr;
  EXPECT_TRUE(mgr.GetAugurModule("姓名测试", &augur));
  EXPECT_FALSE(mgr.GetAugurModule("八字", &augur));
  EXPECT_TRUE(mgr.CloseAugurTempWindows());
  EXPECT_TRUE(Traced("close temp augur"));

  int id = 0;
  EXPECT_TRUE(mgr.FindToolItem("Y 乙", id));
  EXPECT_EQ(id, 2001);
  // Ranges: X 1000..1009, Y 2000..2009; both ends count, a gap reaches nobody.
  struct {
    unsigned id;
    bool taken;
    const char* line;
  } routes[] = {{1000, true, "command X 1000"},
                {1009, true, "command X 1009"},
                {2009, true, "command Y 2009"},
                {1500, false, nullptr}};
  // Each id is checked for the return value and, where a line is given, for which module's trace
  // shows it took the command.
  for (const auto& r : routes) {
    EXPECT_EQ(mgr.RouteToolCommand(r.id), r.taken) << r.id;
    if (r.line) {
      EXPECT_TRUE(Traced(r.line)) << r.id;
    }
  }

  // Unloading destroys and frees the augur and the tools, and leaves both counts at zero.
  EXPECT_TRUE(mgr.UnloadModules());
  EXPECT_TRUE(Traced("destroy augur"));
  EXPECT_TRUE(Traced("freed augur"));
  EXPECT_TRUE(Traced("destroy Y"));
  EXPECT_EQ(mgr.AugurModuleCount() + mgr.ToolModuleCount(), 0u);
}

// a.so's release fails, so UnloadModules reports false, yet c.so is still freed and the id list
// ends up empty.
TEST_F(ModuleMgrTest, AFailedReleaseIsReportedButEveryLibraryIsStillFreed) {
  Place("fixture_custom_releasefails", "a.so");
  Place("fixture_custom_c", "c.so");
  Ini(PathIni({}, {"a.so", "c.so"}, {}));
  ASSERT_TRUE(mgr.LoadModules());
  EXPECT_FALSE(mgr.UnloadModules());
  EXPECT_TRUE(Traced("freed C"));
  EXPECT_TRUE(mgr.CustomModuleIds().empty());
}

// Without PlugInPath.ini loading succeeds with nothing loaded. The context's player is a DivClient
// logged in as guest, and with no remind module NotifyRemindModule returns false.
TEST_F(ModuleMgrTest, NoListNoModulesAndAGuestGetsNoReminder) {
  account::testing::FakeAccountHost host(dir.Path());
  DivClient client(host);
  std::string error;
  int status = 0;
  ASSERT_TRUE(client.Login("guest", "", "", false, &error, &status));
  // Only GetPlayer is overridden, so the manager can reach the guest client while every other call
  // still records as usual.
  struct GuestContext : shelltest::RecordingContext {
    IPlayer* player = nullptr;
    bool GetPlayer(IPlayer** out) override {
      *out = player;
      return true;
    }
  } guest;
  guest.player = &client;
  mgr.SetContext(&guest);
  EXPECT_TRUE(mgr.LoadModules());  // no PlugInPath.ini at all
  EXPECT_TRUE(mgr.CustomModuleIds().empty());
  EXPECT_FALSE(mgr.HasRemindModule());
  EXPECT_FALSE(mgr.NotifyRemindModule(1));
}

TEST(PlugInPathIni, SectionsAreToldApartByTheirEndMarkers) {
  struct Case {
    const char* text;
    std::vector<std::string> augur, custom, tool;
  } cases[] = {
      // Blanks around names and markers, blank lines and CR LF endings are ignored.
      {"[AUGUR_MODULE_PATH_BEGIN]\r\n  testmod.so  \r\n\r\n[AUGUR_MODULE_PATH_END]\r\n"
       " [CUSTOM_MODULE_PATH_BEGIN] \nTovinModuleMain.so\n[CUSTOM_MODULE_PATH_END]\n",
       {"testmod.so"},
       {"TovinModuleMain.so"},
       {}},
      // Everything after the tool section's end is never read: a custom section there is lost.
      {"[TOOL_MODULE_PATH_BEGIN]\nt.so\n[TOOL_MODULE_PATH_END]\n[CUSTOM_MODULE_PATH_BEGIN]\nc.so\n"
       "[CUSTOM_MODULE_PATH_END]\n",
       {},
       {},
       {"t.so"}},
      // An end marker takes what was collected since the last marker of any kind.
      {"loose.so\n[CUSTOM_MODULE_PATH_END]\n", {}, {"loose.so"}, {}},
  };
  for (const Case& c : cases) {
    // ParsePathList is static and works on the text alone, so no folder or files are needed.
    auto lists = PlugInModuleMgr::ParsePathList(c.text);
    EXPECT_EQ(lists.augur, c.augur) << c.text;
    EXPECT_EQ(lists.custom, c.custom) << c.text;
    EXPECT_EQ(lists.tool, c.tool) << c.text;
  }
}

}  // namespace
