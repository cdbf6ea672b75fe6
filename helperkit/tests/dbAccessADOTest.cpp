// dbAccessADO against real SQLite database files through the SQLite ODBC driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "helperkit/dbAccessADO.h"
#include "testing/TempDir.h"

namespace fs = std::filesystem;

namespace {

class DbAccessADOTest : public ::testing::Test {
protected:
  // An empty file: an empty SQLite database.
  std::string MakeDbFile(const std::string& name) {
    std::string path = (dir_ / name).string();
    std::ofstream(path).close();
    return path;
  }
  // A new database with one table of people.
  std::string MakeDb(const std::string& name = "people.db") {
    std::string path = MakeDbFile(name);
    dbAccessADO db;
    EXPECT_EQ(db.ConnectDb(path, "", ""), 1);
    EXPECT_EQ(db.RunSql("CREATE TABLE people (name TEXT, note TEXT, age INTEGER, score REAL)"), 1);
    EXPECT_EQ(db.RunSql("INSERT INTO people VALUES ('张三', 'first', 30, 88.5)"), 1);
    EXPECT_EQ(db.RunSql("INSERT INTO people VALUES ('李四', NULL, NULL, NULL)"), 1);
    db.CloseConnect();
    return path;
  }

  qtv::testing::TempDir tmp_;
  fs::path dir_ = tmp_.Path();
};

TEST_F(DbAccessADOTest, NothingRunsBeforeAConnection) {
  dbAccessADO db;
  EXPECT_EQ(db.RunSql("SELECT 1"), 0);
  EXPECT_EQ(db.ExistRecord("SELECT 1"), 0);
  int value = 7;
  EXPECT_EQ(db.GetData("SELECT 1", "%d", &value), 0);
  EXPECT_EQ(value, 7);
  std::list<std::string*> rows;
  int rowCount = -5, colCount = -5;
  EXPECT_EQ(db.FastShow("SELECT 1", rows, 1, rowCount, colCount), 0);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(rowCount, -5);
  EXPECT_EQ(colCount, -5);
  db.CloseConnect();
  db.CloseConnect();  // closing what is not open does nothing
}

TEST_F(DbAccessADOTest, ConnectsOnlyToAnExistingDatabase) {
  dbAccessADO db;
  EXPECT_EQ(db.ConnectDb((dir_ / "missing.db").string(), "", ""), 0);
  EXPECT_FALSE(fs::exists(dir_ / "missing.db"));  // nothing created

  const std::string text = (dir_ / "notes.txt").string();
  std::ofstream(text) << "this is not a database, only some text that is long enough to have a header\n";
  EXPECT_EQ(db.ConnectDb(text, "", ""), 0);
  EXPECT_EQ(db.RunSql("CREATE TABLE t (x)"), 0);

  EXPECT_EQ(db.ConnectDb(dir_.string(), "", ""), 0);  // a folder

  EXPECT_EQ(db.ConnectDb(MakeDb(), "user", "secret"), 1);
  EXPECT_EQ(db.ExistRecord("SELECT * FROM people"), 1);

  dbAccessADO noDriver;
  noDriver.SetDriver((dir_ / "no-such-driver.so").string());
  EXPECT_EQ(noDriver.ConnectDb(MakeDb("other.db"), "", ""), 0);
}

TEST_F(DbAccessADOTest, PathAndCredentialsCannotRewriteTheConnectionString) {
  // Blanks and Chinese in a path are ordinary.
  fs::create_directory(dir_ / "我的 资料");
  dbAccessADO db;
  ASSERT_EQ(db.ConnectDb(MakeDb("我的 资料/名册.db"), "", ""), 1);

  // Credentials that try to name another database reach the driver as values only.
  const std::string path = MakeDb();
  const std::string other = (dir_ / "other.db").string();
  ASSERT_EQ(db.ConnectDb(path, "u;DATABASE=" + other, "p};DATABASE=" + other), 1);
  EXPECT_EQ(db.ExistRecord("SELECT * FROM people"), 1);
  EXPECT_FALSE(fs::exists(other));
  EXPECT_FALSE(fs::exists(other + "}"));

  // A path with the connection string's own characters is quoted; this driver cannot open it,
  // and nothing else is opened or created in its place.
  fs::create_directory(dir_ / "a;DATABASE=x");
  const std::string odd = MakeDbFile("a;DATABASE=x/b}c.db");
  EXPECT_EQ(db.ConnectDb(odd, "", ""), 0);
  EXPECT_EQ(db.ExistRecord("SELECT 1"), 0);
  EXPECT_FALSE(fs::exists(dir_ / "x"));
}

TEST_F(DbAccessADOTest, StatementsAndRowTests) {
  dbAccessADO db;
  ASSERT_EQ(db.ConnectDb(MakeDb(), "", ""), 1);
  EXPECT_EQ(db.RunSql("UPDATE people SET age = 31 WHERE name = '张三'"), 1);
  EXPECT_EQ(db.RunSql("UPDATE people SET age = 1 WHERE name = 'nobody'"), 1);  // no row changed is no error
  EXPECT_EQ(db.RunSql("INSERT INTO nowhere VALUES (1)"), 0);
  EXPECT_EQ(db.RunSql("THIS IS NOT SQL"), 0);
  EXPECT_EQ(db.ExistRecord("SELECT * FROM people WHERE age = 31"), 1);
  EXPECT_EQ(db.ExistRecord("SELECT * FROM people WHERE age = 99"), 0);
  EXPECT_EQ(db.ExistRecord("SELECT * FROM nowhere"), 0);
}

TEST_F(DbAccessADOTest, GetDataReadsTheFirstRowByFormat) {
  dbAccessADO db;
  ASSERT_EQ(db.ConnectDb(MakeDb(), "", ""), 1);

  // "%s", then a skipped column, then "%d": two arguments.
  std::string name;
  int age = -1;
  EXPECT_EQ(db.GetData("SELECT name, note, age FROM people ORDER BY rowid", "%s%x%d", &name, &age), 1);
  EXPECT_EQ(name, "张三");
  EXPECT_EQ(age, 30);

  float score = 0;
  EXPECT_EQ(db.GetData("SELECT score FROM people ORDER BY rowid", "%f", &score), 1);
  EXPECT_FLOAT_EQ(score, 88.5f);

  // Values are converted from their column's type.
  int rounded = 0;
  std::string ageText;
  EXPECT_EQ(db.GetData("SELECT score, age FROM people ORDER BY rowid", "%d %s", &rounded, &ageText), 1);
  EXPECT_EQ(rounded, 88);
  EXPECT_EQ(ageText, "30");

  // SQL NULL gives the empty text and 0.
  std::string note = "old";
  age = -1;
  score = -1;
  EXPECT_EQ(
      db.GetData("SELECT note, age, score FROM people WHERE name = '李四'", "%s%d%f", &note, &age, &score),
      1);
  EXPECT_EQ(note, "");
  EXPECT_EQ(age, 0);
  EXPECT_EQ(score, 0);

  // No row, a bad query, or more markers than columns: 0 and nothing written.
  name = "kept";
  age = 5;
  EXPECT_EQ(db.GetData("SELECT name FROM people WHERE age = 99", "%s", &name), 0);
  EXPECT_EQ(db.GetData("SELECT nothing FROM people", "%s", &name), 0);
  EXPECT_EQ(db.GetData("SELECT name FROM people", "%s%d", &name, &age), 0);
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(age, 5);
}

TEST_F(DbAccessADOTest, FastShowCopiesTheWholeResult) {
  dbAccessADO db;
  ASSERT_EQ(db.ConnectDb(MakeDb(), "", ""), 1);
  const std::string longNote(10000, 'n');
  ASSERT_EQ(db.RunSql("INSERT INTO people VALUES ('王五', '" + longNote + "', 5, 1.5)"), 1);

  std::list<std::string*> rows;
  int rowCount = 0, colCount = 0;
  ASSERT_EQ(db.FastShow("SELECT name, note, age FROM people ORDER BY rowid", rows, 1, rowCount, colCount), 1);
  EXPECT_EQ(rowCount, 4);  // the header and three rows
  EXPECT_EQ(colCount, 3);
  ASSERT_EQ(rows.size(), 4u);
  auto row = rows.begin();
  EXPECT_EQ((*row)[0], "name");
  EXPECT_EQ((*row)[2], "age");
  ++row;
  EXPECT_EQ((*row)[0], "张三");
  EXPECT_EQ((*row)[2], "30");
  ++row;
  EXPECT_EQ((*row)[1], "");  // NULL
  ++row;
  EXPECT_EQ((*row)[1], longNote);
  db.FreeList(rows);
  EXPECT_TRUE(rows.empty());

  ASSERT_EQ(db.FastShow("SELECT name FROM people", rows, 0, rowCount, colCount), 1);
  EXPECT_EQ(rowCount, 3);
  EXPECT_EQ(colCount, 1);
  db.FreeList(rows);

  rowCount = colCount = -5;
  EXPECT_EQ(db.FastShow("SELECT name FROM people WHERE age = 99", rows, 1, rowCount, colCount), 0);
  EXPECT_EQ(db.FastShow("SELECT * FROM nowhere", rows, 1, rowCount, colCount), 0);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(rowCount, -5);
  EXPECT_EQ(colCount, -5);
}

TEST_F(DbAccessADOTest, CopiesShareTheConnection) {
  const std::string path = MakeDb();
  dbAccessADO db;
  ASSERT_EQ(db.ConnectDb(path, "", ""), 1);
  {
    dbAccessADO copy(db);
    EXPECT_EQ(copy.ExistRecord("SELECT * FROM people"), 1);
  }
  EXPECT_EQ(db.ExistRecord("SELECT * FROM people"), 1);  // still open after the copy went

  dbAccessADO copy = db;
  copy.CloseConnect();
  EXPECT_EQ(db.ExistRecord("SELECT * FROM people"), 0);  // closed for both
  db.CloseConnect();

  ASSERT_EQ(db.ConnectDb(path, "", ""), 1);  // a new connection
  EXPECT_EQ(db.ExistRecord("SELECT * FROM people"), 1);
  EXPECT_EQ(copy.ExistRecord("SELECT * FROM people"), 0);
}

}  // namespace
