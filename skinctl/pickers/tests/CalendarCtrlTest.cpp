#include <gtest/gtest.h>

#include <QDate>

#include "skinctl/ExComboBox.h"
#include "skinctl/pickers/CalendarCtrl.h"
#include "skinctl/tests/TestApp.h"

namespace {

// The picker of the baby-name dialog: 1800-2100, hour and minute shown, conversion on.
struct Picker {
  QWidget host;
  CalendarCtrl ctrl;
  explicit Picker(int convert = 1, int first = 1800, int last = 2100) {
    ctrl.Create(true, QRect(0, 0, 420, 30), &host, 20300);
    ctrl.SetDateRange(first, last);
    ctrl.IsGongliOrNongliChange(convert);
  }
  CExComboBox* List(int id) { return ctrl.List(id); }
  // Chooses a list position as the user does.
  void Choose(int id, int position) {
    CExComboBox* list = List(id);
    ASSERT_GE(position, 0);
    ASSERT_LT(position, list->GetCount());
    list->setCurrentIndex(position);
    emit list->activated(position);
  }
  void ChooseText(int id, const QString& text) { Choose(id, List(id)->findText(text)); }
  QStringList Items(int id) {
    QStringList out;
    for (int i = 0; i < List(id)->GetCount(); ++i) out << List(id)->GetLBText(i);
    return out;
  }
  bool DateListsEnabled() {
    for (int id = CalendarCtrl::kYearId; id <= CalendarCtrl::kMinuteId; ++id)
      if (!List(id)->isEnabled()) return false;
    return true;
  }
};

QStringList Months(std::initializer_list<const char*> items) {
  QStringList out;
  for (const char* t : items) out << QString::fromUtf8(t);
  return out;
}

}  // namespace

TEST(CalendarCtrl, ListsAndHourNames) {
  SkinApp();
  Picker p;
  EXPECT_EQ(p.ctrl.height(), CalendarCtrl::kHeight);
  EXPECT_EQ(p.Items(CalendarCtrl::kKindId), Months({"公历", "农历"}));
  EXPECT_EQ(p.List(CalendarCtrl::kYearId)->GetCount(), 301);
  const QStringList hours = p.Items(CalendarCtrl::kHourId);
  ASSERT_EQ(hours.size(), 24);
  EXPECT_EQ(hours[0], "0--子时");
  EXPECT_EQ(hours[1], "1--丑时");
  EXPECT_EQ(hours[2], "2--丑时");
  EXPECT_EQ(hours[21], "21--亥时");
  EXPECT_EQ(hours[22], "22--亥时");
  EXPECT_EQ(hours[23], "23--子时");
  // Created in solar entry on today's date.
  DateInfo today;
  p.ctrl.GetGongliDate(today);
  EXPECT_EQ(today.year, QDate::currentDate().year());
  EXPECT_EQ(p.ctrl.EntryKind(), "公历");
}

