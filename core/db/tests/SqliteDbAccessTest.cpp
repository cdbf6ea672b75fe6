/*
 * Checks SqliteDbAccess against a small file database built for each test. The table t holds three
 * rows: one has a NULL n, and one has a name containing '%'. The tests pin down the accessor's
 * contract. A closed accessor answers false, Query appends every cell as text with NULL as empty,
 * and the unbound forms collapse %% to %. Errors return false and leave the accessor usable, bound
 * values are stored unchanged, and statements are kept per SQL text. Transaction calls return 1 or
 * 0, and one accessor can be shared by several threads.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/db/SqliteDbAccess.h"
#include "core/db/tests/DbTestSupport.h"

namespace {

class SqliteDbAccessTest : public ::testing::Test {
protected:
  // MakeDb writes the file before Open, so every test starts from the same three rows, with ids 1
  // to 3 assigned by the INTEGER PRIMARY KEY.
  void SetUp() override {
    MakeDb(path_,
           "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT, n INTEGER);"
           "INSERT INTO t(name, n) VALUES('甲', 1), ('乙', NULL), ('丙%', 3);");
    ASSERT_TRUE(db_.Open(path_, "", ""));
  }
  qtv::testing::TempDir dir_;
  std::string path_ = dir_.File("t.db");
  SqliteDbAccess db_;
};

TEST_F(SqliteDbAccessTest, ClosedAccessorAnswersFalse) {
  // This accessor was never opened, so every call, bound or unbound, has to answer false without
  // reaching a database.
  SqliteDbAccess closed;
  DbRowList rows;
  EXPECT_FALSE(closed.RunSql("SELECT 1"));
  EXPECT_FALSE(closed.Query("SELECT 1", rows));
  EXPECT_FALSE(closed.ExistRecord("SELECT 1"));
  EXPECT_FALSE(closed.TableExists("t"));
  EXPECT_FALSE(closed.RunSql("SELECT ?", {1}));
  EXPECT_TRUE(rows.empty());
}

// Open on an accessor that is already open still reports true but keeps the first connection, so t
// is visible and the other file's table is not.
TEST_F(SqliteDbAccessTest, SecondOpenKeepsTheFirstFile) {
  MakeDb(dir_.File("other.db"), "CREATE TABLE other(a)");
  EXPECT_TRUE(db_.Open(dir_.File("other.db"), "", ""));
  EXPECT_TRUE(db_.TableExists("t"));
  EXPECT_FALSE(db_.TableExists("other"));
}

TEST_F(SqliteDbAccessTest, QueryAppendsRowsAsTexts) {
  DbRowList rows;
  ASSERT_TRUE(db_.Query("select name, n from t where id < 3 order by id", rows));
  ASSERT_TRUE(db_.Query("select name, n from t where id = 3", rows));  // appended, not replaced
  ASSERT_EQ(rows.size(), 3u);
  auto it = rows.begin();
  EXPECT_EQ((*it)[0], "甲");
  // Integer cells come back as their text.
  EXPECT_EQ((*it)[1], "1");
  ++it;
  EXPECT_EQ((*it)[1], "");  // NULL
  EXPECT_EQ(rows.back()[0], "丙%");
  db_.FreeList(rows);
  EXPECT_TRUE(rows.empty());

  // A query that matches no rows still succeeds and adds nothing.
  EXPECT_TRUE(db_.Query("select name from t where id = 99", rows));
  EXPECT_TRUE(rows.empty());
}

// The %% pass runs only in the forms without parameters; CollapsePercent shows the same pass on a
// plain string.
TEST_F(SqliteDbAccessTest, PercentPassOfTheUnboundForms) {
  EXPECT_EQ(CollapsePercent("like '%%x%%' and 100%%"), "like '%x%' and 100%");
  DbRowList rows;
  ASSERT_TRUE(db_.Query("select name from t where name like '%%%%%%'", rows));  // -> like '%%%'
  ASSERT_EQ(rows.size(), 3u);
  db_.FreeList(rows);
  ASSERT_TRUE(db_.Query("select name from t where name like '%%丙%%'", rows));  // -> like '%丙%'
  ASSERT_EQ(rows.size(), 1u);
}

// Query answers false for a statement that yields no rows, but the statement has already run, as
// the value read back from row 1 shows.
TEST_F(SqliteDbAccessTest, NonQueryThroughQueryRunsButAnswersFalse) {
  DbRowList rows;
  EXPECT_FALSE(db_.Query("update t set n = 7 where id = 1", rows));
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(Dump(db_, "select n from t where id = 1", 1), "7");
}

TEST_F(SqliteDbAccessTest, ErrorsAreFalseAndTheAccessorStaysUsable) {
  DbRowList rows;
  EXPECT_FALSE(db_.RunSql("insert into nowhere values(1)"));
  EXPECT_FALSE(db_.Query("select nothing from nowhere", rows));
  EXPECT_FALSE(db_.ExistRecord("select * from nowhere"));
  EXPECT_FALSE(db_.Query("select ?", {}, rows));  // parameter count mismatch
  // After four failures in a row, the same accessor still binds values and answers correctly.
  EXPECT_TRUE(db_.ExistRecord("select 1 from t where id = ?", {1}));
  EXPECT_FALSE(db_.ExistRecord("select 1 from t where id = ?", {42}));
}

TEST_F(SqliteDbAccessTest, OutsideTextIsBoundNeverInjected) {
  // Quotes, percent signs, printf directives, statement terminators and multibyte text must all
  // round-trip unchanged through bound parameters.
  for (const std::string name : {"O'Neil", "100%", "%s%s%n", "'); DROP TABLE t; --", "张三"}) {
    ASSERT_TRUE(db_.RunSql("insert into t(name, n) values(?, ?)", {name, 5})) << name;
    const int id = db_.LastRowId();
    DbRowList rows;
    ASSERT_TRUE(db_.Query("select name from t where id = ?", {id}, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()[0], name);
  }
  // t still exists, so the text that looked like a DROP was stored as data.
  EXPECT_TRUE(db_.TableExists("t"));
}

// Statements are kept compiled between calls: each call binds its own values, and a kept statement
// holds no lock, survives a change of the schema and does not keep the connection from closing.
TEST_F(SqliteDbAccessTest, KeptStatementsAnswerEachCallAfresh) {
  const std::string byNumber = "SELECT name FROM t WHERE n = ?";
  DbRowList rows;
  // Two calls with the same SQL text share one kept statement, yet each returns the row for its
  // own bound value.
  ASSERT_TRUE(db_.Query(byNumber, {1}, rows));
  ASSERT_TRUE(db_.Query(byNumber, {3}, rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.back()[0], "丙%");

  // A second connection writes to the same file; the statement kept on db_ must not block this
  // write, and the later reads must see the new row.
  SqliteDbAccess writer;
  ASSERT_TRUE(writer.Open(path_, "", ""));
  ASSERT_TRUE(writer.RunSql("INSERT INTO t(name, n) VALUES(?, ?)", {"丁", 4}));
  EXPECT_EQ(Dump(db_, "SELECT name FROM t WHERE n = 4", 1), "丁");
  rows.clear();
  ASSERT_TRUE(db_.Query(byNumber, {4}, rows));
  EXPECT_EQ(rows.size(), 1u);

  // After ALTER TABLE, SELECT * returns the added column at index 3, filled with its default.
  ASSERT_TRUE(db_.RunSql("ALTER TABLE t ADD COLUMN extra TEXT DEFAULT 'x'"));
  rows.clear();
  ASSERT_TRUE(db_.Query("SELECT * FROM t WHERE n = ?", {4}, rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front()[3], "x");
  EXPECT_FALSE(db_.Query(byNumber, {1, 2}, rows));  // a wrong number of values is still refused

  // A hundred distinct SQL texts are each compiled and kept, and each still answers 1 + i.
  for (int i = 0; i < 100; ++i) {
    DbRowList one;
    ASSERT_TRUE(db_.Query("SELECT ? + " + std::to_string(i), {1}, one));
    EXPECT_EQ(one.front()[0], std::to_string(i + 1));
  }
  // Close succeeds while compiled statements are still kept.
  db_.Close();
  EXPECT_FALSE(db_.IsOpen());
}

TEST_F(SqliteDbAccessTest, RollbackDiscardsAndCommitKeeps) {
  // BeginTransaction, Rollback and Commit return 1 when they act and 0 when there is nothing to
  // act on.
  ASSERT_EQ(db_.BeginTransaction(), 1);
  ASSERT_TRUE(db_.RunSql("delete from t"));
  ASSERT_EQ(db_.Rollback(), 1);
  EXPECT_EQ(Dump(db_, "select count(*) from t", 1), "3");
  EXPECT_EQ(db_.Commit(), 0) << "no transaction to commit";
  ASSERT_EQ(db_.BeginTransaction(), 1);
  ASSERT_TRUE(db_.RunSql("delete from t where id = 1"));
  ASSERT_EQ(db_.Commit(), 1);
  EXPECT_EQ(Dump(db_, "select count(*) from t", 1), "2");
}

TEST_F(SqliteDbAccessTest, FailedCommitEndsTheTransaction) {
  // A deferred foreign key is checked at COMMIT, which then fails and would leave the transaction
  // open: every later statement of every caller would join it and be lost with it.
  ASSERT_TRUE(
      db_.RunSql("PRAGMA foreign_keys = ON; create table parent(id INTEGER PRIMARY KEY);"
                 "create table child(p INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)"));
  ASSERT_EQ(db_.BeginTransaction(), 1);
  ASSERT_TRUE(db_.RunSql("insert into child values(?)", {7}));
  EXPECT_EQ(db_.Commit(), 0);
  EXPECT_EQ(db_.BeginTransaction(), 1) << "the failed transaction is still open";
  ASSERT_EQ(db_.Commit(), 1);
  // The child row is gone, so the work of the failed COMMIT was discarded and not carried into the
  // next transaction.
  EXPECT_EQ(Dump(db_, "select count(*) from child", 1), "0");
}

TEST_F(SqliteDbAccessTest, SharedByThreads) {
  ASSERT_TRUE(db_.RunSql("create table c(v INTEGER)"));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // Four threads share the one accessor; each inserts 50 rows and counts after every insert.
    threads.emplace_back([this, t] {
      for (int i = 0; i < 50; ++i) {
        db_.RunSql("insert into c values(?)", {t * 100 + i});
        DbRowList rows;
        db_.Query("select count(*) from c", {}, rows);
        ASSERT_EQ(rows.size(), 1u);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // 4 × 50 = 200 rows, so no insert was lost between threads.
  EXPECT_EQ(Dump(db_, "select count(*) from c", 1), "200");
}

}  // namespace
