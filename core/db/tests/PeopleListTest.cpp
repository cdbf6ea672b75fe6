// People list operations, the list file and a save interrupted by kill -9.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "account/tests/FakeServiceClient.h"
#include "core/db/ResultDbKey.h"
#include "core/db/tests/PeopleStoreSupport.h"
#include "platform/core/Codepage.h"
#include "platform/core/FileText.h"
#include "platform/sqlite/SqliteDb.h"

namespace {

// Each test gets its own scratch store and a list_ already initialised over it. The tests' direct
// SQL through store_.Store() runs on the store the list itself reads and writes, so rows written
// by either side are seen by the other.
class PeopleListTest : public ::testing::Test {
protected:
  // InitList asserts that Init returns 1, so if the store fails to initialise, SetUp ends with a
  // fatal failure and the test body does not run.
  void SetUp() override { store_.InitList(list_); }

  // Names of the persons GetPeopleList returns, in list order. A deleted person kept as a
  // tombstone is not among them, as the deletion test shows with a count of 2 against a list of 1.
  std::vector<std::string> LiveNames() {
    std::vector<PeopleInfo> people;
    list_.GetPeopleList(people);
    std::vector<std::string> names;
    for (const auto& p : people) names.push_back(p.sPersonName);
    return names;
  }
  // Snapshot of the stored rows in AutoCode order: id, GUID, name, and the host, deletion, sync
  // and edition marks. Comparing two snapshots shows whether an operation wrote anything. Dump
  // joins columns with "|" and rows with ";", and its last argument is the column count.
  std::string StoreRows() {
    return Dump(
        store_.Store(),
        "select AutoCode, dGuid, sPersonName, bIsHost, iDataOpt, iSynchronize, bIsMirova from PEOPLE_LIST "
        "order by AutoCode",
        7);
  }
  // A new list over the same store, as the next start would load it.
  void Reload(CPeopleList& fresh) { store_.InitList(fresh); }

