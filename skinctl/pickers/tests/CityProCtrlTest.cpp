/*
 * Tests the place picker, which takes a place either from a province and city list or from
 * longitude degrees and minutes typed in by hand. The tests cover how the east/west switch mirrors
 * the longitude, how leaving hand entry repairs the fields, how a chosen city fills a CityInfo,
 * the one-row layouts and where the province drop list opens. Each test builds its own CityPicker:
 * a host widget and the control, fed by a fixed two-province provider. Lists are changed through
 * Choose, so the control reacts as it does to a user's pick.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include "interfaces/db/IDataProvide.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/pickers/CityProCtrl.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;

namespace {

// Fills only the name and the degree and minute parts of the position; every other member keeps
// its default, so province, hemisphere letters and time zone come from the control.
CityInfo City(const char* name, int lon, int lonMin, int lat, int latMin) {
  CityInfo c;
  c.sCity = name;
  c.iLongitude = lon;
  c.iLongitude_ex = lonMin;
  c.iLatitude = lat;
  c.iLatitude_ex = latMin;
  return c;
}

// A fixed provider with two provinces, one holding two cities and one holding a single city.
struct Provinces : IDataProvide {
  int GetProvinces(std::vector<std::string>& names) override {
    names = {"北京", "广东"};
    return 1;
  }
  int GetCities(const std::string& province, std::vector<CityInfo>& cities) override {
    // Cleared first, so a province that is not listed yields an empty city list rather than the
    // previous one.
    cities.clear();
    if (province == "北京") cities = {City("市中心", 116, 27, 39, 55), City("延庆", 115, 58, 40, 27)};
    if (province == "广东") cities = {City("广州", 113, 18, 23, 8)};
    return 1;
  }
  // Always reports failure, so no test can draw a place's details from this lookup.
  int GetCityInfo(const std::string&, const std::string&, CityInfo&) override { return 0; }
};

struct CityPicker {
  QWidget host;
  CityProCtrl ctrl;
  Provinces provinces;
  CityPicker() {
    ctrl.Create(true, QRect(0, 0, 400, 30), &host, 20302);
    ctrl.SetDataProvide(&provinces);
  }
  void Click(QAbstractButton* b) { b->click(); }
  // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run the
  // control's pick handling.
  void Choose(CExComboBox* list, int position) {
    list->setCurrentIndex(position);
    emit list->activated(position);
  }
  // Writes the edit fields directly, as typing does; SetRadio(1) is what makes them enabled.
  void Longitude(const char* d, const char* m) {
    ctrl.Degrees()->setText(d);
    ctrl.Minutes()->setText(m);
  }
  std::pair<QString, QString> Shown() { return {ctrl.Degrees()->text(), ctrl.Minutes()->text()}; }
};

using Shown = std::pair<QString, QString>;

}  // namespace

TEST(CityProCtrl, EastWestSwitchMirrorsTheLongitude) {
  SkinApp();
  struct Row {
    const char* degrees;
    const char* minutes;
    Shown after;
    const char* caption;
    const char* letter;
  } rows[] = {
      {"116", "27", {"63", "33"}, "西经", "W"},
      {"116", "0", {"63", "60"}, "西经", "W"},  // minutes 0 become 60, no carry
      {"100", "30", {"79", "30"}, "西经", "W"},
  };
  for (const Row& row : rows) {
    // A new picker for each row, so every case starts with the switch on east.
    CityPicker p;
    p.ctrl.SetRadio(1);
    EXPECT_EQ(p.ctrl.GetRadio(), 1);
    EXPECT_TRUE(p.ctrl.Degrees()->isEnabled());
    EXPECT_FALSE(p.ctrl.Province()->isEnabled());
    p.Longitude(row.degrees, row.minutes);
    p.Click(p.ctrl.EastWest());
    // The mirrored value is 179 minus the degrees and 60 minus the minutes: 116° 27′ gives 179−116
    // = 63 and 60−27 = 33.
    EXPECT_EQ(p.Shown(), row.after) << row.degrees << " " << row.minutes;
    EXPECT_EQ(p.ctrl.EastWest()->text(), QString::fromUtf8(row.caption));
    CityInfo out;
    p.ctrl.GetCityProCtrInfo(out);
    EXPECT_EQ(out.sEastWest, row.letter);
  }
  // And back again.
  CityPicker p;
  p.ctrl.SetRadio(1);
  p.Longitude("116", "27");
  p.Click(p.ctrl.EastWest());
  // The second click mirrors again: 179−63 = 116 and 60−33 = 27, so two clicks give back the typed
  // value.
  p.Click(p.ctrl.EastWest());
  EXPECT_EQ(p.Shown(), Shown("116", "27"));
  EXPECT_EQ(p.ctrl.EastWest()->text(), "东经");
}

TEST(CityProCtrl, PlaceModeRepairsTheFields) {
  SkinApp();
  struct Row {
    const char* degrees;
    const char* minutes;
    Shown after;
  } rows[] = {
      {"", "15", {"0", "15"}},      // an emptied field gets the current number back
      {"180", "20", {"0", "20"}},   // 180 and more become 0
      {"100", "61", {"100", "0"}},  // minutes above 60 become 0
      {"100", "60", {"100", "60"}},
  };
  for (const Row& row : rows) {
    CityPicker p;
    p.ctrl.SetRadio(1);
    p.Longitude(row.degrees, row.minutes);
    // The fields are filled while hand entry is on; the repair is checked when the mode switches
    // back to the lists.
    p.ctrl.SetRadio(0);
    EXPECT_EQ(p.Shown(), row.after) << row.degrees << " " << row.minutes;
    EXPECT_EQ(p.ctrl.GetRadio(), 0);
    EXPECT_FALSE(p.ctrl.Degrees()->isEnabled());
    EXPECT_TRUE(p.ctrl.City()->isEnabled());
  }
}

TEST(CityProCtrl, ChoosingAPlaceFillsTheRecord) {
  SkinApp();
  CityPicker p;
  ASSERT_EQ(p.ctrl.Province()->GetCount(), 2);
  // Choosing a province reloads the city list and shows its first city.
  p.Choose(p.ctrl.Province(), 0);
  EXPECT_EQ(p.ctrl.City()->GetCount(), 2);
  EXPECT_EQ(p.ctrl.City()->ShownText(), "市中心");
  p.Choose(p.ctrl.City(), 1);
  CityInfo out;
  out.iCode = 77;
  p.ctrl.GetCityProCtrInfo(out);
  EXPECT_EQ(out.iCode, 77);  // the first member is the host's
  EXPECT_EQ(out.sProvince, "北京");
  EXPECT_EQ(out.sCity, "延庆");
  EXPECT_EQ(out.iLongitude, 115);
  EXPECT_EQ(out.iLongitude_ex, 58);
  EXPECT_EQ(out.iLatitude, 40);
  EXPECT_EQ(out.sNorthSouth, "N");
  // The provider's cities carry no hemisphere or time zone, so both values here are set by the
  // control.
  EXPECT_EQ(out.iTimeZone, -8);

  // A field that is not a whole number leaves the record as it was.
  CityInfo untouched;
  untouched.sCity = "原样";
  // "12a" does not parse as a whole number.
  p.Longitude("12a", "3");
  p.ctrl.GetCityProCtrInfo(untouched);
  EXPECT_EQ(untouched.sCity, "原样");

  // A city chosen while the switch reads 西经 gives the reflected west longitude.
  p.ctrl.SetRadio(1);
  p.Longitude("116", "27");
  p.Click(p.ctrl.EastWest());
  p.ctrl.SetRadio(0);
  // This pick comes after the switch was flipped to west, so 113° 18′ is mirrored to 179−113 = 66
  // and 60−18 = 42.
  p.Choose(p.ctrl.Province(), 1);
  EXPECT_EQ(p.Shown(), Shown("66", "42"));  // 113° 18′ east seen from the west
}

TEST(CityProCtrl, ShowingAPlaceKeepsItsNumbers) {
  SkinApp();
  CityPicker p;
  CityInfo place = City("广州", 66, 42, 23, 8);
  place.sProvince = "广东";
  place.sEastWest = "W";
  place.sNorthSouth = "N";
  place.iTimeZone = -8;
  // The stored west longitude is shown as given, not mirrored a second time.
  p.ctrl.SetCityProCtrInfo(place);
  EXPECT_EQ(p.ctrl.EastWest()->text(), "西经");
  EXPECT_EQ(p.Shown(), Shown("66", "42"));
  EXPECT_EQ(p.ctrl.Province()->ShownText(), "广东");
  EXPECT_EQ(p.ctrl.City()->ShownText(), "广州");
  EXPECT_EQ(p.ctrl.GetRadio(), 0);  // the mode stays
  CityInfo out;
  p.ctrl.GetCityProCtrInfo(out);
  EXPECT_EQ(out.sEastWest, "W");
  EXPECT_EQ(out.iLongitude, 66);
}

TEST(CityProCtrl, OneRowForms) {
  SkinApp();
  CityPicker p;
  p.ctrl.IsShowJingDu(0);
  EXPECT_EQ(p.ctrl.height(), CityProCtrl::kOneRowHeight);
  EXPECT_EQ(p.ctrl.GetRadio(), 0);
  // Province over the left half, city over the right half.
  EXPECT_EQ(p.ctrl.LabelRect(0).left(), 0);
  // 200 is half of the 400-pixel width given to Create.
  EXPECT_EQ(p.ctrl.LabelRect(1).left(), 200);
  EXPECT_LE(p.ctrl.City()->geometry().right(), 400);

  CityPicker q;
  q.ctrl.IsShowCity(0);
  EXPECT_TRUE(q.ctrl.City()->isHidden());
  EXPECT_GE(q.ctrl.Province()->width(), 270);

  QWidget host;
  CityProCtrl bare;
  bare.Create(true, QRect(0, 0, 300, 30), &host, 1);
  // With no provider, the province list stays empty.
  bare.SetDataProvide(nullptr);  // ignored
  EXPECT_EQ(bare.Province()->GetCount(), 0);
}

// Every province of the country in the list, near the foot of the screen: too few rows fit below,
// so it opens above the field, as tall as the most rows a drop list shows, and scrolls, rather
// than running off the screen; it is as wide as its longest name.
TEST(CityProCtrl, TheProvinceListFitsTheScreenAndScrolls) {
  SkinApp();
  struct Many : Provinces {
    int GetProvinces(std::vector<std::string>& names) override {
      names.clear();
      // 33 short names followed by one long one, more than a drop list shows at once, so the list
      // has to scroll.
      for (int i = 0; i < 33; ++i) names.push_back("省" + std::to_string(i));
      names.push_back("新疆维吾尔自治区");
      return 1;
    }
  };
  QWidget host;
  CityProCtrl ctrl;
  Many provinces;
  ctrl.Create(true, QRect(0, 0, 400, 30), &host, 20302);
  ctrl.SetDataProvide(&provinces);
  // availableGeometry leaves out areas the desktop reserves, such as taskbars.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  host.setGeometry(screen.left() + 100, screen.bottom() - 150, 420, 40);  // eight rows fit below
  host.show();
  CExComboBox* list = ctrl.Province();
  list->showPopup();
  QWidget* popup = list->view()->window();
  ASSERT_TRUE(popup->isVisible());
  EXPECT_TRUE(screen.contains(popup->frameGeometry()))
      << "popup " << popup->frameGeometry().height() << " high";
  // The field's rectangle in global coordinates, the same frame as the pop-up's geometry.
  const QRect field(list->mapToGlobal(QPoint(0, 0)), list->size());
  EXPECT_LE(popup->geometry().bottom(), field.top());
  // Exactly the row limit is visible; the rest is reached through the scroll bar checked next.
  EXPECT_EQ(list->view()->viewport()->height(), CExComboBox::kMostRows * CExComboBox::kItemHeight);
  EXPECT_TRUE(list->view()->verticalScrollBar()->isVisible());
  EXPECT_GE(list->view()->viewport()->width(),
            QFontMetrics(list->font()).horizontalAdvance("新疆维吾尔自治区"))
      << "the longest name is shown whole";
  list->hidePopup();
}
