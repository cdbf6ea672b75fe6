/*
 * Builds and runs the child-data form of the Chinese naming guide. OnInitDialog binds the naming
 * history to the people store, makes the hidden surname and wish pickers, the form controls from
 * kControls, the birth and place pickers and the history page, then styles them, sets defaults and
 * lays everything out. OnCommand routes clicks to handlers that keep the name-length,
 * fixed-character and dislike options consistent with each other. Pickers and history rows write
 * back through SetFamilyName, SetWishes and ApplyHistoryRow, and the wish codes live only in
 * wishCodes_, not in any control. On start, ReadForm gathers every control into a ChildForm, which
 * is checked, built into a request, recorded when it differs from lastRequest_, and handed to the
 * workspace, which is made only once.
 */
#include "modules/naming/chinese/gui/TovChnUserInfoDlg.h"

#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <map>

#include "interfaces/db/CityInfo.h"
#include "interfaces/db/IDbAccessMgr.h"
#include "interfaces/records/DateInfo.h"
#include "modules/naming/chinese/gui/TovChinaNameDlg.h"
#include "modules/naming/chinese/gui/TovChnBabyWishDlg.h"
#include "modules/naming/chinese/gui/TovChnFamilyNameDlg.h"
#include "modules/naming/chinese/gui/TovChnHistoryListDlg.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/frame/PageHost.h"
#include "modules/naming/frame/PanelControls.h"
#include "platform/gui/DialogUnits.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinStatic.h"
#include "skinctl/pickers/CalendarCtrl.h"
#include "skinctl/pickers/CityProCtrl.h"

namespace {

constexpr platform::COLORREF kLabelText = 0x002661;
constexpr platform::COLORREF kEditText = 0x0B4482;
constexpr platform::COLORREF kChineseEditBorder = 0x5179A9;
constexpr platform::COLORREF kCheckText = 0x022761;
constexpr platform::COLORREF kStartText = 0x9DE8FF;
constexpr platform::COLORREF kPickerBack = 0xCBE6F0;
constexpr const char* kHistoryCaption = "取名历史列表";

// The wish field's text: the words joined by "、".
std::string JoinWishes(const std::vector<std::string>& words) {
  std::string joined;
  // A separator goes only between words, so {"a","b","c"} gives "a、b、c", one word gives that word
  // alone, and an empty list gives an empty string.
  for (const std::string& w : words) joined += (joined.empty() ? "" : "、") + w;
  return joined;
}

// The controls that the expander shows and hides.
constexpr int kOptional[] = {2089, 2077, 2091, 2079, 2080, 2081, 2082, 2084, 2090, 2144, 2078, 2083};

using naming::ControlKind;
using naming::ControlSpec;
// In the order the form is made: each group of radio buttons runs from its first button.
constexpr ControlSpec kControls[] = {
    {2085, ControlKind::Static, "姓 氏"},
    {2073, ControlKind::Edit, ""},
    {2118, ControlKind::Button, "▼"},
    {2086, ControlKind::Static, "性 别"},
    {2069, ControlKind::Radio, "男"},
    {2074, ControlKind::Radio, "女"},
    {2087, ControlKind::Static, "生 日"},
    {2088, ControlKind::Static, "出 生 地"},
    {2075, ControlKind::Radio, "取单字名"},
    {2076, ControlKind::Radio, "取双字名"},
    {2057, ControlKind::Button, CTovChnUserInfoDlg::kMoreCollapsed},
    {2089, ControlKind::Static, "性格期望"},
    {2077, ControlKind::Edit, ""},
    {2144, ControlKind::Button, "▼"},
    {2091, ControlKind::Static, "精细取名"},
    {2078, ControlKind::Check, "指定字"},
    {2079, ControlKind::Radio, "定首字"},
    {2080, ControlKind::Radio, "定末字"},
    {2081, ControlKind::Edit, ""},
    {2082, ControlKind::Edit, ""},
    {2083, ControlKind::Check, "忌用字"},
    {2084, ControlKind::Edit, ""},
    {2090, ControlKind::Static, "( 限5个，依次用逗号隔开 )"},
    {2056, ControlKind::Button, "中文取名"},
};

}  // namespace

