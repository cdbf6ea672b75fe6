// The checks of the child's data panel and of the name-test panel, and the request a checked form
// makes.
#include <gtest/gtest.h>

#include "modules/naming/common/InputChecks.h"

namespace {

using naming::ChildForm;

// A null message means the form must pass, and the control is then not looked at.
struct ChildCase {
  const char* what;
  ChildForm form;
  const char* message;  // null: the form passes
  int control;
};

ChildForm Surname(const char* surname) {
  ChildForm f;
  f.surname = surname;
  return f;
}
// Builds surname 王 with "指定字" checked and either the first or the last fixed character set to
// text.
ChildForm Fixed(bool first, const char* text) {
  ChildForm f = Surname("王");
  f.fixedChar = true;
  (first ? f.fixedFirst : f.fixedLast) = true;
  (first ? f.firstText : f.lastText) = text;
  return f;
}
// Builds surname 王 with dislikes checked and text as the list.
ChildForm Dislike(const char* text) {
  ChildForm f = Surname("王");
  f.dislike = true;
  f.dislikeText = text;
  return f;
}

TEST(InputChecksTest, ChildFormMessagesAndFocus) {
  ChildForm leftover = Surname("王");
  leftover.firstText = "abc";  // "指定字" unchecked: the fixed-character edits are not looked at
  leftover.fixedFirst = true;
  // The full-width comma counts as non-Chinese in a surname but as a separator in the dislike
  // list. A blank dislike fails, yet a list of only commas passes.
  const ChildCase cases[] = {
      {"empty surname", Surname(""), "姓氏为空,请指定姓氏", naming::kIdSurnameEdit},
      {"blank surname", Surname("  \t "), "姓氏为空,请指定姓氏", naming::kIdSurnameEdit},
      {"three characters", Surname("司马懿"), "姓氏过长，不能超过2个汉字", naming::kIdSurnameEdit},
      {"latin letter", Surname("王a"), "姓氏包含非汉字", naming::kIdSurnameEdit},
      {"full-width comma", Surname("王，"), "姓氏包含非汉字", naming::kIdSurnameEdit},
      {"two-character surname", Surname(" 欧阳 "), nullptr, 0},
      {"fixed first empty", Fixed(true, " "), "指定的字为空,请填写", naming::kIdFixedFirstEdit},
      {"fixed first too long", Fixed(true, "明亮"), "指定的字过长，不能超过1个汉字",
       naming::kIdFixedFirstEdit},
      {"fixed last not Chinese", Fixed(false, "A"), "指定的字包含非汉字", naming::kIdFixedLastEdit},
      {"fixed last fine", Fixed(false, "明"), nullptr, 0},
      {"fixed unchecked leftovers", leftover, nullptr, 0},
      {"dislike empty", Dislike(" "), "忌用字为空,请填写", naming::kIdDislikeEdit},
      {"dislike three with both commas", Dislike("刚,强，勇"), nullptr, 0},
      {"dislike only commas", Dislike(",，,"), nullptr, 0},
      {"dislike six", Dislike("一二三四五六"), "忌用字个数太多", naming::kIdDislikeEdit},
      {"dislike letter", Dislike("刚x"), "忌用字包含非汉字", naming::kIdDislikeEdit},
  };
  for (const ChildCase& c : cases) {
    const auto fault = naming::CheckChildForm(c.form);
    if (!c.message) {
      // The streamed message is only evaluated when the check fails, and then the fault holds a
      // value.
      EXPECT_FALSE(fault) << c.what << ": " << fault->message;
      continue;
    }
    ASSERT_TRUE(fault) << c.what;
    EXPECT_EQ(fault->message, c.message) << c.what;
    EXPECT_EQ(fault->controlId, c.control) << c.what;
  }
}

// A fixed last character, a surname padded with spaces and dislikes mixing comma kinds and spaces.
TEST(InputChecksTest, RequestOfAFormWithAFixedLastCharacterAndDislikes) {
  ChildForm f = Fixed(false, " 明 ");
  f.surname = " 欧阳 ";
  f.boy = false;
  f.year = 2024, f.month = 2, f.day = 4, f.hour = 16, f.minute = 20;
  f.province = "福建";
  f.city = "福州";
  f.dislike = true;
  f.dislikeText = "刚, 强，勇";
  f.wishCodes = {3, 7};
  const TOVIN_USER_INFO r = naming::BuildChildRequest(f);
  EXPECT_EQ(r.sFamilyName, "欧阳");
  EXPECT_FALSE(r.bSex);
  EXPECT_EQ(r.iMinute, 20);
  // The name count is 2 unless singleName is set.
  EXPECT_EQ(r.iNameNum, 2);
  EXPECT_FALSE(r.bOneName);
  EXPECT_TRUE(r.bSetName);
  // A fixed last character leaves the first-character flag off.
  EXPECT_FALSE(r.bFristName);
  EXPECT_EQ(r.sSetName, "明");
  EXPECT_TRUE(r.sSecondName.empty()) << "the workspace writes the name pattern";
  EXPECT_TRUE(r.bDislikeWordsFlag);
  // Separators and spaces are dropped, so "刚, 强，勇" becomes "刚强勇".
  EXPECT_EQ(r.sDislikeWords, "刚强勇");
  EXPECT_EQ(r.vecWishesCode, (std::vector<int>{3, 7}));
  // These five flags are set on every built request.
  EXPECT_TRUE(r.bTackCareNNc && r.bUseNameLevel && r.bUseBhNum && r.bConsiderSex && r.bTimeGL);

  f.singleName = true;
  EXPECT_EQ(naming::BuildChildRequest(f).iNameNum, 1);
}

TEST(InputChecksTest, TestNameMessagesAndTheFullName) {
  struct Case {
    const char *surname, *given, *message;
    int control;
  };
  const Case cases[] = {
      {"   ", "明", "姓为空", naming::kIdTestSurnameEdit},
      {"司马懿", "明", "姓氏过长，不能超过2个汉字", naming::kIdTestSurnameEdit},
      {"＊", "明", "姓氏包含非汉字", naming::kIdTestSurnameEdit},
      {"w", "明", "姓氏包含非汉字", naming::kIdTestSurnameEdit},
      {"王", "", "名字为空", naming::kIdTestGivenEdit},
      {"王", "一二三四", "名字过长，不能超过3个汉字", naming::kIdTestGivenEdit},
      {"王", "明＊", "名字包含非汉字", naming::kIdTestGivenEdit},
  };
  for (const Case& c : cases) {
    // The preset value shows whether a failing check leaves the output untouched.
    std::string full = "unchanged";
    const auto fault = naming::CheckTestName(c.surname, c.given, full);
    ASSERT_TRUE(fault) << c.surname << c.given;
    EXPECT_EQ(fault->message, c.message);
    EXPECT_EQ(fault->controlId, c.control);
    EXPECT_EQ(full, "unchanged");
  }
  std::string full;
  EXPECT_FALSE(naming::CheckTestName(" 欧阳", "明 ", full));
  // Success trims both parts and joins them with a hyphen.
  EXPECT_EQ(full, "欧阳-明");
}

}  // namespace
