// The child's data panel: its messages for bad input (through the message box's test hook), the
// request it hands on, the naming history it keeps, and its form's switches.
#include <gtest/gtest.h>

#include <QTest>

#include "interfaces/records/DateInfo.h"
#include "modules/naming/chinese/gui/TovChinaNameDlg.h"
#include "modules/naming/chinese/gui/TovChnBabyWishDlg.h"
#include "modules/naming/chinese/gui/TovChnUserInfoDlg.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/tests/PluginTestSupport.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinStatic.h"
#include "skinctl/pickers/CalendarCtrl.h"
#include "skinctl/testing/DropListWalker.h"

namespace {

using Panel = CTovChnUserInfoDlg;
using platform::html::FakeHtmlView;
using Find = FakeHtmlView::Find;

class ChildInputTest : public WithPluginApp, public ::testing::Test {
protected:
  void SetUp() override {
    PluginApp();
    host.dbs = &dbs;
    host.Install();
    ASSERT_TRUE(panel.Create(nullptr, true));
    panel.resize(800, 638);
    ShowActive(panel);
    pages.FinishLoading();
  }

  CZirIreEdit* Edit(int id) { return panel.Control<CZirIreEdit>(id); }
  void Type(int id, const char* text) { Edit(id)->setText(QString::fromUtf8(text)); }
  void Click(int id) { QTest::mouseClick(panel.Control(id), Qt::LeftButton); }
  bool Checked(int id) {
    QWidget* w = panel.Control(id);
    if (auto* box = dynamic_cast<CSkinCheckButton*>(w)) return box->GetCheck() == 1;
    return platform::SendMessage(w, platform::BM_GETCHECK) == 1;
  }
  void Expand() {
    if (!panel.Expanded()) panel.OnBtnMore();
  }
  FakeHtmlView& Page() { return *pages.views.at(0); }

  ScopedFakePages pages;
  FixtureDbs dbs;
  PluginHost host;
  Panel panel;
};

// The birth date's six lists (301 years among them): each opens under its field on the first
// click, every entry in sight up to the most rows a drop list shows.
TEST_F(ChildInputTest, EveryDropListOpensWhole) {
  EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(&panel, 6));
}

TEST_F(ChildInputTest, BadInputIsNamedAndFocused) {
  struct Case {
    const char* what;
    const char* surname;
    int fixed;  // 0 none, else the radio (2079 first, 2080 last)
    const char* fixedText;
    const char* dislike;  // null: "忌用字" unchecked
    const char* message;
    int focus;
  };
  const Case cases[] = {
      {"blank surname", "   ", 0, "", nullptr, "姓氏为空,请指定姓氏", Panel::kIdSurname},
      {"three-character surname", "司马懿", 0, "", nullptr, "姓氏过长，不能超过2个汉字", Panel::kIdSurname},
      {"latin in the surname", "王a", 0, "", nullptr, "姓氏包含非汉字", Panel::kIdSurname},
      {"full-width comma", "王，", 0, "", nullptr, "姓氏包含非汉字", Panel::kIdSurname},
      {"empty fixed first", "王", 2079, " ", nullptr, "指定的字为空,请填写", Panel::kIdFirstChar},
      {"two fixed characters", "王", 2079, "明亮", nullptr, "指定的字过长，不能超过1个汉字",
       Panel::kIdFirstChar},
      {"latin fixed last", "王", 2080, "m", nullptr, "指定的字包含非汉字", Panel::kIdLastChar},
      {"empty dislikes", "王", 0, "", " ", "忌用字为空,请填写", Panel::kIdDislikeChars},
      {"six dislikes", "王", 0, "", "一二三四五六", "忌用字个数太多", Panel::kIdDislikeChars},
      {"latin dislike", "王", 0, "", "刚x", "忌用字包含非汉字", Panel::kIdDislikeChars},
  };
  Expand();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Type(Panel::kIdSurname, c.surname);
    if (Checked(Panel::kIdFixedChar) != (c.fixed != 0)) Click(Panel::kIdFixedChar);
    if (c.fixed) Click(c.fixed);
    Type(c.fixed == 2080 ? Panel::kIdLastChar : Panel::kIdFirstChar, c.fixedText);
    if (Checked(Panel::kIdDislike) != (c.dislike != nullptr)) Click(Panel::kIdDislike);
    Type(Panel::kIdDislikeChars, c.dislike ? c.dislike : "");
    skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
    panel.OnBtnStart();
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, c.message);
    EXPECT_EQ(boxes.asked[0].caption, "提示");
    EXPECT_EQ(QApplication::focusWidget(), panel.Control(c.focus));
    EXPECT_EQ(panel.Workspace()->Runs(), 0);
  }
}

