// A name's explanation: the header's columns, scores and bonuses, the sections, what the page does
// before its document loads and with an empty analysis; and the window's stepping through a group,
// its tab captions by the name's shape and its radical line.
#include <gtest/gtest.h>

#include "cmake/TestPaths.h"
#include "modules/naming/chinese/ExplainPage.h"
#include "modules/naming/chinese/ExplainSession.h"
#include "modules/naming/chinese/tests/WorkspaceFixtures.h"
#include "platform/html/FakeHtmlView.h"

namespace {

using naming::ExplainPage;
using naming::ExplainSession;
using naming::testing::FakeEngine;
using platform::html::FakeHtmlView;
using Find = FakeHtmlView::Find;

PEP_NAME Name(const char* surname, const char* given) {
  PEP_NAME n;
  n.sFamilyName = surname;
  n.sSecondName = given;
  return n;
}

class ExplainPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view.AddPageFile(ExplainPage::kUrl, QTV_TEST_SOURCE_DIR "/chinese/pages/explain.html"));
  }
  void Open() {
    page.Load();
    ASSERT_TRUE(view.FinishLoading());
  }
  PEP_NAME_INFO_DETAIL Detail(const char* surname, const char* given) {
    return engine.FullDetail(Name(surname, given), "龙", TOVIN_USER_DETAIL());
  }

  FakeEngine engine;
  FakeHtmlView view;
  ExplainPage page{view};
};

TEST_F(ExplainPageTest, ScoresAndBonuses) {
  struct Case {
    const char* score;
    int bz, sym, zy;
    const char* total;
    const char* bonuses[3];
  };
  const Case cases[] = {
      {"88.5", 10, -3, 0, "95.5", {"+10", "-3", "+0"}},
      {"98.0", 5, 2, 0, "100.0", {"+5", "+2", "+0"}},
      {"3.0", -5, 0, -1, "0.0", {"-5", "+0", "-1"}},
  };
  Open();
  for (const Case& c : cases) {
    PEP_NAME_INFO_DETAIL d = Detail("王", "浩然");
    d.iBzAddOrMinus = c.bz, d.iSymAddOrMinus = c.sym, d.iZyAddOrMinus = c.zy;
    page.SetDetail(d, c.score);
    page.BuildContent();
    SCOPED_TRACE(c.score);
    EXPECT_EQ(view.Texts(Find::Class("GejuScore")).at(0), std::string("格局分数 ") + c.score);
    EXPECT_EQ(view.Text("totalScore"), c.total);
    const std::string details = view.Texts(Find::Class("DetailScore")).at(0);
    EXPECT_EQ(details, std::string("八字喜用增减 ") + c.bonuses[0] + "音律协调增减 " + c.bonuses[1] +
                           "字义褒贬增减 " + c.bonuses[2]);
  }
}

TEST_F(ExplainPageTest, ColumnsFollowTheNamesCharacters) {
  Open();
  struct Case {
    const char* surname;
    const char* given;
    const char* characters;
  };
  for (const Case& c : {Case{"王", "浩", "王浩"}, Case{"王", "浩然", "王浩然"}, Case{"欧阳", "浩", "欧阳浩"},
                        Case{"欧阳", "浩然", "欧阳浩然"}, Case{"王", "浩然宇", "王浩然"}}) {
    page.SetDetail(Detail(c.surname, c.given), "90.0");
    page.BuildContent();
    EXPECT_EQ(view.Texts(Find::Class("hanzi")).at(0), c.characters) << c.given;
  }
  PEP_NAME_INFO_DETAIL d = Detail("王", "浩");
  d.KXName.chrKxFamilyName[0].sPhonetic = "wáng";
  d.KXName.chrKxFamilyName[0].sTraditChar = "王";
  d.KXName.chrKxSecondName[0].sTraditChar = "澔";
  page.SetDetail(d, "90.0");
  page.BuildContent();
  EXPECT_EQ(view.Texts(Find::Class("pinyin")).at(0), "wángpin") << "the first reading only";
  EXPECT_NE(view.InnerHtml("nameExplain").find("title=\"wáng\""), std::string::npos);
  EXPECT_NE(view.InnerHtml("nameExplain").find("title=\"pin|yin\""), std::string::npos);
  EXPECT_EQ(view.Texts(Find::Class("hanzi")).at(0), "王澔");
  page.SetTraditional(false);
  page.BuildContent();
  EXPECT_EQ(view.Texts(Find::Class("hanzi")).at(0), "王浩");
}

