/*
 * Builds the birthplace picker as child widgets on one QWidget. The first row holds a place radio
 * with province and city lists; when two rows are kept, the second holds a longitude radio, an
 * east/west button and digit-only degree and minute fields. WM_COMMAND messages from the children
 * reach event() and drive the handlers, which keep the longitude, place names, latitude, side
 * letters and time zone in members. UpdateData moves the longitude between those members and the
 * two fields. Create must run first: until then MoveCtrl does nothing, so IsShowJingDu or
 * IsShowCity called earlier only set the row count that Create builds.
 */
#include "skinctl/pickers/CityProCtrl.h"

#include <QPainter>
#include <QRegularExpressionValidator>

#include "interfaces/db/IDataProvide.h"
#include "platform/gui/Message.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"

namespace {

const QString kEast = QStringLiteral("东经");
const QString kWest = QStringLiteral("西经");
// Extra height each list gets beyond its row, so the drop-down part has room to open.
constexpr int kCityDropHeight = 200;
const char* const kLabels[] = {"省份", "市/县", "度", "分"};

// Cuts toward zero, so layout fractions of a pixel are dropped: 52.5 becomes 52.
int Trunc(double v) {
  return static_cast<int>(v);
}

// Only digits pass: "12" is true, while "-3" and "1.5" are false. An empty string is true, so
// callers check for emptiness themselves.
bool AllDigits(const QString& text) {
  for (QChar c : text)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

CityProCtrl::CityProCtrl(QWidget* parent) : QWidget(parent) {
  labelFont_ = platform::ToQFont(platform::MakeLogFont(14, 400, "Arial"));
}

CityProCtrl::~CityProCtrl() = default;

bool CityProCtrl::Create(bool visible, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  platform::SetControlId(this, id);
  // The rect's height is ignored; the picker is created 65 pixels high.
  setGeometry(rect.x(), rect.y(), rect.width(), kHeight);
  CreateDateCtrl();
  SetCtrl();  // as the size the new window gets would
  setVisible(visible);
  return true;
}

void CityProCtrl::CreateDateCtrl() {
  // R is the height of one row: 65 / 2 = 32 in the two-row layout. rows_ is 2 unless IsShowJingDu
  // or IsShowCity ran before Create; then the longitude row is not built and its pointers stay
  // null.
  const int W = width(), H = height(), R = H / rows_;
  placeRadio_ = new CZirIreRadioButton(this);
  placeRadio_->Create(QStringLiteral("出生地区"), true, QRect(0, 0, Trunc(W / a_), R), this, kPlaceRadioId);
  placeRadio_->SetGroupStart(true);
  platform::SendMessage(placeRadio_, platform::BM_SETCHECK, platform::BST_CHECKED, 0);
  province_ = new CExComboBox(this);
  // The lists start 10 pixels wide at the origin; MoveCtrl below gives them their place and width.
  province_->Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS,
                    QRect(0, 0, 10, R + kCityDropHeight), this, kProvinceId);
  city_ = new CExComboBox(this);
  city_->Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS,
                QRect(0, 0, 10, R + kCityDropHeight), this, kCityId);
  if (rows_ == 2) {
    // The longitude row splits the width into b_ = 5 units: the radio takes the first and the
    // east/west button the second. Degrees sit at unit 2 and minutes at unit 3, each 0.7 unit wide
    // with a 0.3-unit label just right of it. With W = 400 a unit is 80, so degrees spans x 160 to
    // 215 and its label starts at 216.
    const double unit = W / b_;
    longitudeRadio_ = new CZirIreRadioButton(this);
    longitudeRadio_->Create(QStringLiteral("经度信息"), true, QRect(0, R, Trunc(unit), H - R), this,
                            kLongitudeRadioId);
    eastWest_ = new CZirIreButton(this);
    eastWest_->Create(kEast, true, QRect(Trunc(unit), R + 2, Trunc(unit * 0.8), 20), this, kEastWestId);
    // The longitude widgets start disabled because the picker opens in place mode;
    // OnRidaoSelChangeJingDu enables them.
    eastWest_->setEnabled(false);
    auto makeField = [&](int left, int id) {
      auto* field = new CZirIreEdit(this);
      field->Create(true, QRect(left, R + 9, Trunc(0.7 * unit), 13), this, id);
      // Only digit strings can be typed, so a sign or a decimal point never enters. A field can
      // still be emptied, which FillEmptyFields and UpdateData deal with.
      field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), field));
      field->setEnabled(false);
      return field;
    };
    degrees_ = makeField(Trunc(2 * unit), kDegreesId);
    minutes_ = makeField(Trunc(3 * unit), kMinutesId);
    labels_[2] = QRect(degrees_->geometry().right() + 1, R, Trunc(0.3 * unit), H - R);
    labels_[3] = QRect(minutes_->geometry().right() + 1, R, Trunc(0.3 * unit), H - R);
  }
  MoveCtrl();
}

