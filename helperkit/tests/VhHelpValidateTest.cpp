#include <gtest/gtest.h>

#include <string>

#include "helperkit/VhHelp.h"

namespace {

struct DateCase {
  const char* year;
  const char* month;
  const char* day;
  const char* hour;
  bool gregorian;
  bool leapMonth;
  int part;             // 0: accepted
  const char* message;  // expected message when refused
};

class YearRange : public ::testing::Test {
protected:
  void SetUp() override { VhHelp::SetYearRang(1859, 2199); }
  void TearDown() override { VhHelp::SetYearRang(1859, 2199); }
};

}  // namespace

TEST_F(YearRange, DateValidatorTable) {
  const DateCase cases[] = {
      {"1859", "1", "1", "0", true, false, 0, ""},
      {"2199", "12", "31", "23", true, false, 0, ""},
      {"1858", "1", "1", "0", true, false, 1, "目前支持的日期范围在1859年至2199年"},
      {"", "1", "1", "0", true, false, 1, "年份不为空"},
      {"0", "1", "1", "0", true, false, 1, "年份不可以为0"},
      {"00", "1", "1", "0", true, false, 1, "年份包含非数字"},
      {"02000", "1", "1", "0", true, false, 1, "输入年份数字长度太长"},
      {"0200", "1", "1", "0", true, false, 1, "年份包含非数字"},
      {"+200", "1", "1", "0", true, false, 1, "年份包含非数字"},
      {"-200", "1", "1", "0", true, false, 1, "目前支持的日期范围在1859年至2199年"},
      {"2000", "", "1", "0", true, false, 2, "月份为空"},
      {"2000", "0", "1", "0", true, false, 2, "月份不可以为0"},
      {"2000", "123", "1", "0", true, false, 2, "月份输入数字太长"},
      {"2000", "1a", "1", "0", true, false, 2, "月份包含非数字,请输入小于3位数字月份"},
      {"2000", "00", "1", "0", true, false, 2, "月份不符合实际"},
      {"2000", "13", "1", "0", true, false, 2, "月份不符合实际"},
      {"2000", "2", "", "0", true, false, 3, "日期不为空"},
      {"2000", "2", "0", "0", true, false, 3, "日期不可以为0"},
      {"2000", "2", "100", "0", true, false, 3, "日期输入数字太长"},
      {"2000", "2", "x", "0", true, false, 3, "日期包含非数字,请输入小于3位数字日期"},
      {"2000", "2", "29", "0", true, false, 0, ""},
      {"1900", "2", "29", "0", true, false, 3, "日期不符合实际"},
      {"2001", "4", "31", "0", true, false, 3, "日期不符合实际"},
      // Lunar dates: the month lengths and leap months of the lunar calendar.
      {"2020", "4", "29", "0", false, true, 0, ""},
      {"2020", "4", "30", "0", false, true, 3, "该日不符合实际"},
      {"2020", "5", "1", "0", false, true, 2, "该月不是闰月"},
      {"2020", "4", "00", "0", false, false, 0, ""},  // only the upper bound is tested here
      {"1870", "3", "29", "0", false, false, 0, ""},
      {"2000", "1", "1", "0", true, false, 0, ""},
      {"2000", "1", "1", "", true, false, 4, "时数不为空"},
      {"2000", "1", "1", "100", true, false, 4, "时数输入数字太长"},
      {"2000", "1", "1", "1h", true, false, 4, "时数含非数字,请输入小于3位数字时数"},
      {"2000", "1", "1", "24", true, false, 4, "时数不符合实际"},
  };
  for (const DateCase& c : cases) {
    VhHelp::DATA_INFO date;
    date.sYear = c.year;
    date.sMonth = c.month;
    date.sDay = c.day;
    date.sHour = c.hour;
    date.bGregorian = c.gregorian ? 1 : 0;
    int part = -7;
    std::string message = "stale";
    const bool ok = VhHelp::IsYearMonDayLegality(part, message, date, c.leapMonth);
    const std::string label = std::string(c.year) + "-" + c.month + "-" + c.day + " " + c.hour;
    EXPECT_EQ(ok, c.part == 0) << label;
    EXPECT_EQ(part, c.part == 0 ? -7 : c.part) << label;
    EXPECT_EQ(message, c.message) << label;
  }
}

TEST_F(YearRange, RangeIsSettable) {
  VhHelp::SetYearRang(1900, 2000);
  EXPECT_EQ(VhHelp::m_YearBegin, 1900);
  VhHelp::DATA_INFO date{"2001", "1", "1", "1", 1};
  int part = 0;
  std::string message;
  EXPECT_FALSE(VhHelp::IsYearMonDayLegality(part, message, date, false));
  EXPECT_EQ(message, "目前支持的日期范围在1900年至2000年");
}

