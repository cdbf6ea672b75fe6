/*
 * Runs the company input panel. The controls are created from kCompanyControls. The birth calendar
 * and the filled combo lists are added only when the name database can be opened, while styles and
 * layout are applied either way. OnCommand makes each check box show, hide, enable or clear the
 * controls that depend on it. On 公司取名, ReadForm copies the controls into a CompanyForm, and
 * BuildCompanyRequest turns that into request_ or returns a fault naming the control to focus. A
 * new search runs only when IsRequestChanged says so, on a workspace created on first use and then
 * handed to the page host.
 */
#include "modules/naming/company/gui/CompanyUserInfo.h"

#include <QKeyEvent>

#include "interfaces/records/DateInfo.h"
#include "modules/naming/company/gui/CompanyNameDlg.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/frame/PageHost.h"
#include "modules/naming/frame/PanelControls.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Message.h"
#include "platform/gui/TabFocus.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinStatic.h"
#include "skinctl/pickers/CalendarCtrl.h"

namespace {

constexpr int kNameDb = 4;
constexpr platform::COLORREF kLabel = 0x11467F;
constexpr platform::COLORREF kNote = 0x2A7966;
constexpr platform::COLORREF kCompanyPickerBack = 0xCBE6F0;
// The leading spaces indent the first line of the advice, since the static word-wraps it.
constexpr const char* kAdvice =
    "    "
    "理想的公司名称不仅要在格局、数理上吉利，而且要和公司法人的八字五行喜忌相对应，这样才有可能让自己与所创办"
    "的"
    "公司相辅相成，得到最好的发展，获取最佳的效益。";

using naming::ControlKind;
using naming::ControlSpec;

// CreatePanelControls creates these in this order, and Control finds them by these ids, which must
// match ControlId. 3432 to 3437 are the fixed-character edits. The calendar, 3483, is not in the
// list because it is created only when the database is found.
constexpr ControlSpec kCompanyControls[] = {
    {3450, ControlKind::Static, "请输入公司法人资料"},
    {3452, ControlKind::Static, "详细信息"},
    {3454, ControlKind::Static, "尊姓"},
    {3421, ControlKind::Edit, ""},
    {3456, ControlKind::Static, "大名"},
    {3422, ControlKind::Edit, ""},
    {3458, ControlKind::Static, "性别"},
    {3423, ControlKind::Combo, ""},
    {3459, ControlKind::Static, " *重要"},
    {3424, ControlKind::Check, "结合法人八字取名"},
    {3460, ControlKind::Static, "出生日期"},
    {3462, ControlKind::Static, ""},
    {3463, ControlKind::Static, "公司正名字数"},
    {3430, ControlKind::Combo, ""},
    {3431, ControlKind::Check, "指定字"},
    {3432, ControlKind::Edit, ""},
    {3433, ControlKind::Edit, ""},
    {3434, ControlKind::Edit, ""},
    {3435, ControlKind::Edit, ""},
    {3436, ControlKind::Edit, ""},
    {3437, ControlKind::Edit, ""},
    {3438, ControlKind::Check, "加入地名"},
    {3439, ControlKind::Edit, ""},
    {3464, ControlKind::Static, "行业类型"},
    {3440, ControlKind::Combo, ""},
    {3465, ControlKind::Static, "行业副名"},
    {3441, ControlKind::Combo, ""},
    {3442, ControlKind::Check, "自定义行业副名"},
    {3443, ControlKind::Edit, ""},
    {3466, ControlKind::Static, "搜索模式"},
    {3445, ControlKind::Combo, ""},
    {3448, ControlKind::Button, "公司取名"},
};

}  // namespace

CCompanyUserInfo::CCompanyUserInfo(QWidget* parent, naming::CompanyEngine* engine)
    : CTqBaseDialog(kTemplateId, parent, kCompany), engine_(engine) {
  setObjectName("CCompanyUserInfo");
}

CCompanyUserInfo::~CCompanyUserInfo() = default;

CExComboBox* CCompanyUserInfo::Combo(int id) const {
  return Control<CExComboBox>(id);
}

