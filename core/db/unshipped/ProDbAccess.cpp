/*
 * Serves the divination, pairing and friend-record tables over CResultAccessor's row helpers.
 * Friend lookups and saves share one column list and one row reader, so column order in
 * kFriendColumns and index order in FriendFromRow must change together. Account numbers are
 * converted by Uid before every bind. SaveFriendInfo writes FriendInfo and FriendMlInfo inside one
 * transaction. FindFriends first reads the owner's match keys, then queries other accounts by one
 * key or by a sign-and-animal match, filling a result struct whose error fields are set through
 * Fail.
 */
#include "core/db/unshipped/ProDbAccess.h"

#include <cstdint>
#include <ctime>

#include "core/db/DbText.h"

namespace {

// Account numbers are stored unsigned (32 bits) in every statement.
long long Uid(int lUid) {
  // Example: an lUid of -1 is bound as 4294967295.
  return static_cast<long long>(static_cast<std::uint32_t>(lUid));
}

// The order here fixes the row indices FriendFromRow reads, 0 through 18.
const char* const kFriendColumns =
    "a.sLoginID,a.lUid,a.sPepName,a.glYear,a.glMonth,a.glDay,a.glHour,a.glMinute,a.iSex,a.sPepXing,a."
    "sPepMing,"
    "a.sCountry,a.sProvince,a.sCity,a.sBlood,a.sQQ,a.sQarnU,a.sPhone,a.sEmail";

StructFriendInfo FriendFromRow(const DbRow& r) {
  StructFriendInfo f;
  f.sLoginID = r[0];
  // Reverses Uid: a stored 4294967295 comes back as -1.
  f.lUid = static_cast<int>(static_cast<std::uint32_t>(std::strtoul(r[1].c_str(), nullptr, 10)));
  f.sPepName = r[2];
  f.glDate.year = LeadingInt(r[3]);
  f.glDate.month = LeadingInt(r[4]);
  f.glDate.day = LeadingInt(r[5]);
  f.glDate.hour = LeadingInt(r[6]);
  f.glDate.minute = LeadingInt(r[7]);
  f.iSex = LeadingInt(r[8]);
  f.sPepXing = r[9];
  f.sPepMing = r[10];
  f.sCountry = r[11];
  f.sProvince = r[12];
  f.sCity = r[13];
  f.sBlood = r[14];
  f.sQQ = r[15];
  f.sQarnU = r[16];
  f.sPhone = r[17];
  f.sEmail = r[18];
  return f;
}

std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Local time at minute precision in year-month-day hour:minute form, stored as dLastDate when a
  // friend is saved.
  localtime_r(&now, &local);
  char text[64] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

template <class Result>
bool Fail(Result& result, int code, const char* message) {
  result.iSuccess = 0;
  result.iErrCode = code;
  result.sErrInfo = message;
  return false;
}

}  // namespace

bool CProDbAccess::GetGuaInfo(int& code, GuaInfoRec& info, std::vector<GuaLineRec>& lines) {
  // info is assigned as soon as the header row is read. If the line query then fails or finds
  // nothing, the method returns false with info already overwritten and lines untouched.
  if (!FirstRow("select sGuaName,\tsGuaDesc, sYjOrder, sYjDesc from GuaInfo where Code = ? ", {code},
                [&](const DbRow& r) {
                  info = {r[0], r[1], r[2], r[3]};
                }))
    return false;
  std::vector<GuaLineRec> found;
  const int n = EachRow("select iOrder, sYaoDesc, sXiangDesc from GuaInfos where Code = ? ", {code},
                        [&](const DbRow& r) {
                          found.push_back({LeadingInt(r[0]), r[1], r[2]});
                        });
  // Zero line rows count as failure as well as a failed query.
  if (n <= 0) return false;
  lines = std::move(found);
  return true;
}

bool CProDbAccess::GetFsPpInfo(int code, std::vector<std::string>& texts) {
  std::vector<std::string> found;
  // Only sDesc is kept. With no rows texts is left as it was and false is returned.
  if (EachRow("select sName, sDesc from FsPpInfo where Code = ? ", {code},
              [&](const DbRow& r) { found.push_back(r[1]); }) <= 0)
    return false;
  texts = std::move(found);
  return true;
}