CTovChnUserInfoDlg::CTovChnUserInfoDlg(QWidget* parent) : CTqBaseDialog(kTemplateId, parent, kChinese) {
  setObjectName("CTovChnUserInfoDlg");
  // The 528 x 428 size is in dialog units and is turned into pixels by the base units of the given
  // font, so the panel's size follows that font's metrics.
  resize(platform::MapDialogSize({528, 428}, platform::BaseUnitsOf("宋体", 9)));
}

// history_ is detached from the store before the members are destroyed.
CTovChnUserInfoDlg::~CTovChnUserInfoDlg() {
  peopleDb_ = nullptr;
  history_.SetDb(nullptr);
}

void CTovChnUserInfoDlg::Check(int id, bool on) {
  QWidget* w = Control(id);
  // Skin check buttons keep their own check state, so they are set directly; any other control
  // gets the standard button check message; a missing id does nothing.
  if (auto* box = dynamic_cast<CSkinCheckButton*>(w)) {
    box->SetCheck(on ? 1 : 0);
  } else if (w) {
    platform::SendMessage(w, platform::BM_SETCHECK, on ? platform::BST_CHECKED : platform::BST_UNCHECKED);
  }
}

bool CTovChnUserInfoDlg::Checked(int id) const {
  QWidget* w = Control(id);
  // A skin box counts as checked only at state 1; a missing control reads as unchecked.
  if (auto* box = dynamic_cast<CSkinCheckButton*>(w)) return box->GetCheck() == 1;
  return w && platform::SendMessage(w, platform::BM_GETCHECK) == platform::BST_CHECKED;
}

void CTovChnUserInfoDlg::Enable(int id, bool on) {
  if (QWidget* w = Control(id)) w->setEnabled(on);
}

std::string CTovChnUserInfoDlg::Text(int id) const {
  // Anything that is not a skin edit, including a missing id, reads as an empty string, and
  // SetText ignores it in the same way.
  auto* edit = Control<CZirIreEdit>(id);
  return edit ? edit->text().toStdString() : std::string();
}

void CTovChnUserInfoDlg::SetText(int id, const std::string& text) {
  if (auto* edit = Control<CZirIreEdit>(id)) edit->setText(QString::fromStdString(text));
}