TEST_F(ChildInputTest, StartHandsTheRequestOnAndRecordsItOnce) {
  Type(Panel::kIdSurname, "欧阳");
  panel.BirthPicker()->SetGongliDate(DateInfo(2024, 2, 4, 16, 20));
  Click(Panel::kIdGirl);
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  panel.OnBtnStart();
  panel.OnBtnStart();
  EXPECT_TRUE(boxes.asked.empty());
  EXPECT_EQ(panel.Workspace()->Runs(), 2) << "the workspace decides whether to run again";
  const TOVIN_USER_INFO& r = panel.Workspace()->PendingRequest();
  EXPECT_EQ(r.sFamilyName, "欧阳");
  EXPECT_FALSE(r.bSex);
  EXPECT_EQ(r.iYear, 2024);
  EXPECT_EQ(r.iMinute, 20);
  EXPECT_EQ(r.sProvince, "北京市");
  EXPECT_EQ(r.iNameNum, 2);
  ASSERT_EQ(panel.History().Rows().size(), 1u);

  panel.SetWishes({"聪明智慧"}, {1});
  panel.OnBtnStart();
  EXPECT_EQ(panel.History().Rows().size(), 1u) << "a change of wishes alone is not recorded";
  EXPECT_EQ(panel.Workspace()->PendingRequest().vecWishesCode, std::vector<int>{1});
  Type(Panel::kIdSurname, "王");
  panel.OnBtnStart();
  EXPECT_EQ(panel.History().Rows().size(), 2u);
  EXPECT_EQ(Page().Count(Find::Class("row")), 2);
}

TEST_F(ChildInputTest, HistoryRowsComeBackIntoTheForm) {
  Expand();
  Type(Panel::kIdSurname, "O'王");
  Click(Panel::kIdFixedChar);
  Click(Panel::kIdFixedLast);
  Type(Panel::kIdLastChar, "明");
  Click(Panel::kIdDislike);
  Type(Panel::kIdDislikeChars, "刚,强");
  panel.SetWishes({"聪明智慧"}, {1});
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  panel.OnBtnStart();  // refused: a quote is not a Chinese character
  ASSERT_EQ(boxes.asked.size(), 1u);
  Type(Panel::kIdSurname, "王");
  panel.OnBtnStart();
  ASSERT_EQ(panel.History().Rows().size(), 1u);
  const int code = panel.History().Rows()[0].iAutoCode;

  Type(Panel::kIdSurname, "李");
  Click(Panel::kIdSingleName);
  Click(Panel::kIdDislike);
  ASSERT_TRUE(Page().Click(Find::Id("sel_" + std::to_string(code))));
  EXPECT_EQ(Edit(Panel::kIdSurname)->text(), "王");
  EXPECT_TRUE(Checked(Panel::kIdDoubleName));
  EXPECT_TRUE(Checked(Panel::kIdFixedChar));
  EXPECT_TRUE(Checked(Panel::kIdFixedLast));
  EXPECT_FALSE(Checked(Panel::kIdFixedFirst));
  EXPECT_EQ(Edit(Panel::kIdLastChar)->text(), "明");
  EXPECT_TRUE(Edit(Panel::kIdLastChar)->isEnabled());
  EXPECT_FALSE(Edit(Panel::kIdFirstChar)->isEnabled());
  EXPECT_TRUE(Checked(Panel::kIdDislike));
  EXPECT_EQ(Edit(Panel::kIdDislikeChars)->text(), "刚强");
  EXPECT_TRUE(Edit(Panel::kIdWishes)->text().isEmpty()) << "wishes are not stored";
  EXPECT_TRUE(panel.WishCodes().empty());
}

