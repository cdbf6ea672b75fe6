/*
 * Writes tables into a SQLite database. CreateAndInsert creates a table from a DDL fragment, then
 * inserts each row with one statement of positional parameters. WriteDictInfo maps each DictRow to
 * 24 parameters, creates DICTINFO, and adds its indexes afterwards. Each row's values must line up
 * position for position with the column-name list.
 */
#include "data/builder/Tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/strings/StringHelpers.h"

namespace databuild {

using platform::SqlParam;
using Rows = std::vector<std::vector<SqlParam>>;

// Only the values are bound; the table name and DDL are pasted into the SQL text. For three
// columns, marks is "?,?,?". Each row is a separate Exec call.
void CreateAndInsert(platform::SqliteDb& db, const std::string& table, const std::string& columnsDdl,
                     const std::vector<std::string>& columns, const Rows& rows) {
  db.Exec("CREATE TABLE " + table + " (" + columnsDdl + ")");
  std::string marks;
  for (size_t i = 0; i < columns.size(); ++i) marks += i ? ",?" : "?";
  const std::string sql =
      "INSERT INTO " + table + " (" + JoinStrings(columns, ",") + ") VALUES (" + marks + ")";
  for (const auto& row : rows) db.Exec(sql, row);
}

namespace {

// Gives NULL for an empty string; sWishCode is the only DICTINFO column declared without NOT NULL.
SqlParam TextOrNull(const std::string& s) {
  return s.empty() ? SqlParam() : SqlParam(s);
}

}  // namespace

void WriteDictInfo(platform::SqliteDb& db, const std::vector<DictRow>& rows) {
  Rows out;
  for (const DictRow& r : rows) {
    // The order here must match the column list below; for example, r.standsAlone, the 21st value,
    // goes to iNameAlone.
    out.push_back({r.jt,
                   r.ft,
                   r.pinyin,
                   r.wuxing,
                   r.wuxingRule,
                   r.jixion,
                   r.bhNum,
                   r.jtBhNum,
                   r.tone,
                   r.useFrequency,
                   r.wordKind,
                   r.level,
                   r.wordMean,
                   r.pronunciation,
                   r.simpleWordMean,
                   r.buShou,
                   r.tovinUseful,
                   r.sexFlag,
                   TextOrNull(r.wishCode),
                   r.commonness,
                   r.standsAlone,
                   r.namePlace,
                   r.heardReadings,
                   r.surnameReadings});
  }
  CreateAndInsert(
      db, "DICTINFO",
      "sJtWord TEXT NOT NULL, sFtWord TEXT NOT NULL, sPinYin TEXT NOT NULL, sWuXing TEXT NOT NULL, "
      "sWuXingRule TEXT NOT NULL, sJiXion TEXT NOT NULL, iBhNum INTEGER NOT NULL, "
      "iJtBhNum INTEGER NOT NULL, sTone TEXT NOT NULL, iUseFrequency INTEGER NOT NULL, "
      "iwordkind INTEGER NOT NULL, iLevel INTEGER NOT NULL, sWordMean TEXT NOT NULL, "
      "sPronunciation TEXT NOT NULL, sSimpleWordMean TEXT NOT NULL, sBuShou TEXT NOT NULL, "
      "iTovinUseful INTEGER NOT NULL, iSexFlag INTEGER NOT NULL, sWishCode TEXT, iCommonness INTEGER NOT "
      "NULL, iNameAlone INTEGER NOT NULL, iNamePlace INTEGER NOT NULL, sHeardReadings TEXT NOT NULL, "
      "sSurnameReadings TEXT NOT NULL",
      {"sJtWord",    "sFtWord",      "sPinYin",        "sWuXing",         "sWuXingRule",
       "sJiXion",    "iBhNum",       "iJtBhNum",       "sTone",           "iUseFrequency",
       "iwordkind",  "iLevel",       "sWordMean",      "sPronunciation",  "sSimpleWordMean",
       "sBuShou",    "iTovinUseful", "iSexFlag",       "sWishCode",       "iCommonness",
       "iNameAlone", "iNamePlace",   "sHeardReadings", "sSurnameReadings"},
      out);
  // The indexes are built after the rows are in. Because the index on sJtWord is UNIQUE, SQLite
  // refuses to create it if two rows share the same sJtWord.
  db.Exec(
      "CREATE UNIQUE INDEX DICTINFO_Jt ON DICTINFO(sJtWord);"
      "CREATE INDEX DICTINFO_Ft ON DICTINFO(sFtWord);"
      "CREATE INDEX DICTINFO_Bh ON DICTINFO(iBhNum, iwordkind, iUseFrequency, iTovinUseful);"
      "CREATE INDEX DICTINFO_JtBh ON DICTINFO(iJtBhNum, iwordkind, iUseFrequency, iTovinUseful);"
      "CREATE INDEX DICTINFO_Kind ON DICTINFO(iwordkind, iUseFrequency, iTovinUseful)");
}

}  // namespace databuild
