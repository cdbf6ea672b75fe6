#pragma once
// Validators for what a user types into a form: a birth date and hour given as four texts, a given
// name and a surname in Chinese characters, an e-mail address, a QQ number, a positive number with
// at most two decimals, a mobile phone number, and a general regular-expression test. Each returns
// true for acceptable input; otherwise false with a message for the user (texts are UTF-8; length
// limits count GBK bytes: 2 per Chinese character, 1 per ASCII character).
//
// VhHelp inherits these, so callers write VhHelp::IsEmailLegality(...).
#include <string>

class VhHelpValidate {
public:
  // The date entry the date validator checks.
  struct DATA_INFO {
    std::string sYear;
    std::string sMonth;
    std::string sDay;
    std::string sHour;
    unsigned char bGregorian = 1;  // nonzero: a Gregorian date; zero: a lunar date
  };

  // The first and last year the date validator accepts; only SetYearRang changes them. Callers
  // set the range once, before validating (no lock).
  static inline int m_YearBegin = 1859;
  static inline int m_YearEnd = 2199;
  static void SetYearRang(int firstYear, int lastYear);

  // Checks year, month, day and hour in that order and stops at the first failure, putting the part
  // that failed (1 year, 2 month, 3 day, 4 hour) into `failedPart`; on success leaves it alone.
  // `leapMonth` marks a lunar date in the leap month.
  static bool IsYearMonDayLegality(int& failedPart, std::string& message, const DATA_INFO& date,
                                   bool leapMonth);
  // Mode 0: at most three characters; mode 1: at most five; other modes: no limit.
  static bool IsFirstNameLegality(std::string name, std::string& message, int mode);
  static bool IsSurnameLegality(std::string surname, std::string& message);
  // Whether the pattern (ECMAScript syntax, no options) matches somewhere in the text; false for a
  // pattern that does not compile.
  static bool IsMatchLegality(std::string text, const std::string& pattern);
  // The pattern validators accept an empty (or blank) field.
  static bool IsEmailLegality(std::string text, std::string& message);
  static bool IsQQNumberLegality(std::string text, std::string& message);
  static bool IsNumLegality(std::string text, std::string& message);
  static bool IsTelephoneNumberLegality(std::string text, std::string& message);
};
