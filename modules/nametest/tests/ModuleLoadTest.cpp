// testmod.so as the host loads it: through the module manager and PlugInPath.ini, found by its
// title, opening, reusing, updating and closing one page per person, and unloaded cleanly.
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>
#include <fstream>

#include "app/shell/PlugInModuleMgr.h"
#include "cmake/TestPaths.h"
#include "interfaces/shell/IAugurModule.h"
#include "modules/nametest/tests/GuiTestSupport.h"
#include "platform/core/Guid.h"
#include "skinctl/ExMessageBox.h"

namespace {

// WithNameTestApp is the first base, so the application exists before host, mgr and any window are
// built.
class ModuleLoadTest : public WithNameTestApp, public ::testing::Test {
protected:
  void SetUp() override {
    // Lists only testmod.so, in the augur section, and leaves the custom and tool sections empty,
    // so exactly one augur module loads.
    std::ofstream(dir.File("PlugInPath.ini")) << "[AUGUR_MODULE_PATH_BEGIN]\n" QTV_RUNTIME_DIR "/testmod.so\n"
                                              << "[AUGUR_MODULE_PATH_END]\n[CUSTOM_MODULE_PATH_BEGIN]\n"
                                              << "[CUSTOM_MODULE_PATH_END]\n[TOOL_MODULE_PATH_BEGIN]\n"
                                              << "[TOOL_MODULE_PATH_END]\n";
    // Both links are set before LoadModules, so the host's GetPlugInModuleMgr already answers this
    // manager while modules load.
    host.modules = &mgr;
    mgr.SetContext(&host);
    ASSERT_TRUE(mgr.LoadModules());
    ASSERT_EQ(mgr.AugurModuleCount(), 1u);
    ASSERT_TRUE(mgr.GetAugurModule("姓名测试", &module));
    ASSERT_NE(module, nullptr);
  }
  void TearDown() override { mgr.UnloadModules(); }
  int Tests() const {
    // Counts ReportEvent calls with the id that a name-test run reports first (see the RunNameTest
    // log), which gives the number of test runs.
    return static_cast<int>(std::count(host.events.begin(), host.events.end(), 0x3000001));
  }

  qtv::testing::TempDir dir;
  TestHost host;
  PlugInModuleMgr mgr{dir.Path()};
  IAugurModule* module = nullptr;
  // Two fresh keys: a for the kept page, b for the temporary and the malformed one.
  GUID a = platform::NewGuid(), b = platform::NewGuid();
};

TEST_F(ModuleLoadTest, OpensReusesUpdatesAndClosesOnePagePerPerson) {
  QWidget* page = nullptr;
  PeopleInfo zhang = Person("张-明轩", a);
  ASSERT_TRUE(module->OpenWindow(&zhang, &page, 1));
  ASSERT_NE(page, nullptr);
  QPointer<QWidget> first = page;
  EXPECT_EQ(page->objectName(), QStringLiteral("CNtPlugInWnd"));
  EXPECT_EQ(Tests(), 1) << "the test runs inside the call";
  EXPECT_EQ(host.notices, (std::vector<int>{0x10000002, 0x10000005}));

  QWidget* again = nullptr;
  // A second open for the same key answers false but hands back the existing page and starts no
  // new test.
  EXPECT_FALSE(module->OpenWindow(&zhang, &again, 1));
  EXPECT_EQ(again, page);
  EXPECT_EQ(Tests(), 1);
  PeopleInfo renamed = Person("张-明哲", a);
  EXPECT_TRUE(module->UpdateWindow(&renamed, a));
  EXPECT_EQ(Tests(), 2);
  // No page exists for b yet, so the update is refused.
  EXPECT_FALSE(module->UpdateWindow(&renamed, b));

  QWidget* other = nullptr;
  PeopleInfo li = Person("李-四", b);
  // Opened with 0 rather than 1; the close-temp call below removes this page and keeps the first.
  ASSERT_TRUE(module->OpenWindow(&li, &other, 0));
  QPointer<QWidget> temp = other;
  EXPECT_NE(other, page);

  // Message boxes are answered OK and recorded instead of shown, so their text can be checked.
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  PeopleInfo malformed = Person("李四", b);
  // A name without the dash separator is refused with a single box and no page.
  EXPECT_FALSE(module->OpenWindow(&malformed, &again, 1));
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, "姓名格式不对，请修改姓名！");

  EXPECT_TRUE(mgr.CloseAugurTempWindows());
  EXPECT_TRUE(temp.isNull());
  EXPECT_FALSE(first.isNull());
  EXPECT_TRUE(module->CloseWindow(a));
  EXPECT_TRUE(first.isNull());
}

TEST_F(ModuleLoadTest, UnloadingDestroysThePagesStillOpen) {
  QWidget* page = nullptr;
  PeopleInfo zhang = Person("张-三", a);
  ASSERT_TRUE(module->OpenWindow(&zhang, &page, 1));
  QPointer<QWidget> kept = page;
  // A QPointer becomes null once its widget is deleted, which shows that unloading deleted the
  // open page.
  EXPECT_TRUE(mgr.UnloadModules());
  EXPECT_TRUE(kept.isNull());
}

}  // namespace