  // Declared before list_, so it is constructed first and destroyed last, while list_ is handed
  // its manager by InitList.
  PeopleStoreFixture store_;
  CPeopleList list_;
};

TEST_F(PeopleListTest, AddedPersonsBecomeCurrentAndKeepTheirIds) {
  PeopleInfo host = MakePerson("张-伟", 1980, true);
  PeopleInfo other = MakePerson("李-娜", 1985);
  // AddPeople fills in ipeopleId on the record passed in, numbering from 1 in the order persons
  // are added.
  ASSERT_EQ(list_.AddPeople(host), 1);
  ASSERT_EQ(list_.AddPeople(other), 1);
  EXPECT_EQ(host.ipeopleId, 1);
  EXPECT_EQ(other.ipeopleId, 2);
  EXPECT_EQ(list_.GetCurIndex(false), 1);  // the added person is current, the host stays host
  PeopleInfo found;
  ASSERT_EQ(list_.GetPeopleById(1, found), 1);
  EXPECT_TRUE(found.bIsHost);

  // A new host takes the mark in memory and in the store.
  PeopleInfo newHost = MakePerson("王-芳", 1990, true);
  ASSERT_EQ(list_.AddPeople(newHost), 1);
  ASSERT_EQ(list_.GetPeopleById(1, found), 1);
  EXPECT_FALSE(found.bIsHost);
  // AutoCode 3 is 王-芳's row, the only one left with the host mark.
  EXPECT_EQ(Dump(store_.Store(), "select AutoCode from PEOPLE_LIST where bIsHost=1", 1), "3");

  CPeopleList fresh;
  Reload(fresh);
  // The reloaded list holds all three persons, with 王-芳 at index 2 current.
  EXPECT_EQ(fresh.GetCurIndex(false), 2);
  EXPECT_EQ(fresh.GetPeopleCount(), 3);
}

// The test's own transaction deletes every row on the connection the list also uses, and then a
// second list loads. If the load ended that transaction with a commit, Rollback would not return 1
// and the delete would stay. A count of 1 shows the delete was undone.
TEST_F(PeopleListTest, LoadingNeverCommitsAnotherCallersTransaction) {
  PeopleInfo host = MakePerson("张-伟", 1980, true);
  ASSERT_EQ(list_.AddPeople(host), 1);
  IDbAccess& db = store_.Store();
  ASSERT_EQ(db.BeginTransaction(), 1);
  ASSERT_TRUE(db.RunSql("delete from PEOPLE_LIST"));
  CPeopleList fresh;
  Reload(fresh);  // loads through the same shared connection
  ASSERT_EQ(db.Rollback(), 1) << "the load committed the open transaction";
  EXPECT_EQ(Dump(db, "select count(*) from PEOPLE_LIST", 1), "1");
}

TEST_F(PeopleListTest, HostileTextsAreStoredAsTheyAre) {
  // Quotes, percent signs, printf conversions and an SQL fragment each have to reach the store and
  // come back byte for byte, both through the insert of AddPeople and through the update of
  // ModifyPeopleByGuid.
  for (const std::string name : {"O'Brien", "100%", "%s%s%n%d", "'); DROP TABLE PEOPLE_LIST; --", "张-三"}) {
    PeopleInfo person = MakePerson(name);
    // The birthplace keeps its "|" separators and a literal "%%" around the hostile name.
    person.sBirthplace = "中国|华北|" + name + "|%%";
    person.sSaveUserInput = name;
    ASSERT_EQ(list_.AddPeople(person), 1) << name;
    person.sPersonTitle = name;
    ASSERT_EQ(list_.ModifyPeopleByGuid(person.dGuid, person), 1) << name;
  }
  CPeopleList fresh;
  Reload(fresh);
  std::vector<PeopleInfo> people;
  fresh.GetPeopleList(people);
  // The reloaded list holds the five persons in the order they were added, so people[k] is the
  // k-th name of the loop: 100% at 1, the format string at 2 and the SQL text at 3.
  ASSERT_EQ(people.size(), 5u);
  EXPECT_EQ(people[1].sPersonName, "100%");
  EXPECT_EQ(people[2].sPersonTitle, "%s%s%n%d");
  EXPECT_EQ(people[3].sSaveUserInput, "'); DROP TABLE PEOPLE_LIST; --");
  EXPECT_EQ(people[0].sBirthplace, "中国|华北|O'Brien|%%");
}

TEST_F(PeopleListTest, ModifyRules) {
  PeopleInfo a = MakePerson("甲", 1980, true);
  PeopleInfo b = MakePerson("乙", 1981);
  list_.AddPeople(a);
  list_.AddPeople(b);
  PeopleInfo changed = b;
  changed.sPersonName = "乙改";
  // iVerType goes to the bIsMirova column: the dump below reads 1 for 乙改 and 0 for 甲.
  changed.iVerType = true;
  // The result is 1 although no person has id 99; the count staying at 2 shows that no person was
  // added either.
  EXPECT_EQ(list_.ModifyPeopleById(99, changed), 1);  // unknown id: nothing happens
  EXPECT_EQ(list_.GetPeopleCount(), 2);

  changed.bIsHost = true;
  // Setting bIsHost through ModifyPeopleById moves the mark: b becomes current at index 1, and a,
  // read back by id, loses it.
  ASSERT_EQ(list_.ModifyPeopleById(b.ipeopleId, changed), 1);
  EXPECT_EQ(list_.GetCurIndex(false), 1);
  PeopleInfo first;
  list_.GetPeopleById(a.ipeopleId, first);
  EXPECT_FALSE(first.bIsHost);
  // The edition flag is written from the record.
  EXPECT_EQ(
      Dump(store_.Store(), "select sPersonName, bIsHost, bIsMirova from PEOPLE_LIST order by AutoCode", 3),
      "甲|0|0;乙改|1|1");
}

TEST_F(PeopleListTest, DeletionKeepsTombstonesOfStoredPersonsOnly) {
  PeopleInfo a = MakePerson("甲", 1980, true);
  PeopleInfo b = MakePerson("乙");
  PeopleInfo c = MakePerson("丙");
  list_.AddPeople(a);
  list_.AddPeople(b);
  list_.AddPeople(c);
  // Added in this run: the row and the entry go; the current index follows its person.
  ASSERT_EQ(list_.DeletePeopleByGuid(a.dGuid), 1);
  // The entry of a person added in this run goes entirely, so three persons become two.
  EXPECT_EQ(list_.GetPeopleCount(), 2);
  PeopleInfo current;
  ASSERT_EQ(list_.GetCurPeople(current), 1);
  // c was current as the person added last. Removing a, which came before it, shifts c from index
  // 2 to 1, and c stays current.
  EXPECT_EQ(current.sPersonName, "丙");

  CPeopleList fresh;  // now b and c are persons read from the store
  Reload(fresh);
  // b was read from the store, so deleting it keeps an entry: the count stays at 2 and
  // GetPeopleByGuid still finds b, while GetPeopleList leaves it out.
  ASSERT_EQ(fresh.DeletePeopleByGuid(b.dGuid), 1);
  EXPECT_EQ(fresh.GetPeopleCount(), 2);
  PeopleInfo tomb;
  EXPECT_EQ(fresh.GetPeopleByGuid(b.dGuid, tomb), 1);
  std::vector<PeopleInfo> live;
  fresh.GetPeopleList(live);
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0].sPersonName, "丙");
  // 甲's row is gone altogether, while 乙's row stays with iDataOpt 2, the deletion mark.
  EXPECT_EQ(Dump(store_.Store(), "select sPersonName, iDataOpt from PEOPLE_LIST order by AutoCode", 2),
            "乙|2;丙|0");
  // A GUID the list does not hold gives 0.
  EXPECT_EQ(fresh.DeletePeopleByGuid(platform::NewGuid()), 0);

  // A tombstone is neither edited back nor made host.
  PeopleInfo revived = b;
  revived.bIsHost = true;
  // Editing the tombstone fails with 0, even with bIsHost set.
  EXPECT_EQ(fresh.ModifyPeopleByGuid(b.dGuid, revived), 0);
  EXPECT_EQ(fresh.GetCurIndex(true), -1);
  EXPECT_EQ(fresh.GetCurIndex(false), 1) << "the first live person became host";
  // In the store too, only 丙 carries the host mark.
  EXPECT_EQ(Dump(store_.Store(), "select sPersonName from PEOPLE_LIST where bIsHost=1", 1), "丙");
}

