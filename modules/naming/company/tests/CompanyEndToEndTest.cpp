// The company section on the shipped databases and the real web view: an owner's request from the
// input panel to the list of stroke combinations, two characters picked, the plate, the detail page,
// the name collected and compared. Pictures of the result, detail and compare pages go to
// build/screenshots. The plate alone is drawn offscreen over a made-up engine.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <stdexcept>

#include "modules/naming/company/SynchQuery.h"
#include "modules/naming/company/gui/CompanyNameDlg.h"
#include "modules/naming/company/gui/CompanyNameWaitBox.h"
#include "modules/naming/company/gui/CompanyUserInfo.h"
#include "modules/naming/company/tests/CompanyFixtures.h"
#include "modules/naming/frame/TovinGuideDlg.h"
#include "modules/naming/frame/TqPlugIn.h"
#include "modules/naming/frame/TqPlugInWnd.h"
#include "modules/naming/tests/PluginTestSupport.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/pickers/CalendarCtrl.h"
#include "skinctl/testing/DropListWalker.h"

namespace {

// Picks the first character of every shown position.
void PickFirstCharacters(CCompanyNameCenter& centre, int positions) {
  for (int i = 0; i < positions; ++i) {
    QListWidget* list = centre.List(i);
    ASSERT_GT(list->count(), 0) << "position " << i + 1 << " offers characters";
    list->setCurrentRow(0);
  }
}

// What overlaps in the detail page's score seal: a picture under the score's figures, or the figures
// running out of their seal. "" when the seal shows its score alone.
std::string OverlapsInTheSeal(CCompanyNameDetail& detail) {
  return PageScript(
      detail,
      QStringLiteral(
          "(function(){var seal=document.getElementById('NAME_SCORE'),r=document.createRange();"
          "r.selectNodeContents(seal);var t=r.getBoundingClientRect(),s=seal.getBoundingClientRect(),out=[];"
          "if(!(t.width>0))return 'no score';"
          "if(t.left<s.left-0.5||t.right>s.right+0.5||t.top<s.top-0.5||t.bottom>s.bottom+0.5)"
          " out.push('the score runs out of its seal');"
          "seal.closest('.section').querySelectorAll('*').forEach(function(e){"
          " if(e.tagName!=='IMG'&&getComputedStyle(e).backgroundImage.indexOf('url(')<0)return;"
          " var p=e.getBoundingClientRect();"
          " if(p.left<t.right&&t.left<p.right&&p.top<t.bottom&&t.top<p.bottom)"
          "  out.push((e.id||e.tagName)+' drawn under the score');});"
          "return out.join(', ');})()"));
}

// How far the detail page's text is scrolled.
int DetailScrolled(CCompanyNameDetail& detail) {
  return std::atoi(
      PageScript(detail, QStringLiteral("String(document.querySelector('.body').scrollTop)")).c_str());
}

class CompanyEndToEndTest : public WithPluginApp, public ::testing::Test {
protected:
  void SetUp() override {
    host.dbs = &dbs;
    ASSERT_TRUE(plugin.Init(31000, &host));
  }
  void TearDown() override { plugin.Destroy(); }

  // The plug-in's window shown at the company section; its owner's panel.
  CCompanyUserInfo& OpenCompany() {
    EXPECT_TRUE(plugin.CreateModuleWnd(&out));
    out->resize(1200, 720);
    out->show();
    plugin.Window()->ShowSection(kPageCompany);
    return plugin.Window()->Guide()->CompanyPanel();
  }

