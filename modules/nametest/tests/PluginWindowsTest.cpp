// The name-test page's windows in the test program, on fake report views: the test run of a name,
// the panes' layout, the tool bar's buttons and states, the name plate band, the messages the page
// exchanges with the window holding it, and the module object's page list.
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>

#include "dialogs/NameTestMessages.h"
#include "modules/nametest/gui/NtHost.h"
#include "modules/nametest/gui/NtPlateView.h"
#include "modules/nametest/gui/NtPlugIn.h"
#include "modules/nametest/gui/NtPlugInWnd.h"
#include "modules/nametest/gui/NtResult.h"
#include "modules/nametest/gui/NtToolBar.h"
#include "modules/nametest/tests/GuiTestSupport.h"
#include "platform/core/Guid.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"

namespace {

using platform::html::FakeHtmlView;

// The window a name-test page is embedded in: it counts the page's "重新测试" requests.
class Holder : public QWidget {
public:
  // Counts only WM_NT_RETEST messages; the test-again button's click is expected to raise it by
  // one.
  int retests = 0;

protected:
  // Every message event is consumed and returns true, whatever its message; only WM_NT_RETEST also
  // raises the count and sets the result to 1, so other messages reach the caller with their
  // result untouched.
  bool event(QEvent* e) override {
    if (auto* m = platform::MessageEvent::From(e)) {
      if (m->message == dialogs::WM_NT_RETEST) ++retests, m->result = 1;
      return true;
    }
    return QWidget::event(e);
  }
};

// Builds a name from its family and given parts; the empty-name test passes two empty strings
// through it.
PEP_NAME Name(const char* surname, const char* given) {
  PEP_NAME n;
  n.sFamilyName = surname;
  n.sSecondName = given;
  return n;
}

class PageTest : public WithNameTestApp, public ::testing::Test {
protected:
  // The page is a child of the holder, and both are set to 800 by 600 so the layout tests can
  // check exact pixels; FinishLoading runs after the show so the blank report, with its preset
  // score, is loaded before each test.
  void SetUp() override {
    page = new CNtPlugInWnd;
    ASSERT_TRUE(page->Create(&holder, true));
    holder.resize(800, 600);
    page->setGeometry(0, 0, 800, 600);
    holder.show();
    pages.FinishLoading();
  }
  // The first fake view created, which is the page's report view; at() throws if no view exists.
  FakeHtmlView& View() { return *pages.views.at(0); }
  // Counts the host events equal to 0x3000001; the tests compare this count with the number of
  // test runs they expect.
  int Tests() const {
    return static_cast<int>(std::count(host.events.begin(), host.events.end(), 0x3000001));
  }
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  ScopedFakePages pages;
  TestHost host;
  Holder holder;
  CNtPlugInWnd* page = nullptr;  // the holder's child
};

// Worked through: the same name shown twice gives a count of 1, and a new given name gives 2; each
// report element must match the number the plate holds for the name now shown.
TEST_F(PageTest, ANameIsTestedOnceAndItsReportFilled) {
  page->ShowName(Name("张", "三"));
  page->ShowName(Name("张", "三"));
  EXPECT_EQ(Tests(), 1) << "the same name twice runs one test";
  EXPECT_EQ(host.notices, (std::vector<int>{0x10000002, 0x10000005}));
  EXPECT_EQ(page->LastOutcome(), nametest::Outcome::kReport);
  EXPECT_EQ(View().Url(), nametest::ReportPage::kReportUrl);
  EXPECT_EQ(View().Text("tgslt"), std::to_string(page->Plate().five_pattern_nums.iTianPatternNum));
  EXPECT_FALSE(View().Text("xmzp").empty());
  page->ShowName(Name("张", "四"));
  EXPECT_EQ(Tests(), 2);
  EXPECT_EQ(View().Text("dgslt"), std::to_string(page->Plate().five_pattern_nums.iDiPatternNum));
}

// Logged out with a refusing service, the page reports kNotLoggedIn; with no service at all, it
// reports kNoService. FinishLoading is needed each time because the page that says why is a
// separate document.
TEST_F(PageTest, WithoutAnExplanationThePageSaysWhyAndThePlateStays) {
  host.player.login = 0;
  shell::testing::StubApiFacader refusing;
  host.api = &refusing;
  page->ShowName(Name("张", "三"));
  pages.FinishLoading();
  EXPECT_EQ(page->LastOutcome(), nametest::Outcome::kNotLoggedIn);
  EXPECT_EQ(View().Url(), nametest::ReportPage::kUnavailableUrl);
  EXPECT_EQ(View().Text("reason"), nametest::ReportPage::ReasonText(nametest::Outcome::kNotLoggedIn));
  host.api = nullptr;
  page->ShowName(Name("张", "四"));
  pages.FinishLoading();
  EXPECT_EQ(View().Text("reason"), nametest::ReportPage::ReasonText(nametest::Outcome::kNoService));
}

// With no name, no test runs and the blank report keeps its preset score.
TEST_F(PageTest, AnEmptyNameRunsNoTest) {
  page->ShowName(Name("", ""));
  EXPECT_EQ(Tests(), 0);
  EXPECT_EQ(View().Text("xmpf"), "75.0");
}

// The tool bar is 32 high. The report keeps 1 px left, 2 right and 1 at the bottom: width
// 800-1-2=797, height 600-32-1=567. The tree is 150 wide at x 1, and a 5 px gap puts the report at
// 156, width 800-156-2=642. The plate is 250 high, so the report starts at 32+250+5=287 and is
// 600-287-1=312 high.
TEST_F(PageTest, ThePanesShareTheAreaUnderTheToolBar) {
  CNtToolBar* bar = page->ToolBar();
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 800, 32));
  EXPECT_EQ(page->Result()->geometry(), QRect(1, 32, 797, 567)) << "1 pixel left and bottom, 2 right";
  EXPECT_FALSE(page->Tree()->isVisible());
  EXPECT_FALSE(page->PlateView()->isVisible());

  Click(bar->IndexBox());
  EXPECT_TRUE(bar->IsShowIndex());
  EXPECT_EQ(page->Tree()->geometry(), QRect(1, 32, 150, 567));
  EXPECT_EQ(page->Result()->geometry(), QRect(156, 32, 642, 567));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(bar->SectionButton(i)->isVisible()) << "the tree replaces them";

  Click(bar->PlateBox());
  EXPECT_EQ(page->PlateView()->geometry(), QRect(156, 32, 642, 250));
  EXPECT_EQ(page->Result()->geometry(), QRect(156, 287, 642, 312));

  Click(bar->IndexBox());
  EXPECT_FALSE(page->Tree()->isVisible());
  EXPECT_EQ(page->Result()->geometry(), QRect(1, 287, 797, 312));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(bar->SectionButton(i)->isVisible());
}

