/*
 * Tests solar-term moments, counted in Beijing seconds, against published times for 2012 to 2016,
 * and checks the conversions between civil time and that count. SolarTermMoment(year, term)
 * numbers the terms from 小寒 at 0, and indices below 0 or above 23 roll into the adjacent year.
 * GetSolarTermTime gives the same moments as civil fields, and SolarTermDayOfYear gives them as a
 * fractional day of the year, numbered from 1. Edge years around 1900 and 2100 are checked for
 * even spacing, and CivilFromMoment must invert MomentOf across the 1582 switch.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>

#include "core/calendar/Gregorian.h"
#include "core/calendar/Pillars.h"
#include "core/calendar/SolarTerms.h"

using namespace calendar;

namespace {

// Published moments of the 24 terms of 2012-2016, Beijing time ("y-m-d$h:m:s"), one row per year
// from 小寒 to 冬至.
const char* const kPublishedMoments[5][24] = {
    {"2012-1-6$6:43:54",  "2012-1-21$0:9:49",   "2012-2-4$18:22:22", "2012-2-19$14:17:36",
     "2012-3-5$12:21:1",  "2012-3-20$13:14:24", "2012-4-4$17:5:34",  "2012-4-20$0:12:3",
     "2012-5-5$10:19:39", "2012-5-20$23:15:31", "2012-6-5$14:25:53", "2012-6-21$7:8:47",
     "2012-7-7$0:40:43",  "2012-7-22$18:0:51",  "2012-8-7$10:30:32", "2012-8-23$1:6:49",
     "2012-9-7$13:29:0",  "2012-9-22$22:48:57", "2012-10-8$5:11:42", "2012-10-23$8:13:33",
     "2012-11-7$8:25:57", "2012-11-22$5:50:8",  "2012-12-7$1:18:55", "2012-12-21$19:11:36"},
    {"2013-1-5$12:33:37",  "2013-1-20$5:51:42",  "2013-2-4$0:13:25",   "2013-2-18$20:1:35",
     "2013-3-5$18:14:50",  "2013-3-20$19:1:54",  "2013-4-4$23:2:26",   "2013-4-20$6:3:16",
     "2013-5-5$16:18:9",   "2013-5-21$5:9:29",   "2013-6-5$20:23:19",  "2013-6-21$13:3:56",
     "2013-7-7$6:34:35",   "2013-7-22$23:55:58", "2013-8-7$16:20:20",  "2013-8-23$7:1:41",
     "2013-9-7$19:16:14",  "2013-9-23$4:44:7",   "2013-10-8$10:58:28", "2013-10-23$14:9:48",
     "2013-11-7$14:13:52", "2013-11-22$11:48:7", "2013-12-7$7:8:32",   "2013-12-22$1:10:59"},
    {"2014-1-5$18:24:10", "2014-1-20$11:51:14", "2014-2-4$6:3:15",    "2014-2-19$1:59:28",
     "2014-3-6$0:2:14",   "2014-3-21$0:57:4",   "2014-4-5$4:46:38",   "2014-4-20$11:55:31",
     "2014-5-5$21:59:24", "2014-5-21$10:59:2",  "2014-6-6$2:3:1",     "2014-6-21$18:51:12",
     "2014-7-7$12:14:45", "2014-7-23$5:41:20",  "2014-8-7$22:2:27",   "2014-8-23$12:45:57",
     "2014-9-8$1:1:24",   "2014-9-23$10:29:3",  "2014-10-8$16:47:28", "2014-10-23$19:57:1",
     "2014-11-7$20:6:38", "2014-11-22$17:38:9", "2014-12-7$13:4:4",   "2014-12-22$7:2:59"},
    {"2015-1-6$0:20:31",  "2015-1-20$17:43:13",  "2015-2-4$11:58:25",  "2015-2-19$7:49:46",
     "2015-3-6$5:55:37",  "2015-3-21$6:45:6",    "2015-4-5$10:39:5",   "2015-4-20$17:41:48",
     "2015-5-6$3:52:32",  "2015-5-21$16:44:44",  "2015-6-6$7:58:8",    "2015-6-22$0:37:52",
     "2015-7-7$18:12:13", "2015-7-23$11:30:24",  "2015-8-8$4:1:21",    "2015-8-23$18:37:14",
     "2015-9-8$6:59:31",  "2015-9-23$16:20:30",  "2015-10-8$22:42:46", "2015-10-24$1:46:41",
     "2015-11-8$1:58:35", "2015-11-22$23:25:14", "2015-12-7$18:53:18", "2015-12-22$12:47:53"},
    {"2016-1-6$6:8:19",   "2016-1-20$23:27:2",  "2016-2-4$17:45:59", "2016-2-19$13:33:40",
     "2016-3-5$11:43:29", "2016-3-20$12:30:8",  "2016-4-4$16:27:28", "2016-4-19$23:29:23",
     "2016-5-5$9:41:50",  "2016-5-20$22:36:25", "2016-6-5$13:48:27", "2016-6-21$6:34:7",
     "2016-7-7$0:3:18",   "2016-7-22$17:30:9",  "2016-8-7$9:52:58",  "2016-8-23$0:38:25",
     "2016-9-7$12:51:2",  "2016-9-22$22:21:3",  "2016-10-8$4:33:19", "2016-10-23$7:45:29",
     "2016-11-7$7:47:38", "2016-11-22$5:22:19", "2016-12-7$0:41:4",  "2016-12-21$18:44:6"},
};

// Date and time are split at '$'; a field that fails to parse stays 0. MomentOf takes no seconds,
// so they are added to its result.
BeijingSeconds Parse(const char* text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  std::sscanf(text, "%d-%d-%d$%d:%d:%d", &y, &mo, &d, &h, &mi, &s);
  return MomentOf(y, mo, d, h, mi) + s;
}

}  // namespace

// All 120 terms must lie within 10 seconds of the published moment.
TEST(SolarTerms, AgreeWithThePublishedMomentsWithinSeconds) {
  for (int y = 2012; y <= 2016; ++y)
    for (int term = 0; term < 24; ++term) {
      const BeijingSeconds published = Parse(kPublishedMoments[y - 2012][term]);
      EXPECT_LE(std::llabs(SolarTermMoment(y, term) - published), 10) << y << " term " << term;
    }
}

TEST(SolarTerms, MomentsOutsideTheTableMatchTheTableAtItsEdges) {
  // Years outside 1900-2100 are computed on demand by the same method; the sequence stays monotonic
  // and about 15.2 days apart across the edges.
  for (int y : {1899, 1900, 2100, 2101}) {
    for (int term = 0; term < 24; ++term) {
      // On the last pass term + 1 is 24, next year's 小寒, so the gap across the year end is checked
      // too.
      const BeijingSeconds gap = SolarTermMoment(y, term + 1) - SolarTermMoment(y, term);
      EXPECT_GT(gap, 14 * 86400) << y << " " << term;
      EXPECT_LT(gap, 16 * 86400) << y << " " << term;
    }
  }
  // Term 24 is next year's term 0 and term -1 is last year's term 23.
  EXPECT_EQ(SolarTermMoment(2012, 24), SolarTermMoment(2013, 0));
  EXPECT_EQ(SolarTermMoment(2013, -1), SolarTermMoment(2012, 23));
}

TEST(SolarTerms, LiChun2024) {
  int y, mo, d, h, mi, s;
  CivilFromMoment(SolarTermMoment(2024, 2), y, mo, d, h, mi, s);
  EXPECT_EQ((std::array<int, 5>{y, mo, d, h, mi}), (std::array<int, 5>{2024, 2, 4, 16, 26}));
  // The seconds are allowed 5 either way.
  EXPECT_NEAR(s, 53, 5);
}

TEST(SolarTerms, TermTimeAndDayOfYear) {
  // Term 2 is 立春, the same numbering as SolarTermMoment.
  int month = -1, day = -1, hour = -1, minute = -1;
  EXPECT_TRUE(GetSolarTermTime(2013, 2, month, day, hour, minute));
  EXPECT_EQ(month, 2);
  EXPECT_EQ(day, 4);
  EXPECT_EQ(hour, 0);
  EXPECT_EQ(minute, 13);
  EXPECT_TRUE(GetSolarTermTime(2000, 2, month, day, hour, minute));
  EXPECT_EQ(hour, 20);
  EXPECT_EQ(minute, 40);  // 立春 2000 came at about 20:40
  month = 99;
  // Terms 24 and -1 are refused here, and month keeps 99, so a refused call writes nothing.
  EXPECT_FALSE(GetSolarTermTime(2013, 24, month, day, hour, minute));
  EXPECT_FALSE(GetSolarTermTime(2013, -1, month, day, hour, minute));
  EXPECT_EQ(month, 99);
  // Here 立春 is term 3, one above SolarTermMoment, and 25 runs past the year end to over 366.
  const double lichun2000 = SolarTermDayOfYear(2000, 3);
  EXPECT_GT(lichun2000, 35);
  EXPECT_LT(lichun2000, 36);
  EXPECT_GT(SolarTermDayOfYear(2000, 25), 366);  // 小寒 of 2001
}

TEST(SolarTerms, CivilFromMomentRoundTrips) {
  int y, mo, d, h, mi, s;
  // The last second of 1582-10-04, and then the day after it, 1582-10-15.
  CivilFromMoment(MomentOf(1582, 10, 4, 23, 59) + 59, y, mo, d, h, mi, s);
  EXPECT_EQ((std::array<int, 6>{y, mo, d, h, mi, s}), (std::array<int, 6>{1582, 10, 4, 23, 59, 59}));
  CivilFromMoment(MomentOf(1582, 10, 15, 0, 0), y, mo, d, h, mi, s);
  EXPECT_EQ((std::array<int, 3>{y, mo, d}), (std::array<int, 3>{1582, 10, 15}));
  // Every day from 1890 through 2109 at 07:05 must convert to a moment and back unchanged.
  for (DateInfo date(1890, 1, 1); date.year < 2110; date = NextSolarDay(date)) {
    CivilFromMoment(MomentOf(date.year, date.month, date.day, 7, 5), y, mo, d, h, mi, s);
    ASSERT_EQ(DateInfo(y, mo, d, h, mi), DateInfo(date.year, date.month, date.day, 7, 5));
  }
}