bool CTovChnUserInfoDlg::OnInitDialog() {
  CTqBaseDialog::OnInitDialog();
  // The store is bound before history_.Load further down; without a store the history functions
  // return early.
  peopleDb_ = GetCtxDbAccess(kDbPeopleStore);
  history_.SetDb(peopleDb_);

  surnamePicker_ = std::make_unique<CTovChnFamilyNameDlg>();
  surnamePicker_->SetOwner(this);
  surnamePicker_->Create(this, false);
  surnamePicker_->hide();
  wishPicker_ = std::make_unique<CTovChnBabyWishDlg>();
  wishPicker_->SetOwner(this);
  wishPicker_->Create(this, false);
  wishPicker_->hide();

  // CreateControls must come before ApplyStyles, ShowOptional and the Check and Enable calls
  // below, because they look up controls by id, and ApplyStyles uses the lookups without a null
  // check.
  CreateControls();
  place_ = new CityProCtrl(this);
  place_->Create(true, QRect(0, 0, 260, 22), this, kIdPlacePicker);
  place_->SetTextSize(11);
  place_->IsShowJingDu(0);
  place_->SetDataProvide(GetDataProvide());
  place_->SetBackColor(kPickerBack);
  // Beijing by the names the shipped place list gives it.
  CityInfo beijing;
  beijing.sProvince = "北京市";
  beijing.sCity = "北京市";
  beijing.sEastWest = "E";
  beijing.iLongitude = 116;
  beijing.iLongitude_ex = 24;
  beijing.iLatitude = 39;
  beijing.iLatitude_ex = 54;
  // The place picker starts on Beijing with these coordinates until a history row or the user
  // changes it.
  place_->SetCityProCtrInfo(beijing);

  birth_ = new CalendarCtrl(this);
  birth_->Create(true, QRect(0, 0, 425, 22), this, kIdBirthPicker);
  // Birth dates can be chosen from 1800 to 2100.
  birth_->SetDateRange(1800, 2100);
  birth_->IsShowHourAndMiteCtrl(1);
  birth_->IsGongliOrNongliChange(1);
  birth_->SetBackColor(kPickerBack);

  historyPage_ = std::make_unique<CTovChnHistoryListDlg>();
  // The page's view is not built here; paintEvent builds it after the first paint.
  historyPage_->DeferView();  // made once this panel has painted
  historyPage_->Create(this, true);
  historyPage_->show();
  historyPage_->SetOwner(this);

  ApplyStyles();
  // The form opens collapsed, as a boy with a two-character name, with every fixed-character and
  // dislike field disabled until its box is ticked.
  ShowOptional(false);
  Check(kIdBoy, true);
  Check(kIdDoubleName, true);
  Check(kIdFixedFirst, false);
  Check(kIdFixedLast, false);
  Enable(kIdFirstChar, false);
  Enable(kIdLastChar, false);
  Enable(kIdDislikeChars, false);

  history_.Load();
  RefreshHistoryList();
  Layout();
  return true;
}

void CTovChnUserInfoDlg::CreateControls() {
  // kControls lists the radio buttons in form order, so marking the first of each group (sex, name
  // length, fixed position) splits them into three separate groups.
  naming::CreatePanelControls(this, kControls, controls_);
  // Each group of radio buttons runs from its first button.
  for (int id : {int(kIdBoy), int(kIdSingleName), int(kIdFixedFirst)})
    Control<CZirIreRadioButton>(id)->SetGroupStart(true);
}

void CTovChnUserInfoDlg::ApplyStyles() {
  const auto font11 = naming::PointFont(11, 400);
  const auto font10 = naming::PointFont(10, 400);
  // Only the hint (2090) uses the 10-point font; every other label uses 11 points.
  for (int id : {2085, 2086, 2087, 2088, 2089, 2091, 2090}) {
    auto* s = Control<CZirIreStatic>(id);
    s->SetTextFont(id == 2090 ? font10 : font11);
    s->SetTextColor(kLabelText);
  }
  for (int id : {2073, 2077, 2081, 2082, 2084}) {
    auto* e = Control<CZirIreEdit>(id);
    e->SetTextFont(font11);
    e->SetBKColor(0xFFFFFF);
    e->SetTextColor(kEditText);
    e->SetBorderColor(kChineseEditBorder);
  }
  for (int id : {2069, 2074, 2075, 2076, 2079, 2080}) {
    auto* r = Control<CZirIreRadioButton>(id);
    r->SetTextFont(font11);
    r->SetTextColor(kLabelText);
    r->SetPic("/Dialog/单选框-1.png", "/Dialog/单选框-2.png", "/Dialog/单选框-3.png", "/Dialog/单选框-1.png");
    r->QuiteTransparent(true);
  }
  // The fine-naming options read at the labels' size (a point smaller was too small to read).
  for (int id : {2078, 2083}) {
    auto* b = Control<CZirIreCheckButton>(id);
    b->SetTextFont(font11);
    b->SetTextColor(kCheckText);
    b->SetPic("/Dialog/通用复选框-3.png", "/Dialog/通用复选框-1.png", "/Dialog/通用复选框-2.png",
              "/Dialog/通用复选框-1.png");
    b->QuiteTransparent(true);
    b->SetAutoSize();
  }
  auto* start = Control<CZirIreButton>(kIdStart);
  start->SetTextFont(naming::PixelFont(14, 700));
  start->SetTextColor(kStartText);
  start->SetPic("/Dialog/长按钮-1.png", "/Dialog/长按钮-2.png", "/Dialog/长按钮-3.png",
                "/Dialog/长按钮-2.png");
  start->SetAutoSize();
  auto* more = Control<CZirIreButton>(kIdMore);
  more->SetTextFont(font10);
  more->SetTextColor(kLabelText);
  more->SetUnderLine(true);
  more->SetTextPosition(SBP_CENTER);
  more->SetBKPicNull();
  // The expander has no background picture and a fixed size of 180 x 20 px; Layout only moves it
  // and never resizes it.
  more->resize(180, 20);
  for (int id : {2118, 2144}) {
    auto* b = Control<CZirIreButton>(id);
    b->SetTextFont(font10);
    b->SetTextColor(kLabelText);
    b->SetTextPosition(SBP_CENTER);
    b->SetPic("/Dialog/长按钮-1.png", "/Dialog/长按钮-2.png", "/Dialog/长按钮-3.png", "/Dialog/长按钮-2.png");
  }
}