void CityProCtrl::MoveCtrl() {
  // Nothing to place before CreateDateCtrl has built the children.
  if (!placeRadio_) return;
  // The one-row layout shrinks the picker to 23 pixels and hides the place radio. The lists then
  // share the width in a_ = 3 parts, or in 1.5 parts with the city list hidden so the province
  // list alone fills it.
  if (rows_ == 1) {
    resize(width(), kOneRowHeight);
    a_ = 3.0;
    placeRadio_->hide();
    if (showCity_ == 0) {
      a_ = 1.5;
      city_->hide();
    }
  }
  const int W = width(), R = height() / rows_;
  const double u = 1.5 / a_;
  // rows_ / 2 is integer division. With two rows it is 1, so the lists start after the radio's W /
  // a_ pixels; with one row it is 0, so they start at x 0.
  const int l0 = Trunc(W * (rows_ / 2) / a_);
  // Each list gets u = 1.5 / a_ of the width: 30 percent for its label and 70 percent for the
  // list. With W = 400 and a_ = 4, label 0 spans x 100 to 144 and the province list starts at 145,
  // 105 wide. Label 1 starts at 250 and the city list ends at the right edge. With a_ = 1.5 the
  // city label starts at x = W, past the edge.
  labels_[0] = QRect(l0, 0, Trunc(W * u * 0.3), R);
  province_->setGeometry(labels_[0].right() + 1, 0, Trunc(W * u * 0.7), province_->height());
  const int l2 = Trunc(l0 + W * u);
  labels_[1] = QRect(l2, 0, Trunc(W * u * 0.3), R);
  city_->setGeometry(labels_[1].right() + 1, 0, Trunc(W * u * 0.7), city_->height());
  update();
}

void CityProCtrl::SetCtrl() {
  // The point size becomes pixels at 96 per inch: the default 9 points gives 12 pixels.
  platform::LOGFONTA font = platform::MakeLogFont(textSize_ * 96 / 72, 400, "宋体");
  font.lfCharSet = 134;
  // The button, the longitude radio and the fields exist only in the two-row build, hence the null
  // checks.
  if (eastWest_) {
    eastWest_->SetPic("/Dialog/按钮-1.png", "/Dialog/按钮-2.png", "/Dialog/按钮-3.png", "/Dialog/按钮-2.png");
    eastWest_->QuiteTransparent(true);
    eastWest_->SetTextFont(font);
    eastWest_->SetTextColor(platform::RGB(220, 220, 220));
  }
  for (CZirIreRadioButton* radio : {placeRadio_, longitudeRadio_}) {
    if (!radio) continue;
    radio->SetPic("/Dialog/单选框-1.png", "/Dialog/单选框-2.png", "/Dialog/单选框-3.png",
                  "/Dialog/单选框-2.png");
    radio->QuiteTransparent(true);
    radio->SetTextFont(font);
    radio->SetTextColor(platform::RGB(127, 70, 17));
    radio->SetAutoSize();
  }
  for (CZirIreEdit* field : {degrees_, minutes_}) {
    if (!field) continue;
    field->SetTextFont(font);
    field->SetBKColor(platform::RGB(240, 230, 203));
    field->SetTextColor(platform::RGB(138, 84, 25));
    field->SetLineColor(platform::RGB(163, 127, 95));
  }
}