std::string CCompanyUserInfo::Text(int id) const {
  // Returns an empty string when no edit of that id exists.
  if (auto* edit = Control<CZirIreEdit>(id)) return edit->text().toStdString();
  return {};
}

void CCompanyUserInfo::SetText(int id, const std::string& text) {
  if (auto* edit = Control<CZirIreEdit>(id)) edit->setText(QString::fromStdString(text));
}

void CCompanyUserInfo::Check(int id, bool on) {
  if (auto* box = Control<CSkinCheckButton>(id)) box->SetCheck(on ? 1 : 0);
}

bool CCompanyUserInfo::Checked(int id) const {
  auto* box = Control<CSkinCheckButton>(id);
  // Only a check state of exactly 1 counts; a missing box reads as unchecked.
  return box && box->GetCheck() == 1;
}

bool CCompanyUserInfo::OnInitDialog() {
  CTqBaseDialog::OnInitDialog();
  // May be null; the checks below and in FillIndustrySubNames depend on that.
  db_ = GetCtxDbAccess(kNameDb);
  CreateControls();
  // Without the name database there is nothing to offer: the lists stay empty.
  if (db_) {
    birth_ = new CalendarCtrl(this);
    birth_->Create(true, QRect(0, 0, 420, CalendarCtrl::kHeight), this, kIdBirth);
    // Birth dates are limited to the years 1900 to 2100.
    birth_->SetDateRange(1900, 2100);
    birth_->SetBackColor(kCompanyPickerBack);
    // The minute too: it decides the pillars of a birth in the hour of a solar term.
    birth_->IsShowHourAndMiteCtrl(true);
    birth_->IsGongliOrNongliChange(1);
    InitControls();
  }
  InitStyles();
  LayoutControls();
  return true;
}

void CCompanyUserInfo::CreateControls() {
  naming::CreatePanelControls(this, kCompanyControls, controls_);
}

void CCompanyUserInfo::InitControls() {
  CExComboBox* sex = Combo(kIdSex);
  for (const char* s : {"男", "女"}) sex->AddString(QString::fromUtf8(s));
  sex->SetCurSel(0);
  CExComboBox* length = Combo(kIdLength);
  for (int n = 1; n <= 6; ++n) length->AddString(QString::number(n));
  // Index 1 is "2", the same length ReadForm falls back to when nothing is selected.
  length->SetCurSel(1);
  CExComboBox* speed = Combo(kIdSpeed);
  for (const char* s : {"缓慢", "普通", "快速", "飞速"}) speed->AddString(QString::fromUtf8(s));
  speed->SetCurSel(1);
  FillIndustryTypes();
  // The sub-names start from 通用 rather than from the type FillIndustryTypes selected; picking a
  // type later refills them.
  FillIndustrySubNames("通用");
  Check(kIdUseChart, true);
  // Fixed-character edits stay hidden until 指定字 is checked.
  for (int i = 0; i < naming::kCompanyMaxPositions; ++i) Control(kIdFixedFirst + i)->hide();
  Control(kIdCustomSubNameEdit)->hide();
  Control(kIdImportant)->hide();
  // The place edit stays disabled until 加入地名 is checked.
  Control(kIdPlace)->setEnabled(false);
  request_.step = 0;
  for (int id : {kIdSex, kIdLength, kIdType, kIdSubName, kIdSpeed}) Combo(id)->SetItmHight(15);
}