// Which starts add a history row: a request is recorded when it differs from the last one the panel
// recorded, its wishes aside. The panel remembers only what it recorded since it was made, so after
// the program started again a request is recorded even when it repeats the newest row.
TEST_F(ChildInputTest, AStartIsRecordedWhenItsRequestChanged) {
  enum Step { kWang, kLi, kWangWithWishes, kWangAvoiding, kRestart };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    const char* rows;  // each row's surname and the characters it avoids
  };
  const Case cases[] = {
      {"A, B, A", {kWang, kLi, kWang}, "王|李|王|"},
      {"A, A", {kWang, kWang}, "王|"},
      {"A, the program started again, A", {kWang, kRestart, kWang}, "王|王|"},
      {"a change in the wishes only", {kWang, kWangWithWishes}, "王|"},
      {"a change of the 忌用字 box only", {kWang, kWangAvoiding}, "王|王忌刚|"},
  };
  const auto click = [](Panel& p, int id) { QTest::mouseClick(p.Control(id), Qt::LeftButton); };
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(dbs.People().RunSql("delete from TovinHistory", {}));
    std::unique_ptr<Panel> p;
    const auto open = [&] {
      p = std::make_unique<Panel>();  // reads the rows at its start
      ASSERT_TRUE(p->Create(nullptr, true));
      ShowActive(*p);
      p->OnBtnMore();
      // "刚" waits in the field while "忌用字" is off.
      p->Control<CZirIreEdit>(Panel::kIdDislikeChars)->setText(QStringLiteral("刚"));
    };
    open();
    for (Step step : c.steps) {
      if (step == kRestart) {
        open();
        continue;
      }
      p->Control<CZirIreEdit>(Panel::kIdSurname)
          ->setText(step == kLi ? QStringLiteral("李") : QStringLiteral("王"));
      p->SetWishes({}, step == kWangWithWishes ? std::vector<int>{12} : std::vector<int>{});
      auto* avoid = p->Control<CZirIreCheckButton>(Panel::kIdDislike);
      if ((avoid->GetCheck() == 1) != (step == kWangAvoiding)) click(*p, Panel::kIdDislike);
      p->OnBtnStart();
    }
    std::string rows;
    for (const TovinHistoryRow& row : p->History().Rows())
      rows +=
          row.info.sFamilyName + (row.info.sDislikeWords.empty() ? "" : "忌" + row.info.sDislikeWords) + "|";
    EXPECT_EQ(rows, c.rows);
  }
  EXPECT_TRUE(boxes.asked.empty());
}

// A record run again after another request is listed again as the newest; run again straight away,
// or with other wishes only, it adds no row. After the program started again, rows come back into
// the form and are recorded again as they are started.
TEST_F(ChildInputTest, ARecordRunAgainIsListedAsTheNewest) {
  dbs.SetWishes(4);
  // A panel as the program opens it, and its history page.
  const auto open = [&](Panel& p) -> FakeHtmlView& {
    EXPECT_TRUE(p.Create(nullptr, true));
    p.resize(800, 638);
    ShowActive(p);
    QCoreApplication::processEvents();  // its pages come once it has painted
    pages.FinishLoading();
    FakeHtmlView& page = *pages.Last("history.html");
    page.FinishLoading();
    return page;
  };
  Panel first;
  FakeHtmlView& page = open(first);
  const auto type = [&](Panel& p, int id, const char* text) {
    p.Control<CZirIreEdit>(id)->setText(QString::fromUtf8(text));
  };
  const auto edit = [](Panel& p, int id) { return p.Control<CZirIreEdit>(id)->text(); };
  const auto click = [](Panel& p, int id) { QTest::mouseClick(p.Control(id), Qt::LeftButton); };
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  first.OnBtnMore();

  type(first, Panel::kIdSurname, "王");
  first.SetWishes({"愿零一", "愿零三"}, {12, 14});
  first.OnBtnStart();
  type(first, Panel::kIdSurname, "李");
  first.SetWishes({}, {});
  click(first, Panel::kIdDislike);
  type(first, Panel::kIdDislikeChars, "刚");
  click(first, Panel::kIdDislike);  // switched off again; the text stays in the field
  first.OnBtnStart();
  ASSERT_EQ(first.History().Rows().size(), 2u);
  const int wang = first.History().Rows()[0].iAutoCode;
  const int li = first.History().Rows()[1].iAutoCode;

  ASSERT_TRUE(page.Click(Find::Id("sel_" + std::to_string(wang))));
  EXPECT_TRUE(edit(first, Panel::kIdWishes).isEmpty()) << "wishes are not stored";
  first.OnBtnStart();
  ASSERT_EQ(first.History().Rows().size(), 3u) << "back to an earlier request: listed again";
  const int wangAgain = first.History().Rows()[2].iAutoCode;
  first.OnBtnStart();
  EXPECT_EQ(first.History().Rows().size(), 3u) << "running the newest request again adds no row";
  first.SetWishes({"愿零二"}, {13});
  first.OnBtnStart();
  EXPECT_EQ(first.History().Rows().size(), 3u) << "other wishes alone add no row";
  EXPECT_EQ(page.Texts(Find::Class("row")).front(), page.Text("sel_" + std::to_string(wangAgain)));
  EXPECT_TRUE(boxes.asked.empty());

  Panel again;  // the program started again
  FakeHtmlView& page2 = open(again);
  ASSERT_EQ(page2.Count(Find::Class("row")), 3);
  ASSERT_TRUE(page2.Click(Find::Id("sel_" + std::to_string(li))));
  EXPECT_FALSE(again.Expanded()) << "nothing behind the expander: the avoided characters were off";
  EXPECT_TRUE(edit(again, Panel::kIdWishes).isEmpty());
  EXPECT_TRUE(edit(again, Panel::kIdDislikeChars).isEmpty());
  again.OnBtnStart();
  EXPECT_EQ(again.History().Rows().size(), 4u);
  ASSERT_TRUE(page2.Click(Find::Id("sel_" + std::to_string(wangAgain))));
  again.OnBtnStart();
  ASSERT_TRUE(page2.Click(Find::Id("sel_" + std::to_string(wang))));
  again.OnBtnStart();  // the same request as the newest row, from an older row of it
  EXPECT_EQ(again.History().Rows().size(), 5u);
  EXPECT_EQ(page2.Count(Find::Class("row")), 5);
  EXPECT_TRUE(boxes.asked.empty());
}

