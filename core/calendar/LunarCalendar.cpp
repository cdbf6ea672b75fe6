/*
 * Converts between solar and lunar dates. It uses the packed per-year lunar table where the table
 * reaches, and the astronomical series or a day-by-day search elsewhere. Each table word holds the
 * leap month number in its low four bits, and one bit per regular month from 0x8000 (month 1) down
 * to 0x10 (month 12), set for a 30-day month. Bit 0x10000 is set for a 30-day leap month. Starts()
 * sums the year lengths once into cumulative offsets, which both table conversions use: solar to
 * lunar by binary search over them, and lunar to solar by adding a month offset to them.
 */
#include "core/calendar/LunarCalendar.h"

#include <algorithm>
#include <array>

#include "core/calendar/AstroLunar.h"
#include "core/calendar/BaziVocabulary.h"
#include "core/calendar/Gregorian.h"
#include "core/calendar/LunarData.h"
#include "core/calendar/Pillars.h"

namespace calendar {
namespace {

constexpr int kYears = kLunarTableLastYear - kLunarTableFirstYear + 1;
// DayNumberSince1900 of lunar 1900-01-01 (solar 1900-01-31).
constexpr int kLunarEpochDayNumber = 31;
// Longest a search may walk: two lunar years plus a month.
constexpr int kSearchLimitDays = 800;

// The index is not bounds-checked, so callers check InTable first.
unsigned int Word(int year) {
  return kLunarYearWords[static_cast<size_t>(year - kLunarTableFirstYear)];
}
int LeapOf(int year) {
  return static_cast<int>(Word(year) & 0xF);
}
int LeapLength(int year) {
  return (Word(year) & 0x10000) ? 30 : 29;
}
int MonthLength(int year, int month) {
  return (Word(year) & (0x10000u >> month)) ? 30 : 29;
}
bool InTable(int year) {
  return year >= kLunarTableFirstYear && year <= kLunarTableLastYear;
}

// Running sums of lunar year lengths: kYearStart[i] = days from lunar 1900-01-01 to year 1900 + i.
struct YearStarts {
  // start[0] is 0, and start[kYears] is the total span, which serves as the end bound of the table
  // conversion.
  std::array<int, kYears + 1> start{};
};

const YearStarts& Starts() {
  // Built once, on first use, as a function-local static; it calls GetLunarYearDays for each table
  // year.
  static const YearStarts starts = [] {
    YearStarts s;
    for (int i = 0; i < kYears; ++i)
      s.start[static_cast<size_t>(i + 1)] =
          s.start[static_cast<size_t>(i)] + GetLunarYearDays(kLunarTableFirstYear + i);
    return s;
  }();
  return starts;
}

// The error code goes in year. Callers pass a fresh DateInfo, so hour and minute are the defaults
// as well.
DateInfo Failed(int year, const DateInfo& input) {
  DateInfo out;
  out.year = year;
  out.hour = input.hour;
  out.minute = input.minute;
  return out;
}

// The year is not compared; callers check it separately where it matters.
bool SameLunarDay(const DateInfo& a, int month, int day, bool leap) {
  return a.month == month && a.day == day && a.isRunYue == leap;
}

bool LunarDateFor(int year, int month, int day, int last, int& lunarYear, int& lunarMonth, int& lunarDay,
                  bool& leap) {
  // Set before the range check, so a refused date still reports its own year.
  lunarYear = year;
  if (year < kLeapDigitsFirstYear || year > last) return false;
  // Solar 1901 onward comes from the table; solar 1900 and earlier go to the astronomical series.
  if (year >= 1901 && year <= kLunarTableLastYear) {
    const DateInfo lunar = SolarToLunarByTable(DateInfo(year, month, day));
    lunarYear = lunar.year;
    lunarMonth = lunar.month;
    lunarDay = lunar.day;
    leap = lunar.isRunYue;
    return true;
  }
  return AstronomicalLunarDate(year, month, day, lunarYear, lunarMonth, lunarDay, leap);
}

}  // namespace

int GetLunarYearDays(int year) {
  if (!InTable(year)) return 0;
  // Twelve months of 29 days make 348, and each set month bit from 0x8000 to 0x10 adds one day.
  int days = 348;
  for (unsigned int bit = 0x8000; bit > 0x8; bit >>= 1)
    if (Word(year) & bit) ++days;
  if (LeapOf(year) != 0) days += LeapLength(year);
  return days;
}

int GetLunarMonthDays(int year, int month, bool leap) {
  if (month < 1 || month > 12) return -1;
  // A leap request is valid only for the year's own leap month, whether or not the year is in the
  // table.
  if (leap && GetLunarHexDigit(year) != month) return -1;
  if (InTable(year)) return leap ? LeapLength(year) : MonthLength(year, month);
  if (GetLunarHexDigit(year) < 0) return -1;
  // Before the table: the month has 30 days when its day 30 exists.
  const DateInfo first = LunarToSolarBySearch(DateInfo(year, month, 1, 0, 0, leap));
  if (first.year == kLunarDateInvalid) return -1;
  DateInfo day30 = first;
  for (int i = 0; i < 29; ++i) day30 = NextSolarDay(day30);
  return SameLunarDay(SolarToLunar(day30), month, 30, leap) ? 30 : 29;
}

DateInfo SolarToLunarByTable(const DateInfo& solar) {
  DateInfo out;
  // Solar 1900-01-31 is day number 31, so n = 0 is the first day of the table.
  int n = DayNumberSince1900(solar) - kLunarEpochDayNumber;  // 0 = lunar 1900-01-01
  const YearStarts& s = Starts();
  if (n < 0 || n >= s.start[kYears]) return out;
  // The last year whose start is at or before day n.
  const auto next = std::upper_bound(s.start.begin(), s.start.end(), n);
  const int index = static_cast<int>(next - s.start.begin()) - 1;
  const int year = kLunarTableFirstYear + index;
  n -= s.start[static_cast<size_t>(index)];

  const int leapMonth = LeapOf(year);
  out.year = year;
  for (int m = 1; m <= 12; ++m) {
    int len = MonthLength(year, m);
    if (n < len) {
      out.month = m;
      out.day = n + 1;
      return out;
    }
    n -= len;
    // The leap month follows the regular month of the same number, so its days are consumed
    // straight after it.
    if (m == leapMonth) {
      len = LeapLength(year);
      if (n < len) {
        out.month = m;
        out.day = n + 1;
        out.isRunYue = true;
        return out;
      }
      n -= len;
    }
  }
  return out;  // not reached: the year's length covers n
}

DateInfo LunarToSolarByTable(const DateInfo& lunar) {
  if (!InTable(lunar.year)) return Failed(kLunarYearOutOfTable, DateInfo());
  // Days above 30 are caught below, against the month's own length.
  if (lunar.month < 1 || lunar.month > 12 || lunar.day < 1) return Failed(kLunarDateInvalid, DateInfo());
  const int leapMonth = LeapOf(lunar.year);
  if (lunar.isRunYue && leapMonth != lunar.month) return Failed(kLunarDateInvalid, DateInfo());
  const int length = lunar.isRunYue ? LeapLength(lunar.year) : MonthLength(lunar.year, lunar.month);
  if (lunar.day > length) return Failed(kLunarDateInvalid, DateInfo());

  int offset = 0;
  for (int m = 1; m < lunar.month; ++m) offset += MonthLength(lunar.year, m);
  // A leap month comes after the regular month of its number, so that month is added in full. A
  // regular month after the leap month also skips the leap month's days: with leap month 4, month
  // 6 adds months 1-5 plus the leap length.
  if (lunar.isRunYue)
    offset += MonthLength(lunar.year, lunar.month);
  else if (leapMonth != 0 && lunar.month > leapMonth)
    offset += LeapLength(lunar.year);
  // Adding the epoch turns the lunar offset back into a DayNumberSince1900: lunar 1900-01-01 gives
  // 31, which is solar 1900-01-31.
  const int t = Starts().start[static_cast<size_t>(lunar.year - kLunarTableFirstYear)] + offset + lunar.day -
                1 + kLunarEpochDayNumber;
  return DateFromDayNumberSince1900(t);
}

DateInfo SolarToLunar(const DateInfo& solar) {
  DateInfo out;
  if (solar.year >= 1901 && solar.year <= kLunarTableLastYear) {
    out = SolarToLunarByTable(solar);
  } else {
    // Prefilled with the solar date, so a failed astronomical lookup returns the solar fields
    // unchanged.
    out.year = solar.year;
    out.month = solar.month;
    out.day = solar.day;
    bool leap = false;
    if (AstronomicalLunarDate(solar.year, solar.month, solar.day, out.year, out.month, out.day, leap))
      out.isRunYue = leap;
  }
  // Hour and minute are copied only here; SolarToLunarByTable leaves them at the defaults.
  out.hour = solar.hour;
  out.minute = solar.minute;
  return out;
}

DateInfo LunarToSolarBySearch(const DateInfo& lunar) {
  // A negative leap month number means the year is not covered, and the request is refused.
  const int leapMonth = GetLunarHexDigit(lunar.year);
  if (leapMonth < 0 || lunar.month < 1 || lunar.month > 12 || lunar.day < 1 || lunar.day > 30 ||
      (lunar.isRunYue && leapMonth != lunar.month))
    return Failed(kLunarDateInvalid, DateInfo());

  // Walk from (year, month, 1) to the first day of the wanted month, then to the wanted day; each
  // walk is bounded, and the result must convert back to exactly the requested lunar date.
  DateInfo d(lunar.year, lunar.month, 1);
  // Every walk shares steps, so the 800-day limit bounds the whole search, not each walk.
  int steps = 0;
  auto walkTo = [&](int month, int day) {
    while (steps < kSearchLimitDays) {
      const DateInfo l = SolarToLunar(d);
      // Only month and day are matched here; the year and the leap flag are checked once at the
      // end.
      if (l.month == month && l.day == day) return true;
      d = NextSolarDay(d);
      ++steps;
    }
    return false;
  };
  if (!walkTo(lunar.month, 1)) return Failed(kLunarDateInvalid, DateInfo());
  // For the leap month, step off day 1 of the regular month so the walk finds the next day 1 with
  // that number.
  if (lunar.isRunYue) {
    d = NextSolarDay(d);
    ++steps;
    if (!walkTo(lunar.month, 1)) return Failed(kLunarDateInvalid, DateInfo());
  }
  if (!walkTo(lunar.month, lunar.day)) return Failed(kLunarDateInvalid, DateInfo());
  const DateInfo check = SolarToLunar(d);
  // Rejects a match in the wrong one of the two same-numbered months, or one reached in a later
  // lunar year, as when the month has no day 30.
  if (!SameLunarDay(check, lunar.month, lunar.day, lunar.isRunYue) || check.year != lunar.year)
    return Failed(kLunarDateInvalid, DateInfo());
  // Only the date is returned; LunarToSolar restores hour and minute.
  return DateInfo(d.year, d.month, d.day);
}

DateInfo LunarToSolar(const DateInfo& lunar) {
  // Out-of-range input comes back as it is, not as a failure code.
  if (lunar.year > kLunarTableLastYear || lunar.year < kLeapDigitsFirstYear || lunar.month < 1 ||
      lunar.month > 12 || lunar.day < 1 || lunar.day > 30)
    return lunar;
  DateInfo out = lunar.year < kLunarTableFirstYear ? LunarToSolarBySearch(lunar) : LunarToSolarByTable(lunar);
  out.hour = lunar.hour;
  out.minute = lunar.minute;
  // The solar result never carries the leap flag.
  out.isRunYue = false;
  return out;
}

LunarDateText GetLunarDateTexts(const DateInfo& lunar) {
  static constexpr std::array<const char*, 13> kMonths = {"*",  "正", "二", "三", "四",   "五", "六",
                                                          "七", "八", "九", "十", "十一", "腊"};
  LunarDateText text;
  if (lunar.month < 0 || lunar.month > 12 || lunar.day < 0 || lunar.day > 30) return text;
  const DateInfo s = LunarToSolar(lunar);
  // Failed conversions set a negative year and leave month 0, so they stop here.
  if (s.year <= 0 || s.month < 1 || s.month > 12) return text;  // a date the calendar does not have
  int termYear = s.year;
  // termYear is overwritten with the year that YearGanZhiIndexLiChun reports for the solar date,
  // and that year sets the stem, branch and animal. The lunar year field is not used.
  YearGanZhiIndexLiChun(s.year, s.month, s.day, termYear);
  // This check keeps the remainder below from going negative; termYear 1984 gives r = 0, so stem
  // and branch index 0.
  if (termYear < 4) return text;
  const int r = (termYear - 4) % 60;
  text.sYearStem = StemNames[static_cast<size_t>(r % 10)];
  text.sYearBranch = BranchNames[static_cast<size_t>(r % 12)];
  text.sAnimal = ZodiacAnimalNames[static_cast<size_t>(r % 12)];
  // The month name ignores the leap flag, which bLeap carries instead.
  text.sMonthName = kMonths[static_cast<size_t>(lunar.month)];
  text.sDayName = lunar.day == 0 ? std::string("*") : GetLunarDayText(lunar.day);
  text.bLeap = lunar.isRunYue;
  return text;
}

std::string GetLunarMonthText(int month) {
  if (month < 1 || month > 12) return {};
  return std::string(LunarMonthNames[static_cast<size_t>(month - 1)]);
}

std::string GetLunarDayText(int day) {
  if (day < 1 || day > 30) return {};
  std::string tens;
  // Days 10, 20 and 30 take their own prefix entries (0, 4 and 5) and unit 9. Other days take
  // prefix day / 10 and unit day % 10 - 1, so day 15 uses prefix 1 and unit 4.
  if (day % 10 == 0)
    tens = day == 10 ? LunarDayTens[0] : day == 20 ? LunarDayTens[4] : LunarDayTens[5];
  else
    tens = LunarDayTens[static_cast<size_t>(day / 10)];
  const int unit = day % 10 == 0 ? 9 : day % 10 - 1;
  return tens + std::string(LunarDayUnits[static_cast<size_t>(unit)]);
}

bool SolarToLunarAstro(int year, int month, int day, int& lunarYear, int& lunarMonth, int& lunarDay,
                       bool& leap) {
  // This variant reaches to kLeapDigitsLastYear, while ToLunarDate stops at 2100.
  return LunarDateFor(year, month, day, kLeapDigitsLastYear, lunarYear, lunarMonth, lunarDay, leap);
}

bool ToLunarDate(int year, int month, int day, int& lunarYear, int& lunarMonth, int& lunarDay, bool& leap) {
  return LunarDateFor(year, month, day, 2100, lunarYear, lunarMonth, lunarDay, leap);
}

std::string GetMonthGanZhi(const DateInfo& lunar) {
  const DateInfo s = LunarToSolar(lunar);
  // The month pillar is taken from the solar date, with the input's hour and minute.
  if (s.month < 1 || s.month > 12 || s.day < 1) return {};  // refused: no such lunar date
  return GetGanZhiText(GetMonthGanZhiIndex(s.year, s.month, s.day, s.hour, s.minute));
}

}  // namespace calendar