void CTovChnUserInfoDlg::ShowOptional(bool show) {
  // Controls missing from the form are skipped; the expander button and the start button are not
  // on this list, so they stay visible.
  for (int id : kOptional)
    if (QWidget* w = Control(id)) w->setVisible(show);
}

void CTovChnUserInfoDlg::Layout() {
  // A resize can arrive before OnInitDialog has made the controls; then there is nothing to place.
  if (controls_.empty()) return;
  // The form is laid out for an 800 x 638 area centred in the panel, with its origin offset by 71
  // and 93; for example, a width of 1000 gives X = (1000 - 800) / 2 + 71 = 171.
  const int X = (width() - 800) / 2 + 71;
  const int Y = (height() - 638) / 2 + 93;
  const auto place = [&](int id, int l, int t, int r, int b) {
    // The arguments are left, top, right and bottom with the right and bottom edges excluded, so
    // one is taken off to get QRect's inclusive corner; place(2085, 0, 0, 40, 22) gives a 40 x 22
    // rectangle.
    if (QWidget* w = Control(id)) w->setGeometry(QRect(QPoint(X + l, Y + t), QPoint(X + r - 1, Y + b - 1)));
  };
  place(2085, 0, 0, 40, 22);
  place(2073, 47, -3, 120, 18);
  place(2118, 123, 0, 137, 14);
  place(2086, 166, 0, 206, 22);
  place(2069, 211, -3, 256, 19);
  place(2074, 256, -3, 301, 19);
  place(2087, 0, 50, 40, 72);
  if (birth_) birth_->setGeometry(QRect(QPoint(X + 47, Y + 47), QPoint(X + 472 - 1, Y + 69 - 1)));
  place(2088, -22, 100, 41, 122);
  if (place_) place_->setGeometry(QRect(QPoint(X + 38, Y + 97), QPoint(X + 298 - 1, Y + 119 - 1)));
  place(2075, 45, 138, 130, 160);
  place(2076, 162, 138, 247, 160);
  if (QWidget* more = Control(kIdMore)) more->move(X + 45, Y + 170);
  place(2089, -25, 204, 45, 226);
  place(2077, 47, 201, 282, 222);
  place(2144, 287, 203, 303, 219);
  place(2091, -25, 252, 45, 274);
  place(2078, 47, 250, 112, 272);
  place(2079, 47, 285, 112, 307);
  place(2081, 120, 285, 180, 307);
  place(2080, 47, 320, 112, 342);
  place(2082, 120, 320, 180, 342);
  place(2083, 47, 357, 112, 379);
  place(2084, 120, 355, 282, 377);
  place(2090, 120, 385, 340, 407);
  // The start button sits below the optional block when the form is expanded and right under the
  // expander when it is collapsed.
  if (QWidget* start = Control(kIdStart)) start->move(X + 140, Y + (expanded_ ? 422 : 230));
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  // The pickers are separate top-level windows, so their positions are mapped to global screen
  // coordinates, while the history page lies inside the panel.
  if (surnamePicker_) surnamePicker_->setGeometry(origin.x() + X + 47, origin.y() + Y + 19, 382, 270);
  if (wishPicker_) wishPicker_->setGeometry(WishPickerRect());
  if (historyPage_) historyPage_->setGeometry(QRect(QPoint(X + 474, Y), QPoint(X + 706 - 1, Y + 488 - 1)));
}

