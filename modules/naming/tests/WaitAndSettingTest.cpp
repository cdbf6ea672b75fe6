// The wait boxes of the long searches and the manual useful-element dialog.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <atomic>
#include <functional>
#include <new>
#include <stdexcept>
#include <thread>

#include "modules/naming/chinese/gui/TovChinaNameDlg.h"
#include "modules/naming/chinese/gui/TovChnXysSetDlg.h"
#include "modules/naming/common/gui/WaitingDlg.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/tests/PluginTestSupport.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {

// The fixture installs the host so the dialogs find it as their context.
class WaitBoxTest : public WithPluginApp, public ::testing::Test {
protected:
  void SetUp() override {
    PluginApp();
    host.Install();
  }
  PluginHost host;
};

// Each tick adds ">" up to four of them, and the fifth tick starts again at one; the close button
// is either missing or hidden.
TEST_F(WaitBoxTest, TheTextGrowsEachTickAndTheBoxEndsAtTheTickAfterItsFinish) {
  CTovinWaiterBox box;
  ASSERT_TRUE(box.Create(nullptr, false));
  EXPECT_EQ(box.TextStatic()->text(), "取名中请您耐心等待");
  EXPECT_FALSE(box.CloseButton() && box.CloseButton()->isVisible());
  const char* expected[] = {">", ">>", ">>>", ">>>>", ">"};
  for (const char* suffix : expected) {
    box.OnTimer();
    EXPECT_EQ(box.TextStatic()->text().toStdString(), std::string("取名中请您耐心等待") + suffix);
  }
  box.show();
  // After SetFinished, the next tick closes the box with IDOK.
  box.SetFinished();
  box.OnTimer();
  EXPECT_EQ(box.result(), platform::IDOK);
  EXPECT_FALSE(box.isVisible());
}

TEST_F(WaitBoxTest, AFinishBeforeTheBoxOpensIsKept) {
  CTovinWaiterBox box;
  box.SetFinished();
  // The timer only limits the wait: if the finish was lost, the dialog would end with IDCANCEL
  // after five seconds.
  QTimer::singleShot(5000, &box, [&] { box.EndDialog(platform::IDCANCEL); });  // a bound, not the path
  EXPECT_EQ(box.DoModal(), platform::IDOK);
}