// Persons added without a GUID each get their own, so deleting one leaves the others, both in this
// run and after the next start.
TEST_F(PeopleListTest, PersonsAddedWithoutAGuidAreDeletedOneByOne) {
  std::vector<PeopleInfo> added;
  for (const char* name : {"甲", "乙", "丙", "丁"}) {
    PeopleInfo person = MakePerson(name);
    // GUID{} clears the GUID, so AddPeople has to make one up and write it into the record.
    person.dGuid = GUID{};
    ASSERT_EQ(list_.AddPeople(person), 1) << name;
    EXPECT_FALSE(person.dGuid.IsNull()) << "the caller learns the new GUID";
    added.push_back(person);
  }
  // Persons added in the loop get different GUIDs, so each deletion below reaches only its own
  // person.
  EXPECT_NE(added[0].dGuid, added[1].dGuid);
  ASSERT_EQ(list_.DeletePeopleByGuid(added[1].dGuid), 1);  // added in this run
  CPeopleList fresh;
  Reload(fresh);
  ASSERT_EQ(fresh.DeletePeopleByGuid(added[2].dGuid), 1);  // read from the store
  // 乙, added in this run, lost its row. 丙, read from the store, keeps its row marked 2. 甲 and 丁
  // stay at 0.
  EXPECT_EQ(Dump(store_.Store(), "select sPersonName, iDataOpt from PEOPLE_LIST order by AutoCode", 2),
            "甲|0;丙|2;丁|0");
}

// A store of an earlier version may already hold several persons without a GUID; deleting one of
// them marked them all.
TEST_F(PeopleListTest, AStoredPersonWithoutAGuidIsDeletedAlone) {
  // Three rows whose dGuid is an empty text, as such a store holds them.
  IDbAccess& db = store_.Store();
  ASSERT_TRUE(
      db.RunSql("INSERT INTO PEOPLE_LIST(dGuid,sPersonName,bIsHost,iDataOpt) VALUES"
                "('','甲',0,0),"
                "('','乙',0,0),"
                "('','丙',0,0)"));
  CPeopleList fresh;
  Reload(fresh);
  // GUID{} matches these rows, yet only the first in AutoCode order, 甲, gets the deletion mark,
  // and the result is 1.
  ASSERT_EQ(fresh.DeletePeopleByGuid(GUID{}), 1);
  EXPECT_EQ(Dump(db, "select sPersonName, iDataOpt from PEOPLE_LIST order by AutoCode", 2), "甲|2;乙|0;丙|0");
}

TEST_F(PeopleListTest, LoadKeepsOneLiveHost) {
  IDbAccess& db = store_.Store();
  ASSERT_TRUE(
      db.RunSql("INSERT INTO PEOPLE_LIST(dGuid,sPersonName,bIsHost,iDataOpt) VALUES"
                "('11111111-1111-1111-1111-111111111111','deleted-host',1,2),"
                "('22222222-2222-2222-2222-222222222222','first-host',1,0),"
                "('33333333-3333-3333-3333-333333333333','second-host',1,0)"));
  CPeopleList fresh;
  Reload(fresh);
  // The deleted host at index 0 does not count. first-host, at index 1, stays host and is current.
  EXPECT_EQ(fresh.GetCurIndex(false), 1);
  // second-host loses its mark and gets iDataOpt 1, a pending change, while the tombstone keeps
  // both its mark and its 2.
  EXPECT_EQ(Dump(db, "select sPersonName, bIsHost, iDataOpt from PEOPLE_LIST order by AutoCode", 3),
            "deleted-host|1|2;first-host|1|0;second-host|0|1");

  CPeopleList empty;
  store_.InitList(empty);
  ASSERT_TRUE(db.RunSql("delete from PEOPLE_LIST"));
  CPeopleList none;
  Reload(none);
  // A store with no rows at all gives -2.
  EXPECT_EQ(none.GetCurIndex(true), -2);
}

