/*
 * Reads sun data from Xz_BaseInfo and interpretation texts from several lookup tables.
 * GetSunPositions fetches the rows near a time and interpolates linearly between two of them. It
 * then interpolates or extrapolates across the six fixed latitude columns to reach the requested
 * key. GetSunTime turns a td value back into a time and passes it to GetSunPositions. The four
 * text lookups run one query per criterion and append each hit to the output list.
 */
#include "core/db/unshipped/XzDsDbAccess.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/db/DbText.h"

namespace {

// Latitude keys of the six iWd columns, in ascending order; entry i belongs to cells[2 + i]. The
// bracketing search and the extrapolation formulas rely on this order.
constexpr std::array<int, 6> kLatitudeKeys = {56, 1357, 1503, 1873, 2443, 3090};

// One Xz_BaseInfo row parsed to integers; time repeats cells[0] for the window and interpolation
// arithmetic.
struct SunRow {
  int time = 0;
  std::array<int, 8> cells{};  // iSunTime, iTdNum, then the six latitude columns
};

}  // namespace

bool CXzDsDbAccess::GetSunPositions(int time, int latitudeKey, int& td, int& latitude) {
  if (!db_) return false;
  // Which two latitude columns, and how the key relates to them.
  enum class Mode { Below, Above, Exact, Between } mode = Mode::Between;
  // b and c index the two latitude columns in use. The defaults 0 and 1 serve keys below the first
  // entry; keys above the last entry use 4 and 5.
  size_t b = 0, c = 1;
  if (latitudeKey < kLatitudeKeys.front()) {
    mode = Mode::Below;
  } else if (latitudeKey > kLatitudeKeys.back()) {
    mode = Mode::Above;
    b = 4;
    c = 5;
  } else {
    // The exact match is tested before bracketing, so a key equal to an entry uses that single
    // column for both d and e.
    for (size_t i = 0; i < kLatitudeKeys.size(); ++i) {
      if (kLatitudeKeys[i] == latitudeKey) {
        mode = Mode::Exact;
        b = c = i;
        break;
      }
      // Example: key 1400 lies between 1357 and 1503, so b = 1 and c = 2.
      if (i + 1 < kLatitudeKeys.size() && kLatitudeKeys[i] < latitudeKey &&
          latitudeKey < kLatitudeKeys[i + 1]) {
        b = i;
        c = i + 1;
        break;
      }
    }
  }
  std::vector<SunRow> rows;
  // Both bounds are exclusive: for time 1000 the query returns rows with iSunTime 691 through
  // 1309.
  EachRow(
      "select iSunTime,iTdNum,iWd56,iWd1357,iWd1503,iWd1873,iWd2443,iWd3090 from Xz_BaseInfo where iSunTime> "
      "? and "
      "iSunTime < ?",
      {time - 310, time + 310}, [&](const DbRow& r) {
        SunRow row;
        for (int i = 0; i < 8; ++i) row.cells[i] = LeadingInt(r[i]);
        row.time = row.cells[0];
        rows.push_back(row);
      });
  // With no row in the window, td and latitude are left untouched.
  if (rows.empty()) return false;

  // Quantity 0 is iTdNum times 60, quantity 1 is the value in column b, and quantity 2 is the
  // value in column c.
  const auto quantity = [&](const SunRow& row, int which) {
    return which == 0 ? row.cells[1] * 60 : row.cells[2 + (which == 1 ? b : c)];
  };
  int values[3];
  const SunRow* a = &rows[0];
  const SunRow* bRow = rows.size() > 1 ? &rows[1] : nullptr;
  // Rows are used in the order returned: the first two, or the second and third when there are
  // exactly three and time is at or after the second row's time.
  if (rows.size() == 3 && time >= rows[1].time) {
    a = &rows[1];
    bRow = &rows[2];
  }
  for (int q = 0; q < 3; ++q) {
    const int xa = quantity(*a, q);
    // One row, or two rows at the same time, give the row's values as they are.
    if (!bRow || bRow->time == a->time) {
      values[q] = xa;
      continue;
    }
    const int xb = quantity(*bRow, q);
    const double dt = bRow->time - a->time;
    // Linear interpolation anchored on the nearer row. Example: rows at 1000 and 1600 with values
    // 10 and 40, and time 1200, give 10 + 30 / 600 * 200 = 20.
    const double x = std::abs(time - a->time) < std::abs(time - bRow->time)
                         ? xa + (xb - xa) / dt * (time - a->time)
                         : xb - (xb - xa) / dt * (bRow->time - time);
    // The fraction is dropped toward zero.
    values[q] = static_cast<int>(std::trunc(x));
  }
  const int d = values[1], e = values[2];
  const int kb = kLatitudeKeys[b], kc = kLatitudeKeys[c];
  switch (mode) {
    case Mode::Exact:
      latitude = d;
      break;
    case Mode::Between:
      // Integer arithmetic. Example: key 1400 with d = 100 and e = 246 gives 43 * 146 / 146 + 100
      // = 143.
      latitude = (latitudeKey - kb) * (e - d) / (kc - kb) + d;
      break;
    case Mode::Below:
      // Below the first key, the line through columns 0 and 1 is extended downward from d; above
      // the last key, the line through columns 4 and 5 is extended upward from e.
      latitude = d - (kb - latitudeKey) * (e - d) / (kc - kb);
      break;
    case Mode::Above:
      latitude = (latitudeKey - kc) * (e - d) / (kc - kb) + e;
      break;
  }
  td = values[0];
  return true;
}

