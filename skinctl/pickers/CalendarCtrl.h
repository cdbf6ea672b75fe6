#pragma once
// The birth-date picker: one row of drop-down lists (calendar kind 公历/农历, year, month, day, hour,
// minute) with unit labels between them. The picker keeps the date twice, as a solar date and as its
// lunar twin, converts between them when the user switches the kind (with conversion on), offers a
// lunar year's leap month as an extra month item ("闰N" right after month N), and hands the date out
// as solar (GetGongliDate) or lunar (GetNongliDate). Lunar entry offers only the dates whose solar
// twin lies in the year range: the last lunar year ends with the range's last solar day. It sends
// nothing to its host.
#include <QImage>
#include <QWidget>
#include <array>

#include "interfaces/records/DateInfo.h"
#include "platform/gui/Gdi.h"

class CExComboBox;

// A host's correction of a solar date and time (true solar time), applied in place.
class IZhengTaiYang {
public:
  virtual int Correct(DateInfo* solar) = 0;

protected:
  ~IZhengTaiYang() = default;
};

class CalendarCtrl : public QWidget {
public:
  enum : int { kKindId = 1000, kYearId, kMonthId, kDayId, kHourId, kMinuteId };
  static constexpr int kHeight = 22;

  explicit CalendarCtrl(QWidget* parent = nullptr);
  ~CalendarCtrl() override;

  // Creates the picker at rect's top-left corner and width, 22 pixels high, filled with the current
  // local date and time in solar entry.
  bool Create(bool visible, const QRect& rect, QWidget* parent, int id);
  // The years the year list offers; refills every list and shows the current date again.
  void SetDateRange(int first, int last);
  void SetBackColor(platform::COLORREF colour);
  // Date and hour (true) or date only (false).
  void IsShowHourCtrl(bool show);
  // Date, hour and minute (true) or date only (false).
  void IsShowHourAndMiteCtrl(bool show);
  // Nonzero: switching the calendar kind converts the date; zero: it keeps the numbers.
  void IsGongliOrNongliChange(int convert);
  // Enables or disables the six lists; the picker's own window is left as it is.
  void EnableWindow(bool enable);
  // Shows a solar date (and returns to solar entry).
  void SetGongliDate(const DateInfo& solar);
  // The entered date as a solar or as a lunar date, with the chosen hour and minute.
  void GetGongliDate(DateInfo& out);
  void GetNongliDate(DateInfo& out) const;
  // Keeps the hook and shows the stored solar date as the hook corrects it. A null hook is ignored.
  void SetZhenTaiYang(IZhengTaiYang* hook);

  CExComboBox* List(int id) const;
  QString EntryKind() const { return entryKind_; }
  int LeapItemPosition() const { return leapPos_; }
  // Layout units across the width: 6.45 (date, hour, minute), 5.45 (date, hour) or 4.15 (date).
  double LayoutWidth() const { return k_; }

protected:
  bool event(QEvent*) override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

private:
  void CreateDateCtrl();
  void MoveCtrl();
  int CountLong(double fraction) const;
  void InitCtrlData();
  void SetCtrlMonthData(bool solar);
  void SetCtrlDateData(int year, int month, bool solar);
  void IsEnableCtrl(bool enable);
  bool IsNongliDateRight(int year, int month, int day) const;
  // The days of a lunar month the picker offers: the month's length, cut at the end of the last
  // solar year of the range.
  int LunarDaysInRange(int year, int month, bool leap) const;
  void KeepLunarInRange();
  void SetMode(int mode);
  void ShowYear(int year);

  void OnCbnSelchangeGongNong();
  void OnCbnSelChangeYear();
  void OnCbnSelChangeMonth();
  void OnCbnSelChangeDate();

  IZhengTaiYang* hook_ = nullptr;
  platform::COLORREF background_ = platform::RGB(240, 220, 179);
  QFont labelFont_;
  std::array<CExComboBox*, 6> lists_{};
  std::array<QRect, 5> labels_;
  int mode_ = 5;
  double k_ = 6.45;
  DateInfo solar_;
  DateInfo lunar_;
  QString entryKind_;
  int leapPos_ = -1;
  int firstYear_ = 1900;
  int lastYear_ = 2100;
  int convert_ = 0;
};
