#include "modules/naming/chinese/NamingHistory.h"

#include <algorithm>
#include <cstdlib>

#include "interfaces/db/IDbAccess.h"

namespace {

constexpr const char* kSelect =
    "select iAutoCode,sFamilyName,sSex,sBirthProvince,sBirthCity,iYear,iMonth,iDay,iHour,iMinute,"
    "bTimeGL,iNameNumber,bSetName,iSetWicthName,sSetNameWord,sDisLikeWords from TOVINHISTORY";
constexpr const char* kInsert =
    "INSERT INTO TOVINHISTORY (sFamilyName,sSex,sBirthProvince,sBirthCity,iYear,iMonth,iDay,iHour,"
    "iMinute,bTimeGL,iNameNumber,bSetName,iSetWicthName,sSetNameWord,sDisLikeWords) "
    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
constexpr const char* kSexBoy = "男";
constexpr const char* kSexGirl = "女";

// A stored row as a request; the fields the table does not hold keep their defaults.
TOVIN_USER_INFO FromRow(const DbRow& row) {
  const auto number = [&](int column) { return std::atoi(row[column].c_str()); };
  TOVIN_USER_INFO info;
  info.sFamilyName = row[1];
  info.bSex = row[2] == kSexBoy;
  info.sProvince = row[3];
  info.sCity = row[4];
  info.iYear = number(5);
  info.iMonth = number(6);
  info.iDay = number(7);
  info.iHour = number(8);
  info.iMinute = number(9);
  info.bTimeGL = number(10) == 1;
  info.iNameNum = number(11);
  info.bOneName = info.iNameNum == 1;
  info.bSetName = number(12) == 1;
  info.bFristName = number(13) == 1;
  info.sSetName = row[14];
  info.sDislikeWords = row[15];
  info.bDislikeWordsFlag = !info.sDislikeWords.empty();
  return info;
}

// The request as its row keeps it: the fixed character and the characters to avoid only when their
// box was checked, so that a row brought back never turns on what the family had switched off.
TOVIN_USER_INFO AsKept(TOVIN_USER_INFO r) {
  if (!r.bSetName) {
    r.bFristName = false;
    r.sSetName.clear();
  }
  if (!r.bDislikeWordsFlag) r.sDislikeWords.clear();
  r.bDislikeWordsFlag = !r.sDislikeWords.empty();
  return r;
}

}  // namespace

void CNamingHistory::Load() {
  rows_.clear();
  if (!db_) return;
  DbRowList result;
  if (!db_->Query(kSelect, {}, result)) return;
  for (const DbRow& row : result) rows_.push_back({std::atoi(row[0].c_str()), FromRow(row)});
  db_->FreeList(result);
}

bool CNamingHistory::Add(const TOVIN_USER_INFO& request) {
  if (!db_) return false;
  const TOVIN_USER_INFO r = AsKept(request);
  const DbParams values{r.sFamilyName,
                        r.bSex ? kSexBoy : kSexGirl,
                        r.sProvince,
                        r.sCity,
                        r.iYear,
                        r.iMonth,
                        r.iDay,
                        r.iHour,
                        r.iMinute,
                        r.bTimeGL ? 1 : 0,
                        r.bOneName ? 1 : 2,
                        r.bSetName ? 1 : 0,
                        r.bFristName ? 1 : 2,
                        r.sSetName,
                        r.sDislikeWords};
  if (!db_->RunSql(kInsert, values)) return false;
  rows_.push_back({db_->LastRowId(), r});
  return true;
}

bool CNamingHistory::Delete(int code) {
  if (!db_ || !db_->RunSql("delete from tovinhistory where iAutoCode = ?", {code})) return false;
  std::erase_if(rows_, [code](const TovinHistoryRow& row) { return row.iAutoCode == code; });
  return true;
}

bool CNamingHistory::Clear() {
  if (!db_ || !db_->RunSql("delete from tovinhistory", {})) return false;
  rows_.clear();
  return true;
}

const TovinHistoryRow* CNamingHistory::Find(int code) const {
  const auto it = std::find_if(rows_.begin(), rows_.end(),
                               [code](const TovinHistoryRow& row) { return row.iAutoCode == code; });
  return it == rows_.end() ? nullptr : &*it;
}