TEST(CalendarCtrl, LeapMonthItemInLunarEntry) {
  SkinApp();
  Picker p;
  p.ctrl.SetGongliDate(DateInfo(2020, 6, 1, 8, 30));
  p.ChooseText(CalendarCtrl::kKindId, "农历");
  EXPECT_EQ(p.Items(CalendarCtrl::kMonthId),
            Months({"1", "2", "3", "4", "闰4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(p.ctrl.LeapItemPosition(), 4);
  // Solar 2020-06-01 is in the leap fourth month: the list shows it selected.
  EXPECT_EQ(p.List(CalendarCtrl::kMonthId)->GetCurSel(), 4);
  p.ChooseText(CalendarCtrl::kMonthId, "闰4");
  DateInfo lunar;
  p.ctrl.GetNongliDate(lunar);
  EXPECT_TRUE(lunar.isRunYue);
  EXPECT_EQ(lunar.month, 4);
  EXPECT_EQ(p.List(CalendarCtrl::kDayId)->GetCount(), 29);  // the leap fourth month of 2020
  p.ChooseText(CalendarCtrl::kDayId, "10");
  DateInfo solar;
  p.ctrl.GetGongliDate(solar);
  EXPECT_EQ(solar, DateInfo(2020, 6, 1, 8, 30));  // 闰四月初十

  // Back to solar: the leap item goes, the converted date is shown.
  p.ChooseText(CalendarCtrl::kKindId, "公历");
  EXPECT_EQ(p.List(CalendarCtrl::kMonthId)->GetCount(), 12);
  EXPECT_EQ(p.ctrl.LeapItemPosition(), -1);
  DateInfo again;
  p.ctrl.GetGongliDate(again);
  EXPECT_EQ(again, solar);
  EXPECT_EQ(p.List(CalendarCtrl::kMonthId)->GetCurSel(), solar.month - 1);
}

TEST(CalendarCtrl, RangeEdgesInLunarEntry) {
  SkinApp();
  // Solar 1900-01-15 lies in lunar 1899, one year before the range: shown as text, lists disabled.
  Picker p(1, 1900, 2100);
  p.ctrl.SetGongliDate(DateInfo(1900, 1, 15));
  p.ChooseText(CalendarCtrl::kKindId, "农历");
  EXPECT_EQ(p.List(CalendarCtrl::kYearId)->GetCurSel(), -1);
  EXPECT_EQ(p.List(CalendarCtrl::kYearId)->ShownText(), "1899");
  EXPECT_FALSE(p.DateListsEnabled());
  EXPECT_TRUE(p.List(CalendarCtrl::kKindId)->isEnabled());
  p.ChooseText(CalendarCtrl::kKindId, "公历");
  EXPECT_TRUE(p.DateListsEnabled());

  // The last lunar year runs on into solar 2101: it stays editable, and offers its days up to solar
  // 2100-12-31 and no further.
  p.ctrl.SetGongliDate(DateInfo(1950, 6, 1));
  p.ChooseText(CalendarCtrl::kKindId, "农历");
  p.ChooseText(CalendarCtrl::kYearId, "2100");
  EXPECT_TRUE(p.DateListsEnabled());
  const QStringList months = p.Items(CalendarCtrl::kMonthId);
  ASSERT_FALSE(months.isEmpty());
  EXPECT_EQ(months.first(), "1");
  p.Choose(CalendarCtrl::kMonthId, static_cast<int>(months.size()) - 1);
  p.Choose(CalendarCtrl::kDayId, p.List(CalendarCtrl::kDayId)->GetCount() - 1);
  DateInfo last;
  p.ctrl.GetGongliDate(last);
  EXPECT_EQ(last, DateInfo(2100, 12, 31));

  // Solar dates of 2100 switch to lunar entry editable and come back unchanged.
  for (const DateInfo& solar : {DateInfo(2100, 3, 1, 9, 5), DateInfo(2100, 12, 31, 23, 59)}) {
    p.ctrl.SetGongliDate(solar);
    p.ChooseText(CalendarCtrl::kKindId, "农历");
    EXPECT_TRUE(p.DateListsEnabled()) << solar.month;
    DateInfo lunar;
    p.ctrl.GetNongliDate(lunar);
    EXPECT_EQ(lunar.year, 2100);
    p.ChooseText(CalendarCtrl::kKindId, "公历");
    DateInfo back;
    p.ctrl.GetGongliDate(back);
    EXPECT_EQ(back, solar);
  }

  // Without conversion the kept numbers 2100-12-31 name a lunar day past the range: the last one
  // the range has is shown instead.
  Picker keep(0, 1900, 2100);
  keep.ctrl.SetGongliDate(DateInfo(2100, 12, 31));
  keep.ChooseText(CalendarCtrl::kKindId, "农历");
  EXPECT_TRUE(keep.DateListsEnabled());
  DateInfo kept;
  keep.ctrl.GetGongliDate(kept);
  EXPECT_EQ(kept, DateInfo(2100, 12, 31));
}

TEST(CalendarCtrl, WithoutConversionTheNumbersAreKept) {
  SkinApp();
  struct Row {
    int day;
    int lunarDay;
  } rows[] = {{31, 1}, {29, 29}};  // no lunar month has 31 days
  for (const Row& row : rows) {
    Picker p(0);
    p.ctrl.SetGongliDate(DateInfo(2001, 1, row.day));
    p.ChooseText(CalendarCtrl::kKindId, "农历");
    DateInfo lunar;
    p.ctrl.GetNongliDate(lunar);
    EXPECT_EQ(lunar.year, 2001);
    EXPECT_EQ(lunar.month, 1);
    EXPECT_EQ(lunar.day, row.lunarDay) << row.day;
  }

  // Lunar month 2, day 30 back to solar: February has no day 30, so day 1.
  Picker p(0);
  const int year = 2001;  // its second lunar month has 30 days
  p.ctrl.SetGongliDate(DateInfo(year, 2, 1));
  p.ChooseText(CalendarCtrl::kKindId, "农历");
  p.ChooseText(CalendarCtrl::kMonthId, "2");
  p.ChooseText(CalendarCtrl::kDayId, "30");
  p.ChooseText(CalendarCtrl::kKindId, "公历");
  DateInfo solar;
  p.ctrl.GetGongliDate(solar);
  EXPECT_EQ(solar.year, year);
  EXPECT_EQ(solar.month, 2);
  EXPECT_EQ(solar.day, 1);
}

TEST(CalendarCtrl, HiddenListsKeepTheirSelections) {
  SkinApp();
  Picker p;
  p.ctrl.SetGongliDate(DateInfo(1990, 5, 6, 14, 25));
  p.ctrl.IsShowHourCtrl(true);  // date and hour: the minute list lies beyond the right edge
  EXPECT_GE(p.List(CalendarCtrl::kMinuteId)->x(), p.ctrl.width());
  EXPECT_LT(p.List(CalendarCtrl::kHourId)->geometry().right(), p.ctrl.width());
  DateInfo solar;
  p.ctrl.GetGongliDate(solar);
  EXPECT_EQ(solar, DateInfo(1990, 5, 6, 14, 25));
  p.ctrl.IsShowHourAndMiteCtrl(false);  // date only
  EXPECT_GE(p.List(CalendarCtrl::kHourId)->x(), p.ctrl.width());

  // SetGongliDate in lunar entry returns to solar entry.
  p.ChooseText(CalendarCtrl::kKindId, "农历");
  p.ctrl.SetGongliDate(DateInfo(1988, 8, 8, 8, 8));
  EXPECT_EQ(p.ctrl.EntryKind(), "公历");
  p.ctrl.GetGongliDate(solar);
  EXPECT_EQ(solar, DateInfo(1988, 8, 8, 8, 8));
}

TEST(CalendarCtrl, TrueSolarTimeHookCorrectsTheShownDate) {
  SkinApp();
  struct Minus30 : IZhengTaiYang {
    int Correct(DateInfo* d) override {
      d->minute -= 30;
      if (d->minute < 0) {
        d->minute += 60;
        d->hour -= 1;
      }
      return 1;
    }
  } hook;
  Picker p;
  p.ctrl.SetGongliDate(DateInfo(2010, 3, 4, 10, 10));
  p.ctrl.SetZhenTaiYang(nullptr);  // ignored
  p.ctrl.SetZhenTaiYang(&hook);
  DateInfo solar;
  p.ctrl.GetGongliDate(solar);
  EXPECT_EQ(solar, DateInfo(2010, 3, 4, 9, 40));
}