// Only stored; SetCtrl applies it at the next resize.
void CityProCtrl::SetTextSize(int points) {
  textSize_ = points;
}

void CityProCtrl::SetBackColor(platform::COLORREF colour) {
  background_ = colour;
  update();
}

void CityProCtrl::IsShowJingDu(int show) {
  // Any value but 1 means one row. Longitude widgets already built keep their places, which the
  // 23-pixel height leaves outside the picker.
  rows_ = show == 1 ? 2 : 1;
  MoveCtrl();
}

void CityProCtrl::IsShowCity(int show) {
  rows_ = 1;
  showCity_ = show == 1 ? 1 : 0;
  MoveCtrl();
}

void CityProCtrl::SetDataProvide(IDataProvide* provider) {
  // Province names are appended to whatever the list already holds.
  if (!provider) return;
  provider_ = provider;
  std::vector<std::string> names;
  provider_->GetProvinces(names);
  for (const std::string& name : names) province_->AddString(QString::fromStdString(name));
  // The longitude starts at 0° 0′ and is written to the fields. Then the longitude handler and the
  // place handler run in that order, so the picker ends with the lists enabled and the longitude
  // widgets disabled; the radio checks are left as they are.
  longitude_ = 0;
  longitudeMinutes_ = 0;
  UpdateData(false);
  OnRidaoSelChangeJingDu();
  OnRidaoSelChangeCityPro();
}

void CityProCtrl::SetRadio(int longitude) {
  // The checks are set by message and the matching handler is then called directly, so the enabled
  // states follow the new mode.
  platform::SendMessage(placeRadio_, platform::BM_SETCHECK,
                        longitude ? platform::BST_UNCHECKED : platform::BST_CHECKED);
  if (longitudeRadio_)
    platform::SendMessage(longitudeRadio_, platform::BM_SETCHECK,
                          longitude ? platform::BST_CHECKED : platform::BST_UNCHECKED);
  if (longitude)
    OnRidaoSelChangeJingDu();
  else
    OnRidaoSelChangeCityPro();
}

int CityProCtrl::GetRadio() const {
  if (placeRadio_ && placeRadio_->GetCheck()) return 0;
  if (longitudeRadio_ && longitudeRadio_->GetCheck()) return 1;
  return -1;
}

bool CityProCtrl::UpdateData(bool save) {
  // Without the longitude fields (one-row build), both directions do nothing and report success.
  if (!degrees_ || !minutes_) return true;
  if (!save) {
    degrees_->setText(QString::number(longitude_));
    minutes_->setText(QString::number(longitudeMinutes_));
    return true;
  }
  bool okDegrees = false, okMinutes = false;
  const int d = degrees_->text().trimmed().toInt(&okDegrees);
  const int m = minutes_->text().trimmed().toInt(&okMinutes);
  if (!okDegrees || !okMinutes) return false;  // a field that holds no whole number keeps the values
  longitude_ = d;
  longitudeMinutes_ = m;
  return true;
}

// Puts the stored value back into a field the user emptied, so the UpdateData(true) that follows
// in the callers can succeed.
void CityProCtrl::FillEmptyFields() {
  if (!degrees_ || !minutes_) return;
  if (degrees_->text().trimmed().isEmpty()) degrees_->setText(QString::number(longitude_));
  if (minutes_->text().trimmed().isEmpty()) minutes_->setText(QString::number(longitudeMinutes_));
}

