/*
 * A date-and-time picker built from six drop-down lists (entry kind, year, month, day, hour,
 * minute), with unit labels drawn after the last five. It keeps the chosen date twice, as a solar
 * date and as its lunar counterpart. The selection handlers update whichever one the kind list has
 * chosen, and they refill the month and day lists as the year and month change. Switching the kind
 * either converts the date or keeps its numbers, depending on convert_. The hour and minute are
 * read from their lists only when the host asks for a date.
 */
#include "skinctl/pickers/CalendarCtrl.h"

#include <QDateTime>
#include <QPainter>
#include <algorithm>

#include "core/calendar/AstroLunar.h"
#include "core/calendar/Gregorian.h"
#include "core/calendar/LunarCalendar.h"
#include "platform/gui/Message.h"
#include "skinctl/ExComboBox.h"

namespace {

const QString kSolar = QStringLiteral("公历");
const QString kLunar = QStringLiteral("农历");
constexpr int kLabelWidth = 20;
constexpr int kDateDropHeight = 200;
const char* const kUnits[] = {"年", "月", "日", "时", "分"};

// Every year by the Gregorian rule (the picker offers no Julian dates).
int SolarMonthDays(int year, int month) {
  if (month < 1 || month > 12) return 0;
  if (month == 2) return calendar::IsGregorianLeapYear(year) ? 29 : 28;
  // Example: months up to July have 31 days when odd and months from August on have 31 when even,
  // so 7 and 8 both have 31 and 9 has 30.
  return (month <= 7) == (month % 2 == 1) ? 31 : 30;
}

QString HourText(int hour) {
  // Each pair of hours shares one of twelve branch indexes, with each pair starting at an odd
  // hour: hours 1 and 2 give 1, hours 3 and 4 give 2, and hours 23 and 0 both give 0.
  const int branch = ((hour + 1) / 2 + 12) % 12;
  return QStringLiteral("%1--%2时").arg(hour).arg(QString::fromStdString(calendar::GetBranchText(branch)));
}

}  // namespace

CalendarCtrl::CalendarCtrl(QWidget* parent) : QWidget(parent) {
  labelFont_ = platform::ToQFont(platform::MakeLogFont(14, 400, "Arial"));
}

CalendarCtrl::~CalendarCtrl() = default;

bool CalendarCtrl::Create(bool visible, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  platform::SetControlId(this, id);
  // Only the x, y and width of rect are used; the height is always kHeight.
  setGeometry(rect.x(), rect.y(), rect.width(), kHeight);
  CreateDateCtrl();
  InitCtrlData();
  setVisible(visible);
  return true;
}

CExComboBox* CalendarCtrl::List(int id) const {
  // Ids run from kKindId to kMinuteId in list order with no gaps; any other id gives null.
  return id >= kKindId && id <= kMinuteId ? lists_[static_cast<size_t>(id - kKindId)] : nullptr;
}

int CalendarCtrl::CountLong(double fraction) const {
  // k_ is the whole layout's width in units, so fraction / k_ is a share of the current width; a
  // width of 415 and a k_ of 4.15 make one unit 100 pixels.
  return static_cast<int>(width() * (fraction / k_));
}

void CalendarCtrl::CreateDateCtrl() {
  for (int i = 0; i < 6; ++i) {
    auto* list = new CExComboBox(this);
    list->Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS,
                 QRect(0, 0, 10, kHeight + kDateDropHeight), this, kKindId + i);
    lists_[static_cast<size_t>(i)] = list;
  }
  MoveCtrl();
}