TEST_F(WaitBoxTest, WorkRunsBehindTheBoxAndEveryEndFinishesIt) {
  std::atomic<bool> ran{false};
  skinctl::ScopedMessageBoxAnswer answer(platform::IDOK);
  // Successful work returns true and shows no message.
  EXPECT_TRUE(naming::RunBehindWaitBox([&] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(host.IsIdle()) << "the host's idle flag is set again";
  EXPECT_TRUE(answer.asked.empty());

  // A failed search still ends its box, and the family is told rather than shown an empty list.
  const std::function<void()> failures[] = {
      [] { throw std::runtime_error("the search failed"); },
      [] { throw std::bad_alloc(); },
      [] { throw 42; },
  };
  // A standard exception, bad_alloc and a thrown int are each caught: the call returns false,
  // shows one message with the search-failed text and the caption 提示, and leaves the host idle
  // again.
  for (const auto& fail : failures) {
    answer.asked.clear();
    EXPECT_FALSE(naming::RunBehindWaitBox(fail));
    ASSERT_EQ(answer.asked.size(), 1u);
    EXPECT_EQ(answer.asked[0].text, naming::kSearchFailedText);
    EXPECT_EQ(answer.asked[0].caption, "提示");
    EXPECT_TRUE(host.IsIdle());
  }
}

// ---- manual useful-element dialog

class XysTest : public WaitBoxTest {
protected:
  // The chart text is the same for every setting.
  static XysSetting Setting(const char* verdict, const char* favourable, const char* unfavourable) {
    return {"八字：甲子年", verdict, favourable, unfavourable};
  }
  // Index of the first of the four verdict radios that is checked, or -1 when none is.
  int CheckedVerdict(CTovChnXysSetDlg& d) {
    for (int i = 0; i < 4; ++i)
      if (d.VerdictRadio(i)->GetCheck()) return i;
    return -1;
  }
  // Joins the ticked elements in box order, whatever order the setting listed them in, so "火木"
  // reads back as "木火".
  std::string Ticked(CTovChnXysSetDlg& d, bool favourable) {
    std::string out;
    for (int i = 0; i < 5; ++i)
      if ((favourable ? d.FavourableBox(i) : d.UnfavourableBox(i))->GetCheck())
        out += CTovChnXysSetDlg::kElements[i];
    return out;
  }
  // Owner that a valid confirm hands the setting to.
  CTovChinaNameDlg workspace;
};

TEST_F(XysTest, TheSettingIsShownAsItCame) {
  const XysSetting weak = Setting("八字偏弱,属于身弱格局", "火木", "金");
  CTovChnXysSetDlg d(&weak);
  ASSERT_TRUE(d.Create(nullptr, false));
  // A verdict containing 偏弱 selects radio 2.
  EXPECT_EQ(CheckedVerdict(d), 2);
  EXPECT_EQ(Ticked(d, true), "木火");
  EXPECT_EQ(Ticked(d, false), "金");
  const XysSetting other = Setting("中和", "", "");
  CTovChnXysSetDlg none(&other);
  ASSERT_TRUE(none.Create(nullptr, false));
  EXPECT_EQ(CheckedVerdict(none), 3) << "no known word: the last verdict";
}

TEST_F(XysTest, AnElementIsNeverOnBothSides) {
  const XysSetting s = Setting("很旺", "土", "");
  CTovChnXysSetDlg d(&s);
  ASSERT_TRUE(d.Create(nullptr, false));
  d.show();
  // Ticking box 2 (土) on one side unticks it on the other.
  QTest::mouseClick(d.UnfavourableBox(2), Qt::LeftButton);
  EXPECT_EQ(Ticked(d, true), "");
  EXPECT_EQ(Ticked(d, false), "土");
  QTest::mouseClick(d.FavourableBox(2), Qt::LeftButton);
  EXPECT_EQ(Ticked(d, true), "土");
  EXPECT_EQ(Ticked(d, false), "");
}

TEST_F(XysTest, ConfirmChecksBothSidesAndHandsTheSettingInFixedOrder) {
  const XysSetting s = Setting("偏旺", "水金木", "");
  CTovChnXysSetDlg d(&s);
  d.SetOwner(&workspace);
  ASSERT_TRUE(d.Create(nullptr, false));
  d.show();
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  // The checks run in order: with nothing unfavourable ticked, the first message asks for at least
  // one.
  d.OnConfirm();
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, "忌用五行最少须选一个");
  // Box 1 (火) makes a fourth favourable element, over the limit of three.
  QTest::mouseClick(d.FavourableBox(1), Qt::LeftButton);
  d.OnConfirm();
  EXPECT_EQ(boxes.asked.back().text, "喜用五行最多能选三个");
  // Unticks 火 again, then ticks 火 and 土 as unfavourable.
  QTest::mouseClick(d.FavourableBox(1), Qt::LeftButton);
  for (int i : {1, 2}) QTest::mouseClick(d.UnfavourableBox(i), Qt::LeftButton);
  EXPECT_TRUE(workspace.PendingXys().sVerdict.empty()) << "nothing handed over before a valid confirm";
  d.OnConfirm();
  EXPECT_EQ(boxes.asked.size(), 2u);
  EXPECT_EQ(d.result(), platform::IDOK);
  EXPECT_EQ(workspace.PendingXys().sChartText, "八字：甲子年");
  // The short verdict 偏旺 is handed over as the full sentence, and both element lists come out in
  // box order: 水金木 becomes 木金水.
  EXPECT_EQ(workspace.PendingXys().sVerdict, "八字偏旺,属于身旺格局,须抑制耗泄");
  EXPECT_EQ(workspace.PendingXys().sFavourable, "木金水");
  EXPECT_EQ(workspace.PendingXys().sUnfavourable, "火土");
}

}  // namespace