void CTovChnUserInfoDlg::resizeEvent(QResizeEvent* e) {
  CTqBaseDialog::resizeEvent(e);
  Layout();
}

void CTovChnUserInfoDlg::mousePressEvent(QMouseEvent* e) {
  CTqBaseDialog::mousePressEvent(e);
  // A click on the panel itself closes an open picker.
  if (surnamePicker_ && surnamePicker_->isVisible()) {
    surnamePicker_->hide();
  } else if (wishPicker_ && wishPicker_->isVisible()) {
    wishPicker_->hide();
  }
}

bool CTovChnUserInfoDlg::OnCommand(unsigned id, unsigned, QWidget*) {
  switch (static_cast<int>(id)) {
    case kIdMore:
      OnBtnMore();
      return true;
    case kIdStart:
      OnBtnStart();
      return true;
    case kIdSurnamePicker:
      OnBtnSurnamePicker();
      return true;
    case kIdWishPicker:
      OnBtnWishPicker();
      return true;
    case kIdFixedChar:
      OnCheckFixedChar();
      return true;
    case kIdDislike:
      OnCheckDislike();
      return true;
    case kIdFixedFirst:
      OnRadioFirstChar();
      return true;
    case kIdFixedLast:
      OnRadioLastChar();
      return true;
    case kIdSingleName:
      OnRadioSingleName();
      return true;
    case kIdDoubleName:
      OnRadioDoubleName();
      return true;
    // Ids not handled here return false.
    default:
      return false;
  }
}

void CTovChnUserInfoDlg::OnBtnMore() {
  auto* more = Control<CZirIreButton>(kIdMore);
  // The flag flips first, so the label, the visibility of the optional controls and the start
  // button's position in Layout all follow the new state.
  expanded_ = !expanded_;
  more->setText(QString::fromUtf8(expanded_ ? kMoreExpanded : kMoreCollapsed));
  ShowOptional(expanded_);
  Layout();
}

void CTovChnUserInfoDlg::OnBtnSurnamePicker() {
  if (!surnamePicker_) return;
  const QRect w = frameGeometry();
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  // The position is worked out from the frame's size rather than from width() as in Layout, and is
  // placed in global screen coordinates.
  surnamePicker_->setGeometry(origin.x() + (w.width() - 800) / 2 + 158,
                              origin.y() + (w.height() - 638) / 2 + 112, 382, 270);
  surnamePicker_->show();
  surnamePicker_->raise();
  surnamePicker_->activateWindow();
}

// Right of the wish field's button, level with the field: below it the picker would cover the
// fine-naming fields the family fills in next. Kept on the screen.
QRect CTovChnUserInfoDlg::WishPickerRect() const {
  // Same origin as in Layout; the picker's top-left corner is 306, 201 from it, mapped to the
  // screen.
  const int X = (width() - 800) / 2 + 71;
  const int Y = (height() - 638) / 2 + 93;
  QRect r(mapToGlobal(QPoint(X + 306, Y + 201)), QSize(382, 245));
  if (const QScreen* s = screen()) {
    const QRect area = s->availableGeometry();
    // Only the right and bottom edges are pulled back onto the available screen area; for example,
    // a right edge at 2000 against a screen right of 1919 moves the picker 81 px to the left,
    // keeping its size.
    r.moveRight(std::min(r.right(), area.right()));
    r.moveBottom(std::min(r.bottom(), area.bottom()));
  }
  return r;
}