void CalendarCtrl::MoveCtrl() {
  if (!lists_[0]) return;
  // Left edge and width of each list in layout units. In the narrower modes the hour and minute
  // lists lie beyond the right edge: unseen, while their selections stay in force.
  static const double kPlaces[6][2] = {{0, 0.765},  {0.85, 1.04}, {2.15, 0.7},
                                       {3.15, 0.7}, {4.15, 1.04}, {5.45, 0.7}};
  for (int i = 0; i < 6; ++i) {
    const int left = CountLong(kPlaces[i][0]);
    // For the kind list the second number is a right edge; for the others it is a width. Example:
    // a width of 415 in mode 3 puts the year list at x 85 with width 104, so it ends at 189, and
    // its label starts at 189 and is 20 pixels wide.
    const int right = i == 0 ? CountLong(kPlaces[0][1]) : left + CountLong(kPlaces[i][1]);
    CExComboBox* list = lists_[static_cast<size_t>(i)];
    list->setGeometry(left, 0, right - left, list->height());
    // Label i−1 belongs to list i, so the kind list has no label and labels_ lines up with kUnits.
    if (i > 0) labels_[static_cast<size_t>(i - 1)] = QRect(right, 0, kLabelWidth, height());
  }
  update();
}

void CalendarCtrl::InitCtrlData() {
  CExComboBox* kind = List(kKindId);
  kind->ResetContent();
  kind->AddString(kSolar);
  kind->AddString(kLunar);
  kind->SetCurSel(0);
  entryKind_ = kSolar;

  CExComboBox* year = List(kYearId);
  year->ResetContent();
  // Year list position p stands for the year firstYear_ + p; every handler relies on this when
  // turning a selection into a year.
  for (int y = firstYear_; y <= lastYear_; ++y) year->AddString(QString::number(y));
  year->SetCurSel(0);

  CExComboBox* month = List(kMonthId);
  month->ResetContent();
  for (int m = 1; m <= 12; ++m) month->AddString(QString::number(m));
  month->SetCurSel(0);
  leapPos_ = -1;
  SetCtrlDateData(firstYear_, 1, true);

  CExComboBox* hour = List(kHourId);
  hour->ResetContent();
  for (int h = 0; h < 24; ++h) hour->AddString(HourText(h));
  hour->SetCurSel(0);
  CExComboBox* minute = List(kMinuteId);
  minute->ResetContent();
  for (int m = 0; m < 60; ++m) minute->AddString(QString::number(m));
  minute->SetCurSel(0);

  // The picker starts at the current local date and time; the year is selected by its offset from
  // firstYear_.
  const QDateTime now = QDateTime::currentDateTime();
  SetGongliDate(DateInfo(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                         now.time().minute()));
}

void CalendarCtrl::SetDateRange(int first, int last) {
  firstYear_ = first;
  lastYear_ = last;
  // Before Create the range is only stored, and Create's InitCtrlData uses it later.
  if (lists_[0]) InitCtrlData();
}

void CalendarCtrl::SetBackColor(platform::COLORREF colour) {
  background_ = colour;
  update();
}

void CalendarCtrl::SetMode(int mode) {
  mode_ = mode;
  // In modes 3 and 4, k_ equals the left edge in kPlaces of the first list that is left out, so
  // that list starts exactly at the right edge.
  k_ = mode == 5 ? 6.45 : mode == 4 ? 5.45 : 4.15;
  MoveCtrl();
}

void CalendarCtrl::IsShowHourCtrl(bool show) {
  SetMode(show ? 4 : 3);
}

void CalendarCtrl::IsShowHourAndMiteCtrl(bool show) {
  SetMode(show ? 5 : 3);
}

void CalendarCtrl::IsGongliOrNongliChange(int convert) {
  // Nonzero: switching the kind converts the date to the other calendar. Zero: the same year,
  // month and day numbers are kept.
  convert_ = convert;
}

void CalendarCtrl::EnableWindow(bool enable) {
  for (CExComboBox* list : lists_)
    if (list) list->EnableWindow(enable ? 1 : 0);
}

void CalendarCtrl::IsEnableCtrl(bool enable) {
  // The kind list is left out, so the user can still switch calendars while the date lists are
  // disabled.
  for (int id = kYearId; id <= kMinuteId; ++id) List(id)->EnableWindow(enable ? 1 : 0);
}

void CalendarCtrl::SetCtrlDateData(int year, int month, bool solar) {
  CExComboBox* day = List(kDayId);
  day->ResetContent();
  const int days =
      solar ? SolarMonthDays(year, month) : LunarDaysInRange(lunar_.year, lunar_.month, lunar_.isRunYue);
  for (int d = 1; d <= days; ++d) day->AddString(QString::number(d));
  day->SetCurSel(0);
}