TEST_F(PeopleListTest, FailedSaveRollsBackAndChangesNothing) {
  PeopleInfo a = MakePerson("甲", 1980, true);
  list_.AddPeople(a);
  // Make every insert fail after the host rows have been unmarked.
  ASSERT_TRUE(store_.Store().RunSql(
      "CREATE TRIGGER no_insert BEFORE INSERT ON PEOPLE_LIST BEGIN SELECT RAISE(ABORT, 'full'); END"));
  PeopleInfo b = MakePerson("乙", 1990, true);
  // The trigger aborts 乙's insert: AddPeople returns 0, sets the caller's ipeopleId to -1 and adds
  // no entry.
  EXPECT_EQ(list_.AddPeople(b), 0);
  EXPECT_EQ(b.ipeopleId, -1);
  EXPECT_EQ(list_.GetPeopleCount(), 1);
  // 甲 still carries the host mark in the store, so the unmarking done before the insert was rolled
  // back as well.
  EXPECT_EQ(Dump(store_.Store(), "select sPersonName, bIsHost, iDataOpt from PEOPLE_LIST", 3), "甲|1|0");
  // SQLite refuses a BEGIN inside an open transaction, so a result of 1 shows that the failed save
  // ended its own transaction. The Rollback then closes the one just opened.
  EXPECT_EQ(store_.Store().BeginTransaction(), 1) << "no transaction was left open";
  store_.Store().Rollback();
}

TEST_F(PeopleListTest, LocationFromTheCityData) {
  std::filesystem::create_directories(store_.dir.File("app/data"));
  // A result database under app/data, opened with ResultDbKey, holding one province, 广东, and one
  // city, 广州, whose iWDuD and iWDuF are 23 and 8.
  MakeDb(store_.dir.File("app/data/MainResult.db"),
         "CREATE TABLE PRO_INFO(iCode, sProName); CREATE TABLE CITY_INFO(iCode, sCityName, iJinDuD, iJinDuF, "
         "iWDuD, "
         "iWDuF); INSERT INTO PRO_INFO VALUES(1,'广东'); INSERT INTO CITY_INFO VALUES(1,'广州',113,18,23,8);",
         ResultDbKey());
  // The city data is read through the fixture's manager, the same manager the store uses.
  CCityDataProvide cities(&store_.mgr);
  list_.SetDataProvide(&cities);
  PeopleInfo p = MakePerson("甲");
  list_.AddPeople(p);

  // Only a four-part birthplace that names a known city, country|region|province|city, gives 1. A
  // blank or unknown city, two parts or an empty text gives 0.
  const struct {
    const char* place;
    int result;
  } cases[] = {{"中国|华南|广东|广州", 1},
               {"中国|华南|广东|", 0},
               {"中国|华南|广东|不存在", 0},
               {"广东|广州", 0},
               {"", 0}};
  for (const auto& c : cases) {
    PeopleInfo q = p;
    q.sBirthplace = c.place;
    EXPECT_EQ(list_.UpdatePeopleLocation(p.dGuid, q), c.result) << c.place;
  }
  // The stored values are those of the first, successful case, so none of the four failing calls
  // wrote anything: latitude 23 and 8 from the city row, zone N, and that case's birthplace.
  PeopleInfo stored;
  list_.GetPeopleByGuid(p.dGuid, stored);
  EXPECT_EQ(stored.sWdZone, "N");
  EXPECT_EQ(stored.iLatitude, 23);
  EXPECT_EQ(stored.iLatitude_ex, 8);
  EXPECT_EQ(stored.sBirthplace, "中国|华南|广东|广州");
}

