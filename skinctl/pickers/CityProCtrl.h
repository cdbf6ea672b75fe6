#pragma once
// The birthplace picker: in place mode the user picks a province and a city from the host's city
// data; in longitude mode types a longitude in degrees and minutes with an east/west switch. It fills
// a CityInfo (names, longitude and latitude, side letters, time zone) and sends nothing to its host.
// The switch reflects d° m′ east to (179 − d)° (60 − m)′ west and back, as the place data expects.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "interfaces/db/CityInfo.h"
#include "platform/gui/Gdi.h"

class CExComboBox;
class CZirIreButton;
class CZirIreEdit;
class CZirIreRadioButton;
class IDataProvide;

class CityProCtrl : public QWidget {
public:
  enum : int {
    kPlaceRadioId = 2000,
    kProvinceId = 2001,
    kCityId = 2002,
    kLongitudeRadioId = 2003,
    kEastWestId = 2004,
    kDegreesId = 2005,
    kMinutesId = 2006,
  };
  static constexpr int kHeight = 65;
  static constexpr int kOneRowHeight = 23;

  explicit CityProCtrl(QWidget* parent = nullptr);
  ~CityProCtrl() override;

  // Creates the picker at rect's top-left corner and width, 65 pixels high, in place mode with the
  // longitude row disabled.
  bool Create(bool visible, const QRect& rect, QWidget* parent, int id);
  // Point size of the children's font, used from the next size change.
  void SetTextSize(int points);
  void SetBackColor(platform::COLORREF colour);
  // Lists the provider's provinces and enters place mode. Not owned; a null provider is ignored.
  void SetDataProvide(IDataProvide* provider);
  // 1 keeps both rows; anything else makes the picker one row (23 pixels) high, for good.
  void IsShowJingDu(int show);
  // One row; the city list only when `show` is 1.
  void IsShowCity(int show);
  // Nonzero: longitude mode; zero: place mode.
  void SetRadio(int longitude);
  // 0 in place mode, 1 in longitude mode, -1 when neither radio is checked.
  int GetRadio() const;
  // Fills `out` (all but its first member); leaves it untouched when a longitude field is empty or
  // not a whole number.
  void GetCityProCtrInfo(CityInfo& out);
  // Shows a place as given, without changing the mode.
  void SetCityProCtrInfo(const CityInfo& place);

  CExComboBox* Province() const { return province_; }
  CExComboBox* City() const { return city_; }
  CZirIreButton* EastWest() const { return eastWest_; }
  CZirIreEdit* Degrees() const { return degrees_; }
  CZirIreEdit* Minutes() const { return minutes_; }
  QRect LabelRect(int i) const { return labels_[static_cast<size_t>(i)]; }  // 省份, 市/县, 度, 分

protected:
  bool event(QEvent*) override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

private:
  void CreateDateCtrl();
  void MoveCtrl();
  void SetCtrl();
  void SetCmbDataCity(const std::string& province);
  bool UpdateData(bool save);
  void FillEmptyFields();
  void TakeCity(const CityInfo& city);

  void OnCmbSelChangePro();
  void OnCmbSelChangeCity();
  void OnClickBtnDongOrXi();
  void OnRidaoSelChangeCityPro();
  void OnRidaoSelChangeJingDu();

  platform::COLORREF background_ = platform::RGB(240, 220, 179);
  QFont labelFont_;
  CZirIreRadioButton* placeRadio_ = nullptr;
  CZirIreRadioButton* longitudeRadio_ = nullptr;
  CExComboBox* province_ = nullptr;
  CExComboBox* city_ = nullptr;
  CZirIreButton* eastWest_ = nullptr;
  CZirIreEdit* degrees_ = nullptr;
  CZirIreEdit* minutes_ = nullptr;
  int rows_ = 2;
  double a_ = 4.0;
  double b_ = 5.0;
  int showCity_ = 1;
  std::array<QRect, 4> labels_;

  int timeZone_ = -8;
  int longitude_ = 0;
  int longitudeMinutes_ = 0;
  int latitude_ = 0;
  int latitudeMinutes_ = 0;
  std::string provinceName_;
  std::string cityName_;
  std::string eastWestLetter_;
  std::string northSouth_;

  std::vector<CityInfo> cities_;
  int textSize_ = 9;
  IDataProvide* provider_ = nullptr;
};