int CalendarCtrl::LunarDaysInRange(int year, int month, bool leap) const {
  const int days = calendar::GetLunarMonthDays(year, month, leap);
  // Years before the last year of the range are never trimmed, and a count of zero or less is
  // passed through unchanged.
  if (year < lastYear_ || days <= 0) return days;
  // The last lunar year runs on into the next solar year, past the solar range: its days end with
  // the range's last solar day, so that every lunar date offered has its solar twin in the range.
  const DateInfo first = calendar::LunarToSolar(DateInfo(year, month, 1, 0, 0, leap));
  // A converted date with a month below 1 leaves the count untrimmed.
  if (first.month < 1) return days;
  // Example: a lunar month that starts on 20 December of the last year gets 31 − 20 + 1 = 12 days;
  // one that starts after 31 December gets 0.
  const int left =
      calendar::DayNumberSince1900(DateInfo(lastYear_, 12, 31)) - calendar::DayNumberSince1900(first) + 1;
  return std::clamp(left, 0, days);
}

void CalendarCtrl::SetCtrlMonthData(bool solar) {
  CExComboBox* month = List(kMonthId);
  month->ResetContent();
  for (int m = 1; m <= 12; ++m) month->AddString(QString::number(m));
  leapPos_ = -1;
  if (solar) return;
  const int leap = calendar::GetLeapMonth(lunar_.year);
  if (leap > 0) {
    // Example: leap month 4 sits at position 4, just after month 4, so positions 0–3 are months
    // 1–4 and any position i above 4 is month i.
    month->InsertString(leap, QStringLiteral("闰%1").arg(leap));
    leapPos_ = leap;
  }
  // Months wholly past the solar range are not offered (only the last year has any).
  for (int i = month->GetCount() - 1; i >= 0; --i) {
    const bool isLeap = i == leapPos_;
    const int number = isLeap ? leap : (leapPos_ >= 0 && i > leapPos_ ? i : i + 1);
    // Trimming stops at the first month, counting from the end, that still has a day in range.
    if (LunarDaysInRange(lunar_.year, number, isLeap) > 0) break;
    month->DeleteString(i);
    // Once the leap entry itself is removed, the positions no longer need shifting.
    if (isLeap) leapPos_ = -1;
  }
}

void CalendarCtrl::KeepLunarInRange() {
  if (LunarDaysInRange(lunar_.year, lunar_.month, lunar_.isRunYue) >= lunar_.day) return;
  // Kept numbers that name a day past the range: the last day the range has.
  const DateInfo last = calendar::SolarToLunar(DateInfo(lastYear_, 12, 31));
  // The year stays as it was; only the month, the leap flag and the day change.
  lunar_.month = last.month;
  lunar_.isRunYue = last.isRunYue;
  lunar_.day = last.day;
}

bool CalendarCtrl::IsNongliDateRight(int year, int month, int day) const {
  // The day is checked against the ordinary month of that number, never against its leap month.
  return day <= calendar::GetLunarMonthDays(year, month, false);
}

void CalendarCtrl::ShowYear(int year) {
  CExComboBox* list = List(kYearId);
  // The year before the range is not in the list, so it is shown as text with nothing selected.
  if (year == firstYear_ - 1) {
    list->SetCurSel(-1);
    list->SetEditText(QString::number(year));
  } else {
    list->SetCurSel(year - firstYear_);
  }
}

void CalendarCtrl::SetGongliDate(const DateInfo& solar) {
  if (!lists_[0]) return;
  solar_ = solar;
  lunar_ = calendar::SolarToLunar(solar_);
  // The lunar date takes the solar hour and minute unchanged.
  lunar_.hour = solar_.hour;
  lunar_.minute = solar_.minute;
  // Setting a date always switches the kind list back to solar and re-enables the date lists.
  List(kKindId)->SetCurSel(0);
  entryKind_ = kSolar;
  List(kYearId)->SetCurSel(solar_.year - firstYear_);
  SetCtrlMonthData(true);
  List(kMonthId)->SetCurSel(solar_.month - 1);
  SetCtrlDateData(solar_.year, solar_.month, true);
  List(kDayId)->SetCurSel(solar_.day - 1);
  List(kHourId)->SetCurSel(solar_.hour);
  List(kMinuteId)->SetCurSel(solar_.minute);
  IsEnableCtrl(true);
}