  FixtureDbs dbs{true};
  PluginHost host;
  CTqPlugIn plugin;
  QWidget* out = nullptr;
};

TEST_F(CompanyEndToEndTest, FromTheOwnersDataToComparedNames) {
  CCompanyUserInfo& panel = OpenCompany();
  ASSERT_TRUE(panel.isVisible());
  ASSERT_GT(panel.Combo(CCompanyUserInfo::kIdType)->GetCount(), 1);
  EXPECT_EQ(panel.Combo(CCompanyUserInfo::kIdType)->GetLBText(0), QStringLiteral("通用"));
  ASSERT_GT(panel.Combo(CCompanyUserInfo::kIdSubName)->GetCount(), 0);
  SaveToBuild(Render(*out), "company_input.png");

  panel.SetText(CCompanyUserInfo::kIdSurname, "王");
  panel.SetText(CCompanyUserInfo::kIdGiven, "建国");
  panel.Birth()->SetGongliDate(DateInfo(1978, 3, 9, 14, 35));
  panel.Check(CCompanyUserInfo::kIdAddPlace, true);
  panel.Control(CCompanyUserInfo::kIdPlace)->setEnabled(true);
  panel.SetText(CCompanyUserInfo::kIdPlace, "深圳");
  // 科技 and its first sub-name.
  CExComboBox* types = panel.Combo(CCompanyUserInfo::kIdType);
  types->SetCurSel(types->findText(QStringLiteral("科技")));
  platform::SendMessage(&panel, platform::WM_COMMAND,
                        (platform::CBN_SELCHANGE << 16) | CCompanyUserInfo::kIdType,
                        reinterpret_cast<std::intptr_t>(types));
  EXPECT_EQ(panel.Combo(CCompanyUserInfo::kIdSubName)->GetLBText(0), QStringLiteral("科技"));

  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  panel.OnBtnCompanyNaming();
  for (const auto& asked : boxes.asked) ADD_FAILURE() << asked.text;
  ASSERT_NE(panel.Workspace(), nullptr);
  CCompanyNameDlg& workspace = *panel.Workspace();
  ASSERT_TRUE(workspace.isVisible()) << "the workspace replaces the guide";
  EXPECT_EQ(panel.Request().owner.iMinute, 35);
  EXPECT_EQ(workspace.Param().sPlaceName, "深圳");
  EXPECT_EQ(workspace.Param().sTradeName, "科技");
  EXPECT_EQ(workspace.TopBar().ValueText(3472), QStringLiteral("深圳"));
  EXPECT_EQ(workspace.TopBar().ValueText(3480), QStringLiteral("【无指定字】"));
  ASSERT_FALSE(workspace.FirstCombination().empty());

  // The list shows the combinations, the first one is offered in the centre.
  CCompanyNameLeft& list = workspace.LeftOptions().List();
  ASSERT_TRUE(Painted(list));
  EXPECT_NE(BodyText(list).find(workspace.FirstCombination()), std::string::npos);
  EXPECT_NE(BodyText(list).find("onliSel"), std::string::npos) << "item 1 is marked";
  CCompanyNameCenter& centre = workspace.CentrePanel();
  const auto strokes = naming::CompanyCentre::ParseCombination(workspace.FirstCombination());
  EXPECT_EQ(centre.Strokes(0)->value(), strokes[0]);
  EXPECT_TRUE(centre.List(0)->isVisible());
  EXPECT_FALSE(centre.List(2)->isVisible()) << "two positions only";

  PickFirstCharacters(centre, 2);
  const COMPANY_TOVIN_INFO& analysis = workspace.Centre().Analysis();
  ASSERT_EQ(analysis.vecBrandChars.size(), 2u);
  EXPECT_EQ(analysis.sCompanyName.substr(0, 6), "深圳");
  EXPECT_EQ(analysis.vecRelationTexts.size(), 4u);
  EXPECT_FALSE(analysis.bossBaZi.sYearPillar.empty()) << "the owner's chart was asked for";
  EXPECT_FALSE(centre.Plate().texts.empty());
  EXPECT_TRUE(centre.Control(CCompanyNameCenter::kDetailId)->isVisible());
  Picture(*out, list, "company_result.png");

  // The detail page in place of the panes; the name collected from there.
  centre.OnBtnViewDetail();
  CCompanyNameDetail& detail = workspace.DetailPage();
  ASSERT_TRUE(detail.isVisible());
  EXPECT_FALSE(centre.isVisible());
  ASSERT_TRUE(Painted(detail));
  const std::string detailBody = BodyText(detail);
  EXPECT_NE(detailBody.find(analysis.sCompanyName), std::string::npos);
  EXPECT_NE(detailBody.find("生日四柱"), std::string::npos);
  EXPECT_NE(detailBody.find("加入收藏"), std::string::npos);
  Picture(*out, detail, "company_detail.png");
  EXPECT_EQ(OverlapsInTheSeal(detail), "");

  // Read to its end, then back to the plate for another second character: its detail opens at
  // its top, not where the last one was left.
  PageScript(detail, QStringLiteral("document.querySelector('.body').scrollTop=100000"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return DetailScrolled(detail) > 0; }, 5000));
  Picture(*out, detail, "company_detail_end.png");
  workspace.ShowMainPanes();
  ASSERT_GT(centre.List(1)->count(), 1);
  centre.List(1)->setCurrentRow(1);
  centre.OnBtnViewDetail();
  ASSERT_TRUE(Painted(detail));
  EXPECT_NE(BodyText(detail).find(analysis.sCompanyName), std::string::npos) << "the other name";
  EXPECT_EQ(DetailScrolled(detail), 0);
  EXPECT_TRUE(workspace.CollectShownName());
  EXPECT_EQ(centre.CollectBox()->GetCheck(), 1);

