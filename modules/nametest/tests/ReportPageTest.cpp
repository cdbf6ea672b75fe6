// The report page's logic on a fake view of the real page files: which element each part of an
// explanation goes to, how numbers are rounded, the peach flowers, escaping, the refill of a shown
// report, and the page that says why there is no report.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "cmake/TestPaths.h"
#include "modules/nametest/ReportPage.h"
#include "platform/html/FakeHtmlView.h"

namespace {

using nametest::Outcome;
using nametest::ReportPage;
using platform::html::FakeHtmlView;

class ReportPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view.AddPageFile(ReportPage::kReportUrl, QTV_TEST_SOURCE_DIR "/pages/report.html"));
    ASSERT_TRUE(view.AddPageFile(ReportPage::kUnavailableUrl, QTV_TEST_SOURCE_DIR "/pages/unavailable.html"));
  }
  static NT_EXPLAIN_INFO Explanation() {
    NT_EXPLAIN_INFO e;
    const char* numbers[] = {"8", "13", "12", "7", "24"};
    for (int i = 0; i < 5; ++i)
      e.vecFivePatternExp.emplace_back(numbers[i], std::string("格") + numbers[i] + "【吉】");
    for (int i = 0; i < 6; ++i)
      e.vecThreeTalentExp.emplace_back("三才" + std::to_string(i), "说明" + std::to_string(i));
    e.vecMathHintExp = {TITLE_EXP("人格13有以下数理暗示", "智慧"), TITLE_EXP("地格12有以下数理暗示", "薄弱")};
    e.vecFiveElementsExp = {TITLE_EXP("火土", "相生")};
    e.dNameScore = 87.26;
    e.strNameComments = "这是一个好名字";
    e.iThScore = 3;
    return e;
  }
  FakeHtmlView view;
  ReportPage page{view};
};

TEST_F(ReportPageTest, AnExplanationFillsThePagesElements) {
  page.LoadBlank();
  view.FinishLoading();
  EXPECT_EQ(view.Text("xmpf"), "75.0") << "the page's preset score before any test";
  const NT_EXPLAIN_INFO e = Explanation();
  page.ShowExplain(e, "张明轩");
  EXPECT_EQ(view.Text("xmname"), "张明轩");
  EXPECT_EQ(view.Text("tgslt"), "8");
  EXPECT_EQ(view.Text("zgslt"), "24");
  EXPECT_EQ(view.Text("rgslr"), "格13【吉】");
  EXPECT_EQ(view.InnerHtml("scslr"), "<strong style=\"color:#8D4D29\">三才0</strong><br>说明0");
  EXPECT_EQ(view.Text("rjgxr"), "三才3说明3") << "six three-talent entries fill the four ids";
  EXPECT_EQ(view.Text("rgslasr"), "人格13有以下数理暗示智慧");
  EXPECT_EQ(view.Text("wgslasr"), "") << "ids without an entry stay empty";
  EXPECT_EQ(view.Text("rghtgr"), "火土相生");
  EXPECT_EQ(view.Text("xmpf"), "87.3");
  EXPECT_EQ(view.Text("xmzp"), "这是一个好名字");
  EXPECT_EQ(view.Count(FakeHtmlView::Find::Id("thzs")), 1);
  EXPECT_EQ(view.Text("thzs"), "您的桃花指数为：");
  EXPECT_EQ(view.InnerHtml("thzs").find("peach.png") != std::string::npos, true);
  EXPECT_GE(view.ScrollsToTop(), 1);
}

TEST_F(ReportPageTest, ThePeachLineHasOneFlowerPerPoint) {
  const auto flowers = [](int points) {
    const std::string html = ReportPage::PeachLine(points).str();
    int n = 0;
    for (size_t at = 0; (at = html.find("<img", at)) != std::string::npos; ++at) ++n;
    return n;
  };
  EXPECT_EQ(flowers(3), 3);
  EXPECT_EQ(flowers(0), 0);
  EXPECT_EQ(flowers(-2), 0);
}

TEST_F(ReportPageTest, TextsFromTheApiAreShownNotRun) {
  NT_EXPLAIN_INFO e;
  e.vecFivePatternExp = {TITLE_EXP("<b>1</b>", "<img src=x onerror=alert(1)>")};
  e.vecThreeTalentExp = {TITLE_EXP("<i>t</i>", "a & b\nc")};
  e.strNameComments = "<script>alert(1)</script>";
  page.ShowExplain(e, "张明轩");
  view.FinishLoading();
  EXPECT_EQ(view.Text("tgslt"), "<b>1</b>");
  EXPECT_EQ(view.Text("tgslr"), "<img src=x onerror=alert(1)>");
  EXPECT_EQ(view.InnerHtml("scslr"),
            "<strong style=\"color:#8D4D29\">&lt;i&gt;t&lt;/i&gt;</strong><br>a &amp; b<br>c");
  EXPECT_EQ(view.Text("xmzp"), "<script>alert(1)</script>");
}

