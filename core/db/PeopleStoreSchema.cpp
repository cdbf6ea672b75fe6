/*
 * Creates and upgrades the SQLite schema of the people store. IsNewDb reports a store without
 * CLIENT_CONFIG, and CreateDb then makes that table and its first row in one transaction. In the
 * same transaction it either upgrades a store that has a DataBaseVersion table, or creates or
 * extends PEOPLE_LIST and moves any PEOPLE_INFO rows into it. ReadVersion reads the stored schema
 * version. Upgrade runs every step in kSteps whose threshold lies above that version, makes the
 * tables any store must have, and writes the target version. Many statements run with their result
 * ignored, so a table or column that is already there fails only its own statement and the rest go
 * on.
 */
#include "core/db/PeopleStoreSchema.h"

#include <climits>
#include <utility>
#include <vector>

#include "core/db/DbText.h"
#include "interfaces/db/IDbAccess.h"
#include "platform/core/Guid.h"

namespace people_store {
namespace {

// Builds "Create TABLE name(col\t\t,col...)" from the column definitions.
std::string CreateTable(const std::string& name, const std::vector<std::string>& columns) {
  // The separator goes before every column but the first, so an empty list gives "Create TABLE
  // name()".
  std::string sql = "Create TABLE " + name + "(";
  for (size_t i = 0; i < columns.size(); ++i) sql += (i ? "\t\t\t," : "") + columns[i];
  return sql + ")";
}

// The list is a function-local static built on the first call. The create statement and the
// column-adding loop therefore read one list in one order, with AutoCode first.
const std::vector<std::pair<std::string, std::string>>& PeopleListColumns() {
  // The 27 columns of the first PEOPLE_LIST, then the five that the upgrade steps add.
  static const std::vector<std::pair<std::string, std::string>> columns = {
      {"AutoCode", "integer PRIMARY KEY"},
      {"dGuid", "varchar(40)"},
      {"sPersonName", "varchar(20)"},
      {"sPersonTitle", "varchar(20)"},
      {"bIsHost", "int"},
      {"bIsMirova", "int"},
      {"sHeadImg", "varchar(30)"},
      {"sSex", "varchar(2)"},
      {"sBirthplace", "varchar(50)"},
      {"sTimeZone", "varchar(10)"},
      {"iLongitude", "int"},
      {"iLongitude_ex", "int"},
      {"iDifRealTime", "int"},
      {"bLeap", "int"},
      {"iYear", "int"},
      {"iMonth", "int"},
      {"iDay", "int"},
      {"iHour", "int"},
      {"iMinute", "int"},
      {"iLlYear", "int"},
      {"iLlMonth", "int"},
      {"iLlDay", "int"},
      {"sLlHour", "varchar(4)"},
      {"sSaveUserInput", "varchar(50)"},
      {"iDataOpt", "int"},
      {"iSynchronize", "int"},
      {"iVersion", "int"},
      {"iGroupId", "int"},
      {"sWdZone", "varchar(10)"},
      {"iTimeZone", "int"},
      {"iLatitude", "int"},
      {"iLatitude_ex", "int"},
  };
  return columns;
}

// Every column is NOT NULL, so any insert must supply each column the table has at that moment.
const char* const kClientConfigSql =
    "Create TABLE CLIENT_CONFIG(iAutoCode integer PRIMARY KEY ASC AUTOINCREMENT UNIQUE NOT NULL\t\t\t,"
    "iClientDbVersion int NOT NULL\t\t\t,iPepListVersion int NOT NULL\t\t\t,iPepListVersionD int NOT NULL)";
// The first row starts at version 2, which is below the lowest threshold in kSteps (11100). A
// later Upgrade from 2 therefore runs every step.
const char* const kFirstConfigRowSql =
    "Insert Into CLIENT_CONFIG ([iClientDbVersion],[iPepListVersion],[iPepListVersionD]) values(2,0,0)";
// This runs before each of the three creators below. Where Custormer already has sSelect, or does
// not exist yet, the ALTER fails and its result is ignored. A newly made Custormer gets sSelect
// from its own create statement.
const char* const kAddSelectColumnSql = "ALTER TABLE Custormer ADD [sSelect] varchar(100)";

std::string CreateMatchMarryRecordSql() {
  return CreateTable("MatchMarryRecord",
                     {"AutoCode integer PRIMARY KEY", "dSelfGuid varchar(40)", "sSelfSex varchar(10)",
                      "dMatchGuid varchar(40)", "sMatchSex varchar(10)", "iFlag integer"});
}

std::string CreateNewAddPeopleSql() {
  return CreateTable("NewAddPeople", {"AutoCode integer PRIMARY KEY", "dGuid varchar(40)",
                                      "sPersonName varchar(40)", "sSex varchar(40)", "iYear integer",
                                      "iMonth integer", "iDay integer", "iHour integer", "iMinute integer"});
}

// The result is only whether NameRecord was created, so it is false when the table is already
// there; Upgrade ignores it.
bool CreateNameRecordTable(IDbAccess& db) {
  db.RunSql(kAddSelectColumnSql);
  return db.RunSql(CreateTable(
      "NameRecord", {"AutoCode integer PRIMARY KEY", "dSelfGuid varchar(40)", "sPersonName varchar(40)"}));
}

bool CreateNamePdRecordTable(IDbAccess& db) {
  db.RunSql(kAddSelectColumnSql);
  return db.RunSql(CreateTable("NamePdRecord", {"AutoCode integer PRIMARY KEY", "dSelfGuid varchar(40)",
                                                "sSelfSex varchar(10)", "sPersonName varchar(40)"}));
}

// Returns false at the first table that cannot be made. Tables made before it stay unless the
// caller rolls back, and Below11100 ignores the result.
bool CreateCustomerTables(IDbAccess& db) {
  db.RunSql(kAddSelectColumnSql);
  const std::vector<std::string> tables = {
      CreateTable("MsResult", {"dGuid varchar(40)", "strZongL text", "strQinY text", "strHunY text",
                               "strShiY text", "strJianK text", "strCaiFu text", "strBz text", "strZw text",
                               "strXm text", "strLiuN text"}),
      CreateTable("Ms_MingShu",
                  {"AutoCode integer PRIMARY KEY AUTOINCREMENT", "dGuid varchar(40)", "iMingShuType int",
                   "iFirstType int", "iSecondBzType int", "iSecondZwType int", "iDuanYuId int"}),
      CreateTable("MS_PrintMingShu", {"AutoCode integer PRIMARY KEY AUTOINCREMENT", "dGuid varchar(40)",
                                      "iFirstType int", "iSecondBzType int", "sDuanYuTitle varchar(50)"}),
      CreateTable("MS_XmMingShu",
                  {"AutoCode integer PRIMARY KEY AUTOINCREMENT", "dGuid varchar(40)", "iMingShuType int",
                   "iFirstType int", "iDuanYuId int", "sDuanYuTitle varchar(50)"}),
      CreateTable("Custormer", {"iId integer PRIMARY KEY ASC AUTOINCREMENT", "sPersonName varchar(100)",
                                "sSex varchar(20)", "sBirthplace varchar(100)", "sPhone varchar(50)",
                                "iGroupId integer", "sImporFun varchar(50)", "sAddress varchar(50)",
                                "sContents varchar(1000)", "iYear integer", "iMonth integer", "iDay integer",
                                "iHour integer", "sSelect varchar(100)"}),
      CreateTable("CustormerTrade",
                  {"iTradeId integer PRIMARY KEY ASC AUTOINCREMENT", "iCustId integer", "sTradeTime datetime",
                   "sTradeFun varchar(100)", "sTradeWhere varchar(100)", "sTradeMoney varchar(100)",
                   "bIsBack integer", "sBackTime datetime", "sTradeType varchar(100)",
                   "sTestTile varchar(100)", "sTestRes varchar(100)", "sTestZongJie varchar(100)",
                   "sTestFankui varchar(100)", "sBeiZhu varchar(100)"}),
      CreateTable("GroupName",
                  {"iGroupId integer PRIMARY KEY ASC AUTOINCREMENT", "sGroupName varchar(50) UNIQUE"}),
  };
  for (const std::string& sql : tables) {
    if (!db.RunSql(sql)) return false;
  }
  // This is reached only when every table above was just created, so it runs once per store. Its
  // result is ignored.
  db.RunSql("Insert Into GroupName ([iGroupId],[sGroupName]) values (0,'默认')");
  if (!db.RunSql(CreateTable("PeopleGroup", {"iGroupId integer PRIMARY KEY ASC AUTOINCREMENT",
                                             "sGroupName varchar(50) UNIQUE"})))
    return false;
  db.RunSql(
      "Insert Into PeopleGroup ([iGroupId],[sGroupName]) values (0,'默认');"
      "Insert Into PeopleGroup ([iGroupId],[sGroupName]) values (1,'名人列表');");
  return true;
}

// Adds every current PEOPLE_LIST column that an existing table lacks (each ALTER fails quietly
// when the column is there).
void AddMissingPeopleListColumns(IDbAccess& db) {
  // AutoCode is skipped because SQLite cannot add a PRIMARY KEY column with ALTER TABLE ADD.
  for (const auto& [name, type] : PeopleListColumns()) {
    if (name == "AutoCode") continue;
    db.RunSql("ALTER TABLE PEOPLE_LIST ADD [" + name + "] " + type + ";");
  }
}

// Moves the persons of the first layout into PEOPLE_LIST, each with a new GUID; the old latitude
// column held the true-solar-time difference and the lunar birthday text the saved input.
bool ConvertPeopleInfoTable(IDbAccess& db) {
  DbRowList rows;
  if (!db.Query(
          "select "
          "sPersonName,\t\t\tsPersonTitle,\t\t\tsSex,\t\t\tsBirthplace,\t\t\tsTimeZone,\t\t\tiLongitude,"
          "\t\t\tiLongitude_ex,\t\t\tiLatitude,\t\t\tbLeap,\t\t\tiYear,\t\t\tiMonth,\t\t\tiDay,\t\t\tiHour,"
          "\t\t\tiMinute,\t\t\tiLlYear,\t\t\tiLlMonth,\t\t\tiLlDay,\t\t\tsLlHour,\t\t\tsLlBirthDay from "
          "PEOPLE_INFO",
          rows))
    return false;
  for (const DbRow& r : rows) {
    // The order follows the INSERT column list. It gives a new GUID, five texts and the longitude
    // pair, then the old iLatitude into iDifRealTime, and bLeap as 1 only for the text "1". The
    // loop adds r[9]..r[16] as iYear..iLlDay, and the last two are sLlHour and sLlBirthDay. That
    // makes 20 values for the 20 placeholders.
    DbParams params = {platform::GuidToText(platform::NewGuid()),
                       r[0],
                       r[1],
                       r[2],
                       r[3],
                       r[4],
                       LeadingInt(r[5]),
                       LeadingInt(r[6]),
                       LeadingInt(r[7]),
                       r[8] == "1" ? 1 : 0};
    for (int i = 9; i <= 16; ++i) params.emplace_back(LeadingInt(r[i]));
    params.emplace_back(r[17]);
    params.emplace_back(r[18]);
    // The other columns take fixed values: not host, bIsMirova 0, head image '000-1.png',
    // iDataOpt, iSynchronize, iVersion and iGroupId 0, empty sWdZone, iTimeZone -8, and both
    // latitude parts -1.
    if (!db.RunSql(
            "INSERT INTO PEOPLE_LIST (dGuid,sPersonName,sPersonTitle,sSex,sBirthplace,sTimeZone,iLongitude,"
            "iLongitude_ex,iDifRealTime,bLeap,iYear,iMonth,iDay,iHour,iMinute,iLlYear,iLlMonth,iLlDay,"
            "sLlHour,sSaveUserInput,bIsHost,bIsMirova,sHeadImg,iDataOpt,iSynchronize,iVersion,iGroupId,"
            "sWdZone,iTimeZone,iLatitude,iLatitude_ex) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
            "0,0,'000-1.png',0,0,0,0,'',-8,-1,-1)",
            params))
      return false;
  }
  // The drop is reached only after every row was inserted. A failed insert returns false first,
  // and CreateDb's rollback then keeps PEOPLE_INFO.
  return db.RunSql("Drop Table PEOPLE_INFO;");
}

bool CreatePeopleListTable(IDbAccess& db) {
  // A PEOPLE_LIST that is already there keeps its rows; it only gains the columns it lacks.
  if (db.TableExists("PEOPLE_LIST")) {
    AddMissingPeopleListColumns(db);
  } else if (!db.RunSql(CreatePeopleListSql())) {
    return false;
  }
  // The conversion runs after PEOPLE_LIST has every column, because its INSERT names all of them.
  if (db.TableExists("PEOPLE_INFO") && !ConvertPeopleInfoTable(db)) return false;
  if (!db.TableExists("MatchMarryRecord") && !db.RunSql(CreateMatchMarryRecordSql())) return false;
  if (!db.TableExists("NewAddPeople") && !db.RunSql(CreateNewAddPeopleSql())) return false;
  return true;
}

// The layout with a DataBaseVersion table: its PEOPLE_LIST lacks the bookkeeping columns.
bool UpgradeDataBaseVersion(IDbAccess& db) {
  // A failed drop returns false, and CreateDb rolls the whole creation back.
  if (!db.RunSql("Drop Table DataBaseVersion;")) return false;
  AddMissingPeopleListColumns(db);
  // Rows from the old layout get iDataOpt 0 and iSynchronize 0. The synchronisation treats such
  // rows as not yet sent to the service.
  return db.RunSql(
      "UPDATE PEOPLE_LIST SET iDataOpt = ifnull(iDataOpt, 0) ,iSynchronize = ifnull(iSynchronize, 0) ");
}

// The result is discarded on purpose, for statements whose failure must not stop a step.
void Run(IDbAccess& db, const std::string& sql) {
  db.RunSql(sql);
}

}  // namespace

std::string CreatePeopleListSql() {
  std::vector<std::string> columns;
  for (const auto& [name, type] : PeopleListColumns()) columns.push_back(name + " " + type);
  // The result has the same shape as CreateTable's, but with two spaces after "Create" and four
  // tabs before each comma. Each part reads "name type", e.g. "AutoCode integer PRIMARY KEY".
  return "Create  TABLE PEOPLE_LIST(" + [&] {
    std::string body;
    for (size_t i = 0; i < columns.size(); ++i) body += (i ? "\t\t\t\t," : "") + columns[i];
    return body;
  }() + ")";
}

std::string CreateTovinHistorySql() {
  return CreateTable(
      "TovinHistory",
      {"iAutoCode integer PRIMARY KEY AUTOINCREMENT", "sFamilyName varchar(10)", "sSex varchar(10)",
       "sBirthProvince varchar(20)", "sBirthCity varchar(20)", "iYear int", "iMonth int", "iDay int",
       "iHour int", "iMinute int", "bTimeGL int", "iNameNumber int", "bSetName int", "iSetWicthName int",
       "sSetNameWord varchar(10)", "sDisLikeWords varchar(50)"});
}

// A null pointer gives false, so a store that could not be opened is never treated as new.
bool IsNewDb(IDbAccess* db) {
  return db && !db->TableExists("CLIENT_CONFIG");
}

bool CreateDb(IDbAccess& db) {
  // No transaction means no creation at all. A store left without CLIENT_CONFIG is still reported
  // as new at the next check.
  if (db.BeginTransaction() != 1) return false;
  const bool ok =
      db.RunSql(kClientConfigSql) && db.RunSql(kFirstConfigRowSql) &&
      (db.TableExists("DataBaseVersion") ? UpgradeDataBaseVersion(db) : CreatePeopleListTable(db));
  if (!ok) {
    db.Rollback();
    return false;
  }
  return db.Commit() == 1;
}

int ReadVersion(IDbAccess& db) {
  DbRowList rows;
  // A failed query counts as version 1, which runs every upgrade step.
  if (!db.Query("select iClientDbVersion from CLIENT_CONFIG", rows)) return 1;
  if (rows.empty()) {
    // The row must satisfy the NOT NULL columns, whichever of them the table has by now.
    db.RunSql("insert into CLIENT_CONFIG(iClientDbVersion,iPepListVersion,iPepListVersionD)values(1,0,0)") ||
        db.RunSql("insert into CLIENT_CONFIG(iClientDbVersion,iPepListVersion)values(1,0)");
    return 1;
  }
  return LeadingInt(rows.front()[0]);
}

namespace {

// Both Below20400 and Below20700 try this statement. Only the first successful create adds the
// group row, so the row is added once.
const char* const kCreateFsSql =
    "Create TABLE YcPp_FsRecord(Code int PRIMARY KEY,iGroupCode int,sPepName varchar(20),sSex varchar(4),"
    "iBirthYear int,iHwDy int,iHwS int,iHwX int,iSkX int,iLyear int,iLmonth int,iGuaType int,iPl int,iMg int,"
    "sJgMemo text,sUserAnswer text,sjDesc text)";
// The new group code is one above the highest code in YcPp_Group, with type 3.
const char* const kFsGroupSql =
    "insert into YcPp_Group(Code,iType,sName)select (select max(a1.code)+1 from ycpp_group as a1),3,'默认'";

void Below11100(IDbAccess& db) {
  // The ALTER succeeds only on a table lacking these columns. The UPDATE then gives the existing
  // rows values in place of the NULLs the ALTER leaves, and runs once per store.
  if (db.RunSql("ALTER TABLE PEOPLE_LIST ADD [bIsHost] int;ALTER TABLE PEOPLE_LIST ADD [bIsMirova] int;"
                "ALTER TABLE PEOPLE_LIST ADD [sHeadImg] varchar(30);"))
    Run(db, "UPDATE PEOPLE_LIST SET bIsHost = 0 ,bIsMirova = 1 ,sHeadImg = '000-1.png';");
  if (db.RunSql("ALTER TABLE CLIENT_CONFIG ADD [iPepListVersionD] int;"))
    Run(db, "UPDATE CLIENT_CONFIG SET iPepListVersionD = 0");
  if (db.RunSql("ALTER TABLE PEOPLE_LIST ADD [iGroupId] int;"))
    Run(db, "UPDATE PEOPLE_LIST SET iGroupId = 0");
  CreateCustomerTables(db);
}

void Below20100(IDbAccess& db) {
  // The two default groups, codes 1 and 2, are added only when this call created the table.
  if (db.RunSql("Create TABLE YcPp_Group(Code integer PRIMARY KEY,iType int,sName varchar(50))")) {
    Run(db, "insert into YcPp_Group(Code,iType,sName)values(1,1,'默认')");
    Run(db, "insert into YcPp_Group(Code,iType,sName)values(2,2,'默认')");
  }
  Run(db,
      "Create  TABLE MAIN.[YcPp_MhRecord]([Code] int PRIMARY KEY,[iGroupCode] int,[sPepName] "
      "varchar(20),[sSex] "
      "varchar(4),[iBirthYear] int,[sjDesc] text,[iYear] int,[iMonth] int,[iDay] int,[iHour] int,[iMinute] "
      "int,[iType] int,[iSgua] int,[iXgua] int,[iDy] int,[sNumber] varchar(20),[sJgMemo] text,[sUserAnswer] "
      "text);");
  Run(db,
      "Create  TABLE MAIN.[YcPp_LyRecord]([Code] int PRIMARY KEY,[iGroupCode] int,[sPepName] "
      "varchar(20),[sSex] "
      "varchar(4),[iBirthYear] int,[sjDesc] text,[iYear] int,[iMonth] int,[iDay] int,[iHour] int,[iMinute] "
      "int,[iType] int,[iSgua] int,[iXgua] int,[vecDy1] int,[vecDy2] int,[vecDy3] int,[vecDy4] int,[vecDy5] "
      "int,[vecDy6] int,[sNumber] varchar(20),[sJgMemo] text,[sUserAnswer] text);");
}

void Below20400(IDbAccess& db) {
  if (db.RunSql(kCreateFsSql)) Run(db, kFsGroupSql);
}

void Below20700(IDbAccess& db) {
  // These columns get no UPDATE, so rows already in PEOPLE_LIST keep NULL in them.
  Run(db,
      "ALTER TABLE PEOPLE_LIST ADD [sWdZone] varchar(10);ALTER TABLE PEOPLE_LIST ADD [iTimeZone] int;"
      "ALTER TABLE PEOPLE_LIST ADD [iLatitude] int;ALTER TABLE PEOPLE_LIST ADD [iLatitude_ex] int;");
  if (db.RunSql(kCreateFsSql)) Run(db, kFsGroupSql);
}

void Below20900(IDbAccess& db) {
  if (db.RunSql(
          "Create TABLE YcPp_QmRecord(Code int PRIMARY KEY,iGroupCode int,sPepName varchar(20),sSex "
          "varchar(4),iBirthYear int,sjDesc text,iYear int,iMonth int,iDay int,iHour int,iMinute int,iQgType "
          "int,iPpType int,iFlayMode int,iSdJuNum int,sJgMemo text,sUserAnswer text)"))
    Run(db,
        "insert into YcPp_Group(Code,iType,sName)select (select max(a1.code)+1 from ycpp_group as "
        "a1),4,'默认'");
}

void Below20901(IDbAccess& db) {
  Run(db, CreateTovinHistorySql());
}

void Below20903(IDbAccess& db) {
  // Of several rows with one GUID keep the live host, else the newest; rows without a GUID are
  // different persons and all stay.
  Run(db,
      "DELETE FROM PEOPLE_LIST WHERE ifnull(dGuid,'')<>'' AND AutoCode <> (SELECT p2.AutoCode FROM "
      "PEOPLE_LIST "
      "AS p2 WHERE p2.dGuid = PEOPLE_LIST.dGuid ORDER BY CASE WHEN p2.bIsHost=1 AND ifnull(p2.iDataOpt,0)<>2 "
      "THEN 0 ELSE 1 END, p2.AutoCode DESC LIMIT 1);");
}

struct UpgradeStep {
  int threshold;  // taken by a store whose version is below it
  void (*run)(IDbAccess&);
};

// Steps run in array order, so thresholds stay ascending. For example, version 20700 runs the
// 20900, 20901 and 20903 steps; 20700 itself is skipped because the test is strict.
const UpgradeStep kSteps[] = {
    {11100, Below11100}, {20100, Below20100}, {20400, Below20400}, {20700, Below20700},
    {20900, Below20900}, {20901, Below20901}, {20903, Below20903},
};

}  // namespace

// A step runs when its threshold is above from and at most through; Upgrade passes INT_MAX as
// through.
void RunUpgradeSteps(IDbAccess& db, int from, int through) {
  for (const UpgradeStep& step : kSteps)
    if (from < step.threshold && step.threshold <= through) step.run(db);
}

void Upgrade(IDbAccess& db, int version, int target) {
  // One transaction: a new store takes a few dozen writes here, and each on its own would be a
  // commit of its own with its own syncs, on the user's first start before the window shows. A
  // failing statement (a table or column that is there) undoes only itself; a caller's open
  // transaction is joined and left to the caller.
  const bool ownTransaction = db.BeginTransaction() == 1;
  // Only the thresholds decide which steps run: a store at 20903 or above runs none, even when
  // version differs from target.
  RunUpgradeSteps(db, version, INT_MAX);
  // These creates are tried on every Upgrade and fail harmlessly where the tables exist.
  CreateNamePdRecordTable(db);
  CreateNameRecordTable(db);
  // Tables that only the creation of a new store made: every store ends with the same schema.
  if (!db.TableExists("MatchMarryRecord")) db.RunSql(CreateMatchMarryRecordSql());
  if (!db.TableExists("NewAddPeople")) db.RunSql(CreateNewAddPeopleSql());
  // The version is written only when it differs, and it is passed as a bound parameter.
  if (version != target) db.RunSql("update CLIENT_CONFIG set iClientDbVersion=?", {target});
  if (ownTransaction) db.Commit();  // refused: rolled back, and the steps run again at the next start
}

}  // namespace people_store