TEST_F(ChildInputTest, DeletingAndClearingTheHistory) {
  dbs.People().RunSql(
      "insert into TovinHistory(sFamilyName,sSex,sBirthProvince,sBirthCity,iYear,iMonth,iDay,"
      "iHour,iMinute,bTimeGL,iNameNumber,bSetName,iSetWicthName,sSetNameWord,sDisLikeWords) "
      "values('张','女','福建省','福州市',2020,1,2,3,4,1,2,0,2,'',''),"
      "('李','男','北京','市中心',2021,1,2,3,4,1,1,0,2,'','')",
      {});
  Panel fresh;  // reads the rows at its start
  ASSERT_TRUE(fresh.Create(nullptr, true));
  ShowActive(fresh);
  QCoreApplication::processEvents();  // its pages come once it has painted
  pages.FinishLoading();
  FakeHtmlView& page = *pages.Last("history.html");
  page.FinishLoading();
  ASSERT_EQ(page.Count(Find::Class("row")), 2);
  EXPECT_EQ(page.Texts(Find::Class("col-place"))[2], "福建省..");
  const int first = fresh.History().Rows()[0].iAutoCode;
  page.Click(Find::Id("del_" + std::to_string(first)));
  EXPECT_EQ(page.Count(Find::Class("row")), 1);

  skinctl::ScopedMessageBoxAnswer no(platform::IDNO);
  page.Click(Find::Id("OnClickHref"));
  ASSERT_EQ(no.asked.size(), 1u);
  EXPECT_EQ(no.asked[0].text, "确实要清空历史记录吗？");
  EXPECT_EQ(fresh.History().Rows().size(), 1u);
  skinctl::ScopedMessageBoxAnswer yes(platform::IDYES);
  page.Click(Find::Id("OnClickHref"));
  EXPECT_TRUE(fresh.History().Rows().empty());
  EXPECT_EQ(page.Count(Find::Class("row")), 0);

  dbs.People().RunSql("drop table TovinHistory");
  skinctl::ScopedMessageBoxAnswer failed(platform::IDOK);
  Type(Panel::kIdSurname, "王");
  panel.OnBtnStart();
  ASSERT_EQ(failed.asked.size(), 1u);
  EXPECT_EQ(failed.asked[0].text, "添加取名历史信息失败");
  EXPECT_EQ(failed.asked[0].caption, "取名历史列表");
  EXPECT_EQ(panel.Workspace()->Runs(), 1) << "the run goes ahead without its history row";
}

TEST_F(ChildInputTest, NameLengthAndFixedCharacterSwitches) {
  Expand();
  Click(Panel::kIdFixedChar);
  EXPECT_TRUE(Checked(Panel::kIdFixedFirst)) << "a fixed character comes first unless told otherwise";
  EXPECT_TRUE(Edit(Panel::kIdFirstChar)->isEnabled());
  Type(Panel::kIdFirstChar, "明");
  Click(Panel::kIdSingleName);
  EXPECT_FALSE(Checked(Panel::kIdFixedChar));
  EXPECT_FALSE(panel.Control(Panel::kIdFixedChar)->isEnabled());
  EXPECT_TRUE(Edit(Panel::kIdFirstChar)->text().isEmpty());
  Click(Panel::kIdDoubleName);
  EXPECT_TRUE(panel.Control(Panel::kIdFixedChar)->isEnabled());
  EXPECT_FALSE(panel.Control(Panel::kIdFixedFirst)->isEnabled());
  EXPECT_FALSE(Edit(Panel::kIdFirstChar)->isEnabled());
}