bool CProDbAccess::Verdict(const std::string& sql, const DbParams& params, int& score, std::string& verdict) {
  // Shared by the six Fr*PpInfo pairings: the first column becomes the leading-integer score and
  // the second the verdict text.
  return FirstRow(sql, params, [&](const DbRow& r) {
    score = LeadingInt(r[0]);
    verdict = r[1];
  });
}

bool CProDbAccess::GetFrZwPpInfo(const std::string& man, const std::string& woman, int& score,
                                 std::string& verdict) {
  return Verdict("select iScore,sPpResult from FrZwPpInfo where sManStar=? and sWoManStar=?", {man, woman},
                 score, verdict);
}
bool CProDbAccess::GetFrSxPpInfo(const std::string& man, const std::string& woman, int& score,
                                 std::string& verdict) {
  return Verdict("select iScore,sPpResult from FrSxPpInfo where sManSx=? and sWoManSx=?", {man, woman}, score,
                 verdict);
}
bool CProDbAccess::GetFrXzPpInfo(const std::string& man, const std::string& woman, int& score,
                                 std::string& verdict) {
  return Verdict("select iScore,sPpResult from FrXzPpInfo where sManXz=? and sWoManXz=?", {man, woman}, score,
                 verdict);
}
bool CProDbAccess::GetFrYzPpInfo(const std::string& man, const std::string& woman, int& score,
                                 std::string& verdict) {
  return Verdict("select iScore,sPpResult from FrYzPpInfo where sManYz=? and sWoManYz=?", {man, woman}, score,
                 verdict);
}
bool CProDbAccess::GetFrRgPpInfo(const std::string& man, const std::string& woman, int& score,
                                 std::string& verdict) {
  return Verdict("select iScore,sPpResult from FrRgPpInfo where sManRg=? and sWoManRg=?", {man, woman}, score,
                 verdict);
}
bool CProDbAccess::GetFrXgPpInfo(const std::string& man1, const std::string& woman1, const std::string& man2,
                                 const std::string& woman2, int& score, std::string& verdict) {
  return Verdict(
      "select iScore,sPpResult from FrXgPpInfo where sManXg1=? and sWoManXg1=? and sManXg2=? and sWoManXg2=?",
      {man1, woman1, man2, woman2}, score, verdict);
}

bool CProDbAccess::GetFriendInfo(const StructFriendKey& key, StructFriendResult& result) {
  if (!db_) return false;
  StructFriendInfo found;
  // Matches on either the converted uid or the login id. Without ORDER BY, which record comes
  // first when both identify different rows is up to the database.
  const int n = OnFirstRow(
      std::string("select ") + kFriendColumns + " from FriendInfo as a where a.lUid=? or a.sLoginID=?",
      {Uid(key.lUid), key.sLoginID}, [&](const DbRow& r) { found = FriendFromRow(r); });
  // Error code -1 means the query failed and -2 means no record. A null db_ returns false earlier
  // without touching result.
  if (n < 0) return Fail(result, -1, "访问数据库失败");
  if (n == 0) return Fail(result, -2, "记录不存在");
  result.iSuccess = 1;
  result.iErrCode = 0;
  result.sErrInfo = "成功";
  result.pepInfo = found;
  return true;
}

