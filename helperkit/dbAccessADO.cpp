#include "helperkit/dbAccessADO.h"

#include <sql.h>
#include <sqlext.h>
#include <sys/stat.h>

#include <cstdarg>
#include <variant>
#include <vector>

#ifndef HELPERKIT_ODBC_DRIVER
#define HELPERKIT_ODBC_DRIVER ""
#endif

namespace {

bool Succeeded(SQLRETURN rc) {
  return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

// A connection-string value. One that holds a character with a meaning there (";", "{", "}",
// "=") or outer blanks goes in braces with every "}" doubled, the standard ODBC quoting, so that
// nothing in it can end the value or start another attribute. Plain values go as they are:
// some drivers (SQLite's among them) take braces literally.
std::string ConnectionValue(const std::string& value) {
  const bool plain = !value.empty() && value.find_first_of(";{}=") == std::string::npos &&
                     value.front() != ' ' && value.back() != ' ';
  if (plain) return value;
  std::string out = "{";
  for (char c : value) {
    out += c;
    if (c == '}') out += '}';
  }
  return out + "}";
}

// One statement handle, freed on scope exit.
class Statement {
public:
  explicit Statement(SQLHDBC dbc) {
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &handle_))) handle_ = SQL_NULL_HSTMT;
  }
  ~Statement() {
    if (handle_ != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, handle_);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Execute(const std::string& sql) {
    if (handle_ == SQL_NULL_HSTMT) return false;
    SQLRETURN rc = SQLExecDirect(handle_, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.data())),
                                 static_cast<SQLINTEGER>(sql.size()));
    return Succeeded(rc) || rc == SQL_NO_DATA;
  }
  // 1 a row, 0 no more rows, -1 an error.
  int Fetch() {
    SQLRETURN rc = SQLFetch(handle_);
    return Succeeded(rc) ? 1 : rc == SQL_NO_DATA ? 0 : -1;
  }
  int ColumnCount() {
    SQLSMALLINT count = 0;
    return Succeeded(SQLNumResultCols(handle_, &count)) ? count : -1;
  }
  bool ColumnName(SQLUSMALLINT column, std::string& name) {
    std::vector<SQLCHAR> buffer(256);
    SQLSMALLINT length = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!Succeeded(SQLDescribeCol(handle_, column, buffer.data(), static_cast<SQLSMALLINT>(buffer.size()),
                                    &length, nullptr, nullptr, nullptr, nullptr))) {
        return false;
      }
      if (length < static_cast<SQLSMALLINT>(buffer.size())) break;
      buffer.resize(static_cast<size_t>(length) + 1);
    }
    name.assign(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(length));
    return true;
  }
  // The column's value as text, in pieces as long as it is; SQL NULL gives the empty text.
  bool Text(SQLUSMALLINT column, std::string& text) {
    text.clear();
    char buffer[4096];
    for (;;) {
      SQLLEN indicator = 0;
      SQLRETURN rc = SQLGetData(handle_, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
      if (rc == SQL_NO_DATA) return true;
      if (!Succeeded(rc)) return false;
      if (indicator == SQL_NULL_DATA) return true;
      if (indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof buffer)) {
        text.append(buffer, sizeof buffer - 1);  // more to come
        continue;
      }
      text.append(buffer, static_cast<size_t>(indicator));
      return true;
    }
  }
  // A number in the C type `cType`; SQL NULL gives 0.
  template <typename T>
  bool Number(SQLUSMALLINT column, SQLSMALLINT cType, T& value) {
    SQLLEN indicator = 0;
    value = 0;
    if (!Succeeded(SQLGetData(handle_, column, cType, &value, sizeof value, &indicator))) return false;
    if (indicator == SQL_NULL_DATA) value = 0;
    return true;
  }
  SQLHSTMT Handle() const { return handle_; }

private:
  SQLHSTMT handle_ = SQL_NULL_HSTMT;
};

}  // namespace