void CCompanyUserInfo::InitStyles() {
  const auto px = [](int pixels, int weight) { return naming::PixelFont(pixels, weight); };
  const auto label = [&](int id, platform::COLORREF colour, const platform::LOGFONTA& font) {
    if (auto* s = Control<CZirIreStatic>(id)) {
      s->SetTextColor(colour);
      s->SetTextFont(font);
    }
  };
  for (int id : {kIdTitle, kIdDetailTitle}) label(id, kLabel, px(14, 700));
  for (int id : {kIdSurnameLabel, kIdGivenLabel, kIdSexLabel, kIdLengthLabel, kIdTypeLabel, kIdSubNameLabel,
                 kIdSpeedLabel})
    label(id, kLabel, px(14, 400));
  for (int id : {kIdBirthLabel, kIdAdvice}) label(id, kNote, px(12, 400));
  if (auto* advice = Control<CZirIreStatic>(kIdAdvice)) {
    advice->setWordWrap(true);
    advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    advice->SetWindowText(QString::fromUtf8(kAdvice));
  }
  // The fixed edits are listed by number because ControlId names only the first. The edits are
  // used without a null check, since CreateControls always makes them.
  for (int id : {int(kIdSurname), int(kIdGiven), 3432, 3433, 3434, 3435, 3436, 3437, int(kIdPlace),
                 int(kIdCustomSubNameEdit)}) {
    auto* e = Control<CZirIreEdit>(id);
    e->SetTextFont(px(14, 400));
    e->SetBKColor(0xFFFFFF);
    e->SetTextColor(0x000000);
    e->SetBorderColor(naming::kPanelEditBorder);
  }
  for (int id : {kIdUseChart, kIdFixed, kIdAddPlace, kIdCustomSubName}) {
    auto* b = Control<CZirIreCheckButton>(id);
    b->SetPic("/Dialog/通用复选框-3.png", "/Dialog/通用复选框-1.png", "/Dialog/通用复选框-2.png",
              "/Dialog/通用复选框-1.png");
    b->QuiteTransparent(true);
    b->SetTextFont(px(14, 400));
    b->SetTextColor(kLabel);
    b->SetAutoSize();
  }
  auto* start = Control<CZirIreButton>(kIdStart);
  start->SetPic("/Dialog/长按钮-1.png", "/Dialog/长按钮-2.png", "/Dialog/长按钮-3.png",
                "/Dialog/长按钮-3.png");
  start->QuiteTransparent(true);
  start->SetTextFont(px(14, 700));
  start->SetTextColor(0x9DE8FF);
  start->SetAutoSize();
}

void CCompanyUserInfo::LayoutControls() {
  if (!Control(kIdTitle)) return;
  // The form is an 800 by 638 block centred in the panel; for example, a 1000 by 738 panel gives
  // x0 = 100 and y0 = 50.
  const int x0 = (width() - 800) / 2, y0 = (height() - 638) / 2;
  const auto place = [&](int id, int l, int t, int r, int b) {
    if (QWidget* w = Control(id))
      w->setGeometry(QRect(QPoint(x0 + l, y0 + t), QPoint(x0 + r - 1, y0 + b - 1)));
  };
  place(3450, 170, 155, 310, 175);
  place(3452, 170, 320, 310, 340);
  place(3454, 198, 185, 228, 205);
  place(3421, 232, 183, 282, 203);
  place(3456, 286, 185, 316, 205);
  place(3422, 320, 183, 370, 203);
  place(3458, 378, 185, 408, 205);
  place(3423, 412, 183, 462, 203);
  place(3424, 198, 215, 348, 235);
  place(3460, 225, 245, 285, 265);
  // The calendar is only moved; its 420 px width comes from its Create call.
  if (birth_) birth_->move(x0 + 285, y0 + 240);
  place(3462, 225, 270, 625, 320);
  place(3463, 198, 350, 288, 370);
  place(3430, 290, 348, 330, 368);
  place(3431, 340, 348, 410, 368);
  // Each edit is 30 px wide, with one every 33 px: position 0 spans 412 to 441 and position 5
  // spans 577 to 606.
  for (int i = 0; i < 6; ++i) place(3432 + i, 412 + 33 * i, 348, 442 + 33 * i, 368);
  place(3438, 198, 385, 283, 405);
  place(3439, 280, 385, 420, 405);
  place(3464, 425, 387, 505, 407);
  place(3440, 486, 384, 606, 404);
  place(3465, 198, 425, 278, 445);
  place(3441, 260, 423, 610, 443);
  place(3442, 198, 460, 323, 480);
  place(3443, 325, 460, 485, 480);
  place(3466, 493, 462, 563, 482);
  place(3445, 550, 460, 610, 480);
  if (QWidget* start = Control(kIdStart)) start->move(x0 + 355, y0 + 510);
}

