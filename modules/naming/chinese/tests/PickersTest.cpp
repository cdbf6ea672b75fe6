// The pickers of the input panels and the result filter: the surname picker's pages, the wish
// picker's boxes and codes, and the radical picker's groups and limits.
#include <gtest/gtest.h>

#include <QTest>

#include "modules/naming/chinese/gui/BuShouFilterDlg.h"
#include "modules/naming/chinese/gui/TovChnBabyWishDlg.h"
#include "modules/naming/chinese/gui/TovChnFamilyNameDlg.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/tests/PluginTestSupport.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {

class PickersTest : public WithPluginApp, public ::testing::Test {
protected:
  void SetUp() override {
    PluginApp();
    host.dbs = &dbs;
    host.Install();
  }

  FixtureDbs dbs;
  PluginHost host;
};

// ---- surname picker

class SurnamePickerTest : public PickersTest {
protected:
  int Enabled() {
    int n = 0;
    for (int i = 0; i < CTovChnFamilyNameDlg::kPageSize; ++i) n += picker.NameButton(i)->isEnabled();
    return n;
  }
  void Letter(char c) {
    const char* at = std::strchr(CTovChnFamilyNameDlg::kLetters, c);
    picker.OnLetter(static_cast<int>(at - CTovChnFamilyNameDlg::kLetters));
  }
  CTovChnFamilyNameDlg picker;
};

TEST_F(SurnamePickerTest, PagesOfSixtyThree) {
  dbs.AddSurnames("a", 3);
  dbs.AddSurnames("b", 64);
  dbs.AddSurnames("c", 63);
  ASSERT_TRUE(picker.Create(nullptr, false));
  EXPECT_EQ(Enabled(), 3) << "the surnames of A show first";
  EXPECT_EQ(picker.NameButton(0)->text(), "零零");

  Letter('B');
  EXPECT_EQ(Enabled(), 63);
  EXPECT_TRUE(picker.NextButton()->isEnabled());
  EXPECT_FALSE(picker.PrevButton()->isEnabled());
  picker.OnNextPage();
  EXPECT_EQ(Enabled(), 1);
  EXPECT_EQ(picker.NameButton(0)->text(), "六三");
  EXPECT_TRUE(picker.NameButton(1)->text().isEmpty());
  EXPECT_FALSE(picker.NextButton()->isEnabled());
  EXPECT_TRUE(picker.PrevButton()->isEnabled());
  picker.OnPrevPage();
  EXPECT_EQ(picker.Page(), 0);

  Letter('C');
  EXPECT_FALSE(picker.NextButton()->isEnabled()) << "exactly 63: one page";
  EXPECT_FALSE(picker.PrevButton()->isEnabled());
}

TEST_F(SurnamePickerTest, EachLetterIsQueriedOnce) {
  dbs.AddSurnames("b", 70);
  ASSERT_TRUE(picker.Create(nullptr, false));
  EXPECT_EQ(picker.QueryCount(), 1);
  Letter('B');
  picker.OnNextPage();
  Letter('B');
  EXPECT_EQ(picker.Page(), 0) << "the letter shown again starts at its first page";
  Letter('D');
  Letter('B');
  EXPECT_EQ(picker.QueryCount(), 3);
  EXPECT_EQ(picker.Current().size(), 70u);
}

TEST_F(SurnamePickerTest, NoNameDatabaseNoButtons) {
  host.dbs = nullptr;
  picker.Create(nullptr, false);
  EXPECT_EQ(picker.NameButton(0), nullptr);
}

// ---- wish picker

class WishPickerTest : public PickersTest {
protected:
  std::vector<int> Checked() {
    std::vector<int> on;
    for (int i = 0; i < CTovChnBabyWishDlg::kBoxes; ++i)
      if (picker.Box(i) && picker.Box(i)->GetCheck()) on.push_back(i);
    return on;
  }
  CTovChnBabyWishDlg picker;
};

TEST_F(WishPickerTest, FifteenBoxesAtMostAndTheRestHidden) {
  dbs.SetWishes(6);
  ASSERT_TRUE(picker.Create(nullptr, false));
  picker.show();
  for (int i = 0; i < CTovChnBabyWishDlg::kBoxes; ++i) EXPECT_EQ(picker.Box(i)->isVisible(), i < 6) << i;
  EXPECT_EQ(picker.Box(5)->text(), "愿零五");

  CTovChnBabyWishDlg many;
  dbs.SetWishes(17);
  ASSERT_TRUE(many.Create(nullptr, false));
  many.show();
  EXPECT_TRUE(many.Box(14)->isVisible());
  many.OnSelectAll();
  EXPECT_EQ(many.PositionsOf({11, 25, 26, 27}), (std::vector<int>{0, 14}))
      << "wishes past the boxes have none";
}

