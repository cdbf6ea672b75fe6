// The people list of one account on two computers, through the host context and one stand-in
// server: what one computer adds or deletes reaches the other.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/AstroContext.h"
#include "app/shell/UserProfileMgr.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "cmake/TestPaths.h"
#include "interfaces/account/IPlayer.h"
#include "interfaces/db/IPeopleList.h"
#include "platform/core/Guid.h"
#include "server/testing/AccountLoopback.h"

namespace fs = std::filesystem;

namespace {

// The tests share one loopback account server with one registered account. The folders home and
// office stand for two computers; building a Computer on a folder used before finds that
// computer's local list as the earlier run left it.
class PeopleSyncTest : public ::testing::Test {
protected:
  void SetUp() override {
    shelltest::GuiApp();
    ASSERT_TRUE(server.Started());
    ASSERT_TRUE(server.RegisterUser("王芳", "wf-2024"));
    // The runtime's mb.db goes into the server's program folder, overwriting any copy there,
    // because every Computer opens its context on that folder.
    fs::copy_file(QTV_RUNTIME_DIR "/mb.db", server.AppPath() + "/mb.db",
                  fs::copy_options::overwrite_existing);
  }

  // One run of the program on a computer (its own user folders), logged in as the account holder.
  struct Computer {
    // The environment is set before the context is made, so anything kept under those variables
    // lands in this computer's folder. The steps run in order: guest Init, Relogin as the account,
    // LoginService with a code from the server, and only then is the people list fetched.
    Computer(PeopleSyncTest& test, const std::string& home) {
      setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
      setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
      context = std::make_unique<CAstroContext>(test.server.AppPath(), home + "/users", "");
      std::string error;
      EXPECT_TRUE(context->Init("guest", "", error)) << error;
      int status = 0;
      EXPECT_TRUE(context->Relogin("王芳", "wf-2024", "", false, &error, &status)) << error;
      int uid = 0;
      std::string token;
      EXPECT_TRUE(context->LoginService("王芳", test.server.AuthorizationCode("王芳", "wf-2024"), &uid,
                                        &token, &error))
          << error;
      context->GetPeopleList(&people);
    }
    // UnInit runs before the context is freed, and the profile manager's instance is released only
    // after the context is gone.
    ~Computer() {
      context->UnInit();
      context.reset();
      CUserProfileMgr::ReleaseInstance();
    }
    // Names come in the order GetPeopleList returns them; an empty list gives an empty vector.
    std::vector<std::string> Names() {
      std::vector<PeopleInfo> list;
      people->GetPeopleList(list);
      std::vector<std::string> names;
      for (const PeopleInfo& p : list) names.push_back(p.sPersonName);
      return names;
    }
    std::unique_ptr<CAstroContext> context;
    IPeopleList* people = nullptr;
  };

  server::testing::AccountLoopback server;
  shelltest::TempDir home, office;
};

// Each block's Computer is destroyed before the next is built. The home list keeps the deleted
// child locally until its own sync: 1 name before, 0 after.
TEST_F(PeopleSyncTest, PeopleAddedOrDeletedOnOneComputerReachTheOther) {
  PeopleInfo child;
  child.dGuid = platform::NewGuid();
  child.sPersonName = "王-小明";
  child.sSex = "男";
  child.iYear = 2024;
  child.iMonth = 5;
  child.iDay = 12;
  {
    Computer atHome(*this, home.Path());
    ASSERT_EQ(atHome.people->AddPeople(child), 1);
    EXPECT_EQ(atHome.people->SyncPeopleList(), 1);
  }
  {
    Computer atOffice(*this, office.Path());
    EXPECT_EQ(atOffice.Names(), std::vector<std::string>{});
    EXPECT_EQ(atOffice.people->SyncPeopleList(), 1);
    EXPECT_EQ(atOffice.Names(), std::vector<std::string>{"王-小明"});
    ASSERT_EQ(atOffice.people->DeletePeopleByGuid(child.dGuid), 1);
    EXPECT_EQ(atOffice.people->SyncPeopleList(), 1);
  }
  {
    Computer atHome(*this, home.Path());
    EXPECT_EQ(atHome.Names(), std::vector<std::string>{"王-小明"});
    EXPECT_EQ(atHome.people->SyncPeopleList(), 1);
    EXPECT_EQ(atHome.Names(), std::vector<std::string>{});
  }
}

// After login the remembered password is empty while a ticket is kept, so renewal with an empty
// password has to go through the ticket; a wrong password is still refused.
TEST_F(PeopleSyncTest, TheSessionIsRenewedWithTheTicketNotThePassword) {
  Computer computer(*this, home.Path());
  std::string user, password, ticket, extra;
  computer.context->GetLoginInfo(user, password, ticket, extra);
  EXPECT_EQ(password, "");
  EXPECT_FALSE(ticket.empty());
  std::string error;
  int status = 0;
  // What the 15-minute timer does: the remembered user, no password.
  EXPECT_TRUE(computer.context->Relogin("王芳", "", "", false, &error, &status)) << error;
  EXPECT_FALSE(computer.context->Relogin("王芳", "wrong", "", false, &error, &status));
}

TEST_F(PeopleSyncTest, ARenewalWhileTheServerIsAwayLeavesTheSessionForTheNextOne) {
  Computer computer(*this, home.Path());
  std::string user, password, ticket, extra;
  computer.context->GetLoginInfo(user, password, ticket, extra);
  IPlayer* player = nullptr;
  ASSERT_TRUE(computer.context->GetPlayer(&player));
  std::string error;
  int status = 0;

  // With the server gone, the failed renewal must leave the ticket and the player's login exactly
  // as they were, so the renewal after Restart can reuse them.
  server.Stop();
  EXPECT_FALSE(computer.context->Relogin("王芳", "", "", false, &error, &status));
  EXPECT_NE(error.find("无法连接服务器"), std::string::npos) << error;
  std::string ticketAfter;
  computer.context->GetLoginTicket(ticketAfter);
  EXPECT_EQ(ticketAfter, ticket);
  EXPECT_EQ(player->IsLogin(), 1);
  EXPECT_EQ(player->GetUserName(), "王芳");

  ASSERT_TRUE(server.Restart());
  EXPECT_TRUE(computer.context->Relogin("王芳", "", "", false, &error, &status)) << error;
  EXPECT_EQ(computer.people->SyncPeopleList(), 1);
}

}  // namespace