void CityProCtrl::SetCmbDataCity(const std::string& province) {
  // The old cities are cleared even without a provider, and cities_ is then left as it was. Rows
  // are added in cities_ order, so a list position is an index into cities_.
  city_->ResetContent();
  if (!provider_) return;
  provider_->GetCities(province, cities_);
  for (const CityInfo& c : cities_) city_->AddString(QString::fromStdString(c.sCity));
}

void CityProCtrl::TakeCity(const CityInfo& city) {
  longitude_ = city.iLongitude;
  longitudeMinutes_ = city.iLongitude_ex;
  cityName_ = city.sCity;
  latitude_ = city.iLatitude;
  latitudeMinutes_ = city.iLatitude_ex;
  // Every city taken from the list gets "N" and time zone -8; eastWestLetter_ is not touched here.
  northSouth_ = "N";
  timeZone_ = -8;
  // The city data holds east longitude; with the switch on 西经 the value is reflected, so 116° 20′
  // becomes 63° 40′.
  if (eastWest_ && eastWest_->text() == kWest) {
    longitude_ = 179 - longitude_;
    longitudeMinutes_ = 60 - longitudeMinutes_;
  }
  UpdateData(false);
}

void CityProCtrl::OnCmbSelChangePro() {
  // Saves any typed longitude first; TakeCity below replaces it with the first city's.
  UpdateData(true);
  const int position = province_->GetCurSel();
  if (position < 0) return;
  const QString text = province_->GetLBText(position);
  if (text.isEmpty()) return;
  provinceName_ = text.toStdString();
  SetCmbDataCity(provinceName_);
  // The first city is selected and taken, so a province change shows that city's longitude. A
  // province with no cities leaves the longitude as it was.
  city_->SetCurSel(0);
  if (!cities_.empty()) TakeCity(cities_.front());
}

void CityProCtrl::OnCmbSelChangeCity() {
  UpdateData(true);
  const int position = city_->GetCurSel();
  // The position must also lie inside cities_, which SetCmbDataCity keeps in step with the list.
  if (province_->GetCurSel() < 0 || position < 0 || position >= static_cast<int>(cities_.size())) return;
  TakeCity(cities_[static_cast<size_t>(position)]);
}

void CityProCtrl::OnClickBtnDongOrXi() {
  if (!eastWest_) return;
  // Empty fields are refilled and the typed numbers saved before the reflection, so it works on
  // what is shown. Switching twice gives the start back: 116° 20′ east, 63° 40′ west, 116° 20′
  // east. A 0′ becomes 60′.
  FillEmptyFields();
  UpdateData(true);
  if (eastWest_->text() == kEast) {
    eastWest_->setText(kWest);
    eastWestLetter_ = "W";
  } else {
    eastWest_->setText(kEast);
    eastWestLetter_ = "E";
  }
  longitude_ = 179 - longitude_;
  longitudeMinutes_ = 60 - longitudeMinutes_;
  UpdateData(false);
}

void CityProCtrl::OnRidaoSelChangeJingDu() {
  for (QWidget* w :
       {static_cast<QWidget*>(eastWest_), static_cast<QWidget*>(degrees_), static_cast<QWidget*>(minutes_)})
    if (w) w->setEnabled(true);
  // Longitude mode takes the place lists out of use; the values they filled stay in the members.
  city_->EnableWindow(0);
  province_->EnableWindow(0);
}

void CityProCtrl::OnRidaoSelChangeCityPro() {
  FillEmptyFields();
  UpdateData(true);
  for (QWidget* w :
       {static_cast<QWidget*>(eastWest_), static_cast<QWidget*>(degrees_), static_cast<QWidget*>(minutes_)})
    if (w) w->setEnabled(false);
  city_->EnableWindow(1);
  province_->EnableWindow(1);
  // Degrees outside 0 to 179 and minutes outside 0 to 60 are reset to 0 before being shown again,
  // so a typed 200 shows as 0.
  if (longitude_ < 0 || longitude_ > 179) longitude_ = 0;
  if (longitudeMinutes_ < 0 || longitudeMinutes_ > 60) longitudeMinutes_ = 0;
  UpdateData(false);
}

