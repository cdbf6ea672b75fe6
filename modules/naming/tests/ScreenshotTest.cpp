// Pictures of the plug-in's windows on the shipped database, written to build/screenshots for a
// look by eye, with a few checks that the picture is drawn at all.
#include <gtest/gtest.h>

#include <QTest>

#include "core/db/CityDataProvide.h"
#include "modules/naming/chinese/gui/BuShouFilterDlg.h"
#include "modules/naming/chinese/gui/TovChnBabyWishDlg.h"
#include "modules/naming/chinese/gui/TovChnFamilyNameDlg.h"
#include "modules/naming/chinese/gui/TovChnHistoryListDlg.h"
#include "modules/naming/chinese/gui/TovChnUserInfoDlg.h"
#include "modules/naming/chinese/gui/TovChnXysSetDlg.h"
#include "modules/naming/common/gui/WaitingDlg.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/frame/TovinGuideDlg.h"
#include "modules/naming/frame/TqPlugIn.h"
#include "modules/naming/tests/PluginTestSupport.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"

namespace {

// Counts the distinct colours of a picture: a blank or one-colour picture has very few.
int Colours(const QImage& img) {
  std::set<QRgb> seen;
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) seen.insert(img.pixel(x, y));
  return static_cast<int>(seen.size());
}

class ScreenshotTest : public WithPluginApp, public ::testing::Test {
protected:
  void SetUp() override {
    // Earlier requests, as a family who came back would have them: the last one went back to the first.
    ASSERT_TRUE(dbs.People().RunSql(
        "insert into TovinHistory(sFamilyName,sSex,sBirthProvince,sBirthCity,iYear,iMonth,iDay,iHour,iMinute,"
        "bTimeGL,iNameNumber,bSetName,iSetWicthName,sSetNameWord,sDisLikeWords) values"
        "('王','男','北京市','朝阳区',2024,3,9,8,30,1,2,0,2,'',''),"
        "('欧阳','女','福建省','福州市',2023,12,31,23,5,1,2,1,1,'思',''),"
        "('李','女','广东省','广州市',2024,5,20,14,0,1,1,0,2,'','刚强'),"
        "('王','男','北京市','朝阳区',2024,3,9,8,30,1,2,0,2,'','')",
        {}));
    host.dbs = &dbs;
    host.places = &places;
    ASSERT_TRUE(plugin.Init(31000, &host));
  }
  void TearDown() override { plugin.Destroy(); }
  void Save(QWidget& w, const char* name) {
    QTest::qWait(20);
    const QImage img = Render(w);
    SaveToBuild(img, name);
    EXPECT_GT(Colours(img), 20) << name;
  }

  FixtureDbs dbs{true};
  CCityDataProvide places{&dbs};
  PluginHost host;
  CTqPlugIn plugin;
};

TEST_F(ScreenshotTest, TheGuideAndItsSections) {
  QWidget* out = nullptr;
  ASSERT_TRUE(plugin.CreateModuleWnd(&out));
  out->resize(1016, 638);  // the main view's wide page area at 1024 x 768
  out->show();
  CTovinGuideDlg& guide = *plugin.Window()->Guide();
  // The history page's view comes once the panel has painted, which a busy machine can hold back
  // for many seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return guide.ChinesePanel().HistoryPage()->View() != nullptr; }, 30000));
  auto* history = dynamic_cast<platform::html::WebHtmlView*>(guide.ChinesePanel().HistoryPage()->View());
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(platform::html::webtest::WaitForLoaded(*history));
  ASSERT_TRUE(platform::html::webtest::WaitForPaint(*history));
  EXPECT_EQ(guide.ChinesePanel().History().Rows().size(), 4u);
  Save(*out, "naming_chinese.png");
  guide.ChinesePanel().OnBtnMore();
  Save(*out, "naming_chinese_more.png");
  for (int section : {1, 2, 3}) {
    plugin.OnCommand(std::array<unsigned, 4>{0, CTqPlugIn::kCmdEnglish, CTqPlugIn::kCmdCompany,
                                             CTqPlugIn::kCmdNameTest}[section]);
    Save(*out, (std::string("naming_section") + std::to_string(section) + ".png").c_str());
  }
}

TEST_F(ScreenshotTest, ThePickersAndBoxes) {
  CTovChnFamilyNameDlg surnames;
  ASSERT_TRUE(surnames.Create(nullptr, false));
  surnames.show();
  Save(surnames, "naming_surnames.png");
  CTovChnBabyWishDlg wishes;
  ASSERT_TRUE(wishes.Create(nullptr, false));
  wishes.show();
  wishes.SetCheckedIndexes({0, 4});
  Save(wishes, "naming_wishes.png");
  CBuShouFilterDlg radicals;
  ASSERT_TRUE(radicals.Create(nullptr, false));
  radicals.show();
  Save(radicals, "naming_radicals.png");
  CTovinWaiterBox box;
  ASSERT_TRUE(box.Create(nullptr, false));
  box.show();
  box.OnTimer();
  box.OnTimer();
  Save(box, "naming_wait.png");
  const XysSetting setting{"", "八字偏弱,属于身弱格局,顺扶助", "水木", "金土"};
  CTovChnXysSetDlg xys(&setting);
  ASSERT_TRUE(xys.Create(nullptr, false));
  xys.show();
  Save(xys, "naming_xys.png");
}

}  // namespace