void CCompanyUserInfo::resizeEvent(QResizeEvent* e) {
  CTqBaseDialog::resizeEvent(e);
  LayoutControls();
}

void CCompanyUserInfo::FillIndustryTypes() {
  CExComboBox* types = Combo(kIdType);
  types->ResetContent();
  for (const std::string& type : naming::CompanyIndustryTypes(db_))
    types->AddString(QString::fromStdString(type));
  // The first type is selected only when the database returned some.
  if (types->GetCount() > 0) types->SetCurSel(0);
}

void CCompanyUserInfo::FillIndustrySubNames(const std::string& type) {
  // An empty type or a missing database keeps the current list.
  if (type.empty() || !db_) return;
  CExComboBox* names = Combo(kIdSubName);
  names->ResetContent();
  for (const std::string& name : naming::CompanyIndustrySubNames(db_, type))
    names->AddString(QString::fromStdString(name));
  if (names->GetCount() > 0) names->SetCurSel(0);
}

void CCompanyUserInfo::ShowFixedCharEdits() {
  CExComboBox* length = Combo(kIdLength);
  // For example, "3" shows edits 0 to 2. Any other count, including 6 or text that does not parse
  // as a number (toInt gives 0), shows all six.
  const int n = length ? length->GetLBText(length->GetCurSel()).toInt() : 6;
  const int shown = n >= 1 && n <= 5 ? n : 6;
  for (int i = 0; i < 6; ++i) {
    QWidget* edit = Control(kIdFixedFirst + i);
    edit->setVisible(i < shown);
    // Hidden edits are cleared because ReadForm reads every position, shown or not.
    if (i >= shown) SetText(kIdFixedFirst + i, "");
  }
}

bool CCompanyUserInfo::OnCommand(unsigned id, unsigned code, QWidget*) {
  switch (static_cast<int>(id)) {
    case kIdUseChart:
      // Unchecking disables the calendar but keeps its date; ReadForm still reads it, with
      // useOwnerChart false.
      if (birth_) birth_->EnableWindow(Checked(kIdUseChart));
      return true;
    case kIdAddPlace:
      // Unchecking clears the place, so ReadForm sends an empty place.
      if (!Checked(kIdAddPlace)) SetText(kIdPlace, "");
      Control(kIdPlace)->setEnabled(Checked(kIdAddPlace));
      return true;
    case kIdCustomSubName: {
      const bool own = Checked(kIdCustomSubName);
      // The combos keep their selection while disabled, and ReadForm still reads tradeSubName
      // alongside customTrade.
      Control(kIdType)->setEnabled(!own);
      Control(kIdSubName)->setEnabled(!own);
      Control(kIdCustomSubNameEdit)->setVisible(own);
      return true;
    }
    case kIdFixed:
      if (Checked(kIdFixed)) {
        ShowFixedCharEdits();
      } else {
        // The edits are hidden without being cleared, so ReadForm still reads their texts, with
        // fixedChars false.
        for (int i = 0; i < 6; ++i) Control(kIdFixedFirst + i)->hide();
      }
      return true;
    case kIdLength:
      // The edits follow the length only while 指定字 is checked.
      if (code == platform::CBN_SELCHANGE && Checked(kIdFixed)) ShowFixedCharEdits();
      return true;
    case kIdType:
      if (code == platform::CBN_SELCHANGE) {
        CExComboBox* types = Combo(kIdType);
        const int i = types->GetCurSel();
        if (i >= 0) FillIndustrySubNames(types->GetLBText(i).toStdString());
      }
      return true;
    case kIdStart:
      OnBtnCompanyNaming();
      return true;
    default:
      return false;
  }
}

bool CCompanyUserInfo::PreTranslateMessage(QKeyEvent* key) {
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    // Escape is swallowed.
    platform::PressTab(this);  // Return moves on as Tab does
    return true;
  }
  return key->key() == Qt::Key_Escape;
}