// The captions of the fine-naming options read at the size of the page's other labels.
TEST_F(ChildInputTest, OptionCaptionsUseThePagesFontSize) {
  const int normal = panel.Control<CZirIreStatic>(Panel::kIdSurnameLabel)->font().pixelSize();
  ASSERT_GT(normal, 0);
  for (int id : {Panel::kIdFixedChar, Panel::kIdFixedFirst, Panel::kIdFixedLast, Panel::kIdDislike}) {
    SCOPED_TRACE(id);
    auto* option = panel.Control<skinctl::CaptionButton>(id);
    EXPECT_EQ(platform::ToQFont(option->TextFont()).pixelSize(), normal);
  }
}

TEST_F(ChildInputTest, TheStartButtonMovesWithTheExpander) {
  const int collapsed = panel.Control(Panel::kIdStart)->y();
  EXPECT_FALSE(panel.Control(Panel::kIdWishes)->isVisible());
  panel.OnBtnMore();
  EXPECT_EQ(panel.Control(Panel::kIdStart)->y() - collapsed, 192);
  EXPECT_TRUE(panel.Control(Panel::kIdWishes)->isVisible());
  EXPECT_EQ(panel.Control<CZirIreButton>(Panel::kIdMore)->text(), Panel::kMoreExpanded);
}

// The wish picker opens beside the wish field, framed, and covers none of the fields the family
// fills in next, also after the panel was resized with the picker open.
TEST_F(ChildInputTest, TheWishPickerIsFramedAndLeavesTheFieldsFree) {
  dbs.SetWishes(4);
  Panel fresh;
  ASSERT_TRUE(fresh.Create(nullptr, true));
  fresh.resize(800, 600);
  ShowActive(fresh);
  fresh.OnBtnMore();
  fresh.OnBtnWishPicker();
  CTovChnBabyWishDlg& picker = *fresh.WishPicker();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
  const auto onScreen = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step == 0 ? "opened" : "panel resized");
    const QRect shown = picker.frameGeometry();
    for (int id : {Panel::kIdWishes, Panel::kIdWishPicker, Panel::kIdFixedChar, Panel::kIdFixedFirst,
                   Panel::kIdFixedLast, Panel::kIdFirstChar, Panel::kIdLastChar, Panel::kIdDislike,
                   Panel::kIdDislikeChars, Panel::kIdStart}) {
      EXPECT_FALSE(shown.intersects(onScreen(fresh.Control(id)))) << "covers control " << id;
    }
    EXPECT_LT(std::abs(shown.top() - onScreen(fresh.Control(Panel::kIdWishes)).top()), 30)
        << "beside the wish field";
    fresh.resize(790, 590);
    QCoreApplication::processEvents();
  }
  // A frame darker than the paper inside it, all round.
  const QImage look = picker.grab().toImage();
  const QColor inside = look.pixelColor(look.width() / 2, 40);
  for (QPoint edge : {QPoint(0, look.height() / 2), QPoint(look.width() - 1, look.height() / 2),
                      QPoint(look.width() / 2, 0), QPoint(look.width() / 2, look.height() - 1)}) {
    SCOPED_TRACE(edge.x() * 1000 + edge.y());
    EXPECT_LT(look.pixelColor(edge).lightness() + 60, inside.lightness());
  }
}

TEST_F(ChildInputTest, WishesChosenInThePickerAreTheRequestsCodes) {
  dbs.SetWishes(4);
  Panel fresh;
  ASSERT_TRUE(fresh.Create(nullptr, true));
  CTovChnBabyWishDlg& picker = *fresh.WishPicker();
  picker.SetCheckedIndexes({1, 3});
  picker.OnConfirm();
  EXPECT_EQ(fresh.Control<CZirIreEdit>(Panel::kIdWishes)->text(), "愿零一、愿零三");
  EXPECT_EQ(fresh.WishCodes(), (std::vector<int>{12, 14}));
  EXPECT_FALSE(picker.isVisible());
  fresh.OnBtnWishPicker();
  EXPECT_EQ(picker.PositionsOf(fresh.WishCodes()), (std::vector<int>{1, 3}));
  EXPECT_EQ(picker.Box(1)->GetCheck(), 1);
  EXPECT_EQ(picker.Box(0)->GetCheck(), 0);
}

}  // namespace