void CTovChnUserInfoDlg::OnBtnWishPicker() {
  if (!wishPicker_) return;
  wishPicker_->setGeometry(WishPickerRect());
  wishPicker_->show();
  wishPicker_->raise();
  wishPicker_->activateWindow();
  // The picker's ticks are set again from the codes last chosen, so reopening it shows the current
  // choice.
  wishPicker_->SetCheckedIndexes(wishPicker_->PositionsOf(wishCodes_));
}

void CTovChnUserInfoDlg::OnCheckFixedChar() {
  if (Checked(kIdFixedChar)) {
    Enable(kIdFixedFirst, true);
    Enable(kIdFixedLast, true);
    // If the box is ticked while neither position is chosen, the first position is chosen, so
    // exactly one character field is enabled.
    if (!Checked(kIdFixedFirst) && !Checked(kIdFixedLast)) Check(kIdFixedFirst, true);
    const bool first = Checked(kIdFixedFirst);
    Enable(kIdFirstChar, first);
    Enable(kIdLastChar, !first);
  } else {
    // Unticking disables both positions and both fields but keeps their checks and text.
    for (int id : {kIdFixedFirst, kIdFixedLast, kIdFirstChar, kIdLastChar}) Enable(id, false);
  }
}

void CTovChnUserInfoDlg::OnRadioFirstChar() {
  const bool first = Checked(kIdFixedFirst);
  Enable(kIdFirstChar, first);
  Enable(kIdLastChar, !first);
}

void CTovChnUserInfoDlg::OnRadioLastChar() {
  const bool last = Checked(kIdFixedLast);
  Enable(kIdLastChar, last);
  Enable(kIdFirstChar, !last);
}

void CTovChnUserInfoDlg::OnCheckDislike() {
  Enable(kIdDislikeChars, Checked(kIdDislike));
}

void CTovChnUserInfoDlg::OnRadioSingleName() {
  // This runs only for the press that selects the single-character name.
  if (!Checked(kIdSingleName)) return;
  // With a one-character name no character can be fixed, so the option is disabled, unticked and
  // emptied.
  for (int id : {kIdFixedChar, kIdFixedFirst, kIdFixedLast, kIdFirstChar, kIdLastChar}) Enable(id, false);
  for (int id : {kIdFixedChar, kIdFixedFirst, kIdFixedLast}) Check(id, false);
  SetText(kIdFirstChar, "");
  SetText(kIdLastChar, "");
}

void CTovChnUserInfoDlg::OnRadioDoubleName() {
  Enable(kIdFixedChar, true);
  // The fixed-character box becomes available again, but its positions and fields stay disabled
  // until it is ticked (OnCheckFixedChar); the first position is pre-chosen only if the box is
  // still ticked.
  for (int id : {kIdFixedFirst, kIdFixedLast, kIdFirstChar, kIdLastChar}) Enable(id, false);
  Check(kIdFixedFirst, Checked(kIdFixedChar));
  Check(kIdFixedLast, false);
}

void CTovChnUserInfoDlg::SetFamilyName(const std::string& surname) {
  auto* edit = Control<CZirIreEdit>(kIdSurname);
  if (!edit) return;
  edit->setFocus();
  edit->setText(QString::fromStdString(surname));
  // The cursor moves to the end of the new text; the picker is then hidden because the choice is
  // made.
  edit->end(false);
  if (surnamePicker_) surnamePicker_->hide();
}

void CTovChnUserInfoDlg::ClearFamilyName() {
  SetText(kIdSurname, "");
}