// At 600 px the five section buttons span 400 px and end 20 px from the right: 180 to 580. With
// test-again, that button ends at 595 and starts at 503 (92 wide). The buttons end 5 px before it,
// at 498, so they start at 98.
TEST_F(PageTest, TheToolBarAt600PixelsWithAndWithoutTestAgain) {
  holder.resize(600, 400);
  page->setGeometry(0, 0, 600, 400);
  CNtToolBar* bar = page->ToolBar();
  EXPECT_EQ(bar->SectionButton(0)->x(), 600 - 20 - 400);
  EXPECT_EQ(bar->SectionButton(4)->geometry().right() + 1, 580);
  // Turning the index on and off again returns the bar to its first layout before the test-again
  // button is checked.
  Click(bar->IndexBox());
  Click(bar->IndexBox());
  EXPECT_FALSE(bar->RetestButton()->isVisible()) << "no test-again before the holder asks for it";

  // The page answers WM_NT_SHOWRETEST with 1.
  EXPECT_EQ(platform::SendMessage(page, dialogs::WM_NT_SHOWRETEST), 1);
  EXPECT_EQ(bar->SectionButton(0)->x(), 98);
  EXPECT_EQ(bar->SectionButton(4)->geometry().right() + 1, 498);
  EXPECT_EQ(bar->RetestButton()->x(), 503);
  EXPECT_EQ(bar->RetestButton()->geometry().right() + 1, 595);
  EXPECT_TRUE(bar->RetestButton()->isVisible());
  EXPECT_TRUE(bar->RetestButton()->isEnabled());
  Click(bar->IndexBox());
  EXPECT_TRUE(bar->RetestButton()->isVisible()) << "it stays whatever the index shows";

  // The button's click reaches the holder as WM_NT_RETEST.
  Click(bar->RetestButton());
  EXPECT_EQ(holder.retests, 1);
}