TEST_F(PeopleListTest, SavedNamesAndPairings) {
  const GUID self = platform::NewGuid();
  MV_NAEMTEST name;
  name.dSelfGuid = self;
  name.sPersonName = "O'Brien-%s";
  MV_NAEMTEST other = name;
  other.dSelfGuid = platform::NewGuid();
  // Two name records with different dSelfGuid values; GetNameRecords below filters by owner.
  ASSERT_EQ(list_.AddNameRecord({name, other}), 1);
  std::vector<MV_NAEMTEST> names(2);
  // names starts with two entries and comes back with only self's record, so the call replaces the
  // vector's contents rather than appending to them.
  ASSERT_EQ(list_.GetNameRecords(self, names), 1);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].sPersonName, "O'Brien-%s");
  EXPECT_TRUE(names[0].dSelfGuid == self);
  PEP_NAME pep;
  pep.sFamilyName = "O'Brien";
  pep.sSecondName = "%s";
  // The family and second names, joined with "-", match the stored "O'Brien-%s", and that record
  // is deleted.
  ASSERT_EQ(list_.DeleteNameRecord(self, pep), 1);
  list_.GetNameRecords(self, names);
  EXPECT_TRUE(names.empty());

  MV_NTPD pair;
  pair.dSelfGuid = self;
  pair.sSelfSex = "女";
  pair.sPersonName = "张-三";
  MV_NTPD pair2 = pair;
  pair2.sPersonName = "李-四";
  list_.AddNamePdRecord({pair, pair2});
  PEP_NAME oldName, newName;
  oldName.sFamilyName = "张";
  oldName.sSecondName = "三";
  newName.sFamilyName = "张";
  newName.sSecondName = "三丰";
  // The arguments take the new name first, then the old one: 张-三 becomes 张-三丰, its sSelfSex stays,
  // and 李-四 is untouched.
  ASSERT_EQ(list_.RenameNamePdRecord(self, newName, oldName), 1);
  std::vector<MV_NTPD> pairs;
  ASSERT_EQ(list_.GetNamePdRecords(self, pairs), 1);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].sPersonName, "张-三丰");
  EXPECT_EQ(pairs[1].sPersonName, "李-四");
  EXPECT_EQ(pairs[0].sSelfSex, "女");
  // Deleting by the new name removes only that pair and leaves one.
  ASSERT_EQ(list_.DeleteNamePdRecord(self, newName), 1);
  list_.GetNamePdRecords(self, pairs);
  EXPECT_EQ(pairs.size(), 1u);

  CPeopleList detached;
  // Without a manager, both reading and adding give 0.
  EXPECT_EQ(detached.GetNameRecords(self, names), 0);
  EXPECT_EQ(detached.AddNameRecord({name}), 0);
}

TEST_F(PeopleListTest, ExportThenImportChangesNothing) {
  PeopleInfo a = MakePerson("张-伟", 1980, true);
  a.sPersonTitle = "";  // written as null
  a.sBirthplace = "中国|华北|北京|市中心";
  a.iLongitude = 116;
  a.iYear = 19800;  // no digit grouping
  PeopleInfo b = MakePerson("李-娜", 1985);
  b.sPersonTitle = "null";  // reads back empty, as the format has it
  PeopleInfo c = MakePerson("删-除");
  for (PeopleInfo* p : {&a, &b, &c}) list_.AddPeople(*p);
  CPeopleList loaded;
  Reload(loaded);
  // c, read from the store, becomes a tombstone before the export.
  loaded.DeletePeopleByGuid(c.dGuid);

  const std::string path = store_.dir.File("people.txt");
  ASSERT_EQ(loaded.ExportToFile(path), 1);
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string file = text.str();
  EXPECT_EQ(file.rfind(std::string(CPeopleList::kFileTag) + "\n", 0), 0u);
  // There are three newlines: the tag line plus one line each for a and b, so the tombstone is not
  // exported.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 3);
  // The year appears as the plain number 19800, followed by the two-space separator.
  EXPECT_NE(file.find(" 19800  "), std::string::npos);
  EXPECT_NE(file.find(platform::Utf8ToGbk("张-伟")), std::string::npos) << "the file is GBK";

  b.sPersonTitle = "";
  // b's title is stored empty first, because the "null" text reads back empty. With that in place,
  // importing the file has to leave every stored column as it was.
  ASSERT_EQ(loaded.ModifyPeopleByGuid(b.dGuid, b), 1);
  const std::string before = StoreRows();
  ASSERT_EQ(loaded.ImportFromFile(path), 1);
  EXPECT_EQ(StoreRows(), before);
  // Two live persons plus the tombstone of c.
  EXPECT_EQ(loaded.GetPeopleCount(), 3);
}

// Characters GBK lacks (a rare surname, CJK extension B, emoji) survive the program's own export
// and import; before, they came back as "?" and the import overwrote the stored names.
TEST_F(PeopleListTest, ListFileKeepsEveryCharacter) {
  PeopleInfo rare = MakePerson("𠮷-喆");
  rare.sPersonTitle = "宝贝😀";
  rare.sSaveUserInput = "𪚥";
  list_.AddPeople(rare);
  const std::string path = store_.dir.File("people.txt");
  ASSERT_EQ(list_.ExportToFile(path), 1);
  const std::string file = platform::ReadFileText(path).value_or("");
  // GB18030 encodes GBK's characters with GBK's own bytes, so this search finds the rare
  // characters encoded in GB18030 next to the common ones, each text followed by the two-space
  // separator.
  EXPECT_NE(
      file.find(platform::Convert("𠮷-喆  宝贝😀  ", platform::Codepage::Utf8, platform::Codepage::Gb18030)),
      std::string::npos);
  // No character was replaced by "?".
  EXPECT_EQ(file.find('?'), std::string::npos);

  const std::string before = StoreRows();
  // Importing into the same list has to leave the rows as they were.
  ASSERT_EQ(list_.ImportFromFile(path), 1);
  EXPECT_EQ(StoreRows(), before);
  CPeopleList target;  // an empty store takes the persons whole
  PeopleStoreFixture other;
  other.InitList(target);
  ASSERT_EQ(target.ImportFromFile(path), 1);
  PeopleInfo read;
  // The person keeps its GUID across export and import.
  ASSERT_EQ(target.GetPeopleByGuid(rare.dGuid, read), 1);
  EXPECT_EQ(read.sPersonName + read.sPersonTitle + read.sSaveUserInput, "𠮷-喆宝贝😀𪚥");
}

