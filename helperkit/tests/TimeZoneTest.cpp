#include <gtest/gtest.h>

#include "helperkit/TimeZone.h"
#include "interfaces/db/IDbAccess.h"

namespace {

// Answers "select info from SHICHA" with fixed cells; every other call fails.
class ShiChaTable : public IDbAccess {
public:
  explicit ShiChaTable(std::vector<std::string> cells) : cells_(std::move(cells)) {}
  bool Query(const std::string& sql, DbRowList& rows) override {
    ++queries;
    if (sql != "select info from SHICHA") return false;
    for (const std::string& cell : cells_) {
      DbRow row(new std::string[1]);
      row[0] = cell;
      rows.push_back(std::move(row));
    }
    return true;
  }
  void FreeList(DbRowList& rows) override { rows.clear(); }
  void Close() override {}
  bool Open(const std::string&, const std::string&, const std::string&) override { return false; }
  bool ExistRecord(const std::string&) override { return false; }
  bool TableExists(const std::string&) override { return false; }
  bool RunSql(const std::string&) override { return false; }
  int LastRowId() override { return 0; }
  int BeginTransaction() override { return 0; }
  int Commit() override { return 0; }
  bool ExistRecord(const std::string&, const DbParams&) override { return false; }
  bool RunSql(const std::string&, const DbParams&) override { return false; }
  bool Query(const std::string&, const DbParams&, DbRowList&) override { return false; }
  int Rollback() override { return 0; }

  int queries = 0;

private:
  std::vector<std::string> cells_;
};

TEST(TimeZone, LongitudeCorrectionWorkedExamples) {
  struct Case {
    int west, degrees, minutes;
    int seconds, hours, mins, secs, sign;
  };
  const Case cases[] = {
      {0, 120, 0, 0, 0, 0, 0, 1},
      {0, 116, 20, -880, 0, 14, 40, -1},
      {1, 74, 0, -46560, 12, 56, 0, -1},
      {0, 135, 30, 3720, 1, 2, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeZone::LongitudeCorrection(c.west == 0, c.degrees, c.minutes), c.seconds) << c.degrees;
    int h = -1, m = -1, s = -1, sign = 0;
    TimeZone().GetTimeDifferent(c.west, c.degrees, c.minutes, h, m, s, sign);
    EXPECT_EQ(h, c.hours) << c.degrees;
    EXPECT_EQ(m, c.mins) << c.degrees;
    EXPECT_EQ(s, c.secs) << c.degrees;
    EXPECT_EQ(sign, c.sign) << c.degrees;
  }
}

TEST(TimeZone, ShiChaRowsParsed) {
  struct Case {
    const char* text;
    bool ok;
    int month, day, seconds;
  };
  const Case cases[] = {
      {"2Y10R-14M15S", true, 2, 10, -855},
      {"11Y3R16M25S", true, 11, 3, 985},
      {"4Y15R-0M30S", true, 4, 15, -30},
      {"1Y1R-3M9S", true, 1, 1, -189},
      {"0Y0R0M0S", true, 0, 0, 0},
      {"13Y1R1M1S", false, 0, 0, 0},
      {"1Y32R1M1S", false, 0, 0, 0},
      {"-1Y1R1M1S", false, 0, 0, 0},
      {"", false, 0, 0, 0},
      {"1Y1R", false, 0, 0, 0},
      {"aYbRcMdS", false, 0, 0, 0},
      {"99999999Y1R1M1S", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int month = -1, day = -1, seconds = -1;
    ASSERT_EQ(TimeZone::ParseShiChaRow(c.text, month, day, seconds), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(month, c.month) << c.text;
    EXPECT_EQ(day, c.day) << c.text;
    EXPECT_EQ(seconds, c.seconds) << c.text;
  }
}

TEST(TimeZone, TotalCorrectionReadsTheDayTable) {
  ShiChaTable db({"2Y10R-14M15S", "11Y3R16M25S", "13Y1R5M0S", "1Y40R5M0S", "junk"});
  TimeZone tz;
  tz.SetDbAccess(&db);

  UserBirthInfo info;
  info.iMonth = 2;
  info.iDay = 10;
  info.sEastWest = "E";
  info.iLongitude = 116;
  info.iLongitude_ex = 20;
  EXPECT_EQ(tz.GetUserRealTimeInfo(info), -880 - 855);
  EXPECT_EQ(info.iDifRealTime, -1735);

  info.iMonth = 3;  // a day the table does not list
  EXPECT_EQ(tz.GetUserRealTimeInfo(info), -880);
  info.iMonth = 40;  // outside the table altogether
  EXPECT_EQ(tz.GetUserRealTimeInfo(info), -880);
  EXPECT_EQ(tz.DayCorrection(11, 3), 985);
  EXPECT_EQ(db.queries, 3) << "the table is read anew on every call";

  TimeZone noDb;
  info.iMonth = 2;
  info.sEastWest = "W";
  info.iLongitude = 74;
  info.iLongitude_ex = 0;
  EXPECT_EQ(noDb.GetUserRealTimeInfo(info), -46560);
}

}  // namespace