void CTovChnUserInfoDlg::SetWishes(const std::vector<std::string>& words, const std::vector<int>& codes) {
  if (auto* edit = Control<CZirIreEdit>(kIdWishes)) {
    edit->setFocus();
    edit->setText(QString::fromStdString(JoinWishes(words)));
    edit->end(false);
  }
  if (wishPicker_) wishPicker_->hide();
  // These codes, not the edit's text, are what ReadForm passes on and what the wish picker is
  // re-ticked from.
  wishCodes_ = codes;
}

naming::ChildForm CTovChnUserInfoDlg::ReadForm() const {
  naming::ChildForm f;
  f.surname = Text(kIdSurname);
  f.boy = Checked(kIdBoy);
  f.singleName = Checked(kIdSingleName);
  f.fixedChar = Checked(kIdFixedChar);
  f.fixedFirst = Checked(kIdFixedFirst);
  f.fixedLast = Checked(kIdFixedLast);
  f.firstText = Text(kIdFirstChar);
  f.lastText = Text(kIdLastChar);
  f.dislike = Checked(kIdDislike);
  f.dislikeText = Text(kIdDislikeChars);
  // The birth moment is read as a Gregorian date; if a picker is missing, its fields keep the
  // ChildForm defaults.
  if (birth_) {
    DateInfo d;
    birth_->GetGongliDate(d);
    f.year = d.year, f.month = d.month, f.day = d.day, f.hour = d.hour, f.minute = d.minute;
  }
  if (place_) {
    CityInfo city;
    place_->GetCityProCtrInfo(city);
    f.province = city.sProvince;
    f.city = city.sCity;
  }
  f.wishCodes = wishCodes_;
  return f;
}

bool CTovChnUserInfoDlg::ValidateInput() {
  const auto fault = naming::CheckChildForm(ReadForm());
  if (!fault) return true;
  // Only the first fault found is shown, and focus moves to the control it names so the user can
  // correct it.
  ExMessageBox(6, fault->message.c_str(), "提示", platform::MB_OK, nullptr);
  if (QWidget* w = Control(fault->controlId)) w->setFocus();
  return false;
}

CTovChinaNameDlg* CTovChnUserInfoDlg::Workspace() {
  // Made on first use, either from the queued paint timer or from an early start press, and kept
  // hidden until a page host shows it.
  if (!workspace_) {
    workspace_ = std::make_unique<CTovChinaNameDlg>();
    workspace_->Create(this, true);
    workspace_->hide();
  }
  return workspace_.get();
}

// The web pages come once the panel is on the screen: the history list first, then the workspace.
void CTovChnUserInfoDlg::paintEvent(QPaintEvent* e) {
  CTqBaseDialog::paintEvent(e);
  // The flag makes this run once for the panel's whole life, so later repaints queue nothing.
  if (pagesQueued_) return;
  pagesQueued_ = true;
  // Two chained zero-delay timers let the first paint finish, then build the history view, then
  // make the workspace on a later turn of the event loop.
  QTimer::singleShot(0, this, [this] {
    if (historyPage_) historyPage_->MakeView();
    QTimer::singleShot(0, this, [this] { Workspace(); });
  });
}

void CTovChnUserInfoDlg::OnBtnStart() {
  if (!ValidateInput()) return;
  // The request is built from ReadForm again, separately from the validation call above.
  const TOVIN_USER_INFO request = FillUserInfo();
  // The same request again, or one that differs only in its wishes, adds no row.
  if (IsInputChanged(request)) {
    // lastRequest_ is updated before AddHistory, so it changes even when the store is missing or
    // the insert fails.
    lastRequest_ = request;
    AddHistory(request);
  }
  if (!Workspace()) return;
  workspace_->SetUserInfo(request);
  workspace_->StartNaming();
  if (naming::PageHost* host = GetPageHost()) {
    workspace_->SetPageHost(host);
    host->SetPage(kPageChinese, workspace_.get());
  }
}