void CalendarCtrl::GetGongliDate(DateInfo& out) {
  // The positions in the hour and minute lists equal the hour and minute themselves, because both
  // lists start at 0.
  const int h = List(kHourId)->GetCurSel(), m = List(kMinuteId)->GetCurSel();
  solar_.hour = h;
  solar_.minute = m;
  // Only this getter and SetGongliDate write the hour and minute into solar_, which SetZhenTaiYang
  // later corrects.
  out = entryKind_ == kSolar ? solar_ : calendar::LunarToSolar(lunar_);
  out.hour = h;
  out.minute = m;
}

void CalendarCtrl::GetNongliDate(DateInfo& out) const {
  const int h = List(kHourId)->GetCurSel(), m = List(kMinuteId)->GetCurSel();
  out = entryKind_ == kLunar ? lunar_ : calendar::SolarToLunar(solar_);
  out.hour = h;
  out.minute = m;
}

void CalendarCtrl::SetZhenTaiYang(IZhengTaiYang* hook) {
  if (!hook) return;
  hook_ = hook;
  DateInfo corrected = solar_;
  // The correction works on a copy of solar_ as last stored, and the corrected date then goes
  // through SetGongliDate like any other date.
  hook_->Correct(&corrected);
  SetGongliDate(corrected);
}

void CalendarCtrl::OnCbnSelChangeYear() {
  const int position = List(kYearId)->GetCurSel();
  if (entryKind_ != kLunar) {
    solar_.year = firstYear_ + position;
    // The month comes from the list, not from solar_, and the day falls back to 1 because the
    // month in the new year may be shorter (29 February).
    SetCtrlDateData(solar_.year, List(kMonthId)->GetCurSel() + 1, true);
    List(kDayId)->SetCurSel(0);
    solar_.day = 1;
    return;
  }
  // lunar_.year must be set before SetCtrlMonthData and SetCtrlDateData, which read it to find the
  // leap month and the day counts.
  lunar_.year = firstYear_ + position;
  SetCtrlMonthData(false);
  List(kMonthId)->SetCurSel(0);
  List(kDayId)->SetCurSel(0);
  lunar_.month = 1;
  lunar_.day = 1;
  lunar_.isRunYue = false;
  SetCtrlDateData(lunar_.year, 1, false);
}

void CalendarCtrl::OnCbnSelChangeMonth() {
  CExComboBox* month = List(kMonthId);
  const QString text = month->GetLBText(month->GetCurSel());
  // Position 0 of the kind list is solar, in the order InitCtrlData adds the entries.
  if (List(kKindId)->GetCurSel() == 0) {
    SetCtrlDateData(firstYear_ + List(kYearId)->GetCurSel(), month->GetCurSel() + 1, true);
    solar_.month = text.toInt();
    solar_.day = List(kDayId)->GetCurSel() + 1;
    return;
  }
  // A leap month's entry is the leap mark followed by the month number, so the number starts at
  // the second character.
  const bool leap = text.startsWith(QStringLiteral("闰"));
  lunar_.isRunYue = leap;
  lunar_.month = leap ? text.mid(1).toInt() : text.toInt();
  SetCtrlDateData(lunar_.year, lunar_.month, false);
  // The refilled day list has its first entry selected, so the day becomes 1.
  lunar_.day = List(kDayId)->GetCurSel() + 1;
}

void CalendarCtrl::OnCbnSelChangeDate() {
  const int day = List(kDayId)->GetCurSel() + 1;
  if (List(kKindId)->GetCurSel() == 0)
    solar_.day = day;
  else
    lunar_.day = day;
}

