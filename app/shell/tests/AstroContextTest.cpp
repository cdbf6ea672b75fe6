/*
 * Tests the host context over a temporary program folder and user folder. The start-up chain
 * (Init) builds the user's store and profile and loads the modules listed in PlugInPath.ini, and
 * UnInit shuts them down. The fixture copies a database into the program folder and points the XDG
 * config and data folders at the user folder before each test. After each test it destroys the
 * context before releasing the profile singleton. The other tests cover the small value stores,
 * the login data, the current person's lunar fields, the API object made through a factory, and
 * messages to the main window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "app/shell/AstroContext.h"
#include "app/shell/UserProfileMgr.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "cmake/TestPaths.h"
#include "interfaces/account/IPlayer.h"
#include "platform/gui/Message.h"

namespace fs = std::filesystem;
using shelltest::PathIni;
using shelltest::PlaceFixture;
using shelltest::WriteText;

namespace {

// A program folder with the people template and fixture modules, and a user of its own.
class AstroContextTest : public ::testing::Test {
protected:
  void SetUp() override {
    shelltest::GuiApp();
    fs::copy_file(QTV_RUNTIME_DIR "/mb.db", app.File("mb.db"));
    // Both XDG folders point into the test's own temporary user folder, so the profile Init writes
    // lands under config/QarnTovin there; the final 1 replaces whatever an earlier test set.
    setenv("XDG_CONFIG_HOME", user.File("config").c_str(), 1);
    setenv("XDG_DATA_HOME", user.File("data").c_str(), 1);
  }
  // The profile manager is a process-wide singleton; releasing it after each test lets the next
  // test's profile be made afresh under that test's own folders.
  void TearDown() override {
    context.reset();
    CUserProfileMgr::ReleaseInstance();
  }
  CAstroContext& Make() {
    // Each call replaces the test's context; Init keeps each user in a folder of its own under the
    // users folder, as the guest's mybook.db shows.
    context = std::make_unique<CAstroContext>(app.Path(), user.File("users"), "");
    return *context;
  }

  shelltest::TempDir app, user;
  std::unique_ptr<CAstroContext> context;
};

TEST_F(AstroContextTest, StartUpChainMakesTheUsersStoreAndLoadsTheModules) {
  PlaceFixture(app.Path(), "fixture_custom_a", "a.so");
  WriteText(app.File("PlugInPath.ini"), PathIni({}, {"a.so"}, {}));
  CAstroContext& ctx = Make();
  std::string error;
  ASSERT_TRUE(ctx.Init("guest", "", error)) << error;
  EXPECT_TRUE(fs::exists(user.File("users/guest/mybook.db")));
  EXPECT_TRUE(fs::exists(user.File("config/QarnTovin/userprofile.ini")));
  // Only the fixture listed in PlugInPath.ini is loaded, and the test expects it under id 30000.
  EXPECT_EQ(ctx.ModuleMgr().CustomModuleIds(), std::vector<int>{30000});
  IPlayer* player = nullptr;
  ASSERT_TRUE(ctx.GetPlayer(&player));
  EXPECT_TRUE(player->IsGuest());
  EXPECT_EQ(GetAstroContext(), &ctx);
  EXPECT_NE(GetCtxDbAccess(8), nullptr);
  IUserProfileMgr* profile = nullptr;
  ASSERT_TRUE(ctx.GetUserProfileMgr(&profile));
  EXPECT_NE(profile, nullptr);
  // UnInit closes the service client, so the player is no longer handed out.
  EXPECT_TRUE(ctx.UnInit());
  EXPECT_FALSE(ctx.GetPlayer(&player));
}

TEST_F(AstroContextTest, AModuleThatFailsToUnloadStillLetsTheRestOfShutdownRun) {
  PlaceFixture(app.Path(), "fixture_custom_releasefails", "r.so");
  WriteText(app.File("PlugInPath.ini"), PathIni({}, {"r.so"}, {}));
  CAstroContext& ctx = Make();
  std::string error;
  ASSERT_TRUE(ctx.Init("guest", "", error)) << error;
  // The module's failed release makes UnInit return false, yet shutdown still reaches the service
  // client.
  EXPECT_FALSE(ctx.UnInit());
  IPlayer* player = nullptr;
  EXPECT_FALSE(ctx.GetPlayer(&player));  // the service client was closed all the same
}

TEST_F(AstroContextTest, AUserNameThatIsNoFolderNameIsRefused) {
  CAstroContext& ctx = Make();
  std::string error;
  // Init returns false for a name that is not a plain folder name, such as one with ../ in it.
  EXPECT_FALSE(ctx.Init("../guest", "", error));
}

TEST_F(AstroContextTest, SmallStoresKeepWhatTheyWereGiven) {
  CAstroContext& ctx = Make();
  int value = -1;
  EXPECT_TRUE(ctx.SetKeyValue(5, "a"));
  EXPECT_TRUE(ctx.SetKeyValue(7, "a"));  // a key keeps its first value
  EXPECT_TRUE(ctx.GetKeyValue(value, "a"));
  EXPECT_EQ(value, 5);
  EXPECT_FALSE(ctx.GetKeyValue(value, "b"));
  // A missing key is a failure and zeroes the out value.
  EXPECT_EQ(value, 0);
  ctx.SetIntValue(0);
  // Zero counts as no value: GetIntValue fails after SetIntValue(0).
  EXPECT_FALSE(ctx.GetIntValue(value));
  ctx.SetIntValue(9);
  EXPECT_TRUE(ctx.GetIntValue(value));
  EXPECT_EQ(value, 9);
  int state = 0;
  ctx.SetStateValue(3);
  // GetStateValue fills the int it is given and returns that same pointer.
  EXPECT_EQ(ctx.GetStateValue(&state), &state);
  EXPECT_EQ(state, 3);
}

TEST_F(AstroContextTest, TheLoginPasswordIsNeverKept) {
  CAstroContext& ctx = Make();
  ctx.SetLoginInfo("wang", "secret", "T-1", "", true);
  std::string user, password = "x", ticket, extra;
  EXPECT_TRUE(ctx.GetLoginInfo(user, password, ticket, extra));
  EXPECT_EQ(user, "wang");
  // The password comes back empty even over a non-empty value passed in, and the LoginInfo form
  // below is the same.
  EXPECT_EQ(password, "");
  EXPECT_EQ(ticket, "T-1");
  account::LoginInfo forClient;
  ctx.GetLoginInfo(forClient);
  EXPECT_EQ(forClient.password, "");
}

TEST_F(AstroContextTest, TheCurrentPersonGetsItsLunarBirthData) {
  CAstroContext& ctx = Make();
  PeopleInfo person;
  person.iYear = 2024;
  person.iMonth = 2;
  person.iDay = 10;
  person.iHour = 23;
  // With -1 as the lunar day, SetCurPerson works the lunar fields out from the solar date and
  // hour: 2024-02-10 at hour 23 gives lunar 2024, month 1, day 1, hour 子.
  person.iLlDay = -1;
  ctx.SetCurPerson(person);
  PeopleInfo out;
  ctx.GetCurPerson(out);
  EXPECT_EQ(out.iLlYear, 2024);  // 2024-02-10 is the first day of the lunar year
  EXPECT_EQ(out.iLlMonth, 1);
  EXPECT_EQ(out.iLlDay, 1);
  EXPECT_EQ(out.sLlHour, "子");

  // Complete lunar data is stored as it is; a copy handed out has its date refreshed.
  person.iLlYear = 1;
  person.iLlMonth = 2;
  person.iLlDay = 3;
  person.sLlHour = "午";
  ctx.SetCurPerson(person);
  ctx.GetCurPerson(out);
  EXPECT_EQ(out.sLlHour, "午");
  // The stored day 3 comes back as 1, worked out again from 2024-02-10, while the given hour 午 is
  // kept.
  EXPECT_EQ(out.iLlDay, 1);
}

class CountingApi : public IAstroApiFacader {
public:
  // The count lives in the test, so it can still be read after the context has taken the object.
  explicit CountingApi(int* inits) : inits_(inits) {}
  bool Init() override { return ++*inits_ > 1; }  // the first Init fails
  bool UnInit() override { return true; }
  bool CallJson(int, const Json::Value&, Json::Value&) override { return false; }
  bool Call(int, IAstroData*, IAstroData*) override { return false; }

private:
  int* inits_;
};

TEST_F(AstroContextTest, AFailedFirstApiInitIsReportedOnceAndTheObjectKept) {
  CAstroContext& ctx = Make();
  int inits = 0;
  IDbAccessMgr* given = nullptr;
  ctx.SetApiFactory([&](IDbAccessMgr* databases) {
    given = databases;
    return std::make_unique<CountingApi>(&inits);
  });
  IAstroApiFacader* api = nullptr;
  // The first call makes the object through the factory and fails because its Init fails; the
  // second returns the same kept object as true without calling Init again.
  EXPECT_FALSE(ctx.GetAstroApi(&api));
  EXPECT_TRUE(ctx.GetAstroApi(&api));
  IAstroApiFacader* again = nullptr;
  EXPECT_TRUE(ctx.GetAstroApi(&again));
  EXPECT_EQ(api, again);
  EXPECT_EQ(inits, 1);  // not initialised again
  // The factory is handed the context itself as the database manager.
  EXPECT_EQ(given, static_cast<IDbAccessMgr*>(&ctx));
}

// A main window that answers the host's messages and notes them.
class NotedWindow : public QWidget {
public:
  bool event(QEvent* e) override {
    if (auto* m = platform::MessageEvent::From(e)) {
      noted.push_back({m->message, m->wParam, m->lParam});
      // Result 1 is what ReportEvent, NotifyHostCommand and NotifyMainWnd pass back below.
      m->result = 1;
      return true;
    }
    return QWidget::event(e);
  }
  struct Note {
    platform::UINT message;
    platform::WPARAM wParam;
    platform::LPARAM lParam;
  };
  std::vector<Note> noted;
};

TEST_F(AstroContextTest, EventsAndNoticesGoToTheMainWindow) {
  CAstroContext& ctx = Make();
  EXPECT_EQ(ctx.ReportEvent(7), 0);  // no main window yet
  auto window = std::make_unique<NotedWindow>();
  ctx.SetMainWnd(window.get());
  // ReportEvent sends WM_USER + 2000 with wParam 0x10002000 and the event as lParam;
  // NotifyHostCommand's value also arrives as lParam, and NotifyMainWnd sends WM_USER + 4000 with
  // wParam 0x10004000.
  EXPECT_EQ(ctx.ReportEvent(0x4000001), 1);
  EXPECT_EQ(NotifyHostCommand(-1), 1);
  EXPECT_EQ(ctx.NotifyMainWnd(3), 1);
  ASSERT_EQ(window->noted.size(), 3u);
  EXPECT_EQ(window->noted[0].message, platform::WM_USER + 2000);
  EXPECT_EQ(window->noted[0].wParam, 0x10002000u);
  EXPECT_EQ(window->noted[0].lParam, 0x4000001);
  EXPECT_EQ(window->noted[1].lParam, -1);
  EXPECT_EQ(window->noted[2].message, platform::WM_USER + 4000);
  EXPECT_EQ(window->noted[2].wParam, 0x10004000u);
  window.reset();
  EXPECT_EQ(ctx.GetMainWnd(), nullptr);  // a window that went is forgotten
}

}  // namespace