// A file of GBK text, as the list files were written so far, reads as it always did and is written
// back byte for byte.
TEST_F(PeopleListTest, AGbkListFileIsWrittenBackByteForByte) {
  const auto gbk = [](const std::string& utf8) { return platform::Utf8ToGbk(utf8); };
  // A hand-built line in the list-file layout: the GUID and one space, then each field followed by
  // two spaces, with null for an empty text and the texts in GBK.
  std::string line = "0E5F2A4C-3B7D-4E21-9A1B-2C3D4E5F6A7B " + gbk("张-伟") + "  " + gbk("先生") +
                     "  1  0  null  " + gbk("男") + "  " + gbk("中国|华北|北京|市中心") + "  null  " +
                     gbk("北纬") + "  ";
  for (int v : {8, 116, 23, 39, 54, -30, 0, 1980, 5, 17, 8, 30, 1980, 4, 3}) line += std::to_string(v) + "  ";
  line += gbk("辰时") + "  null  1  0  \n";
  const std::string legacy = std::string(CPeopleList::kFileTag) + "\n" + line;
  const std::string path = store_.dir.File("legacy.txt"), again = store_.dir.File("again.txt");
  // Written as raw bytes, so the file holds exactly the GBK text.
  std::ofstream(path, std::ios::binary) << legacy;
  ASSERT_EQ(list_.ImportFromFile(path), 1);
  ASSERT_EQ(LiveNames(), std::vector<std::string>{"张-伟"});
  ASSERT_EQ(list_.ExportToFile(again), 1);
  // The export of that one person equals the input byte for byte, including the tag line and the
  // trailing separators.
  EXPECT_EQ(platform::ReadFileText(again).value_or(""), legacy);
}

TEST_F(PeopleListTest, ImportAddsNewRevivesDeletedAndSavesChanged) {
  PeopleInfo a = MakePerson("张-伟");
  PeopleInfo b = MakePerson("李-娜");
  list_.AddPeople(a);
  list_.AddPeople(b);
  CPeopleList source;
  Reload(source);
  PeopleInfo newcomer = MakePerson("John Smith");  // whitespace inside a text
  // A tab inside a text.
  newcomer.sSaveUserInput = "likes\ttea";
  source.AddPeople(newcomer);
  a.sPersonTitle = "先生";
  source.ModifyPeopleByGuid(a.dGuid, a);
  const std::string path = store_.dir.File("people.txt");
  // The file now holds 张-伟 with the title 先生, 李-娜 unchanged, and John Smith.
  ASSERT_EQ(source.ExportToFile(path), 1);

  // The target store loses John Smith and 张-伟's title, and every pending mark is cleared, so each
  // difference afterwards comes only from the import.
  ASSERT_TRUE(store_.Store().RunSql("delete from PEOPLE_LIST where sPersonName='John Smith'"));
  ASSERT_TRUE(store_.Store().RunSql("update PEOPLE_LIST set sPersonTitle='', iDataOpt=0"));
  CPeopleList target;
  Reload(target);
  // b is read from the store, so this leaves it as a tombstone in the target.
  target.DeletePeopleByGuid(b.dGuid);
  ASSERT_EQ(target.ImportFromFile(path), 1);
  // 张-伟 gets its title back and 李-娜 is revived, both marked 1. John Smith comes in as a new row
  // marked 0, with "_" in place of the space and the tab.
  EXPECT_EQ(
      Dump(store_.Store(),
           "select sPersonName, sPersonTitle, iDataOpt, sSaveUserInput from PEOPLE_LIST order by AutoCode",
           4),
      "张-伟|先生|1|;李-娜||1|;John_Smith||0|likes_tea");
  EXPECT_EQ(target.GetPeopleCount(), 3);
  EXPECT_EQ(target.GetCurIndex(false), -1) << "an import does not move the current person";
}