void CTovChnUserInfoDlg::ApplyHistoryRow(int code) {
  const TovinHistoryRow* row = history_.Find(code);
  // An unknown code falls back to a default-constructed request, so the form is reset to those
  // default values.
  const TOVIN_USER_INFO r = row ? row->info : TOVIN_USER_INFO();
  SetText(kIdSurname, r.sFamilyName);
  Check(kIdBoy, r.bSex);
  Check(kIdGirl, !r.bSex);
  if (birth_) birth_->SetGongliDate(DateInfo(r.iYear, r.iMonth, r.iDay, r.iHour, r.iMinute));
  if (place_) {
    CityInfo city;
    city.sProvince = r.sProvince;
    city.sCity = r.sCity;
    // Only province and city come from the record; the coordinates here are fixed values.
    city.iLongitude = 120;
    city.iLongitude_ex = 30;
    city.iLatitude = 60;
    city.iLatitude_ex = 30;
    place_->SetCityProCtrInfo(city);
  }
  Check(kIdSingleName, r.bOneName);
  Check(kIdDoubleName, !r.bOneName);
  // A single-character name cannot have a fixed character, so the option is disabled to match, as
  // in OnRadioSingleName.
  Enable(kIdFixedChar, !r.bOneName);
  if (r.bSetName) {
    Check(kIdFixedChar, true);
    Enable(kIdFixedFirst, true);
    Enable(kIdFixedLast, true);
    Check(kIdFixedFirst, r.bFristName);
    Check(kIdFixedLast, !r.bFristName);
    // Whichever position the record fixed keeps its text and stays enabled; the other field is
    // cleared and disabled.
    const int kept = r.bFristName ? kIdFirstChar : kIdLastChar;
    const int other = r.bFristName ? kIdLastChar : kIdFirstChar;
    Enable(kept, true);
    SetText(kept, r.sSetName);
    Enable(other, false);
    SetText(other, "");
  } else {
    for (int id : {kIdFixedChar, kIdFixedFirst, kIdFixedLast}) Check(id, false);
    for (int id : {kIdFixedFirst, kIdFixedLast, kIdFirstChar, kIdLastChar}) Enable(id, false);
    SetText(kIdFirstChar, "");
    SetText(kIdLastChar, "");
  }
  const bool dislike = !r.sDislikeWords.empty();
  Check(kIdDislike, dislike);
  SetText(kIdDislikeChars, r.sDislikeWords);
  Enable(kIdDislikeChars, dislike);
  // Wishes are not kept with a record.
  SetText(kIdWishes, "");
  wishCodes_.clear();
  // What the record holds behind the expander is shown.
  if (!expanded_ && (r.bSetName || dislike)) OnBtnMore();
}

void CTovChnUserInfoDlg::AddHistory(const TOVIN_USER_INFO& request) {
  // Without a store the history functions here do nothing and show no message.
  if (!history_.HasStore()) return;
  // On failure the user is told and the list is left as it was.
  if (!history_.Add(request)) {
    ExMessageBox(6, "添加取名历史信息失败", kHistoryCaption, platform::MB_OK, nullptr);
    return;
  }
  RefreshHistoryList();
}

void CTovChnUserInfoDlg::DeleteHistoryRow(int code) {
  if (!history_.HasStore()) return;
  if (!history_.Delete(code)) {
    ExMessageBox(6, "删除取名历史信息失败", kHistoryCaption, platform::MB_OK, nullptr);
    return;
  }
  RefreshHistoryList();
}

void CTovChnUserInfoDlg::ClearHistory() {
  if (!history_.HasStore()) return;
  if (!history_.Clear()) {
    ExMessageBox(6, "清空取名历史信息失败", kHistoryCaption, platform::MB_OK, nullptr);
    return;
  }
  RefreshHistoryList();
}

void CTovChnUserInfoDlg::RefreshHistoryList() {
  if (historyPage_) historyPage_->RefreshList();
}
