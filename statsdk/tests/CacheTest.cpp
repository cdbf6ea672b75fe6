// The local event cache.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/sqlite/SqliteDb.h"
#include "statsdk/src/KabrelDB.h"
#include "statsdk/tests/SdkTestSupport.h"

using namespace VHDataSDK;

TEST(Cache, RowsKeepOrderTextsAndLimits) {
  sdktest::SdkFolders folders;
  CKabrelDB db;
  ASSERT_TRUE(db.Init(folders.UserDir(), "KEY", false, false));
  EXPECT_EQ(db.GetMaxId(), 0);
  ASSERT_TRUE(db.CreateMessageTable());
  ASSERT_TRUE(db.Begin());
  for (int64_t id = 25; id >= 1; --id) ASSERT_TRUE(db.InsertMessage(id, "row " + std::to_string(id)));
  ASSERT_TRUE(db.Commit());
  EXPECT_TRUE(db.InsertMessage(26, ""));  // stores nothing
  EXPECT_TRUE(db.InsertMessage(27, "{}"));
  EXPECT_TRUE(db.InsertMessage(28, std::string(5000, 'x')));
  EXPECT_EQ(db.GetMaxId(), 28);

  std::vector<CachedRow> rows;
  ASSERT_TRUE(db.SelectMessages(&rows, 20));
  ASSERT_EQ(rows.size(), 20u);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].first, static_cast<int64_t>(i + 1));

  ASSERT_TRUE(db.DeleteMessages({1, 2, 3, 27}));
  rows.clear();
  ASSERT_TRUE(db.SelectMessages(&rows, 100));
  ASSERT_EQ(rows.size(), 23u);
  EXPECT_EQ(rows.front().first, 4);
  EXPECT_EQ(rows.back().second.size(), CKabrelDB::kMaxText);
  db.Close();
  EXPECT_EQ(db.GetErrMsg(), "DB Not Open!");
  EXPECT_FALSE(db.InsertMessage(99, "closed"));
}

TEST(Cache, HostileTextIsStoredUnchanged) {
  sdktest::SdkFolders folders;
  CKabrelDB db;
  ASSERT_TRUE(db.Init(folders.UserDir(), "KEY", false, false));
  ASSERT_TRUE(db.CreateMessageTable());
  const std::string text = "it's '); DROP TABLE message; --";
  ASSERT_TRUE(db.InsertMessage(1, text));
  std::vector<CachedRow> rows;
  ASSERT_TRUE(db.SelectMessages(&rows, 10));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].second, text);
}

TEST(Cache, SessionTableHoldsOneRow) {
  sdktest::SdkFolders folders;
  CKabrelDB db;
  ASSERT_TRUE(db.Init(folders.UserDir(), "KEY", false, true));
  std::string session;
  db.LoadSession(&session);
  EXPECT_EQ(session, "");
  ASSERT_TRUE(db.SaveSession("FIRST"));
  ASSERT_TRUE(db.SaveSession("SECOND'S"));
  db.LoadSession(&session);
  EXPECT_EQ(session, "SECOND'S");
  db.Close();
  platform::SqliteDb raw;
  raw.Open(folders.UserDir() + "/New_KEY.db");
  auto q = raw.Query("SELECT count(*), min(id) FROM session");
  ASSERT_TRUE(q.Step());
  EXPECT_EQ(q.GetInt64(0), 1);
  EXPECT_EQ(q.GetInt64(1), 0);
}

TEST(Cache, OlderFileMovesToItsKindsOwnName) {
  struct Case {
    const char* older;
    bool fullCatch, newSdk;
    const char* name;
  };
  for (const Case& c :
       {Case{"Data.db", false, false, "KEY.db"}, Case{"New_Data.db", false, true, "New_KEY.db"},
        Case{"FullCatch_Data.db", true, false, "FullCatach_KEY.db"}}) {
    SCOPED_TRACE(c.older);
    sdktest::SdkFolders folders;
    {
      CKabrelDB old;
      ASSERT_TRUE(old.Init(folders.UserDir(), "KEY", c.fullCatch, c.newSdk));
      ASSERT_TRUE(old.CreateMessageTable());
      ASSERT_TRUE(old.InsertMessage(7, "{\"old\":1}"));
    }
    ASSERT_EQ(
        std::rename((folders.UserDir() + "/" + c.name).c_str(), (folders.UserDir() + "/" + c.older).c_str()),
        0);
    auto rows = folders.CachedRows("KEY", c.fullCatch, c.newSdk);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, 7);
    EXPECT_NE(access((folders.UserDir() + "/" + c.name).c_str(), F_OK), -1);
    EXPECT_EQ(access((folders.UserDir() + "/" + c.older).c_str(), F_OK), -1);
  }
}

// A process killed while its SDK writes leaves a readable cache, and the next run continues it.
TEST(Cache, SurvivesKillMidWrite) {
  sdktest::SdkFolders folders;
  folders.WriteUploadSettings({{"IP_PRODUCE", "https://127.0.0.1:9/c/?"}, {"Interval", "100"}});
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CWork* sdk = folders.Make(WorkKind::NewSdk, "KEY");
    for (int i = 0;; ++i) {
      sdk->Event(("event " + std::to_string(i)).c_str());
      if (i % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Let it write several transactions, then kill it without warning.
  ASSERT_TRUE(sdktest::WaitFor([&] { return folders.CachedRows("KEY", false, true).size() >= 60; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  {
    platform::SqliteDb raw;
    raw.Open(folders.UserDir() + "/New_KEY.db");
    auto check = raw.Query("PRAGMA integrity_check");
    ASSERT_TRUE(check.Step());
    EXPECT_EQ(check.GetText(0), "ok");
  }
  auto before = folders.CachedRows("KEY", false, true);
  ASSERT_GE(before.size(), 60u);
  for (size_t i = 1; i < before.size(); ++i) EXPECT_EQ(before[i].first, before[i - 1].first + 1);

  CWork* sdk = folders.Make(WorkKind::NewSdk, "KEY");
  ASSERT_FALSE(sdk->IsDisabled());
  EXPECT_TRUE(sdk->Event("after restart"));
  sdk->Release();
  auto after = folders.CachedRows("KEY", false, true);
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.back().first, before.back().first + 1);
  EXPECT_NE(after.back().second.find("after restart"), std::string::npos);
}