bool CProDbAccess::SaveFriendInfo(const StructFriendSave& friendRow, const StructFriendMlInfo& keys) {
  if (!db_) return false;
  const StructFriendInfo& p = friendRow.pepInfo;
  int count = -1;
  // count(*) always yields a row, so any nonzero count takes the update path below. The count is
  // read before the transaction begins.
  if (!FirstRow("select count(*) from FriendInfo where lUid = ? ", {Uid(p.lUid)},
                [&](const DbRow& r) { count = LeadingInt(r[0]); }))
    return false;
  const std::string now = Now();
  // The key values are listed once. The update appends the uid after them to fill the trailing
  // where lUid=?, and the insert puts the uid first to match its column list.
  const DbParams keyValues = {keys.sBzInfo, keys.sZwStar,  keys.sXz,           keys.sSx,     keys.sRg,
                              keys.iSameBz, keys.iSameDay, keys.iSameBirthday, keys.iSameSx, keys.iSameXz,
                              keys.iGoodXz, keys.iGoodSx1, keys.iGoodSx2};
  // The friend and its keys are saved together or not at all.
  if (db_->BeginTransaction() != 1) return false;
  bool ok = false;
  if (count != 0) {
    // Placeholders follow the set-list order, with the converted lUid last for the where clause.
    DbParams info = {friendRow.iSour, now,           p.sPepName,      p.glDate.year, p.glDate.month,
                     p.glDate.day,    p.glDate.hour, p.glDate.minute, p.iSex,        p.sPepXing,
                     p.sPepMing,      p.sCountry,    p.sProvince,     p.sCity,       p.sBlood,
                     p.sQQ,           p.sQarnU,      p.sPhone,        p.sEmail,      Uid(p.lUid)};
    DbParams ml = keyValues;
    ml.emplace_back(Uid(keys.lUid));
    ok = db_->RunSql(
             "update FriendInfo set iSour=?,dLastDate=?,sPepName=?,glYear=?,glMonth=?,glDay=?,glHour=?,"
             "glMinute=?,iSex=?,sPepXing=?,sPepMing=?,sCountry=?,sProvince=?,sCity=?,sBlood=?,sQQ=?,"
             "sQarnU=?,sPhone=?,sEmail=? where lUid=?",
             info) &&
         db_->RunSql(
             "update FriendMlInfo set sBzInfo=?,sZwStar=?,sXz=?,sSx=?,sRg=?,iSameBz=?,iSameDay=?,"
             "iSameBirthday=?,iSameSx=?,iSameXz=?,iGoodXz=?,iGoodSx1=?,iGoodSx2=? where lUid=?",
             ml);
  } else {
    // Order matches the column list of the insert: iSour, dLastDate, sLoginID, lUid, then the
    // profile fields.
    DbParams info = {friendRow.iSour, now,          p.sLoginID,    Uid(p.lUid),     p.sPepName, p.glDate.year,
                     p.glDate.month,  p.glDate.day, p.glDate.hour, p.glDate.minute, p.iSex,     p.sPepXing,
                     p.sPepMing,      p.sCountry,   p.sProvince,   p.sCity,         p.sBlood,   p.sQQ,
                     p.sQarnU,        p.sPhone,     p.sEmail};
    DbParams ml = {Uid(keys.lUid)};
    ml.insert(ml.end(), keyValues.begin(), keyValues.end());
    ok = db_->RunSql(
             "insert into FriendInfo(iSour,dLastDate,sLoginID,lUid,sPepName,glYear,glMonth,glDay,glHour,"
             "glMinute,iSex,sPepXing,sPepMing,sCountry,sProvince,sCity,sBlood,sQQ,sQarnU,sPhone,sEmail) "
             "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
             info) &&
         db_->RunSql(
             "insert into FriendMlInfo(lUid,sBzInfo,sZwStar,sXz,sSx,sRg,iSameBz,iSameDay,iSameBirthday,"
             "iSameSx,iSameXz,iGoodXz,iGoodSx1,iGoodSx2) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
             ml);
  }
  // A failed statement or a failed commit both end in a rollback and false.
  if (ok && db_->Commit() == 1) return true;
  db_->Rollback();
  return false;
}