// One ODBC environment and connection.
class dbAccessADO::Connection {
public:
  Connection() {
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_))) {
      env_ = SQL_NULL_HENV;
      return;
    }
    SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_))) dbc_ = SQL_NULL_HDBC;
  }
  ~Connection() {
    Close();
    if (dbc_ != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    if (env_ != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, env_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool Open(const std::string& connectionString) {
    if (dbc_ == SQL_NULL_HDBC || open_) return open_;
    SQLRETURN rc = SQLDriverConnect(dbc_, nullptr,
                                    reinterpret_cast<SQLCHAR*>(const_cast<char*>(connectionString.c_str())),
                                    SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    open_ = Succeeded(rc);
    return open_;
  }
  // Whether the connection reads as a database. Drivers may open any file lazily, so read the
  // catalogue; SQLite's SQLTables passes over a file that is no database, so there read its
  // schema table.
  bool Probe() {
    static SQLCHAR kAll[] = "%";
    Statement tables(dbc_);
    if (tables.Handle() == SQL_NULL_HSTMT ||
        !Succeeded(SQLTables(tables.Handle(), nullptr, 0, nullptr, 0, kAll, SQL_NTS, nullptr, 0)) ||
        tables.Fetch() < 0) {
      return false;
    }
    char dbms[64] = {};
    SQLSMALLINT length = 0;
    if (Succeeded(SQLGetInfo(dbc_, SQL_DBMS_NAME, dbms, sizeof dbms, &length)) &&
        std::string(dbms) == "SQLite") {
      Statement schema(dbc_);
      return schema.Execute("SELECT count(*) FROM sqlite_master") && schema.Fetch() == 1;
    }
    return true;
  }
  void Close() {
    if (open_) SQLDisconnect(dbc_);
    open_ = false;
  }
  bool IsOpen() const { return open_; }
  SQLHDBC Handle() const { return dbc_; }

private:
  SQLHENV env_ = SQL_NULL_HENV;
  SQLHDBC dbc_ = SQL_NULL_HDBC;
  bool open_ = false;
};

dbAccessADO::dbAccessADO() : m_strDriver(HELPERKIT_ODBC_DRIVER) {}

void dbAccessADO::SetDriver(std::string driverPath) {
  m_strDriver = std::move(driverPath);
}

int dbAccessADO::ConnectDb(std::string path, std::string user, std::string password) {
  try {
    if (m_strKind != "0") return 0;
    // A new connection replaces the old one, even when it then fails to open.
    m_pConnection = std::make_shared<Connection>();
    struct stat st {};
    if (m_strDriver.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    // The database comes right after the driver: a driver that reads its attributes naively
    // takes the first DATABASE it finds, so nothing in the credentials can redirect it.
    std::string text = "DRIVER=" + ConnectionValue(m_strDriver) + ";DATABASE=" + ConnectionValue(path) + ";";
    if (!user.empty()) text += "UID=" + ConnectionValue(user) + ";";
    if (!password.empty()) text += "PWD=" + ConnectionValue(password) + ";";
    // One retry, for a driver that fails its first load.
    if (!m_pConnection->Open(text) && !m_pConnection->Open(text)) return 0;
    if (!m_pConnection->Probe()) {
      m_pConnection->Close();
      return 0;
    }
    m_iConnected = 1;
    return 1;
  } catch (...) {
    return 0;
  }
}

int dbAccessADO::RunSql(std::string statement) {
  try {
    if (!m_pConnection || !m_pConnection->IsOpen()) return 0;
    Statement stmt(m_pConnection->Handle());
    return stmt.Execute(statement) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

int dbAccessADO::ExistRecord(std::string query) {
  try {
    if (!m_pConnection || !m_pConnection->IsOpen()) return 0;
    Statement stmt(m_pConnection->Handle());
    return stmt.Execute(query) && stmt.Fetch() == 1 ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

int dbAccessADO::GetData(const std::string& query, const char* format, ...) {
  using Value = std::variant<std::monostate, int, float, std::string>;
  std::vector<Value> values;
  try {
    if (!m_pConnection || !m_pConnection->IsOpen() || !format) return 0;
    Statement stmt(m_pConnection->Handle());
    if (!stmt.Execute(query) || stmt.Fetch() != 1) return 0;
    const int columns = stmt.ColumnCount();
    // Read every marked column first, so that the targets are written all or not at all.
    for (const char* p = format; *p; ++p) {
      if (*p != '%') continue;
      const char letter = p[1];
      if (letter) ++p;
      const auto column = static_cast<SQLUSMALLINT>(values.size() + 1);
      if (static_cast<int>(values.size()) >= columns) return 0;
      if (letter == 'd') {
        SQLINTEGER number = 0;
        if (!stmt.Number(column, SQL_C_SLONG, number)) return 0;
        values.emplace_back(static_cast<int>(number));
      } else if (letter == 'f') {
        SQLREAL number = 0;
        if (!stmt.Number(column, SQL_C_FLOAT, number)) return 0;
        values.emplace_back(static_cast<float>(number));
      } else if (letter == 's') {
        std::string text;
        if (!stmt.Text(column, text)) return 0;
        values.emplace_back(std::move(text));
      } else {
        values.emplace_back(std::monostate{});
      }
    }
  } catch (...) {
    return 0;
  }
  va_list args;
  va_start(args, format);
  for (auto& value : values) {
    if (auto* number = std::get_if<int>(&value)) {
      if (int* target = va_arg(args, int*)) *target = *number;
    } else if (auto* real = std::get_if<float>(&value)) {
      if (float* target = va_arg(args, float*)) *target = *real;
    } else if (auto* text = std::get_if<std::string>(&value)) {
      if (std::string* target = va_arg(args, std::string*)) target->swap(*text);
    }
  }
  va_end(args);
  return 1;
}

int dbAccessADO::FastShow(std::string query, std::list<std::string*>& rows, int withHeader, int& rowCount,
                          int& colCount) {
  try {
    if (!m_pConnection || !m_pConnection->IsOpen()) return 0;
    Statement stmt(m_pConnection->Handle());
    if (!stmt.Execute(query) || stmt.Fetch() != 1) return 0;
    const int columns = stmt.ColumnCount();
    if (columns < 0) return 0;
    colCount = columns;
    rowCount = 0;
    if (withHeader) {
      std::unique_ptr<std::string[]> header(new std::string[static_cast<size_t>(columns)]);
      for (int k = 0; k < columns; ++k) {
        if (!stmt.ColumnName(static_cast<SQLUSMALLINT>(k + 1), header[k])) return 0;
      }
      rows.push_back(header.release());
      rowCount = 1;
    }
    int fetched = 1;
    while (fetched == 1) {
      std::unique_ptr<std::string[]> row(new std::string[static_cast<size_t>(columns)]);
      for (int k = 0; k < columns; ++k) {
        if (!stmt.Text(static_cast<SQLUSMALLINT>(k + 1), row[k])) return 0;
      }
      rows.push_back(row.release());
      ++rowCount;
      fetched = stmt.Fetch();
    }
    if (fetched < 0) return 0;
    return 1;
  } catch (...) {
    return 0;
  }
}

void dbAccessADO::FreeList(std::list<std::string*>& rows) {
  for (std::string* row : rows) delete[] row;
  rows.clear();
}

void dbAccessADO::CloseConnect() {
  if (m_strKind == "0" && m_pConnection) m_pConnection->Close();
  m_iConnected = 0;
}