  // The collection side by side.
  workspace.ShowComparePage();
  CCompanyNameCompare& compare = workspace.ComparePage();
  ASSERT_TRUE(compare.isVisible());
  ASSERT_TRUE(Painted(compare));
  EXPECT_NE(BodyText(compare).find(analysis.sCompanyName), std::string::npos);
  Picture(*out, compare, "company_compare.png");
  workspace.ShowMainPanes();
  EXPECT_TRUE(centre.isVisible());
  EXPECT_FALSE(compare.isVisible());

  // The same request again only shows the workspace; "重新取名" goes back to the input.
  workspace.TopBar().OnBtnRenaming();
  EXPECT_TRUE(panel.isVisible());
  panel.OnBtnCompanyNaming();
  EXPECT_EQ(panel.Searches(), 1);
  EXPECT_TRUE(workspace.isVisible());
  EXPECT_TRUE(boxes.asked.empty());
}

// The owner's panel as the shipped tables fill it: the 19 industries, the sub-names of 通用, the
// name lengths, the search speeds, the sexes and the birth date's six lists. Each opens under its
// field on the first click, every entry in sight up to the most rows a drop list shows.
TEST_F(CompanyEndToEndTest, EveryDropListOfTheOwnersPanelOpensWhole) {
  CCompanyUserInfo& panel = OpenCompany();
  ASSERT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.Combo(CCompanyUserInfo::kIdType)->GetCount(), 19);
  EXPECT_GT(panel.Combo(CCompanyUserInfo::kIdSubName)->GetCount(), 1);
  EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(out, 11));
}

TEST_F(CompanyEndToEndTest, InputFaultsAreToldAndNothingIsSearched) {
  ASSERT_TRUE(plugin.CreateModuleWnd(&out));
  plugin.Window()->ShowSection(kPageCompany);
  CCompanyUserInfo& panel = plugin.Window()->Guide()->CompanyPanel();
  panel.SetText(CCompanyUserInfo::kIdSurname, "欧阳修");
  panel.SetText(CCompanyUserInfo::kIdGiven, "建国");
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  panel.OnBtnCompanyNaming();
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, "姓氏过长，不能超过2个汉字");
  EXPECT_EQ(boxes.asked[0].caption, "提示");
  EXPECT_EQ(panel.Searches(), 0);
  EXPECT_EQ(panel.Workspace(), nullptr);

  // Fixed characters: the edits follow the name length.
  panel.Check(CCompanyUserInfo::kIdFixed, true);
  platform::SendMessage(&panel, platform::WM_COMMAND, CCompanyUserInfo::kIdFixed, 0);
  CExComboBox* length = panel.Combo(CCompanyUserInfo::kIdLength);
  length->SetCurSel(3);
  platform::SendMessage(&panel, platform::WM_COMMAND,
                        (platform::CBN_SELCHANGE << 16) | CCompanyUserInfo::kIdLength,
                        reinterpret_cast<std::intptr_t>(length));
  panel.SetText(CCompanyUserInfo::kIdFixedFirst + 3, "华");
  length->SetCurSel(1);
  platform::SendMessage(&panel, platform::WM_COMMAND,
                        (platform::CBN_SELCHANGE << 16) | CCompanyUserInfo::kIdLength,
                        reinterpret_cast<std::intptr_t>(length));
  EXPECT_EQ(panel.ReadForm().fixedTexts[3], "") << "a hidden edit is emptied";
  EXPECT_FALSE(panel.Control(CCompanyUserInfo::kIdFixedFirst + 2)->isVisibleTo(&panel));
}