TEST(Validators, Names) {
  struct Case {
    const char* text;
    int mode;  // -1: surname
    const char* message;
  };
  const Case cases[] = {
      {"明轩", 0, ""},
      {" 子涵\t", 0, ""},
      {"欧阳子涵", 0, "名字过长，不能超过3个汉字"},
      {"欧阳子涵", 1, ""},
      {"一二三四五六", 1, "名字过长，不能超过5个汉字"},
      {"一二三四五六", 7, ""},
      {"", 0, "名字为空"},
      {"  ", 0, "名字为空"},
      {"明Ａ", 0, "名字包含非汉字"},  // full-width letter
      {"明，", 0, "名字包含非汉字"},  // Chinese punctuation
      {"ming", 0, "名字包含非汉字"},
      {"王", -1, ""},
      {"欧阳", -1, ""},
      {"司马懿", -1, "姓氏过长，不能超过2个汉字"},
      {"", -1, "姓为空"},
      {"W", -1, "姓氏包含非汉字"},
  };
  for (const Case& c : cases) {
    std::string message = "stale";
    const bool ok = c.mode < 0 ? VhHelp::IsSurnameLegality(c.text, message)
                               : VhHelp::IsFirstNameLegality(c.text, message, c.mode);
    EXPECT_EQ(ok, std::string(c.message).empty()) << c.text;
    EXPECT_EQ(message, c.message) << c.text;
  }
}

TEST(Validators, PatternValidators) {
  using Check = bool (*)(std::string, std::string&);
  struct Case {
    Check check;
    const char* text;
    const char* message;
  };
  const char* qq = "请输入大于4位且小于11位QQ号码";
  const char* num = "请输入两位小数的正实数";
  const char* phone = "请输入11位数字合法手机号码";
  const char* mail = "email地址格式不对";
  const Case cases[] = {
      {VhHelp::IsQQNumberLegality, "12345", ""},
      {VhHelp::IsQQNumberLegality, "012345", qq},
      {VhHelp::IsQQNumberLegality, "12345 ", qq},
      {VhHelp::IsQQNumberLegality, "   ", ""},
      {VhHelp::IsQQNumberLegality, "123", qq},
      {VhHelp::IsQQNumberLegality, "12345678901", qq},
      {VhHelp::IsNumLegality, "12.5", ""},
      {VhHelp::IsNumLegality, "12.55", ""},
      {VhHelp::IsNumLegality, " 7 ", ""},
      {VhHelp::IsNumLegality, "12.555", num},
      {VhHelp::IsNumLegality, "12x55", num},
      {VhHelp::IsNumLegality, "-3", num},
      {VhHelp::IsNumLegality, "2000000000", "请输入小于999999999的数字"},
      {VhHelp::IsNumLegality, "1000000000", ""},
      {VhHelp::IsNumLegality, "", ""},
      {VhHelp::IsNumLegality, "12.", num},
      {VhHelp::IsNumLegality, ".5", num},
      {VhHelp::IsNumLegality, "1.2.3", num},
      {VhHelp::IsTelephoneNumberLegality, "13812345678", ""},
      {VhHelp::IsTelephoneNumberLegality, "10812345678", phone},
      {VhHelp::IsTelephoneNumberLegality, "1381234567", phone},
      {VhHelp::IsEmailLegality, "", ""},
      {VhHelp::IsEmailLegality, " \t", ""},
      {VhHelp::IsEmailLegality, "li.ming@example.com.cn", ""},
      {VhHelp::IsEmailLegality, "li ming@example.com", mail},
      {VhHelp::IsEmailLegality, "liming@example", mail},
  };
  for (const Case& c : cases) {
    std::string message = "stale";
    EXPECT_EQ(c.check(c.text, message), std::string(c.message).empty()) << c.text;
    EXPECT_EQ(message, c.message) << c.text;
  }
}

// A pasted text of any length gets its message; the regex engine would overflow the stack on it.
TEST(Validators, VeryLongTextsAreAnsweredNotSearched) {
  const std::string longAddress = std::string(200000, 'a') + "@example.com";
  const std::string longNumber(200000, '7');
  std::string message;
  EXPECT_FALSE(VhHelp::IsEmailLegality(longAddress, message));
  EXPECT_EQ(message, "email地址格式不对");
  EXPECT_FALSE(VhHelp::IsNumLegality(longNumber, message));
  EXPECT_EQ(message, "请输入小于999999999的数字");
  EXPECT_FALSE(VhHelp::IsNumLegality(longNumber + "x", message));
  EXPECT_EQ(message, "请输入两位小数的正实数");
  EXPECT_FALSE(VhHelp::IsQQNumberLegality(longNumber, message));
  EXPECT_FALSE(VhHelp::IsTelephoneNumberLegality(longNumber, message));
  const std::string longest = std::string(242, 'a') + "@example.com";  // 254 bytes
  EXPECT_TRUE(VhHelp::IsEmailLegality(longest, message));
}

TEST(Validators, MatchLegality) {
  EXPECT_TRUE(VhHelp::IsMatchLegality("abc123", R"(\d+)"));
  EXPECT_FALSE(VhHelp::IsMatchLegality("abc", R"(^\d+$)"));
  EXPECT_FALSE(VhHelp::IsMatchLegality("abc", "(unclosed"));
}