TEST_F(WishPickerTest, CodesGoBackToTheirBoxes) {
  dbs.SetWishes(6);
  ASSERT_TRUE(picker.Create(nullptr, false));
  picker.SetCheckedIndexes({0, 2});
  EXPECT_EQ(Checked(), (std::vector<int>{0, 2}));
  picker.SetCheckedIndexes(picker.PositionsOf({12, 15, 99}));
  EXPECT_EQ(Checked(), (std::vector<int>{1, 4}));
  picker.OnSelectNone();
  EXPECT_TRUE(Checked().empty());
}

// ---- radical picker

class RadicalPickerTest : public PickersTest, public naming::RadicalPickOwner {
protected:
  void ShowRadicalSelection(const std::vector<RADICAL_PICK>& picks, int mode) override {
    handed = picks;
    handedMode = mode;
  }
  void Open() {
    ASSERT_TRUE(picker.Create(nullptr, false));
    picker.SetOwnerPanel(this);
  }
  // Ticks box i of the group shown, as a click does.
  void Tick(int i) { QTest::mouseClick(picker.Box(i), Qt::LeftButton); }
  std::string Chosen() { return picker.ChosenStatic()->text().toStdString(); }

  CBuShouFilterDlg picker;
  std::vector<RADICAL_PICK> handed;
  int handedMode = 0;
};

TEST_F(RadicalPickerTest, SixPicksAtMostAcrossGroups) {
  dbs.AddRadicals("木", 4);
  dbs.AddRadicals("水", 4);
  dbs.AddRadicals("火", 1);
  Open();
  picker.show();
  for (int i = 0; i < 3; ++i) Tick(i);
  picker.OnElementButton("水");
  for (int i = 0; i < 3; ++i) Tick(i);
  EXPECT_EQ(Chosen(), "[木零零][木零一][木零二][水零零][水零一][水零二]");
  Tick(3);
  EXPECT_EQ(picker.Box(3)->GetCheck(), 0) << "the seventh pick is refused";
  EXPECT_EQ(picker.MessageStatic()->text(), "最多只能选6个部首");
  picker.OnElementButton("火");
  Tick(0);
  EXPECT_EQ(picker.Box(0)->GetCheck(), 0);
  EXPECT_EQ(picker.Picks(1).Picks().size(), 6u);

  picker.OnElementButton("木");
  EXPECT_EQ(picker.Box(0)->GetCheck(), 1) << "the group's own picks are ticked again";
  EXPECT_EQ(picker.Box(3)->GetCheck(), 0);
  Tick(1);  // untick
  EXPECT_TRUE(picker.MessageStatic()->text().isEmpty());
  EXPECT_EQ(Chosen(), "[木零零][木零二][水零零][水零一][水零二]");

  picker.OnOK();
  EXPECT_EQ(handedMode, 1);
  ASSERT_EQ(handed.size(), 5u);
  EXPECT_EQ(handed[2].element, "水");
  EXPECT_EQ(handed[2].boxIndex, 0);
}

TEST_F(RadicalPickerTest, TheTwoPositionsKeepTheirOwnChoice) {
  dbs.AddRadicals("木", 2);
  Open();
  picker.SetMode(2);
  picker.SetSelection({{"木", "木零一", 1}});
  EXPECT_EQ(picker.Box(1)->GetCheck(), 1);
  picker.OnOK();
  EXPECT_EQ(handedMode, 2);
  EXPECT_EQ(handed.size(), 1u);
  picker.SetMode(1);
  picker.OnOK();
  EXPECT_TRUE(handed.empty()) << "only the current position's choice is handed over";

  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  picker.SetMode(3);
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, "输入的部首模式出错");
  EXPECT_EQ(picker.Mode(), 1);
}

TEST_F(RadicalPickerTest, ClearEmptiesTheWholeChoiceOnlyWhenThereIsOne) {
  dbs.AddRadicals("木", 2);
  dbs.AddRadicals("水", 2);
  Open();
  picker.show();
  picker.MessageStatic()->SetWindowText("x");
  picker.OnClear();
  EXPECT_EQ(picker.MessageStatic()->text(), "x") << "an empty choice: nothing happens";
  picker.SetSelection({{"木", "木零零", 0}, {"水", "水零一", 1}});
  picker.OnClear();
  EXPECT_TRUE(picker.Picks(1).Empty());
  EXPECT_EQ(picker.Box(0)->GetCheck(), 0);
  EXPECT_EQ(Chosen(), "[未选择]");
}

TEST_F(RadicalPickerTest, AGroupShowsNoMoreRadicalsThanBoxes) {
  dbs.AddRadicals("未知", 45);
  Open();
  picker.show();
  picker.OnElementButton("未确定");
  for (int i = 0; i < CBuShouFilterDlg::kBoxCount; ++i) EXPECT_TRUE(picker.Box(i)->isVisible());
  picker.OnElementButton("金");
  EXPECT_FALSE(picker.Box(0)->isVisible());
}

}  // namespace