void CityProCtrl::GetCityProCtrInfo(CityInfo& out) {
  // In the one-row build there are no fields, so `out` is left untouched.
  if (!degrees_ || !minutes_) return;
  const QString d = degrees_->text().trimmed(), m = minutes_->text().trimmed();
  if (d.isEmpty() || m.isEmpty() || !AllDigits(d) || !AllDigits(m)) return;
  // Reached only when both fields hold digits, so the save succeeds and `out` gets the typed
  // longitude.
  UpdateData(true);
  out.iLongitude = longitude_;
  out.iLongitude_ex = longitudeMinutes_;
  out.sProvince = provinceName_;
  out.sCity = cityName_;
  out.sEastWest = eastWestLetter_;
  out.iLatitude = latitude_;
  out.iLatitude_ex = latitudeMinutes_;
  out.sNorthSouth = northSouth_;
  out.iTimeZone = timeZone_;
}

void CityProCtrl::SetCityProCtrInfo(const CityInfo& place) {
  UpdateData(true);
  longitude_ = place.iLongitude;
  longitudeMinutes_ = place.iLongitude_ex;
  UpdateData(false);
  provinceName_ = place.sProvince;
  // The city list is refilled for the given province before the names are looked up in it, so the
  // city can be found.
  SetCmbDataCity(provinceName_);
  cityName_ = place.sCity;
  province_->SelectString(0, QString::fromStdString(place.sProvince));
  city_->SelectString(0, QString::fromStdString(place.sCity));
  // Any side letter other than "W" shows east and stores "E"; the longitude is shown as given,
  // with no reflection.
  const bool west = place.sEastWest == "W";
  if (eastWest_) eastWest_->setText(west ? kWest : kEast);
  eastWestLetter_ = west ? "W" : "E";
  latitude_ = place.iLatitude;
  latitudeMinutes_ = place.iLatitude_ex;
  timeZone_ = place.iTimeZone;
  northSouth_ = place.sNorthSouth;
}

bool CityProCtrl::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    if (m->message == platform::WM_COMMAND) {
      // The child's id is in the low word of wParam and the notification code in the high word.
      // Code 0 is the click of a radio or the button.
      const int id = static_cast<int>(platform::LoWord(m->wParam));
      const unsigned code = platform::HiWord(m->wParam);
      if (code == platform::CBN_SELCHANGE && id == kProvinceId) OnCmbSelChangePro();
      if (code == platform::CBN_SELCHANGE && id == kCityId) OnCmbSelChangeCity();
      if (code == 0 && id == kPlaceRadioId) OnRidaoSelChangeCityPro();
      if (code == 0 && id == kLongitudeRadioId) OnRidaoSelChangeJingDu();
      if (code == 0 && id == kEastWestId) OnClickBtnDongOrXi();
    }
    // Every platform message is consumed here, whatever it is; other Qt events go on to QWidget.
    return true;
  }
  return QWidget::event(e);
}

void CityProCtrl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), platform::ToQColor(background_));
  p.setFont(labelFont_);
  p.setPen(platform::ToQColor(platform::RGB(127, 70, 17)));
  // Only labels with a rectangle are drawn, so 度 and 分 are missing when the longitude row was
  // never built.
  for (size_t i = 0; i < labels_.size(); ++i)
    if (!labels_[i].isEmpty())
      p.drawText(labels_[i], Qt::AlignCenter | Qt::TextSingleLine, QString::fromUtf8(kLabels[i]));
}

void CityProCtrl::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Restyles the children on every resize. The layout is not redone here, only by CreateDateCtrl,
  // IsShowJingDu and IsShowCity.
  SetCtrl();
}
