// TovinModuleMain as the host loads it: through the module manager and PlugInPath.ini, beside a
// stand-in name-test module, driven only through its windows as a user would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <fstream>

#include "app/shell/PlugInModuleMgr.h"
#include "cmake/TestPaths.h"
#include "dialogs/tests/WindowTestApp.h"
#include "interfaces/shell/ICustomModule.h"
#include "modules/naming/tests/PluginTestSupport.h"
#include "platform/gui/Message.h"
#include "skinctl/ExMessageBox.h"

namespace {

// Message the second test sends to the plug-in window: the window answers 1, hides the name-test
// page and shows the name-test input panel again.
constexpr platform::UINT kRetest = platform::WM_USER + 1600;

// WithPluginApp is the first base, so the application exists before any member is built; members
// are built in declaration order, so dir exists before mgr takes its path.
class ModuleLoadTest : public WithPluginApp, public ::testing::Test {
protected:
  void SetUp() override {
    // Writes PlugInPath.ini into the scratch folder that mgr reads: the fake name-test module goes
    // in the augur section, TovinModuleMain in the custom section, and the tool section is left
    // empty.
    std::ofstream(dir.File("PlugInPath.ini"))
        << "[AUGUR_MODULE_PATH_BEGIN]\n" QTV_RUNTIME_DIR "/../tests/fixtures/naming_test_nametest.so\n"
        << "[AUGUR_MODULE_PATH_END]\n[CUSTOM_MODULE_PATH_BEGIN]\n" QTV_RUNTIME_DIR "/TovinModuleMain.so\n"
        << "[CUSTOM_MODULE_PATH_END]\n[TOOL_MODULE_PATH_BEGIN]\n[TOOL_MODULE_PATH_END]\n";
    // The host gets its databases and module manager before SetContext and LoadModules, so the
    // module can already ask for them while it loads.
    host.dbs = &dbs;
    host.modules = &mgr;
    mgr.SetContext(&host);
    ASSERT_TRUE(mgr.LoadModules());
    int id = 0;
    // The custom module is found by its title and must get id 30000.
    ASSERT_TRUE(mgr.FindCustomModuleId("Ordelin", id));
    EXPECT_EQ(id, 30000);
    ICustomModule* module = nullptr;
    ASSERT_TRUE(mgr.GetCustomModule(id, &module));
    ASSERT_TRUE(module->CreateModuleWnd(&wnd));
    ASSERT_NE(wnd, nullptr);
    wnd->resize(1016, 660);
    ShowActive(*wnd);
  }
  // Unloading here runs before the members are destroyed, while the host and the databases still
  // exist.
  void TearDown() override { mgr.UnloadModules(); }

  QWidget* Named(const char* name) { return wnd->findChild<QWidget*>(name); }
  // Keeps only the visible line edits, in findChildren order, so tests can pick an edit by its
  // position.
  std::vector<QLineEdit*> Edits(QWidget* in) {
    std::vector<QLineEdit*> edits;
    for (auto* e : in->findChildren<QLineEdit*>())
      if (e->isVisible()) edits.push_back(e);
    return edits;
  }

  qtv::testing::TempDir dir;
  FixtureDbs dbs;
  PluginHost host;
  PlugInModuleMgr mgr{dir.Path()};
  QWidget* wnd = nullptr;
};

// Starts on the Chinese section, and each index button shows its own section and hides the one
// before it; the button of the section now shown is disabled.
TEST_F(ModuleLoadTest, SectionsSwitchThroughTheIndexAndReportTheirEvents) {
  QWidget* index = Named("CTovinIndexDlg");
  ASSERT_NE(index, nullptr);
  EXPECT_TRUE(Named("CTovChnUserInfoDlg")->isVisible());
  PressButton(index, "公司取名");
  EXPECT_TRUE(Named("CCompanyUserInfo")->isVisible());
  EXPECT_FALSE(Named("CTovChnUserInfoDlg")->isVisible());
  EXPECT_FALSE(VisibleButton(index, "公司取名")->isEnabled());
  PressButton(index, "英文取名");
  EXPECT_TRUE(Named("CEngTqInputDlg")->isVisible());
  // The host records one event for each section switch, in the order the buttons were pressed.
  EXPECT_EQ(host.events, (std::vector<int>{0x4000004, 0x4000003}));
}

TEST_F(ModuleLoadTest, ANameTestShowsTheNameTestModulesPageAndReusesIt) {
  PressButton(Named("CTovinIndexDlg"), "测试中文名");
  QWidget* panel = Named("CTqTestTqInputDlg");
  ASSERT_TRUE(panel->isVisible());
  auto edits = Edits(panel);
  ASSERT_EQ(edits.size(), 2u);
  edits[0]->setText("欧阳");
  edits[1]->setText("明");
  PressButton(panel, "测试取名");
  // The fake module names each page after the person's name, so the page for the typed names is
  // found by that name.
  QWidget* page = Named("欧阳-明");
  ASSERT_NE(page, nullptr) << "the page of the name-test module shows in the plug-in window";
  EXPECT_EQ(page->parentWidget(), wnd);
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(page->property("showRetest").toInt(), 1);
  EXPECT_EQ(page->property("keep").toInt(), 1);
  // The page fills the plug-in window apart from a strip 8 pixels wide on the left.
  EXPECT_EQ(page->geometry(), wnd->rect().adjusted(8, 0, 0, 0));
  EXPECT_FALSE(panel->isVisible());

  EXPECT_EQ(platform::SendMessage(wnd, kRetest), 1);
  EXPECT_FALSE(page->isVisible());
  EXPECT_TRUE(panel->isVisible());
  PressButton(panel, "测试取名");
  // A second test of the same name must not open another page: only one child has that name, and
  // its retest count goes up to 2.
  EXPECT_EQ(wnd->findChildren<QWidget*>("欧阳-明").size(), 1) << "the same name shows its first page again";
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(page->property("showRetest").toInt(), 2);
}

TEST_F(ModuleLoadTest, TheChildsDataIsCheckedRecordedAndHandedToTheWorkspace) {
  QWidget* panel = Named("CTovChnUserInfoDlg");
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  // With the surname empty, pressing the button shows one message and records nothing.
  PressButton(panel, "中文取名");
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, "姓氏为空,请指定姓氏");
  Edits(panel).at(0)->setText("王");
  PressButton(panel, "中文取名");
  EXPECT_EQ(boxes.asked.size(), 1u);
  DbRowList rows;
  // The second press records exactly one history row; the sex cell is 男 because the test never
  // changes it.
  ASSERT_TRUE(dbs.People().Query("select sFamilyName, sSex from TovinHistory", {}, rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front()[0], "王");
  EXPECT_EQ(rows.front()[1], "男");
  EXPECT_TRUE(Named("CTovChinaNameDlg")->isVisible());
  EXPECT_FALSE(panel->isVisible());
}

}  // namespace