TEST_F(PageTest, SectionButtonsScrollTheReportAndOneStaysPressed) {
  CNtToolBar* bar = page->ToolBar();
  // A section button looks marked with its second picture, which it shows while disabled (the
  // section pressed last) and while hovered.
  const auto marked = [&] {
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i)
      if (!bar->SectionButton(i)->isEnabled() || bar->SectionButton(i)->IsHover()) shown.push_back(i);
    return shown;
  };
  // At the start, section 0 is the one pressed.
  EXPECT_EQ(marked(), std::vector<int>{0});
  // Pressed in an active window, where Qt moves the focus off the button it disables onto the next
  // one, with the pointer away: that one is not lit.
  holder.activateWindow();
  QApplication::setActiveWindow(&holder);
  Click(bar->SectionButton(1));
  EXPECT_EQ(View().ScrolledTo().back(), "三才数理");
  EXPECT_EQ(QApplication::focusWidget(), bar->SectionButton(2));
  EXPECT_EQ(marked(), std::vector<int>{1});
  // The tree scrolls to the item chosen and leaves the buttons as they are.
  QTreeWidgetItem* item = page->Tree()->topLevelItem(3)->child(1);
  ASSERT_EQ(item->text(0), QStringLiteral("人格与地格"));
  page->Tree()->setCurrentItem(item);
  EXPECT_EQ(View().ScrolledTo().back(), "人格与地格");
  EXPECT_FALSE(bar->SectionButton(1)->isEnabled());

  // A name tested again keeps the button pressed last and opens its report at that section; the
  // tree's choice was in the old report.
  const int tops = View().ScrollsToTop();
  const size_t scrolls = View().ScrolledTo().size();
  page->ShowName(Name("张", "四"));
  EXPECT_EQ(marked(), std::vector<int>{1});
  ASSERT_EQ(View().ScrolledTo().size(), scrolls + 1);
  EXPECT_EQ(View().ScrolledTo().back(), "三才数理");
  EXPECT_EQ(View().ScrollsToTop(), tops);
  EXPECT_EQ(page->Tree()->currentItem(), nullptr);
  EXPECT_TRUE(page->Tree()->selectedItems().isEmpty());

  // The same when the report was not on show (no service, then the service back), and
  // with the first section pressed again: from the report's top.
  host.api = nullptr;
  page->ShowName(Name("张", "五"));
  pages.FinishLoading();
  EXPECT_EQ(marked(), std::vector<int>{1}) << "the page saying why keeps the mark";
  host.api = &host.realApi;
  Click(bar->SectionButton(4));
  page->ShowName(Name("张", "六"));
  pages.FinishLoading();
  EXPECT_EQ(marked(), std::vector<int>{4});
  EXPECT_EQ(View().ScrolledTo().back(), "总评建议");
  Click(bar->SectionButton(0));
  page->ShowName(Name("张", "七"));
  EXPECT_EQ(marked(), std::vector<int>{0});
  EXPECT_EQ(View().ScrollsToTop(), tops + 1);
}

TEST_F(PageTest, EscapeAndReturnCloseNothing) {
  // Each key goes both to the tool bar and to the page itself.
  for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(page->ToolBar(), static_cast<Qt::Key>(key));
    QTest::keyClick(page, static_cast<Qt::Key>(key));
  }
  EXPECT_TRUE(page->isVisible());
}