TEST_F(ExplainPageTest, SectionsHoldTheTextsAsText) {
  PEP_NAME_INFO_DETAIL d = Detail("王", "浩");
  d.sFivePatternExp[2] = TITLE_EXP("25", "<script>x</script>英敏\n多才");
  page.SetDetail(d, "90.0");
  page.BuildContent();
  EXPECT_FALSE(view.Exists("nameExplain")) << "no document yet: the content waits for the load";
  Open();
  EXPECT_EQ(view.Style("div1", "display"), "block");
  EXPECT_EQ(view.Style("div3", "display"), "none");
  const std::string whole = view.Text("div1");
  EXPECT_NE(whole.find("天格10的解释"), std::string::npos);
  EXPECT_NE(whole.find("地格25的解释<script>x</script>英敏多才"), std::string::npos);
  EXPECT_NE(view.InnerHtml("div1").find("英敏<br"), std::string::npos) << "line breaks kept";
  EXPECT_EQ(view.Text("div2").find("历史来源王姓的来源"), 0u);
  EXPECT_EQ(view.Text("div3"), "浩的字义");
  EXPECT_EQ(view.Text("div4"), "") << "no second given-name character";
  page.ShowSection(3);
  ASSERT_FALSE(view.Calls().empty());
  EXPECT_EQ(view.Calls().back().name, "displayContent");
  EXPECT_EQ(view.Calls().back().args, std::vector<std::string>{"div3"});

  page.SetDetail(PEP_NAME_INFO_DETAIL(), "0.0");
  page.BuildContent();
  EXPECT_EQ(view.InnerHtml("nameExplain"), "") << "an empty analysis leaves no earlier name behind";
}

// The names of one group, as the result list hands them to the window.
class GroupNames : public naming::NameSource {
public:
  PEP_NAME GetNameAt(int group, int index, double* score) const override {
    if (group != 1 || index < 0 || index >= static_cast<int>(names.size())) return PEP_NAME();
    if (score) *score = 90.0 - index;
    return Name(surname.c_str(), names[index].c_str());
  }
  std::string surname = "王";
  std::vector<std::string> names{"浩", "然", "宇"};
};

naming::ExplainRequest Request(const PEP_NAME& name, int index, int count) {
  naming::ExplainRequest q;
  q.groupIndex = 1;
  q.nameIndex = index;
  q.nameCount = count;
  q.scoreText = "90.0";
  q.zodiac = "龙";
  q.name = name;
  return q;
}

TEST(ExplainSessionTest, StepsThroughTheGroupWithEachNamesOwnScore) {
  FakeEngine engine;
  GroupNames group;
  ExplainSession s(Request(Name("王", "浩"), 0, 3), &group, engine);
  EXPECT_FALSE(s.CanPrevious());
  EXPECT_TRUE(s.CanNext());
  EXPECT_EQ(s.FavoriteKey(), "2_1");
  EXPECT_TRUE(s.Step(+1));
  EXPECT_EQ(s.Name().sSecondName, "然");
  EXPECT_EQ(s.ScoreText(), "89.0");
  EXPECT_EQ(s.Detail().KXName.chrKxSecondName[0].sCharacter, "然");
  EXPECT_TRUE(s.Step(+1));
  EXPECT_FALSE(s.CanNext());
  EXPECT_TRUE(s.CanPrevious());
  EXPECT_FALSE(s.Step(+1));
  EXPECT_EQ(s.FavoriteKey(), "2_3");
  ExplainSession single(Request(Name("王", "浩"), 0, 1), &group, engine);
  EXPECT_FALSE(single.CanPrevious());
  EXPECT_FALSE(single.CanNext());
}

TEST(ExplainSessionTest, TabsFollowTheNamesShape) {
  FakeEngine engine;
  struct Case {
    const char* surname;
    const char* given;
    int shape;
    const char* tab2;
    bool wide;
    const char* tab3;
    bool tab4;
  };
  const Case cases[] = {
      {"王", "浩", 1, "王", false, "浩", false},
      {"王", "浩然", 2, "王", false, "浩", true},
      {"欧阳", "浩", 3, "欧阳", true, "浩", false},
      {"欧阳", "浩然", 4, "欧阳", true, "浩", true},
  };
  for (const Case& c : cases) {
    ExplainSession s(Request(Name(c.surname, c.given), 0, 1), nullptr, engine);
    SCOPED_TRACE(c.given);
    EXPECT_EQ(s.Shape(), c.shape);
    const auto& tabs = s.Tabs();
    EXPECT_EQ(tabs[0].text, "姓名详解");
    EXPECT_EQ(tabs[1].text, c.tab2);
    EXPECT_EQ(tabs[1].wide, c.wide);
    EXPECT_EQ(tabs[2].text, c.tab3);
    EXPECT_TRUE(tabs[2].visible);
    EXPECT_EQ(tabs[3].visible, c.tab4);
    if (c.tab4) {
      EXPECT_EQ(tabs[3].text, "然");
    }
    EXPECT_FALSE(tabs[4].visible);
  }
  ExplainSession three(Request(Name("王", "浩然宇"), 0, 1), nullptr, engine);
  EXPECT_EQ(three.Shape(), 5);
  EXPECT_EQ(three.Tabs()[1].text, "欧阳") << "three given-name characters leave the tabs as they were";
}

TEST(ExplainSessionTest, TheRadicalLineIsTheSuggestionsGoodPart) {
  FakeEngine engine;
  ExplainSession s(Request(Name("王", "浩"), 0, 1), nullptr, engine);
  EXPECT_EQ(s.RadicalLine(), "宜用部首：木,水");
}

}  // namespace
