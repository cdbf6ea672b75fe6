#pragma once
// One database file reached through ODBC (unixODBC): connect, run statements, test a query for
// rows, read the first row into typed variables, copy a whole result into rows of texts.
//
// Every operation answers 1 or 0; no error leaves the class as an exception. Copies share the
// connection; it closes when the last copy goes or on CloseConnect.
#include <list>
#include <memory>
#include <string>

class dbAccessADO {
public:
  dbAccessADO();

  // The ODBC driver ConnectDb uses: the full path of its shared library. The default is the
  // driver configured when the library was built (the SQLite ODBC driver).
  void SetDriver(std::string driverPath);

  // Opens the database file at `path` (it must exist; nothing is created). The path, the user
  // and the password go to the driver as quoted connection-string values. 1 connected, 0 failed.
  int ConnectDb(std::string path, std::string user, std::string password);

  // Runs one statement. 1 done, 0 failed or not connected.
  int RunSql(std::string statement);

  // 1 when the query gives at least one row.
  int ExistRecord(std::string query);

  // Reads the first row of the query. The k-th "%" of `format` stands for column k; the letter
  // after it says where the value goes: "d" an int*, "f" a float*, "s" a std::string*; any other
  // letter skips the column and takes no argument. Values are converted from their column's type;
  // SQL NULL gives 0 or the empty text. All targets are written, or none: 0 when the query fails,
  // has no row, or the format names a column it does not have.
  int GetData(const std::string& query, const char* format, ...);

  // Copies the whole result: each row is an array of `colCount` texts made with new[] (SQL NULL
  // gives the empty text), appended to `rows`; with `withHeader` nonzero the first array holds the
  // column names and counts as a row. 0 when the query fails or has no row (then nothing is
  // touched); on a failure while reading, the rows read so far stay. Release with FreeList.
  int FastShow(std::string query, std::list<std::string*>& rows, int withHeader, int& rowCount,
               int& colCount);

  // Releases every row array of the list and empties it.
  void FreeList(std::list<std::string*>& rows);

  // Closes the connection (also for the copies that share it); closing twice does nothing.
  void CloseConnect();

private:
  class Connection;

  std::string m_strKind = "0";  // the database kind; only "0" (a database file) is known
  int m_iConnected = 0;
  std::shared_ptr<Connection> m_pConnection;
  std::string m_strDriver;
};