TEST_F(ReportPageTest, AShownReportIsRefilledInPlaceWithNothingOfTheLastName) {
  page.LoadBlank();
  view.FinishLoading();
  NT_EXPLAIN_INFO first = Explanation();
  page.ShowExplain(first, "张三");
  NT_EXPLAIN_INFO second;
  second.vecFivePatternExp = {TITLE_EXP("5", "五【吉】")};
  second.dNameScore = 60;
  page.ShowExplain(second, "张四");
  EXPECT_FALSE(view.FinishLoading()) << "no new load for a re-test";
  EXPECT_EQ(view.Text("xmname"), "张四");
  EXPECT_EQ(view.Text("tgslt"), "5");
  EXPECT_EQ(view.Text("rgslt"), "");
  EXPECT_EQ(view.Text("scslr"), "");
  EXPECT_EQ(view.Text("xmzp"), "");
  EXPECT_EQ(view.Text("thzs"), "您的桃花指数为：");
  EXPECT_EQ(view.Text("xmpf"), "60.0");
}

TEST_F(ReportPageTest, TheUnavailablePageSaysWhy) {
  for (Outcome why : {Outcome::kNotLoggedIn, Outcome::kNoService, Outcome::kNoAnswer}) {
    page.ShowUnavailable(why);
    view.FinishLoading();
    EXPECT_EQ(view.Url(), ReportPage::kUnavailableUrl);
    EXPECT_EQ(view.Text("reason"), ReportPage::ReasonText(why));
    EXPECT_FALSE(view.Exists("xmpf"));
  }
  EXPECT_NE(std::string(ReportPage::ReasonText(Outcome::kNotLoggedIn)),
            ReportPage::ReasonText(Outcome::kNoService));
  EXPECT_NE(std::string(ReportPage::ReasonText(Outcome::kNoService)),
            ReportPage::ReasonText(Outcome::kNoAnswer));
  // A character the dictionary lacks is named, and the family is not told to check for Chinese
  // characters, which it typed.
  page.ShowUnavailable(Outcome::kUnknownCharacter, "龘");
  view.FinishLoading();
  const std::string lacks = view.Text("reason");
  EXPECT_NE(lacks.find("字典里没有“龘”"), std::string::npos) << lacks;
  EXPECT_EQ(lacks.find("汉字"), std::string::npos) << lacks;
  // A report after it loads the report page again.
  NT_EXPLAIN_INFO e = Explanation();
  page.ShowExplain(e, "张明轩");
  view.FinishLoading();
  EXPECT_EQ(view.Text("tgslt"), "8");
}

// A page file as it loads shows nothing but its paper (its body is hidden), so that no picture
// of a report blank of the name and its numbers reaches the screen; the logic shows the body with
// what it wrote, whichever page it asked for.
TEST_F(ReportPageTest, APageShowsOnlyOnceWritten) {
  for (const auto& [url, file] : {std::pair{ReportPage::kReportUrl, "/pages/report.html"},
                                  std::pair{ReportPage::kUnavailableUrl, "/pages/unavailable.html"}}) {
    FakeHtmlView bare;
    ASSERT_TRUE(bare.AddPageFile(url, std::string(QTV_TEST_SOURCE_DIR) + file));
    bare.Load(url);
    ASSERT_TRUE(bare.FinishLoading());
    EXPECT_EQ(bare.Style("page", "visibility"), "hidden") << url;
  }
  const NT_EXPLAIN_INFO e = Explanation();
  const struct {
    const char* what;
    std::function<void()> ask;
    const char* id;  // an element the logic wrote
    std::string text;
  } cases[] = {
      {"blank", [&] { page.LoadBlank(); }, "xmpf", "75.0"},
      {"unavailable", [&] { page.ShowUnavailable(Outcome::kNoService); }, "reason",
       ReportPage::ReasonText(Outcome::kNoService)},
      {"report", [&] { page.ShowExplain(e, "张明轩"); }, "xmname", "张明轩"},
  };
  for (const auto& c : cases) {
    c.ask();
    ASSERT_TRUE(view.FinishLoading()) << c.what;
    EXPECT_EQ(view.Style("page", "visibility"), "") << c.what;
    EXPECT_EQ(view.Text(c.id), c.text) << c.what;
  }
}

