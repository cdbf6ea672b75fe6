/*
 * Checks SqliteDb against real database files under a per-fixture directory: keyed and plain
 * opens, the three open modes, refusal of writes and of non-database files, parameter binding and
 * column reads, misuse errors, and transactions. Where a test writes a file and then reads it
 * back, the writing object lives in an inner block, so its life ends before the file is reopened
 * by a second object. Every failure is expected as SqliteError, and after a failed Open the object
 * must still report itself closed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sqlite/SqliteDb.h"
#include "testing/TempDir.h"

using platform::SqliteDb;
using platform::SqliteError;

namespace {

namespace fs = std::filesystem;

class SqliteDbTest : public ::testing::Test {
protected:
  // Turns a bare file name into a path inside dir_, so tests never touch the working directory.
  std::string Path(const char* name) const { return dir_.File(name); }

  qtv::testing::TempDir dir_;
};

TEST_F(SqliteDbTest, KeyedDatabaseOpensOnlyWithItsKey) {
  {
    SqliteDb db;
    // The default mode is Create, so this first keyed open makes the file.
    db.Open(Path("k.db"), "right-key");
    db.Exec("CREATE TABLE t(a TEXT); INSERT INTO t VALUES('甲子')");
  }
  SqliteDb right;
  // ReadOnly here proves the key check succeeds without any write to the file.
  right.Open(Path("k.db"), "right-key", SqliteDb::OpenMode::ReadOnly);
  auto q = right.Query("SELECT a FROM t");
  ASSERT_TRUE(q.Step());
  EXPECT_EQ(q.GetText(0), "甲子");

  // The empty key opens as a plain database, which must fail on the encrypted file just as a wrong
  // key does.
  for (const char* key : {"wrong-key", ""}) {
    SqliteDb wrong;
    // Streaming the key into the failure message shows which of the two keys was accepted.
    EXPECT_THROW(wrong.Open(Path("k.db"), key, SqliteDb::OpenMode::ReadOnly), SqliteError) << key;
    EXPECT_FALSE(wrong.IsOpen());
  }
  // A plain database refuses a key.
  {
    SqliteDb plain;
    plain.Open(Path("plain.db"));
    plain.Exec("CREATE TABLE t(a)");
  }
  SqliteDb keyed;
  // The key check reads the schema at Open, so the mismatch surfaces here rather than on a later
  // query.
  EXPECT_THROW(keyed.Open(Path("plain.db"), "some-key"), SqliteError);
}

TEST_F(SqliteDbTest, ReadOnlyAndReadWriteNeverCreateAFile) {
  for (auto mode : {SqliteDb::OpenMode::ReadOnly, SqliteDb::OpenMode::ReadWrite}) {
    SqliteDb db;
    // Both modes reuse one path; the check after each attempt shows neither mode left a file
    // behind.
    EXPECT_THROW(db.Open(Path("missing.db"), "", mode), SqliteError);
    EXPECT_FALSE(fs::exists(Path("missing.db")));
  }
  SqliteDb created;
  created.Open(Path("new.db"), "", SqliteDb::OpenMode::Create);
  EXPECT_TRUE(fs::exists(Path("new.db")));
}

TEST_F(SqliteDbTest, ReadOnlyRefusesWrites) {
  {
    SqliteDb db;
    db.Open(Path("r.db"));
    db.Exec("CREATE TABLE t(a)");
  }
  SqliteDb db;
  db.Open(Path("r.db"), "", SqliteDb::OpenMode::ReadOnly);
  EXPECT_THROW(db.Exec("INSERT INTO t VALUES(1)"), SqliteError);
}

TEST_F(SqliteDbTest, NotADatabaseFailsAtOpen) {
  // A temporary stream writes and closes the file within this statement, before Open reads it.
  std::ofstream(Path("junk.db")) << "this is not a database file, just some text long enough";
  SqliteDb db;
  EXPECT_THROW(db.Open(Path("junk.db")), SqliteError);
  EXPECT_FALSE(db.IsOpen());
}

TEST_F(SqliteDbTest, BoundTextIsNeverSql) {
  SqliteDb db;
  db.Open(Path("b.db"));
  db.Exec("CREATE TABLE p(name TEXT, n INTEGER, r REAL)");
  // A quote, printf markers and a statement terminator; bound as a parameter, the text must come
  // back byte for byte.
  const std::string hostile = "O'Brien %s %% '); DROP TABLE p; --";
  EXPECT_EQ(db.Exec("INSERT INTO p VALUES(?, ?, ?)", {hostile, 42, 1.5}), 1);
  // The table was empty, so the first inserted row gets rowid 1.
  EXPECT_EQ(db.LastRowId(), 1);
  // The literal NULL column gives IsNull and the default argument of GetText a cell to test.
  auto q = db.Query("SELECT name, n, r, NULL FROM p WHERE name = ?", {hostile});
  ASSERT_TRUE(q.Step());
  EXPECT_EQ(q.GetText(0), hostile);
  // Column 1 holds the integer 42; GetText gives its decimal text.
  EXPECT_EQ(q.GetText(1), "42");
  EXPECT_EQ(q.GetInt64(1), 42);
  EXPECT_DOUBLE_EQ(q.GetDouble(2), 1.5);
  EXPECT_TRUE(q.IsNull(3));
  EXPECT_EQ(q.GetText(3, "dflt"), "dflt");
  EXPECT_EQ(q.FieldName(0), "name");
  EXPECT_FALSE(q.Step());
  // After the last row, column 9 lies outside the four selected columns, so the read throws.
  EXPECT_THROW(q.GetText(9), SqliteError);
  EXPECT_TRUE(db.TableExists("p"));
  // A name shaped to make a spliced query true must still report false.
  EXPECT_FALSE(db.TableExists("p' OR '1'='1"));
}

TEST_F(SqliteDbTest, MisuseIsReportedNotCrashed) {
  SqliteDb db;
  EXPECT_THROW(db.Exec("SELECT 1"), SqliteError);
  EXPECT_THROW(db.Query("SELECT 1"), SqliteError);
  db.Open(Path("m.db"));
  // Two placeholders but one value; the shortfall is refused at Query rather than left unbound.
  EXPECT_THROW(db.Query("SELECT ?, ?", {1}), SqliteError);    // too few parameters
  EXPECT_THROW(db.Query("SELECT 1; SELECT 2"), SqliteError);  // one statement only
  EXPECT_THROW(db.Query("SELEKT nonsense"), SqliteError);
  // A second Open on an already open object throws.
  EXPECT_THROW(db.Open(Path("other.db")), SqliteError);  // already open
}

TEST_F(SqliteDbTest, RollbackUndoesAndTransactionStateIsVisible) {
  SqliteDb db;
  db.Open(Path("t.db"));
  db.Exec("CREATE TABLE t(a)");
  db.BeginTransaction();
  EXPECT_TRUE(db.InTransaction());
  db.Exec("INSERT INTO t VALUES(?)", {1});
  db.Rollback();
  EXPECT_FALSE(db.InTransaction());
  db.BeginTransaction();
  db.Exec("INSERT INTO t VALUES(?)", {2});
  db.Commit();
  // group_concat joins every row, so "2" alone shows the rolled-back 1 is gone and the committed 2
  // stayed.
  auto q = db.Query("SELECT group_concat(a) FROM t");
  ASSERT_TRUE(q.Step());
  EXPECT_EQ(q.GetText(0), "2");
}

}  // namespace