// The host's person name is split at the hyphen, so "李-四" gives family 李, and the message returns
// 0. "王五" has no hyphen: it returns 1, shows the upgrade box once, and the old report stays. An
// empty name also returns 1.
TEST_F(PageTest, APersonSelectedTestsTheHostsCurrentPerson) {
  host.current.sPersonName = "李-四";
  EXPECT_EQ(platform::SendMessage(page, CNtPlugInWnd::WM_PERSON_SELECTED), 0);
  EXPECT_EQ(page->CurrentName().sFamilyName, "李");
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  host.current.sPersonName = "王五";
  EXPECT_EQ(platform::SendMessage(page, CNtPlugInWnd::WM_PERSON_SELECTED), 1);
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, "姓名格式不对，请修改姓名，可能是版本升级导致！");
  EXPECT_EQ(page->CurrentName().sFamilyName, "李") << "the page keeps its report";
  host.current.sPersonName = "";
  EXPECT_EQ(platform::SendMessage(page, CNtPlugInWnd::WM_PERSON_SELECTED), 1);
}

TEST_F(PageTest, ThePlateFrameCentresInABandOf599PixelsOrMore) {
  CNtPlateView* plate = page->PlateView();
  Click(page->ToolBar()->PlateBox());
  ASSERT_TRUE(plate->isVisible());
  // The values fit a left edge of (width-599)/2 for widths of 599 or more: 599 and 600 give 0, 602
  // gives 1, 800 gives 100. At 598, under the band, the left edge reads 100.
  for (const auto& [width, left] : {std::pair{800, 100}, {598, 100}, {600, 0}, {599, 0}, {602, 1}}) {
    plate->resize(width, 250);
    EXPECT_EQ(plate->FrameLeft(), left) << width;
  }
}

TEST_F(PageTest, TheContextMenuOffersItsFiveCommands) {
  std::vector<std::string> texts;
  // The entries are kept in menu order, so the expected list also checks their order.
  for (const auto& [id, text] : CNtResult::MenuEntries()) texts.push_back(text);
  EXPECT_EQ(texts, (std::vector<std::string>{"查找", "保存", "全选", "复制", "打印"}));
  page->Result()->RunCommand(CNtResult::kSelectAll);
  page->Result()->RunCommand(CNtResult::kCopy);
  EXPECT_EQ(View().SelectAlls(), 1);
  EXPECT_EQ(View().Copies(), 1);
}

// ---- the module object, in the test program

class ModuleObjectTest : public WithNameTestApp, public ::testing::Test {
protected:
  // Init fills the module information block and must succeed before any page is opened.
  void SetUp() override {
    AUGUR_MODULE_INFO info{};
    ASSERT_TRUE(module.Init(&info, &host));
    EXPECT_STREQ(info.szTitle, "姓名测试");
    EXPECT_STREQ(info.szVersion, "1.2.0");
    EXPECT_EQ(info.iFlag, 1);
  }
  ScopedFakePages pages;
  TestHost host;
  CNtPlugIn module;
  // Three fresh keys, one per person.
  GUID a = platform::NewGuid(), b = platform::NewGuid(), c = platform::NewGuid();
};