naming::CompanyForm CCompanyUserInfo::ReadForm() const {
  naming::CompanyForm f;
  f.surname = Text(kIdSurname);
  f.given = Text(kIdGiven);
  const auto selected = [&](int id) {
    CExComboBox* box = Combo(id);
    return box && box->GetCurSel() >= 0 ? box->GetLBText(box->GetCurSel()).toStdString() : std::string();
  };
  // Anything but 女, including no selection, counts as male.
  f.male = selected(kIdSex) != "女";
  f.useOwnerChart = Checked(kIdUseChart);
  if (birth_) {
    DateInfo d;
    birth_->GetGongliDate(d);
    f.year = d.year, f.month = d.month, f.day = d.day, f.hour = d.hour, f.minute = d.minute;
  }
  CExComboBox* length = Combo(kIdLength);
  // Index 0 is "1", so a selection gives index + 1; with nothing selected the length is 2.
  f.nameLength = length && length->GetCurSel() >= 0 ? length->GetCurSel() + 1 : 2;
  f.fixedChars = Checked(kIdFixed);
  for (int i = 0; i < naming::kCompanyMaxPositions; ++i) f.fixedTexts[i] = Text(kIdFixedFirst + i);
  f.addPlace = Checked(kIdAddPlace);
  f.place = Text(kIdPlace);
  f.tradeSubName = selected(kIdSubName);
  f.customTrade = Checked(kIdCustomSubName);
  f.customTradeText = Text(kIdCustomSubNameEdit);
  CExComboBox* speed = Combo(kIdSpeed);
  // With nothing selected the speed is 1, 普通.
  f.speed = speed && speed->GetCurSel() >= 0 ? speed->GetCurSel() : 1;
  return f;
}

bool CCompanyUserInfo::FillRequest() {
  const auto fault = naming::BuildCompanyRequest(ReadForm(), request_);
  if (!fault) return true;
  ExMessageBox(6, fault->message.c_str(), "提示", platform::MB_OK, nullptr);
  // The fault names the control to focus; an id with no control only shows the message.
  if (QWidget* w = Control(fault->controlId)) w->setFocus();
  return false;
}

bool CCompanyUserInfo::IsRequestChanged() {
  if (naming::SameCompanyRequest(request_, last_))
    return workspace_ == nullptr || workspace_->NameListHtml().empty();
  last_ = request_;
  return true;
}

void CCompanyUserInfo::OnBtnCompanyNaming() {
  if (!FillRequest()) return;
  naming::PageHost* host = GetPageHost();
  // With the same request, the existing workspace is shown again without searching, provided there
  // is a page host.
  if (!IsRequestChanged()) {
    if (host && workspace_) host->SetPage(kPageCompany, workspace_.get());
    return;
  }
  if (!workspace_) {
    workspace_ = std::make_unique<CCompanyNameDlg>(engine_);
    workspace_->Create(this, true);
    // The workspace stays hidden until the page host shows it.
    workspace_->hide();
  }
  CCompanyNameCenter& centre = workspace_->CentrePanel();
  centre.ShowResultControls(false);
  centre.ClearLists();
  // searches_ counts every attempt, including ones whose search fails.
  workspace_->SetRequest(request_.owner, request_.param, request_.step);
  ++searches_;
  // On failure no page is shown. last_ already holds this request, so a retry searches again only
  // if the name list stayed empty.
  if (!workspace_->RunAndShowList()) return;
  centre.ShowPositions(request_.param.iNameLength);
  centre.LockFixedPositions();
  if (naming::CompanyListPage* page = workspace_->LeftOptions().List().Page())
    page->SelectFirstCombination(workspace_->FirstCombination());
  // A new list starts unfiltered, on the combination-list tab.
  workspace_->LeftOptions().Filter().ResetFilter();
  workspace_->LeftOptions().ShowTab(1);
  workspace_->ShowMainPanes();
  if (host) {
    // The workspace gets its host before it is set as the host's page.
    workspace_->SetPageHost(host);
    host->SetPage(kPageCompany, workspace_.get());
  }
}