// A report the view draws again (its document let go while the page was hidden) comes back as the
// family left it: the view puts it back where it stood, so the logic does not send it to the top, and
// the help boxes they opened open again. A result new to the document shows from the top, drawn in
// place or drawn again; a new document opens no box.
TEST_F(ReportPageTest, AReportDrawnAgainKeepsThePlaceAndTheOpenHelpBoxes) {
  const auto drawAgain = [&] {
    const std::string url = view.Url();
    view.Load(url);  // as the view does on its own once shown again
  };
  const auto shownOrHidden = [&] {
    std::vector<std::string> boxes;
    for (const auto& call : view.Calls())
      if (call.name == "ShowOrHide") boxes.push_back(call.args.at(0) + "/" + call.args.at(1));
    return boxes;
  };
  const NT_EXPLAIN_INFO first = Explanation();
  page.ShowExplain(first, "张明轩");
  ASSERT_TRUE(view.FinishLoading());
  for (int i = 0; i < 8; ++i) {  // each arrow names the box its click opens
    const std::string arrow = "img" + std::to_string(i);
    const auto box = view.Attribute(arrow, "value");
    ASSERT_TRUE(box.has_value()) << arrow;
    EXPECT_EQ(view.Attribute(arrow, "onclick"), "ShowOrHide('" + *box + "','" + arrow + "')");
  }
  const int tops = view.ScrollsToTop();
  EXPECT_GE(tops, 1);
  for (const char* arrow : {"img0", "img5", "img0"}) ASSERT_TRUE(view.Click(FakeHtmlView::Find::Id(arrow)));

  drawAgain();
  ASSERT_TRUE(view.FinishLoading());
  EXPECT_EQ(view.Text("xmname"), "张明轩");
  EXPECT_EQ(view.ScrollsToTop(), tops) << "the view puts it back where it stood";
  EXPECT_EQ(shownOrHidden(), (std::vector<std::string>{"scsltitle/img5"})) << "img0's box was shut again";

  // Tested again while the view holds no document: the new result, from the top; the box stays open,
  // as with a report refilled in place.
  drawAgain();
  NT_EXPLAIN_INFO second = Explanation();
  second.strNameComments = "另一个名字";
  page.ShowExplain(second, "张明远");
  ASSERT_TRUE(view.FinishLoading());
  EXPECT_EQ(view.Text("xmname"), "张明远");
  EXPECT_EQ(view.ScrollsToTop(), tops + 1);
  EXPECT_EQ(shownOrHidden().size(), 2u);

  page.ShowUnavailable(Outcome::kNoService);
  ASSERT_TRUE(view.FinishLoading());
  page.ShowExplain(second, "张明远");
  ASSERT_TRUE(view.FinishLoading());
  EXPECT_EQ(shownOrHidden().size(), 2u) << "a new document opens no box";
  EXPECT_EQ(view.ScrollsToTop(), tops + 2);
}

// A new result may open at a section (the one the page's tool bar marks), loaded first or refilled in
// place; drawn again, it stands where the view kept it.
TEST_F(ReportPageTest, ANewResultOpensAtTheSectionNamed) {
  const NT_EXPLAIN_INFO e = Explanation();
  page.ShowExplain(e, "张明轩", "三才数理");
  EXPECT_TRUE(view.ScrolledTo().empty()) << "nothing to scroll before the document";
  ASSERT_TRUE(view.FinishLoading());
  EXPECT_EQ(view.ScrolledTo(), (std::vector<std::string>{"三才数理"}));
  page.ShowExplain(e, "张明远", "总评建议");
  EXPECT_EQ(view.Text("xmname"), "张明远");
  EXPECT_EQ(view.ScrolledTo(), (std::vector<std::string>{"三才数理", "总评建议"}));
  EXPECT_EQ(view.ScrollsToTop(), 0);
  view.Load(view.Url());
  ASSERT_TRUE(view.FinishLoading());
  EXPECT_EQ(view.ScrolledTo().size(), 2u);
  EXPECT_EQ(view.ScrollsToTop(), 0);
}

TEST_F(ReportPageTest, EverySectionAndSubSectionCaptionIsAnIdOfThePage) {
  page.LoadBlank();
  view.FinishLoading();
  for (const std::string& caption : ReportPage::SectionCaptions())
    EXPECT_TRUE(view.Exists(caption)) << caption;
  for (const char* sub :
       {"天格", "人格", "地格", "外格", "总格", "三才数理的影响", "对基础运的影响", "对成功运的影响",
        "对人际关系的影响", "人格的数理暗示", "地格的数理暗示", "外格的数理暗示", "总格的数理暗示",
        "人格与天格", "人格与地格", "人格与外格", "人格与总格", "地格与总格"})
    EXPECT_TRUE(view.Exists(sub)) << sub;
  page.ScrollToSection("三才数理");
  page.ScrollToSection("");
  EXPECT_EQ(view.ScrolledTo(), (std::vector<std::string>{"三才数理"}));
}

}  // namespace