bool CProDbAccess::FindFriends(const StructFriendQuery& query, StructFriendListResult& result) {
  if (!db_) return false;
  // iSex of -1 means any sex; 0 and 1 filter on a.iSex. iOpMode must be 0 to 5.
  if (query.iSex < -1 || query.iSex > 1) return Fail(result, -1, "性别参数错误");
  if (query.iOpMode < 0 || query.iOpMode > 5) return Fail(result, -1, "操作码参数错误");
  int keys[8] = {};
  long long uid = 0;
  int birthYear = 0;
  const int owners = OnFirstRow(
      "select "
      "b.iSameBz,b.iSameDay,b.iSameBirthday,b.iSameSx,b.iSameXz,b.iGoodXz,b.iGoodSx1,b.iGoodSx2,a.iSex,"
      "a.lUid,a.glYear from FriendInfo as a inner join FriendMlInfo as b on a.lUid=b.lUid where a.lUid=? or "
      "a.sLoginID=?",
      {Uid(query.lUid), query.sLoginID}, [&](const DbRow& r) {
        // keys holds, in select order, iSameBz, iSameDay, iSameBirthday, iSameSx, iSameXz,
        // iGoodXz, iGoodSx1 and iGoodSx2.
        for (int i = 0; i < 8; ++i) keys[i] = LeadingInt(r[i]);
        uid = std::strtoll(r[9].c_str(), nullptr, 10);
        birthYear = LeadingInt(r[10]);
      });
  if (owners < 0) return Fail(result, -1, "访问数据库失败");
  // Error code -2 means the requesting account, not a friend, was not found.
  if (owners == 0) return Fail(result, -2, "帐号记录不存在");

  const std::string head = std::string("select ") + kFriendColumns +
                           " from FriendInfo as a inner join FriendMlInfo as b on a.lUid=b.lUid where ";
  const bool anySex = query.iSex == -1;
  std::vector<StructFriendInfo> friends;
  const auto collect = [&](const DbRow& r) { friends.push_back(FriendFromRow(r)); };
  const int kLimit = 6;
  if (query.iOpMode <= 4) {
    // Modes 0-4 compare one key: same sign, animal, birthday, day, eight characters.
    static const char* const kKeyColumn[] = {"b.iSameXz", "b.iSameSx", "b.iSameBirthday", "b.iSameDay",
                                             "b.iSameBz"};
    // Maps each mode to its keys index. Example: mode 2 compares b.iSameBirthday with keys[2], and
    // mode 0 compares b.iSameXz with keys[4].
    static const int kKeyIndex[] = {4, 3, 2, 1, 0};
    // The owner is excluded by a.lUid<>?. Parameters must follow placeholder order: the optional
    // sex, then uid, key value and limit.
    std::string condition = std::string(anySex ? "" : "a.iSex=? and ") + "a.lUid<>? and " +
                            kKeyColumn[query.iOpMode] + "=? limit ?";
    DbParams params;
    if (!anySex) params.emplace_back(query.iSex);
    params.insert(params.end(), {uid, keys[kKeyIndex[query.iOpMode]], kLimit});
    const int n = EachRow(head + condition, params, collect);
    if (n < 0) return Fail(result, -3, "获取数据失败");
    // Only these modes treat zero rows as an error; mode 5 returns success with an empty list.
    if (n == 0) return Fail(result, -2, "找不到满足条件的记录");
  } else {
    // Mode 5: a good match of sign and animal within eight years; relaxed to either when few.
    const auto run = [&](bool strict) {
      // An owner born in year Y matches birth years Y-8 through Y+8.
      std::string condition = "abs(a.glYear-?)<=8 and a.lUid<>? and ";
      if (!anySex) condition += "a.iSex=? and ";
      condition += strict ? "b.iGoodXz=? and (b.iGoodSx1=? or b.iGoodSx2=?) limit ?"
                          : "(b.iGoodXz=? or (b.iGoodSx1=? or b.iGoodSx2=?)) limit ?";
      DbParams params = {birthYear, uid};
      if (!anySex) params.emplace_back(query.iSex);
      params.insert(params.end(), {keys[5], keys[6], keys[7], kLimit});
      // Both runs push into the same friends vector through collect.
      return EachRow(head + condition, params, collect);
    };
    const int strict = run(true);
    if (strict < 0) return Fail(result, -3, "获取数据失败");
    // If the strict pass returns fewer than 6 rows, the relaxed pass adds its rows after them. The
    // relaxed condition also accepts the strict rows, so the list can reach 12 entries.
    if (strict < kLimit && run(false) < 0) return Fail(result, -3, "获取数据失败");
  }
  result.iSuccess = 1;
  result.iErrCode = 0;
  result.sErrInfo = "获取数据成功";
  result.vecpepInfo = std::move(friends);
  return true;
}