void CalendarCtrl::OnCbnSelchangeGongNong() {
  CExComboBox* kind = List(kKindId);
  const QString chosen = kind->GetLBText(kind->GetCurSel());
  // Choosing the kind already in use changes nothing.
  if (chosen == entryKind_) return;
  entryKind_ = chosen;
  if (chosen == kLunar) {
    // The solar date is read back from the lists before it is converted or copied.
    solar_.year = firstYear_ + List(kYearId)->GetCurSel();
    solar_.month = List(kMonthId)->GetCurSel() + 1;
    solar_.day = List(kDayId)->GetCurSel() + 1;
    if (convert_) {
      lunar_ = calendar::SolarToLunar(solar_);
    } else {
      lunar_.year = solar_.year;
      lunar_.month = solar_.month;
      lunar_.isRunYue = false;
      // Without conversion the numbers are reused as a lunar date, and a day past that lunar
      // month's ordinary length falls back to 1.
      lunar_.day = IsNongliDateRight(solar_.year, solar_.month, solar_.day) ? solar_.day : 1;
      KeepLunarInRange();
    }
    ShowYear(lunar_.year);
    SetCtrlMonthData(false);
    // Example: with leap month 4 (leapPos_ 4), month 6 is at position 6 and the leap month 4 is at
    // position 4, while an ordinary month 4 stays at position 3.
    int monthPosition = lunar_.month - 1;
    if (lunar_.isRunYue)
      monthPosition = leapPos_;
    else if (leapPos_ >= 0 && lunar_.month > leapPos_)
      monthPosition = lunar_.month;
    List(kMonthId)->SetCurSel(monthPosition);
    SetCtrlDateData(lunar_.year, lunar_.month, false);
    List(kDayId)->SetCurSel(lunar_.day - 1);
    // Solar dates before the first lunar new year of the range lie in the year before it, which
    // the year list does not hold: shown, not editable.
    if (lunar_.year == firstYear_ - 1) IsEnableCtrl(false);
    return;
  }
  if (convert_) {
    solar_ = calendar::LunarToSolar(lunar_);
  } else {
    solar_.year = lunar_.year;
    solar_.month = lunar_.month;
    // Copying back ignores the leap flag, and a day past the solar month's length falls back to 1.
    solar_.day = lunar_.day <= SolarMonthDays(lunar_.year, lunar_.month) ? lunar_.day : 1;
  }
  List(kYearId)->SetCurSel(solar_.year - firstYear_);
  SetCtrlMonthData(true);
  List(kMonthId)->SetCurSel(solar_.month - 1);
  SetCtrlDateData(solar_.year, solar_.month, true);
  List(kDayId)->SetCurSel(solar_.day - 1);
  // This re-enables the lists that a lunar date in the year before the range had disabled.
  IsEnableCtrl(true);
}

bool CalendarCtrl::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    // Every message event is swallowed; only list selection changes are acted on, and the list's
    // control id is in the low word.
    if (m->message == platform::WM_COMMAND && platform::HiWord(m->wParam) == platform::CBN_SELCHANGE) {
      switch (static_cast<int>(platform::LoWord(m->wParam))) {
        case kKindId:
          OnCbnSelchangeGongNong();
          break;
        case kYearId:
          OnCbnSelChangeYear();
          break;
        case kMonthId:
          OnCbnSelChangeMonth();
          break;
        case kDayId:
          OnCbnSelChangeDate();
          break;
        default:
          break;  // the hour and minute are read when the host asks for the date
      }
    }
    return true;
  }
  return QWidget::event(e);
}

void CalendarCtrl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), platform::ToQColor(background_));
  p.setFont(labelFont_);
  p.setPen(platform::ToQColor(platform::RGB(127, 70, 17)));
  // labels_ holds the five unit rectangles; in the narrower modes the hour and minute labels fall
  // past the right edge along with their lists.
  for (size_t i = 0; i < labels_.size(); ++i)
    p.drawText(labels_[i], Qt::AlignCenter | Qt::TextSingleLine, QString::fromUtf8(kUnits[i]));
}

void CalendarCtrl::resizeEvent(QResizeEvent* e) {
  // The layout is a share of the width, so every resize recomputes it.
  MoveCtrl();
  QWidget::resizeEvent(e);
}