// OpenWindow returns true only when it makes a new page. Otherwise it hands back the existing page
// for that key and runs a test only if the name changed. The event count goes from 1 to 2 only for
// the rename.
TEST_F(ModuleObjectTest, OnePagePerPersonReusedAndRetestedOnlyForANewName) {
  QWidget* first = nullptr;
  PeopleInfo zhang = Person("张-三", a);
  ASSERT_TRUE(module.OpenWindow(&zhang, &first, 1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parentWidget(), nullptr);
  QWidget* again = nullptr;
  EXPECT_FALSE(module.OpenWindow(&zhang, &again, 1));
  EXPECT_EQ(again, first);
  EXPECT_EQ(host.events.size(), 1u) << "the same name is not tested again";
  PeopleInfo renamed = Person("张-四", a);
  EXPECT_FALSE(module.OpenWindow(&renamed, &again, 1));
  EXPECT_EQ(host.events.size(), 2u);
  EXPECT_EQ(module.Windows().size(), 1u);

  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  // A name without a hyphen is refused with no event. OpenWindow leaves the out pointer null and
  // uses the plain message; UpdateWindow uses the upgrade message.
  PeopleInfo malformed = Person("张三", a);
  QWidget* none = nullptr;
  EXPECT_FALSE(module.OpenWindow(&malformed, &none, 1));
  EXPECT_EQ(none, nullptr);
  EXPECT_FALSE(module.UpdateWindow(&malformed, a));
  ASSERT_EQ(boxes.asked.size(), 2u);
  EXPECT_EQ(boxes.asked[0].text, "姓名格式不对，请修改姓名！");
  EXPECT_EQ(boxes.asked[1].text, "姓名格式不对，请修改姓名，可能是版本升级导致！");
  EXPECT_EQ(host.events.size(), 2u);

  // Only the first hyphen splits the name, so the given name keeps "小-明".
  PeopleInfo wang = Person("王-小-明", a);
  EXPECT_TRUE(module.UpdateWindow(&wang, a));
  EXPECT_EQ(static_cast<CNtPlugInWnd*>(first)->CurrentName().sSecondName, "小-明");
  EXPECT_FALSE(module.UpdateWindow(&wang, c)) << "no page under that key";
}

TEST_F(ModuleObjectTest, ClosingTakesEveryMatchingPageAndKeepsTheOthersInOrder) {
  QWidget* w = nullptr;
  PeopleInfo p1 = Person("张-三", a), p2 = Person("李-四", b), p3 = Person("王-五", c);
  // Pages opened with 0 in the third argument are the ones CloseTempWindows destroys. The others
  // keep their order in Windows().
  module.OpenWindow(&p1, &w, 1);
  QPointer<QWidget> kept1 = w;
  module.OpenWindow(&p2, &w, 0);
  QPointer<QWidget> temp = w;
  module.OpenWindow(&p3, &w, 1);
  QPointer<QWidget> kept2 = w;
  EXPECT_TRUE(module.CloseTempWindows());
  EXPECT_TRUE(temp.isNull());
  ASSERT_EQ(module.Windows().size(), 2u);
  EXPECT_EQ(module.Windows()[0].window, kept1.data());
  EXPECT_EQ(module.Windows()[1].window, kept2.data());
  // An unknown key still returns true and removes nothing.
  EXPECT_TRUE(module.CloseWindow(platform::NewGuid()));
  EXPECT_EQ(module.Windows().size(), 2u);
  EXPECT_TRUE(module.CloseWindow(a));
  EXPECT_TRUE(kept1.isNull());
  EXPECT_EQ(module.Windows().size(), 1u);
  EXPECT_TRUE(module.ReservedA(1, 2));
  EXPECT_FALSE(module.ReservedB(3));

  // A second Init closes every page and takes the new context.
  TestHost other;
  AUGUR_MODULE_INFO info{};
  EXPECT_TRUE(module.Init(&info, &other));
  EXPECT_TRUE(kept2.isNull());
  EXPECT_TRUE(module.Windows().empty());
  nametest::SetAstroContext(&host);
}

// The holder destroys the page, so the module must drop its entry rather than delete it again.
// Opening the same person then makes a new page, and the list still holds one entry.
TEST_F(ModuleObjectTest, APageItsHolderDestroyedIsForgottenNotFreedTwice) {
  QWidget* w = nullptr;
  PeopleInfo p = Person("张-三", a);
  module.OpenWindow(&p, &w, 1);
  {
    Holder holder;
    w->setParent(&holder);
  }  // the holder goes, and the page with it
  QWidget* fresh = nullptr;
  EXPECT_TRUE(module.OpenWindow(&p, &fresh, 1)) << "a new page for the person";
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(module.Windows().size(), 1u);
  EXPECT_TRUE(module.DestroyAllWindows());
  EXPECT_TRUE(module.Windows().empty());
}

}  // namespace
