// The company input: its checks and their messages, the request it builds, the search step and the
// change test that decides whether a press of "公司取名" searches again.
#include <gtest/gtest.h>

#include "modules/naming/company/CompanyInput.h"

namespace naming {
namespace {

// Passes every check. Each fault case changes one field of it, so the fault reported is the one
// that case brought in.
CompanyForm ValidForm() {
  CompanyForm f;
  f.surname = "王";
  f.given = "建国";
  f.year = 1978;
  f.month = 3;
  f.day = 9;
  f.hour = 14;
  f.minute = 35;
  f.tradeSubName = "科技";
  return f;
}

TEST(CompanyInputTest, ChecksStopAtTheFirstFaultWithItsMessageAndControl) {
  struct Case {
    const char* what;
    std::function<void(CompanyForm&)> change;
    int control;
    const char* message;
  };
  const Case cases[] = {
      {"blank surname", [](CompanyForm& f) { f.surname = "  "; }, kIdCompanySurname, "姓氏为空"},
      {"three-character surname", [](CompanyForm& f) { f.surname = "欧阳修"; }, kIdCompanySurname,
       "姓氏过长，不能超过2个汉字"},
      {"Latin letter first", [](CompanyForm& f) { f.surname = "A王"; }, kIdCompanySurname, "姓氏包含非汉字"},
      {"non-Chinese wins over length", [](CompanyForm& f) { f.surname = "欧阳修a"; }, kIdCompanySurname,
       "姓氏包含非汉字"},
      {"empty given name", [](CompanyForm& f) { f.given = ""; }, kIdCompanyGiven, "名字为空"},
      {"full-width punctuation", [](CompanyForm& f) { f.given = "建，国"; }, kIdCompanyGiven,
       "名字包含非汉字"},
      {"four-character given name", [](CompanyForm& f) { f.given = "建国立业"; }, kIdCompanyGiven,
       "名字过长，不能超过3个汉字"},
      {"two characters in a fixed edit",
       [](CompanyForm& f) {
         // A fault in a fixed edit names that edit's own control, found as an offset from
         // kIdCompanyFixedFirst.
         f.fixedChars = true;
         f.fixedTexts[2] = "华为";
       },
       kIdCompanyFixedFirst + 2, "指定字必须是一个汉字"},
      {"a letter in a fixed edit",
       [](CompanyForm& f) {
         f.fixedChars = true;
         f.fixedTexts[0] = "x";
       },
       kIdCompanyFixedFirst, "指定字必须是一个汉字"},
      {"fixed characters asked but none given", [](CompanyForm& f) { f.fixedChars = true; },
       kIdCompanyFixedCheck, "您还未指定任何一个字"},
      {"blank place name",
       [](CompanyForm& f) {
         f.addPlace = true;
         f.place = " ";
       },
       kIdCompanyPlace, "加入的地名为空"},
      {"seven-character place name",
       [](CompanyForm& f) {
         f.addPlace = true;
         f.place = "内蒙古自治区包头";
       },
       kIdCompanyPlace, "加入的地名请不要超过6个汉字"},
      {"digits in the place name",
       [](CompanyForm& f) {
         f.addPlace = true;
         f.place = "北京2";
       },
       kIdCompanyPlace, "加入的地名含有非汉字"},
      {"empty own sub-name", [](CompanyForm& f) { f.customTrade = true; }, kIdCompanyCustomTrade,
       "自定义副名为空"},
      {"eleven-character sub-name",
       [](CompanyForm& f) {
         f.customTrade = true;
         f.customTradeText = "国际贸易有限责任公司总部";
       },
       kIdCompanyCustomTrade, "自定义副名请不要超过10个汉字"},
      {"Latin sub-name",
       [](CompanyForm& f) {
         f.customTrade = true;
         f.customTradeText = "Tech";
       },
       kIdCompanyCustomTrade, "自定义副名含有非汉字"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh valid form, so no change carries over into the next case.
    CompanyForm form = ValidForm();
    c.change(form);
    CompanyRequest request;
    // Set before the call so that an unchanged 99 shows the request was not written on a fault.
    request.step = 99;
    // The result reads false when the form passes. On a fault it carries the control to focus and
    // the message to show.
    const auto fault = BuildCompanyRequest(form, request);
    ASSERT_TRUE(fault) << c.what;
    EXPECT_EQ(fault->controlId, c.control) << c.what;
    EXPECT_EQ(fault->message, c.message) << c.what;
    EXPECT_EQ(request.step, 99) << c.what << ": nothing is built on a fault";
  }
}

TEST(CompanyInputTest, LengthsCountCharactersNotBytes) {
  // Returns 0 for trimmed Chinese text within the limit, 1 for blank text, 2 for text that is too
  // long, and 3 for any non-Chinese character. "中华人民共和" is 18 bytes in UTF-8 but six characters,
  // so it passes a limit of 6.
  EXPECT_EQ(CheckChineseText("欧阳", 2), 0);
  EXPECT_EQ(CheckChineseText("  欧阳 ", 2), 0);
  EXPECT_EQ(CheckChineseText("欧阳修", 2), 2);
  EXPECT_EQ(CheckChineseText("中华人民共和", 6), 0);  // 18 bytes, six characters
  EXPECT_EQ(CheckChineseText("\t", 3), 1);
  EXPECT_EQ(CheckChineseText("王·", 3), 3);
}

// Surname and given name are joined by "-", and male false becomes "女". The place and the fixed
// edits are trimmed; fixed slots left empty stay "".
TEST(CompanyInputTest, BuildsTheOwnerAndParametersAsTheEngineTakesThem) {
  CompanyForm form = ValidForm();
  form.male = false;
  form.addPlace = true;
  form.place = " 深圳 ";
  form.nameLength = 3;
  form.fixedChars = true;
  form.fixedTexts[1] = " 华 ";
  CompanyRequest r;
  ASSERT_FALSE(BuildCompanyRequest(form, r));
  EXPECT_EQ(r.owner.sName, "王-建国");
  EXPECT_EQ(r.owner.sSex, "女");
  EXPECT_EQ(r.owner.iYear, 1978);
  EXPECT_EQ(r.owner.iMinute, 35) << "the chart takes the minute of birth";
  EXPECT_EQ(r.param.sPlaceName, "深圳");
  EXPECT_EQ(r.param.sTradeName, "科技");
  EXPECT_EQ(r.param.sFixedChars[0], "");
  EXPECT_EQ(r.param.sFixedChars[1], "华");
  EXPECT_EQ(r.param.sFixedChars[2], "");
  EXPECT_EQ(r.param.iNameLength, 3);
  EXPECT_EQ(r.param.iMinScore, 0);
  EXPECT_TRUE(r.param.bFixedChars);
  EXPECT_TRUE(r.param.bUseBossBaZi);
  EXPECT_FALSE(r.param.bCustomTrade);
  EXPECT_EQ(r.step, 1);

  // With the owner's chart turned off, every birth field becomes -1. A custom trade replaces the
  // chosen sub-name with customTradeText and sets bCustomTrade.
  form.useOwnerChart = false;
  form.customTrade = true;
  form.customTradeText = "文化传媒";
  ASSERT_FALSE(BuildCompanyRequest(form, r));
  for (int v : {r.owner.iYear, r.owner.iMonth, r.owner.iDay, r.owner.iHour, r.owner.iMinute})
    EXPECT_EQ(v, -1);
  EXPECT_EQ(r.param.sTradeName, "文化传媒");
  EXPECT_TRUE(r.param.bCustomTrade);
}

TEST(CompanyInputTest, SearchStepByFreePositionsAndSpeed) {
  // Rows are free positions 4 to 6 and columns are speeds 0 to 3; for example, 5 free positions at
  // speed 2 give 14.
  const int table[3][4] = {{3, 6, 9, 12}, {6, 10, 14, 18}, {10, 14, 19, 23}};
  for (int free = 4; free <= 6; ++free)
    for (int speed = 0; speed < 4; ++speed)
      EXPECT_EQ(CompanySearchStep(free, speed), table[free - 4][speed]) << free << " " << speed;
  // With fewer than four free positions, the step is 1 at any speed.
  for (int free = 0; free < 4; ++free) EXPECT_EQ(CompanySearchStep(free, 3), 1);

  // Through the form: six characters flying, then two of them fixed, then three characters.
  CompanyForm form = ValidForm();
  // Six characters with none fixed leave 6 free positions; at speed 3 that gives 23.
  form.nameLength = 6;
  form.speed = 3;
  CompanyRequest r;
  ASSERT_FALSE(BuildCompanyRequest(form, r));
  EXPECT_EQ(r.step, 23);
  // Fixing two of the six leaves 4 free positions, so speed 3 now gives 12. Free positions are the
  // name length less the fixed edits that are filled.
  form.fixedChars = true;
  form.fixedTexts[0] = "华";
  form.fixedTexts[5] = "兴";
  ASSERT_FALSE(BuildCompanyRequest(form, r));
  EXPECT_EQ(r.step, 12);
  form.fixedChars = false;
  // Three characters leave at most 3 free positions, which gives step 1 at every speed.
  form.nameLength = 3;
  for (int speed = 0; speed < 4; ++speed) {
    form.speed = speed;
    ASSERT_FALSE(BuildCompanyRequest(form, r));
    EXPECT_EQ(r.step, 1);
  }
}

TEST(CompanyInputTest, RequestChangeTest) {
  CompanyRequest base;
  ASSERT_FALSE(BuildCompanyRequest(ValidForm(), base));
  // A default-built request never matches a built one, so the first press always searches.
  EXPECT_FALSE(SameCompanyRequest(CompanyRequest(), base)) << "the first press always searches";
  CompanyRequest same;
  ASSERT_FALSE(BuildCompanyRequest(ValidForm(), same));
  EXPECT_TRUE(SameCompanyRequest(base, same));

  // Each change alters one field that the comparison covers; any one of them makes the two
  // requests differ.
  const std::function<void(CompanyRequest&)> changes[] = {
      [](CompanyRequest& r) { r.step = 6; },
      [](CompanyRequest& r) { r.owner.sSex = "女"; },
      [](CompanyRequest& r) { r.owner.iMinute = 36; },
      [](CompanyRequest& r) { r.param.sPlaceName = "杭州"; },
      [](CompanyRequest& r) { r.param.sTradeName = "贸易"; },
      [](CompanyRequest& r) { r.param.iNameLength = 3; },
      [](CompanyRequest& r) { r.param.bCustomTrade = true; },
      [](CompanyRequest& r) { r.param.bUseBossBaZi = false; },
      [](CompanyRequest& r) { r.param.iMinScore = 80; },
      [](CompanyRequest& r) {
        r.param.bFixedChars = true;
        r.param.sFixedChars[0] = "华";
      },
  };
  for (const auto& change : changes) {
    CompanyRequest other = base;
    change(other);
    EXPECT_FALSE(SameCompanyRequest(base, other));
  }
  // Fixed characters left over from an unchecked box do not count.
  CompanyRequest leftover = base;
  // Fixed texts differ here while bFixedChars is false, yet the requests still compare equal,
  // because fixed texts count only while the box is checked.
  leftover.param.sFixedChars[3] = "兴";
  EXPECT_TRUE(SameCompanyRequest(base, leftover));
}

// The owner's name is split at "-": "欧阳-建国" gives "欧阳" and "建国". An empty place and an unset fixed
// box show placeholders. With the slots "华", "", "兴" of a three-character name, the summary shows
// "华？兴", and a custom trade gets the prefix "【自定义】".
TEST(CompanyInputTest, TopBarSummary) {
  COMPANY_PEOPLE_INFO owner;
  owner.sName = "欧阳-建国";
  COMPANY_TOVIN_PARAM param;
  param.sTradeName = "科技";
  param.iNameLength = 3;
  auto s = SummarizeCompanyRequest(owner, param);
  EXPECT_EQ(s.surname, "欧阳");
  EXPECT_EQ(s.given, "建国");
  EXPECT_EQ(s.place, "【无指定地名】");
  EXPECT_EQ(s.trade, "科技");
  EXPECT_EQ(s.length, "3");
  EXPECT_EQ(s.fixed, "【无指定字】");
  param.bFixedChars = true;
  param.sFixedChars[0] = "华";
  param.sFixedChars[2] = "兴";
  param.bCustomTrade = true;
  param.sPlaceName = "深圳";
  s = SummarizeCompanyRequest(owner, param);
  EXPECT_EQ(s.fixed, "华？兴");
  EXPECT_EQ(s.trade, "【自定义】科技");
  EXPECT_EQ(s.place, "深圳");
}

}  // namespace
}  // namespace naming
