/*
 * Tests CDbAccessMgr: type numbers map to files in the program folder's data directory or the
 * user's folder. Each type shares one accessor, except kDbFresh. Result databases open read-only
 * with the key. Wrong keys, unknown types and unsafe user names are refused. The user's store is
 * created from a template exactly once.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "core/db/SqliteDbAccess.h"
#include "core/db/tests/DbTestSupport.h"

namespace {

namespace fs = std::filesystem;

class DbAccessMgrTest : public ::testing::Test {
protected:
  // Only NameResult.db exists at first; every other result database is missing.
  void SetUp() override {
    fs::create_directories(app_ / "data");
    MakeDb((app_ / "data/NameResult.db").string(), "CREATE TABLE ResultNum(iNum, sResult)", ResultDbKey());
  }
  qtv::testing::TempDir dir_;
  fs::path app_ = dir_.File("app");
  fs::path users_ = dir_.File("users");
  CDbAccessMgr mgr_{app_.string(), users_.string(), ResultDbKey()};
};

TEST_F(DbAccessMgrTest, ResultKeyIsTheBuildSetting) {
  EXPECT_EQ(ResultDbKey().size(), 32u);
}

TEST_F(DbAccessMgrTest, InstalledLayoutKeepsUserDataOutOfTheProgramFolder) {
  setenv("QTV_APP_DIR", app_.c_str(), 1);
  setenv("XDG_DATA_HOME", dir_.File("xdg").c_str(), 1);
  // Built without folders, the manager takes the program folder from QTV_APP_DIR and puts user
  // stores under XDG_DATA_HOME, away from the program.
  CDbAccessMgr installed;
  ASSERT_TRUE(installed.SetUserName("guest"));
  EXPECT_EQ(installed.GetDbFilePath(kDbNameResult), app_.string() + "/data/NameResult.db");
  EXPECT_EQ(installed.GetDbFilePath(kDbPeopleStore), dir_.File("xdg/QarnTovin/users/guest/mybook.db"));
  unsetenv("QTV_APP_DIR");
  unsetenv("XDG_DATA_HOME");
}

TEST_F(DbAccessMgrTest, FilePathsByType) {
  ASSERT_TRUE(mgr_.SetUserName("alice"));
  const std::string app = app_.string();
  EXPECT_EQ(mgr_.GetDbFilePath(1), app + "/data/MainResult.db");
  EXPECT_EQ(mgr_.GetDbFilePath(4), app + "/data/NameResult.db");
  EXPECT_EQ(mgr_.GetDbFilePath(13), app + "/data/XzDsResult.db");
  EXPECT_EQ(mgr_.GetDbFilePath(8), users_.string() + "/alice/mybook.db");
  // Type 9 has no file, and unknown types, including negative ones, also give an empty path.
  for (int type : {0, 9, 10, 14, -1}) EXPECT_EQ(mgr_.GetDbFilePath(type), "") << type;
}

TEST_F(DbAccessMgrTest, OneAccessorPerTypeAndAFreshOneForType9) {
  IDbAccess* first = nullptr;
  IDbAccess* second = nullptr;
  ASSERT_TRUE(mgr_.GetDbAccess(kDbNameResult, &first));
  ASSERT_TRUE(mgr_.GetDbAccess(kDbNameResult, &second));
  EXPECT_EQ(first, second);
  // The -32768 checked next is SQLite's notation for a cache of 32768 KiB.
  EXPECT_TRUE(first->TableExists("ResultNum"));
  // Result databases are opened with a page cache that holds a whole name database.
  EXPECT_EQ(Dump(*first, "PRAGMA cache_size", 1), "-32768");

  // For type 9, each call instead hands out a new, unopened accessor.
  IDbAccess* fresh1 = nullptr;
  IDbAccess* fresh2 = nullptr;
  ASSERT_TRUE(mgr_.GetDbAccess(kDbFresh, &fresh1));
  ASSERT_TRUE(mgr_.GetDbAccess(kDbFresh, &fresh2));
  EXPECT_NE(fresh1, fresh2);
  EXPECT_FALSE(static_cast<SqliteDbAccess*>(fresh1)->IsOpen());
  mgr_.Release();  // under ASan: every accessor freed
}

TEST_F(DbAccessMgrTest, MissingResultDatabaseStaysMissingAndIsRetried) {
  IDbAccess* access = nullptr;
  // The request is refused, the out pointer stays null, and the read-only open creates no file.
  EXPECT_FALSE(mgr_.GetDbAccess(kDbBaziResult, &access));
  EXPECT_EQ(access, nullptr);
  EXPECT_FALSE(fs::exists(app_ / "data/BzResult.db"));
  // Not cached: once the file is there, the next request opens it.
  MakeDb((app_ / "data/BzResult.db").string(), "CREATE TABLE x(a)", ResultDbKey());
  EXPECT_TRUE(mgr_.GetDbAccess(kDbBaziResult, &access));
}

TEST_F(DbAccessMgrTest, WrongKeyAndUnknownTypesAreRefused) {
  // A file made with a different key is refused just like a missing one.
  MakeDb((app_ / "data/ZwResult.db").string(), "CREATE TABLE x(a)", "another-key");
  IDbAccess* access = nullptr;
  EXPECT_FALSE(mgr_.GetDbAccess(kDbZiweiResult, &access));
  for (int type : {0, 10, 14}) EXPECT_FALSE(mgr_.GetDbAccess(type, &access)) << type;
  EXPECT_FALSE(mgr_.GetDbAccess(kDbPeopleStore, &access)) << "no user yet";
}

TEST_F(DbAccessMgrTest, ResultDatabasesOpenReadOnly) {
  IDbAccess* access = nullptr;
  ASSERT_TRUE(mgr_.GetDbAccess(kDbNameResult, &access));
  // The insert fails because result databases are opened read-only.
  EXPECT_FALSE(access->RunSql("insert into ResultNum values(?, ?)", {1, "x"}));
}

TEST_F(DbAccessMgrTest, UserNamesThatAreNotOneFolderAreRefused) {
  // A user name must be a single plain folder name. Empty names, dot-led names, names with
  // separators or "..", '~'-led names and names with tabs fail. "a.b", non-ASCII letters and '@'
  // pass.
  for (const char* bad :
       {"", ".", "..", "../x", "a/b", "/etc", "a\\b", "..hidden", ".x", "a..b", "~root", "tab\there"})
    EXPECT_FALSE(mgr_.SetUserName(bad)) << bad;
  for (const char* good : {"guest", "张三", "user@example.com", "a.b"})
    EXPECT_TRUE(mgr_.SetUserName(good)) << good;
}

TEST_F(DbAccessMgrTest, EnsureUserDbCreatesTheStoreFromTheTemplateOnce) {
  MakeDb((app_ / "mb.db").string(),
         "Create TABLE CLIENT_CONFIG(iAutoCode integer PRIMARY KEY ASC AUTOINCREMENT UNIQUE NOT NULL,"
         "iClientDbVersion int NOT NULL,iPepListVersion int NOT NULL,iPepListVersionD int NOT NULL)");
  ASSERT_TRUE(mgr_.SetUserName("guest"));
  ASSERT_TRUE(mgr_.EnsureUserDb());
  EXPECT_TRUE(fs::exists(users_ / "guest/mybook.db"));
  IDbAccess* store = nullptr;
  ASSERT_TRUE(mgr_.GetDbAccess(kDbPeopleStore, &store));
  const std::string query = "select iClientDbVersion, iPepListVersion, iPepListVersionD from CLIENT_CONFIG";
  // The template holds CLIENT_CONFIG without rows. The new store ends with one row holding 2, 0
  // and 0.
  EXPECT_EQ(Dump(*store, query, 3), "2|0|0");
  // A second login finds the file and leaves it alone.
  ASSERT_TRUE(mgr_.EnsureUserDb());
  EXPECT_EQ(Dump(*store, query, 3), "2|0|0");
  EXPECT_FALSE(fs::exists(app_ / "guest")) << "nothing is written in the program folder";
}

TEST_F(DbAccessMgrTest, EnsureUserDbWithoutTemplateFails) {
  ASSERT_TRUE(mgr_.SetUserName("bob"));
  // With no mb.db in the program folder, or with no user name set, no store is created.
  EXPECT_FALSE(mgr_.EnsureUserDb());
  CDbAccessMgr nobody(app_.string(), users_.string(), ResultDbKey());
  EXPECT_FALSE(nobody.EnsureUserDb());
}

}  // namespace