TEST_F(PeopleListTest, ImportTakesAPersonNamedTwiceOnce) {
  CPeopleList source;
  Reload(source);
  PeopleInfo twin = MakePerson("王-芳");
  source.AddPeople(twin);
  const std::string path = store_.dir.File("people.txt"), later = store_.dir.File("later.txt");
  ASSERT_EQ(source.ExportToFile(path), 1);
  twin.sPersonTitle = "女士";
  source.ModifyPeopleByGuid(twin.dGuid, twin);
  // The second export holds the same GUID with the title 女士.
  ASSERT_EQ(source.ExportToFile(later), 1);
  std::ifstream in(later, std::ios::binary);
  std::string tag, line;
  std::getline(in, tag);
  std::getline(in, line);
  // The person line of the later export is appended, so the first file names 王-芳 twice: first
  // without a title, then with one.
  std::ofstream(path, std::ios::binary | std::ios::app) << line << "\n";

  ASSERT_TRUE(store_.Store().RunSql("delete from PEOPLE_LIST"));
  CPeopleList target;
  Reload(target);
  ASSERT_EQ(target.ImportFromFile(path), 1);
  EXPECT_EQ(target.GetPeopleCount(), 1);
  // Only one person results, and it carries the title from the later line.
  EXPECT_EQ(Dump(store_.Store(), "select sPersonName, sPersonTitle from PEOPLE_LIST", 2), "王-芳|女士");
}

TEST_F(PeopleListTest, ImportRefusesForeignFilesAndStopsAtADamagedLine) {
  const std::string path = store_.dir.File("bad.txt");
  // Three contents, none of them a tag line ending in a newline: an empty file, a first line that
  // is not the tag, and tag-like text with no newline. Each import gives 0.
  for (const char* content : {"", "not-the-tag\n", "46DBC598-4970-4a94-BD82-AEE8C702E96"}) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    EXPECT_EQ(list_.ImportFromFile(path), 0) << content;
  }
  // A missing file gives 0 too.
  EXPECT_EQ(list_.ImportFromFile(store_.dir.File("missing.txt")), 0);

  PeopleInfo good = MakePerson("好");
  CPeopleList source;
  Reload(source);
  source.AddPeople(good);
  source.ExportToFile(path);
  std::ofstream(path, std::ios::binary | std::ios::app)
      << platform::GuidToText(platform::NewGuid()) << " name null 1 0 x y z a b notanumber\n";
  // The import still succeeds and takes the good person; the damaged line adds nobody.
  ASSERT_EQ(list_.ImportFromFile(path), 1);
  EXPECT_EQ(LiveNames(), std::vector<std::string>{"好"});
}

TEST_F(PeopleListTest, ExportReportsAFileItCannotCreate) {
  // ExportToFile does not create missing folders, and it reports 0.
  EXPECT_EQ(list_.ExportToFile(store_.dir.File("no/such/folder/people.txt")), 0);
}

TEST_F(PeopleListTest, SyncNeedsALoggedInUserAndTheService) {
  PeopleInfo a = MakePerson("甲");
  list_.AddPeople(a);
  const std::string before = StoreRows();
  account::testing::FakeServiceClient service;
  PeopleSyncState state;
  // The provider captures state by reference, so each case's assignment below is what the next
  // SyncPeopleList sees.
  list_.SetSyncStateProvider([&] { return state; });
  // The flags follow the PeopleSyncState order. No player, a guest, no server, and a service that
  // is down each give their own code.
  struct {
    bool hasPlayer, isLogin, isGuest, hasServer, serviceUp;
    int result;
  } cases[] = {
      {false, false, false, false, true, CPeopleList::kSyncNotLoggedIn},
      {true, true, true, true, true, CPeopleList::kSyncNotLoggedIn},  // the guest
      {true, true, false, false, true, CPeopleList::kSyncServiceNotReady},
      {true, true, false, true, false, CPeopleList::kSyncServiceFailed},
  };
  for (const auto& c : cases) {
    state = {c.hasPlayer, c.isLogin, c.isGuest, c.hasServer, &service};
    service.serviceUp = c.serviceUp;
    EXPECT_EQ(list_.SyncPeopleList(), c.result);
    EXPECT_EQ(StoreRows(), before) << "no mark is settled without the service";
  }
}