// The plate over a made-up engine, drawn offscreen: the name in red, the rules in brown.
TEST(CompanyPlateTest, ThePlateIsDrawnOffscreen) {
  PluginApp();
  PluginHost host;
  host.Install();
  ScopedFakePages pages;
  naming::testing::FakeCompanyEngine engine;
  CCompanyNameDlg workspace(&engine);
  workspace.resize(1000, 620);
  workspace.Create(nullptr, false);
  COMPANY_PEOPLE_INFO owner;
  owner.sName = "王-建国";
  owner.sSex = "男";
  COMPANY_TOVIN_PARAM param;
  param.sPlaceName = "深圳";
  param.sTradeName = "科技";
  param.iNameLength = 2;
  engine.SetRequest(owner, param);
  workspace.SetRequest(owner, param, 1);
  CCompanyNameCenter& centre = workspace.CentrePanel();
  centre.ShowPositions(2);
  workspace.TakeCombination("08-12");
  const QImage before = Render(centre);
  PickFirstCharacters(centre, 2);
  ASSERT_TRUE(workspace.Centre().HasAnalysis());
  const QImage plate = Render(centre);
  SaveToBuild(plate, "company_plate.png");
  const naming::PlateDrawing d = centre.Plate();
  ASSERT_FALSE(d.texts.empty());
  // Somewhere on the first line of the name the red ink shows.
  const naming::PlateText& first = d.texts.front();
  int red = 0;
  for (int y = first.at.y; y < first.at.y + 20; ++y)
    for (int x = first.at.x; x < first.at.x + 20; ++x) {
      const QColor c = plate.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
    }
  EXPECT_GT(red, 10);
  EXPECT_NE(before, plate);
}

}  // namespace

namespace {

// The wait box's stop button over a made-up engine that thinks until it is stopped, then the score
// filter's new search.
// A company workspace window over a made-up engine, made and loaded, not shown.
struct FakeCompanyWorkspace : WithPluginApp {
  FakeCompanyWorkspace() {
    host.Install();
    workspace.resize(1000, 620);
    workspace.Create(nullptr, false);
    pages.FinishLoading();
  }
  PluginHost host;
  ScopedFakePages pages;
  naming::testing::FakeCompanyEngine engine;
  CCompanyNameDlg workspace{&engine};
};

// The workspace's 专业过滤 tab: its 取名分数 list opens under its field with all five choices.
TEST(CompanyFilterTest, TheScoreDropListOpensWhole) {
  FakeCompanyWorkspace fake;
  fake.workspace.show();
  fake.workspace.LeftOptions().SelectTab(2);
  ASSERT_TRUE(fake.workspace.LeftOptions().Filter().isVisible());
  EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(&fake.workspace, 1));
}

TEST(CompanyWaitBoxTest, StopEndsTheSearchAndTheFilterSearchesAgain) {
  FakeCompanyWorkspace fake;
  naming::testing::FakeCompanyEngine& engine = fake.engine;
  CCompanyNameDlg& workspace = fake.workspace;
  engine.search = [](ISynchQuery& q) {
    // The engine thinks until the stop button cancels the queue.
    while (!static_cast<CSynchQuery&>(q).IsCancelled()) QThread::msleep(1);
  };
  COMPANY_PEOPLE_INFO owner;
  owner.sName = "王-建国";
  COMPANY_TOVIN_PARAM param;
  param.iNameLength = 2;
  workspace.SetRequest(owner, param, 1);
  bool stopped = false;
  workspace.SetBoxObserver([&](CCompanyNameWaitBox& box) {
    QTimer::singleShot(50, &box, [&] {
      box.OnBtnStop();
      stopped = true;
    });
  });
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  EXPECT_FALSE(workspace.RunAndShowList());
  EXPECT_TRUE(stopped);
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, CCompanyNameDlg::kNothingFound);

  // A search that fails is told as a failure, never as "nothing found".
  engine.search = [](ISynchQuery&) { throw std::runtime_error("the database went away"); };
  workspace.SetBoxObserver({});
  boxes.asked.clear();
  EXPECT_FALSE(workspace.RunAndShowList());
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_NE(boxes.asked[0].text.find("出错"), std::string::npos) << boxes.asked[0].text;

  // "80分以上" and "过 滤": a new search with that minimum; the same choice again starts none.
  engine.search = nullptr;
  CCompanyNameFilter& filter = workspace.LeftOptions().Filter();
  filter.ScoreList()->SetCurSel(1);
  filter.OnBtnFilter();
  EXPECT_EQ(engine.param.iMinScore, 80);
  EXPECT_EQ(workspace.FirstCombination(), "08-12");
  EXPECT_EQ(workspace.CentrePanel().Strokes(1)->value(), 12) << "the first combination is offered";
  const int searches = engine.searches.load();
  filter.OnBtnFilter();
  EXPECT_EQ(engine.searches.load(), searches);
  filter.ResetFilter();
  filter.OnBtnFilter();
  EXPECT_EQ(engine.searches.load(), searches) << "不考虑分数 after a reset searches nothing";
  EXPECT_EQ(boxes.asked.size(), 1u);
}

}  // namespace