bool CXzDsDbAccess::GetSunTime(int td, int offsetSeconds, int latitudeKey, int& outTd) {
  int t = 0;
  // td / 60 is integer division, so td 750 looks up iTdNum 12; offsetSeconds is added to that
  // row's iSunTime.
  if (!FirstRow("select iSunTime,iTdNum from Xz_BaseInfo where iTdNum = ?", {td / 60},
                [&](const DbRow& r) { t = LeadingInt(r[0]) + offsetSeconds; }))
    return false;
  // A single shift by 86400 brings t back into one day only when it is less than a day out of
  // range.
  if (t < 0) t += 86400;
  if (t >= 86400) t -= 86400;
  int latitude = 0;
  // The interpolated latitude is discarded; only the td reaches the caller.
  return GetSunPositions(t, latitudeKey, outTd, latitude);
}

bool CXzDsDbAccess::GetPlanetInSign(const XZDS_XXXZ_LIST& criteria, XZDS_XXXZ_LIST& out) {
  // (sign, planet, text)
  for (const TripleText& c : criteria.vecXzDsXxXz)
    FirstRow(
        "select sXingXingName, sXingZuoName, sContent from XingXingZai12XingZuo where sXingXingName = ? and "
        " sXingZuoName = ?;",
        {c.sSecondKey, c.sFirstKey}, [&](const DbRow& r) {
          // The query binds (planet, sign), but the result is stored as (sign, planet), so out
          // keeps the criteria's key order.
          out.vecXzDsXxXz.push_back(TripleText{r[1], r[0], r[2]});
        });
  // Always returns true. A criterion with no row adds nothing, and out is appended to without
  // being cleared.
  return true;
}

bool CXzDsDbAccess::GetPlanetInHouse(const XZDS_XXGW_LIST& criteria, XZDS_XXGW_LIST& out) {
  // (house, planet, text)
  for (const TripleText& c : criteria.vecXzDsXxGw)
    FirstRow(
        "select sXingXingName, sGongName, sContent from XingXingZai12Gong where sXingXingName = ? and  "
        "sGongName = ?;",
        {c.sSecondKey, c.sFirstKey}, [&](const DbRow& r) {
          // Same swap of the two keys as in GetPlanetInSign.
          out.vecXzDsXxGw.push_back(TripleText{r[1], r[0], r[2]});
        });
  return true;
}

bool CXzDsDbAccess::GetHouseInSign(const XZDS_GWXZ_LIST& criteria, XZDS_GWXZ_LIST& out) {
  // (house, sign, text)
  for (const TripleText& c : criteria.vecXzDsGwXz)
    FirstRow(
        "select sGongName, sXingZuoName, sContent from GongZaiXingZuo where sGongName = ? and  sXingZuoName "
        "= ?;",
        {c.sFirstKey, c.sSecondKey}, [&](const DbRow& r) {
          // No swap here, because the query already binds (house, sign) in the criteria's own
          // order.
          out.vecXzDsGwXz.push_back(TripleText{r[0], r[1], r[2]});
        });
  return true;
}

bool CXzDsDbAccess::GetPlanetAspect(const XZDS_XXXW_LIST& criteria, XZDS_XXXW_LIST& out) {
  // Each criterion is matched on both planet names and the integer angle across the two tables
  // joined on iKeyCode. The angle is parsed back with LeadingInt, and the method always returns
  // true.
  for (const AspectText& c : criteria.vecXzDsXxXw)
    FirstRow(
        "select b.iAngle, a.sXingXingNameA, a.sXingXingNameB, b.sContent from XingXingXiangWei as a inner "
        "join "
        "XingXingXiangWeiS as b on a.iKeyCode = b.iKeyCode \t\twhere a.sXingXingNameA = ? and "
        "a.sXingXingNameB= ? "
        "and b.iAngle = ?;",
        {c.sXingXingNameA, c.sXingXingNameB, c.iAngle}, [&](const DbRow& r) {
          AspectText text;
          text.iAngle = LeadingInt(r[0]);
          text.sXingXingNameA = r[1];
          text.sXingXingNameB = r[2];
          text.sContent = r[3];
          out.vecXzDsXxXw.push_back(std::move(text));
        });
  return true;
}