TEST_F(PeopleListTest, SyncSendsTheChangesAndTakesTheServicesPersons) {
  account::testing::FakeServiceClient service;
  service.userName = "wang";
  list_.SetSyncStateProvider([&] { return PeopleSyncState{true, true, false, true, &service}; });
  PeopleInfo kept = MakePerson("甲"), dropped = MakePerson("乙");
  list_.AddPeople(kept);
  list_.AddPeople(dropped);
  // The first sync sends both new persons and settles their rows to iDataOpt 0 and iSynchronize 1.
  ASSERT_EQ(list_.SyncPeopleList(), 1);
  ASSERT_EQ(service.people.size(), 2u);
  EXPECT_EQ(Dump(store_.Store(), "select sPersonName, iDataOpt, iSynchronize from PEOPLE_LIST", 3),
            "甲|0|1;乙|0|1");

  // Here: one deleted. On the service (from another computer): one added, one edited.
  list_.DeletePeopleByGuid(dropped.dGuid);
  PeopleInfo other = MakePerson("丙");
  PepInfoComm fromElsewhere;
  // Only the PeopleInfo part of the PepInfoComm is assigned; its other members keep what default
  // construction gave them.
  static_cast<PeopleInfo&>(fromElsewhere) = other;
  service.people.push_back(fromElsewhere);
  // The first service person, 甲, gets a title edited on the service side.
  service.people[0].sPersonTitle = "长子";
  // The second sync has to send the local deletion and also take the service's addition and edit.
  ASSERT_EQ(list_.SyncPeopleList(), 1);
  EXPECT_EQ(LiveNames(), (std::vector<std::string>{"甲", "丙"}));
  PeopleInfo edited;
  ASSERT_EQ(list_.GetPeopleByGuid(kept.dGuid, edited), 1);
  EXPECT_EQ(edited.sPersonTitle, "长子");
  EXPECT_EQ(service.people[1].iDelFlag, 1);  // the deletion reached the service
  // No row is left pending or unsynchronised, 乙's tombstone row included.
  EXPECT_EQ(Dump(store_.Store(), "select count(*) from PEOPLE_LIST where iDataOpt<>0 or iSynchronize<>1", 1),
            "0");
}

TEST_F(PeopleListTest, SaveAllWritesPendingEntriesInOneTransaction) {
  PeopleInfo a = MakePerson("甲");
  list_.AddPeople(a);
  EXPECT_EQ(list_.SaveAll(), 1);  // nothing pending
  CPeopleList detached;
  // A list without a manager gives 0.
  EXPECT_EQ(detached.SaveAll(), 0);
}

// A child process adds persons until it is killed; the store must open with every person that
// had been saved before the kill.
TEST_F(PeopleListTest, KillDuringSaveLosesNothingSavedBefore) {
  const std::string marker = store_.dir.File("saved.txt");
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // A connection of its own: an SQLite connection must not cross a fork.
    CDbAccessMgr own(store_.dir.File("app"), store_.dir.File("users"), "");
    own.SetUserName("guest");
    CPeopleList writer(&own);
    for (int i = 0;; ++i) {
      // Every seventh person, starting with the first, is added as host, so the child keeps moving
      // the host mark while it writes.
      PeopleInfo p = MakePerson("人" + std::to_string(i), 1900 + i % 100, i % 7 == 0);
      // A failed add ends the child with code 2, which the WIFSIGNALED check below reports.
      if (writer.AddPeople(p) != 1) _exit(2);
      std::ofstream(marker, std::ios::trunc) << i + 1;  // persons saved so far
    }
  }
  int saved = 0;
  // Polls every 5 ms, at most 2000 times (about 10 seconds), until the child reports 40 saved
  // persons.
  for (int tries = 0; tries < 2000 && saved < 40; ++tries) {
    usleep(5000);
    std::ifstream(marker) >> saved;
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself: " << status;
  // Read again once the child is gone, since it may have saved more after the last poll.
  std::ifstream(marker) >> saved;
  ASSERT_GE(saved, 40);

  {
    platform::SqliteDb check;
    check.Open(store_.StorePath());
    // SQLite's integrity check has to report "ok" on the file the killed process left behind.
    auto integrity = check.Query("pragma integrity_check");
    ASSERT_TRUE(integrity.Step());
    EXPECT_EQ(integrity.GetText(0), "ok");
  }

  // The next start, with a manager of its own as a new process would have.
  CDbAccessMgr fresh(store_.dir.File("app"), store_.dir.File("users"), "");
  ASSERT_TRUE(fresh.SetUserName("guest"));
  CPeopleList after(&fresh);
  after.SetTargetVersion(30000);
  ASSERT_EQ(after.Init(), 1);
  std::vector<PeopleInfo> people;
  after.GetPeopleList(people);
  // There can be more persons than the marker counted: an add may have been saved just before the
  // kill without its marker being written.
  ASSERT_GE(static_cast<int>(people.size()), saved);
  // Each counted person is present by name, in the order they were added.
  for (int i = 0; i < saved; ++i) EXPECT_EQ(people[i].sPersonName, "人" + std::to_string(i));
  IDbAccess* db = nullptr;
  ASSERT_TRUE(fresh.GetDbAccess(kDbPeopleStore, &db));
  // Exactly one live row carries the host mark.
  EXPECT_EQ(Dump(*db, "select count(*) from PEOPLE_LIST where bIsHost=1 and iDataOpt<>2", 1), "1");
}

}  // namespace
