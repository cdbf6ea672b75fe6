/*
 * Checks and converts the naming panels' typed input without any window. Each check trims the
 * text, then tests emptiness, GBK width and Chinese-only content in that order, and returns the
 * first failure as an InputFault naming the control and the message. CheckChildForm is meant to
 * pass before BuildChildRequest turns the same form into a TOVIN_USER_INFO with fixed analysis
 * flags. CheckTestName checks a name test and assembles the full name. StripSeparators is shared
 * by the dislike check and the request, so both see the same run of characters.
 */
#include "modules/naming/common/InputChecks.h"

#include <string_view>

#include "platform/core/Codepage.h"
#include "platform/strings/StringHelpers.h"

namespace naming {

namespace {

// Wraps the control id and message, so each check can return the fault directly.
std::optional<InputFault> Fault(int id, const char* message) {
  return InputFault{id, message};
}

// The first whole character of a text, or "" when the text is narrower than one Chinese character.
std::string FirstChineseWide(const std::string& text) {
  // A width under 2 gives "", so a single ASCII letter yields no fixed character.
  return platform::GbkWidth(text) < 2 ? std::string() : platform::FirstCharacter(text);
}

// A width of at most 2 allows exactly one Chinese character, and an empty trimmed text is reported
// before the length.
std::optional<InputFault> CheckFixedChar(int id, const std::string& typed) {
  const std::string text = platform::Trim(typed);
  if (text.empty()) return Fault(id, "指定的字为空,请填写");
  if (platform::GbkWidth(text) > 2) return Fault(id, "指定的字过长，不能超过1个汉字");
  if (!platform::AllChinese(text)) return Fault(id, "指定的字包含非汉字");
  return std::nullopt;
}

}  // namespace

std::string StripSeparators(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    // A full-width comma is matched at i and skipped as three bytes, so its bytes are never copied
    // one by one.
    if (text.compare(i, 3, "，") == 0) {
      i += 3;
      continue;
    }
    const char c = text[i++];
    // ASCII commas and any byte found in kBlanks are dropped, so "木, 水" becomes "木水".
    if (c != ',' && platform::kBlanks.find(c) == std::string_view::npos) out += c;
  }
  return out;
}

std::optional<InputFault> CheckChildForm(const ChildForm& form) {
  const std::string surname = platform::Trim(form.surname);
  // The surname is checked first, so a bad surname hides any fault in the other fields. A width
  // over 4 means more than two characters.
  if (surname.empty()) return Fault(kIdSurnameEdit, "姓氏为空,请指定姓氏");
  if (platform::GbkWidth(surname) > 4) return Fault(kIdSurnameEdit, "姓氏过长，不能超过2个汉字");
  if (!platform::AllChinese(surname)) return Fault(kIdSurnameEdit, "姓氏包含非汉字");
  // The fixed-character edits are checked only when fixedChar is set, and fixedFirst wins when
  // both positions are set.
  if (form.fixedChar && form.fixedFirst) {
    if (auto fault = CheckFixedChar(kIdFixedFirstEdit, form.firstText)) return fault;
  } else if (form.fixedChar && form.fixedLast) {
    if (auto fault = CheckFixedChar(kIdFixedLastEdit, form.lastText)) return fault;
  }
  if (form.dislike) {
    const std::string typed = platform::Trim(form.dislikeText);
    if (typed.empty()) return Fault(kIdDislikeEdit, "忌用字为空,请填写");
    const std::string words = StripSeparators(typed);
    // The width is measured after stripping, so separators do not count. A limit of 10 allows five
    // characters.
    if (platform::GbkWidth(words) > 10) return Fault(kIdDislikeEdit, "忌用字个数太多");
    if (!platform::AllChinese(words)) return Fault(kIdDislikeEdit, "忌用字包含非汉字");
  }
  return std::nullopt;
}

TOVIN_USER_INFO BuildChildRequest(const ChildForm& form) {
  TOVIN_USER_INFO info;
  info.sFamilyName = platform::Trim(form.surname);
  info.bSex = form.boy;
  info.iYear = form.year;
  info.iMonth = form.month;
  info.iDay = form.day;
  info.iHour = form.hour;
  info.iMinute = form.minute;
  info.bTimeGL = true;
  info.sProvince = form.province;
  info.sCity = form.city;
  info.bOneName = form.singleName;
  // A single name asks for one character and otherwise for two.
  info.iNameNum = form.singleName ? 1 : 2;
  info.bSetName = form.fixedChar;
  info.bFristName = form.fixedFirst;
  // The fixed character comes from the first or last edit by fixedFirst alone, even with fixedChar
  // off. For example, " 安 " becomes "安", and text longer than one character keeps only its first
  // character.
  info.sSetName = FirstChineseWide(platform::Trim(form.fixedFirst ? form.firstText : form.lastText));
  info.bTackCareNNc = true;
  info.bUseNameLevel = true;
  info.bUseBhNum = true;
  info.bConsiderSex = true;
  info.bDislikeWordsFlag = form.dislike;
  // The stripped dislike text is stored whatever the dislike flag.
  info.sDislikeWords = StripSeparators(platform::Trim(form.dislikeText));
  info.vecWishesCode = form.wishCodes;
  return info;
}

// The surname allows two characters (width 4) and the given name three (width 6). `fullName` is
// written only when both pass.
std::optional<InputFault> CheckTestName(const std::string& surnameTyped, const std::string& givenTyped,
                                        std::string& fullName) {
  const std::string surname = platform::Trim(surnameTyped);
  if (surname.empty()) return Fault(kIdTestSurnameEdit, "姓为空");
  if (platform::GbkWidth(surname) > 4) return Fault(kIdTestSurnameEdit, "姓氏过长，不能超过2个汉字");
  if (!platform::AllChinese(surname)) return Fault(kIdTestSurnameEdit, "姓氏包含非汉字");
  const std::string given = platform::Trim(givenTyped);
  if (given.empty()) return Fault(kIdTestGivenEdit, "名字为空");
  if (platform::GbkWidth(given) > 6) return Fault(kIdTestGivenEdit, "名字过长，不能超过3个汉字");
  if (!platform::AllChinese(given)) return Fault(kIdTestGivenEdit, "名字包含非汉字");
  // For example, "欧阳" and "安" give "欧阳-安".
  fullName = surname + "-" + given;
  return std::nullopt;
}

}  // namespace naming
