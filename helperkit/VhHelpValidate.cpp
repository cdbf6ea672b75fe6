#include "helperkit/VhHelpValidate.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string_view>

#include "core/calendar/LunarCalendar.h"
#include "platform/core/Codepage.h"
#include "platform/strings/StringHelpers.h"

namespace {

bool AllDigits(const std::string& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The regex engine recurses once per character it matches, so a long pasted text would overflow
// the stack. Each pattern below can only match texts up to `maxLength` bytes; longer ones fail
// without being searched.
bool Search(const std::string& text, const char* pattern, size_t maxLength) {
  return text.size() <= maxLength && std::regex_search(text, std::regex(pattern));
}

// The longest address that can be delivered (RFC 5321: a 254-byte forward path).
constexpr size_t kMaxEmailLength = 254;

// One or more decimal digits, optionally a decimal point and one or two digits. Written out by
// hand because a number may be as long as the user cares to paste.
bool IsPlainDecimal(const std::string& text) {
  const size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  if (whole.empty() || !AllDigits(whole)) return false;
  if (point == std::string::npos) return true;
  const std::string fraction = text.substr(point + 1);
  return !fraction.empty() && fraction.size() <= 2 && AllDigits(fraction);
}

bool Fail(std::string& message, const char* text) {
  message = text;
  return false;
}

bool FailPart(int& failedPart, int part, std::string& message, const std::string& text) {
  failedPart = part;
  message = text;
  return false;
}

}  // namespace

void VhHelpValidate::SetYearRang(int firstYear, int lastYear) {
  m_YearBegin = firstYear;
  m_YearEnd = lastYear;
}

bool VhHelpValidate::IsYearMonDayLegality(int& failedPart, std::string& message, const DATA_INFO& date,
                                          bool leapMonth) {
  message.clear();
  const std::string& y = date.sYear;
  if (y.empty()) return FailPart(failedPart, 1, message, "年份不为空");
  if (y == "0") return FailPart(failedPart, 1, message, "年份不可以为0");
  if (platform::GbkWidth(y) > 4) return FailPart(failedPart, 1, message, "输入年份数字长度太长");
  const int year = std::atoi(y.c_str());
  // Only the canonical decimal form of a nonzero number is a year (no leading zeros, signs or blanks).
  if (year == 0 || std::to_string(year).size() != y.size())
    return FailPart(failedPart, 1, message, "年份包含非数字");
  if (year < m_YearBegin || year > m_YearEnd) {
    char text[128];
    std::snprintf(text, sizeof text, "目前支持的日期范围在%d年至%d年", m_YearBegin, m_YearEnd);
    return FailPart(failedPart, 1, message, text);
  }

  const std::string& m = date.sMonth;
  if (m.empty()) return FailPart(failedPart, 2, message, "月份为空");
  if (m == "0") return FailPart(failedPart, 2, message, "月份不可以为0");
  if (platform::GbkWidth(m) >= 3) return FailPart(failedPart, 2, message, "月份输入数字太长");
  if (!AllDigits(m)) return FailPart(failedPart, 2, message, "月份包含非数字,请输入小于3位数字月份");
  const int month = std::atoi(m.c_str());
  if (month < 1 || month > 12) return FailPart(failedPart, 2, message, "月份不符合实际");

  const std::string& d = date.sDay;
  if (d.empty()) return FailPart(failedPart, 3, message, "日期不为空");
  if (d == "0") return FailPart(failedPart, 3, message, "日期不可以为0");
  if (platform::GbkWidth(d) >= 3) return FailPart(failedPart, 3, message, "日期输入数字太长");
  if (!AllDigits(d)) return FailPart(failedPart, 3, message, "日期包含非数字,请输入小于3位数字日期");
  const int day = std::atoi(d.c_str());
  if (date.bGregorian) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int length = month == 2 && leapYear ? 29 : kDays[month - 1];
    if (day < 1 || day > length) return FailPart(failedPart, 3, message, "日期不符合实际");
  } else {
    const int length = calendar::GetLunarMonthDays(year, month, leapMonth);
    if (length < 0) return FailPart(failedPart, 2, message, "该月不是闰月");
    if (day > length) return FailPart(failedPart, 3, message, "该日不符合实际");
  }

  const std::string& h = date.sHour;
  if (h.empty()) return FailPart(failedPart, 4, message, "时数不为空");
  if (platform::GbkWidth(h) >= 3) return FailPart(failedPart, 4, message, "时数输入数字太长");
  if (!AllDigits(h)) return FailPart(failedPart, 4, message, "时数含非数字,请输入小于3位数字时数");
  const int hour = std::atoi(h.c_str());
  if (hour < 0 || hour > 23) return FailPart(failedPart, 4, message, "时数不符合实际");
  return true;
}

bool VhHelpValidate::IsFirstNameLegality(std::string name, std::string& message, int mode) {
  message.clear();
  name = platform::Trim(name);
  if (name.empty()) return Fail(message, "名字为空");
  const size_t width = platform::GbkWidth(name);
  if (mode == 0 && width > 6) return Fail(message, "名字过长，不能超过3个汉字");
  if (mode == 1 && width > 10) return Fail(message, "名字过长，不能超过5个汉字");
  if (!platform::AllChinese(name)) return Fail(message, "名字包含非汉字");
  return true;
}

bool VhHelpValidate::IsSurnameLegality(std::string surname, std::string& message) {
  message.clear();
  surname = platform::Trim(surname);
  if (surname.empty()) return Fail(message, "姓为空");
  if (platform::GbkWidth(surname) > 4) return Fail(message, "姓氏过长，不能超过2个汉字");
  if (!platform::AllChinese(surname)) return Fail(message, "姓氏包含非汉字");
  return true;
}

bool VhHelpValidate::IsMatchLegality(std::string text, const std::string& pattern) {
  try {
    return std::regex_search(text, std::regex(pattern));
  } catch (const std::regex_error&) {
    return false;
  }
}

bool VhHelpValidate::IsEmailLegality(std::string text, std::string& message) {
  message.clear();
  text = platform::Trim(text);
  if (text.empty() || Search(text, R"(^\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*$)", kMaxEmailLength))
    return true;
  return Fail(message, "email地址格式不对");
}

bool VhHelpValidate::IsQQNumberLegality(std::string text, std::string& message) {
  message.clear();
  // The number itself is searched untrimmed: blanks around it fail, a blank field passes.
  if (platform::Trim(text).empty() || Search(text, R"(^[1-9]\d{3,9}$)", 10)) return true;
  return Fail(message, "请输入大于4位且小于11位QQ号码");
}

bool VhHelpValidate::IsNumLegality(std::string text, std::string& message) {
  message.clear();
  text = platform::Trim(text);
  if (text.empty()) return true;
  if (!IsPlainDecimal(text)) return Fail(message, "请输入两位小数的正实数");
  if (std::strtof(text.c_str(), nullptr) > 1000000000.0f) return Fail(message, "请输入小于999999999的数字");
  return true;
}

bool VhHelpValidate::IsTelephoneNumberLegality(std::string text, std::string& message) {
  message.clear();
  text = platform::Trim(text);
  if (text.empty() || Search(text, R"(^1[1-9]\d{9}$)", 11)) return true;
  return Fail(message, "请输入11位数字合法手机号码");
}
