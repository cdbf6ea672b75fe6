// The people store's schema: creation, legacy layouts and the upgrade steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/db/PeopleStoreSchema.h"
#include "core/db/SqliteDbAccess.h"
#include "core/db/tests/PeopleStoreSupport.h"
#include "platform/sqlite/SqliteDb.h"

namespace {

using Schema = std::map<std::string, std::set<std::string>>;  // table -> "column type"

// Reads each user table of the file into a map from table to a set of "column type" texts, so two
// schemas compare equal whatever the order of their tables and columns. The file is opened
// read-only, so reading leaves the store as it is.
Schema ReadSchema(const std::string& path) {
  platform::SqliteDb db;
  db.Open(path, "", platform::SqliteDb::OpenMode::ReadOnly);
  Schema schema;
  auto tables = db.Query("select name from sqlite_master where type='table' and name not like 'sqlite_%'");
  while (tables.Step()) {
    const std::string table = tables.GetText(0);
    // The table name goes in brackets so that SQLite takes it as a name even if it is a keyword.
    auto columns = db.Query("pragma table_info([" + table + "])");
    while (columns.Step()) schema[table].insert(columns.GetText(1) + " " + columns.GetText(2));
  }
  return schema;
}

// The database header's file change counter: one more for every transaction that wrote the file.
uint32_t ChangeCounter(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // The first 28 bytes of the header; the counter is the big-endian 32-bit value at offsets 24 to
  // 27. In a shorter file the missing bytes stay zero.
  unsigned char bytes[28] = {};
  file.read(reinterpret_cast<char*>(bytes), sizeof bytes);
  return uint32_t{bytes[24]} << 24 | uint32_t{bytes[25]} << 16 | uint32_t{bytes[26]} << 8 | bytes[27];
}

// A store as the oldest versioned layout left it: CLIENT_CONFIG without iPepListVersionD and
// PEOPLE_LIST without the columns that later steps add.
const char* const kVersion1Store =
    "Create TABLE CLIENT_CONFIG(iAutoCode integer PRIMARY KEY ASC AUTOINCREMENT UNIQUE NOT NULL,"
    "iClientDbVersion int NOT NULL,iPepListVersion int NOT NULL);"
    "Create TABLE PEOPLE_LIST(AutoCode integer PRIMARY KEY,dGuid varchar(40),sPersonName varchar(20),"
    "sPersonTitle varchar(20),sSex varchar(2),sBirthplace varchar(50),sTimeZone varchar(10),iLongitude int,"
    "iLongitude_ex int,iDifRealTime int,bLeap int,iYear int,iMonth int,iDay int,iHour int,iMinute int,"
    "iLlYear int,iLlMonth int,iLlDay int,sLlHour varchar(4),sSaveUserInput varchar(50),iDataOpt int,"
    "iSynchronize int,iVersion int);"
    "INSERT INTO CLIENT_CONFIG(iClientDbVersion,iPepListVersion) VALUES(1,0);"
    "INSERT INTO PEOPLE_LIST(dGuid,sPersonName,sSex,iYear,iDataOpt,iSynchronize) VALUES"
    "('11111111-1111-1111-1111-111111111111','张三','男',1980,0,1),"
    "('22222222-2222-2222-2222-222222222222','O''Brien %s','女',1985,1,0),"
    "('33333333-3333-3333-3333-333333333333','李四','男',1990,2,1);";

// The earliest layout: persons in an untyped PEOPLE_INFO, with no GUIDs and no version table. 王五's
// iLatitude of -480 is the value the conversion has to carry into iDifRealTime.
const char* const kFirstLayoutStore =
    "CREATE TABLE PEOPLE_INFO(sPersonName,sPersonTitle,sSex,sBirthplace,sTimeZone,iLongitude,iLongitude_ex,"
    "iLatitude,bLeap,iYear,iMonth,iDay,iHour,iMinute,iLlYear,iLlMonth,iLlDay,sLlHour,sLlBirthDay);"
    "INSERT INTO PEOPLE_INFO "
    "VALUES('王五','老王','男','中国|华北|北京|市中心','-8',116,27,-480,1,1970,1,2,3,4,"
    "1969,11,25,'寅','备注'),('赵六','','女','','',0,0,12,0,1999,12,31,23,59,1999,11,24,'子','');";

// A layout marked by a DataBaseVersion table, whose PEOPLE_LIST lacks iDataOpt and iSynchronize.
const char* const kDataBaseVersionStore =
    "Create TABLE DataBaseVersion(v int);"
    "Create TABLE PEOPLE_LIST(AutoCode integer PRIMARY KEY,dGuid varchar(40),sPersonName varchar(20),"
    "sPersonTitle varchar(20),sSex varchar(2),sBirthplace varchar(50),sTimeZone varchar(10),iLongitude int,"
    "iLongitude_ex int,iDifRealTime int,bLeap int,iYear int,iMonth int,iDay int,iHour int,iMinute int,"
    "iLlYear int,iLlMonth int,iLlDay int,sLlHour varchar(4),sSaveUserInput varchar(50),iVersion int);"
    "INSERT INTO PEOPLE_LIST(dGuid,sPersonName,iYear) "
    "VALUES('44444444-4444-4444-4444-444444444444','钱七',1975);";

class PeopleStoreTest : public ::testing::Test {
protected:
  // The schema a new store gets from InitList; every upgrade path below has to arrive at exactly
  // this schema.
  Schema FreshSchema() {
    PeopleStoreFixture fresh;
    CPeopleList list;
    fresh.InitList(list);
    return ReadSchema(fresh.StorePath());
  }
};

TEST_F(PeopleStoreTest, EveryStartingVersionEndsInOneSchemaWithEveryPerson) {
  const Schema expected = FreshSchema();
  ASSERT_TRUE(expected.count("TovinHistory"));
  ASSERT_TRUE(expected.count("NameRecord"));
  // PEOPLE_LIST has 32 columns in the target schema.
  ASSERT_EQ(expected.at("PEOPLE_LIST").size(), 32u);

  // 0: CLIENT_CONFIG without its row.
  for (int version : {0, 1, 2, 11100, 20100, 20400, 20700, 20900, 20901, 20903, 30000}) {
    SCOPED_TRACE(version);
    PeopleStoreFixture store;
    MakeDb(store.StorePath(), kVersion1Store);
    {
      IDbAccess& db = store.Store();
      people_store::RunUpgradeSteps(db, 1, version);
      ASSERT_TRUE(db.RunSql("update CLIENT_CONFIG set iClientDbVersion=?", {version}));
      if (version == 0) {
        ASSERT_TRUE(db.RunSql("delete from CLIENT_CONFIG"));
      }
      // From 30000 upward, Upgrade is also run up to 30000 before InitList.
      if (version >= 30000) people_store::Upgrade(db, 1, 30000);
    }
    CPeopleList list;
    store.InitList(list);
    EXPECT_EQ(ReadSchema(store.StorePath()), expected);
    // Each start ends stamped 30000, including the version-0 store that had no CLIENT_CONFIG row.
    EXPECT_EQ(Dump(store.Store(), "select iClientDbVersion from CLIENT_CONFIG", 1), "30000");
    // The three persons and their marks 0, 1 and 2 come through each path.
    EXPECT_EQ(Dump(store.Store(), "select sPersonName, iDataOpt from PEOPLE_LIST order by AutoCode", 2),
              "张三|0;O'Brien %s|1;李四|2");
    EXPECT_EQ(list.GetPeopleCount(), 3);
    // A second start changes nothing.
    CPeopleList again;
    store.InitList(again);
    EXPECT_EQ(ReadSchema(store.StorePath()), expected);
    // YcPp_Group holds four rows after the second start.
    EXPECT_EQ(Dump(store.Store(), "select count(*) from YcPp_Group", 1), "4");
  }
}

TEST_F(PeopleStoreTest, TemplateCopyAndLegacyLayoutsEndInTheSameSchema) {
  const Schema expected = FreshSchema();
  // The template path: mb.db as CreateDb makes it, copied by EnsureUserDb.
  {
    PeopleStoreFixture store;
    const std::string templ = store.dir.File("app/mb.db");
    std::filesystem::create_directories(store.dir.File("app"));
    {
      SqliteDbAccess db;
      ASSERT_TRUE(db.Open(templ, "", ""));
      ASSERT_TRUE(people_store::CreateDb(db));
      // The template is left without a CLIENT_CONFIG row, so the user's copy starts like the
      // version-0 case.
      ASSERT_TRUE(db.RunSql("delete from CLIENT_CONFIG"));
    }
    // The user's store is removed, so EnsureUserDb has to copy the template.
    std::filesystem::remove(store.StorePath());
    ASSERT_TRUE(store.mgr.EnsureUserDb());
    // The counter is read after the copy and before the first InitList.
    const uint32_t commitsBefore = ChangeCounter(store.StorePath());
    CPeopleList list;
    store.InitList(list);
    EXPECT_EQ(ReadSchema(store.StorePath()), expected);
    // The user's first start: the whole upgrade is one commit (it was one per statement, some 25
    // commits with their syncs before the main window showed).
    EXPECT_EQ(ChangeCounter(store.StorePath()) - commitsBefore, 1u);
  }
  // The first layout: persons move to PEOPLE_LIST with new GUIDs, PEOPLE_INFO is gone.
  {
    PeopleStoreFixture store;
    MakeDb(store.StorePath(), kFirstLayoutStore);
    CPeopleList list;
    store.InitList(list);
    EXPECT_EQ(ReadSchema(store.StorePath()), expected);
    std::vector<PeopleInfoOpt> people;
    list.GetPeopleOptList(people);
    ASSERT_EQ(people.size(), 2u);
    EXPECT_EQ(people[0].sPersonName, "王五");
    EXPECT_EQ(people[0].iDifRealTime, -480);  // the old latitude column
    EXPECT_EQ(people[0].sSaveUserInput, "备注");
    EXPECT_TRUE(people[0].bLeap);
    EXPECT_EQ(people[0].sLlHour, "寅");
    EXPECT_EQ(people[1].iDifRealTime, 12);
    // Each converted person gets its own non-null GUID.
    EXPECT_FALSE(people[0].dGuid.IsNull());
    EXPECT_FALSE(people[0].dGuid == people[1].dGuid);
  }
  // The layout with DataBaseVersion.
  {
    PeopleStoreFixture store;
    MakeDb(store.StorePath(), kDataBaseVersionStore);
    CPeopleList list;
    store.InitList(list);
    EXPECT_EQ(ReadSchema(store.StorePath()), expected);
    // The added iDataOpt and iSynchronize columns read 0 for the existing person.
    EXPECT_EQ(Dump(store.Store(), "select sPersonName, iDataOpt, iSynchronize from PEOPLE_LIST", 3),
              "钱七|0|0");
  }
}

TEST_F(PeopleStoreTest, FailedLegacyConversionLeavesTheStoreAsItWas) {
  PeopleStoreFixture store;
  // A PEOPLE_INFO without the columns the conversion reads.
  MakeDb(store.StorePath(), "CREATE TABLE PEOPLE_INFO(sPersonName); INSERT INTO PEOPLE_INFO VALUES('孙八');");
  CPeopleList list;
  // Set up by hand rather than through InitList, which would assert success.
  list.SetDbAccessMgr(&store.mgr);
  list.SetTargetVersion(30000);
  EXPECT_EQ(list.Init(), 0);
  // Init failed on the missing columns and left the store as it was: PEOPLE_INFO still holds 孙八,
  // and neither new table exists.
  EXPECT_EQ(Dump(store.Store(), "select sPersonName from PEOPLE_INFO", 1), "孙八");
  EXPECT_FALSE(store.Store().TableExists("CLIENT_CONFIG"));
  EXPECT_FALSE(store.Store().TableExists("PEOPLE_LIST"));
}

TEST_F(PeopleStoreTest, DuplicateGuidsKeepTheHostThenTheNewestAndEmptyGuidsStay) {
  PeopleStoreFixture store;
  MakeDb(store.StorePath(), kVersion1Store);
  IDbAccess& db = store.Store();
  // Brought to 20901 and stamped with it, so the InitList below runs the later steps, which merge
  // rows that share a GUID.
  people_store::RunUpgradeSteps(db, 1, 20901);
  ASSERT_TRUE(db.RunSql("update CLIENT_CONFIG set iClientDbVersion=20901"));
  // The version-1 rows 张三, O'Brien %s and 李四 already hold these three GUIDs, so each GUID now
  // appears on two or three rows.
  ASSERT_TRUE(db.RunSql(
      "INSERT INTO PEOPLE_LIST(dGuid,sPersonName,bIsHost,iDataOpt) VALUES"
      "('11111111-1111-1111-1111-111111111111','张三-host',1,0),"    // live host: kept over the older row
      "('11111111-1111-1111-1111-111111111111','张三-newest',0,0),"  // newer, but not the host
      "('22222222-2222-2222-2222-222222222222','O''Brien-newest',0,0),"
      "('33333333-3333-3333-3333-333333333333','李四-deleted-host',1,2),"
      "('','无名甲',0,0),('','无名乙',0,0),(NULL,'无名丙',0,0)"));
  CPeopleList list;
  store.InitList(list);
  // For 1111…, the live host 张三-host wins over both the older 张三 and the newer 张三-newest. For
  // 2222…, the newest row wins over O'Brien %s. For 3333…, 李四-deleted-host stays over 李四. The
  // three rows with an empty or NULL GUID all stay.
  EXPECT_EQ(Dump(db, "select sPersonName from PEOPLE_LIST order by AutoCode", 1),
            "张三-host;O'Brien-newest;李四-deleted-host;无名甲;无名乙;无名丙");
  PeopleInfo current;
  ASSERT_EQ(list.GetCurPeople(current), 1);
  // The kept host is the current person after the load.
  EXPECT_EQ(current.sPersonName, "张三-host");
}

TEST_F(PeopleStoreTest, MissingStoreOrUserFailsInit) {
  CPeopleList detached;
  // A list with no manager fails Init.
  EXPECT_EQ(detached.Init(), 0);
  qtv::testing::TempDir dir;
  CDbAccessMgr noUser(dir.File("app"), dir.File("users"), "");
  CPeopleList list(&noUser);
  // A manager whose user name was never set makes Init fail too.
  EXPECT_EQ(list.Init(), 0);
}

}  // namespace
