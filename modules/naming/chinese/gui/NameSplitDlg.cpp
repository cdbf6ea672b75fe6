/*
 * Builds the filter panel's controls into the controls_ table by id and lays them out in fixed
 * rows. It reads them back as FilterChoices, which MakeFilterInfo turns, together with the child's
 * detail from the workspace, into the engine's filter. The radical picker is a separate popup
 * owned by this panel. Its choice returns through ShowRadicalSelection and is kept in
 * firstRadicals_ and secondRadicals_. firstFree_ and secondFree_ record whether each given-name
 * character is chosen by the engine. Together with the two chart boxes, these flags decide which
 * per-character controls are enabled.
 */
#include "modules/naming/chinese/gui/NameSplitDlg.h"

#include <QPainter>

#include "modules/naming/frame/HostAccess.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {

// The advanced group shown by "更多高级过滤".
constexpr int kAdvancedIds[] = {CNameSplitDlg::kIdFirstStrokesLabel,  CNameSplitDlg::kIdFirstElementLabel,
                                CNameSplitDlg::kIdSecondStrokesLabel, CNameSplitDlg::kIdSecondElementLabel,
                                CNameSplitDlg::kIdFirstStrokes,       CNameSplitDlg::kIdSecondStrokes,
                                CNameSplitDlg::kIdFirstElement,       CNameSplitDlg::kIdSecondElement,
                                CNameSplitDlg::kIdFirstRadicalLabel,  CNameSplitDlg::kIdFirstRadicals,
                                CNameSplitDlg::kIdSecondRadicalLabel, CNameSplitDlg::kIdSecondRadicals,
                                CNameSplitDlg::kIdFirstRadicalButton, CNameSplitDlg::kIdSecondRadicalButton};

// Gives the radical strings in the picks' order. No picks give an empty list.
std::vector<std::string> RadicalTexts(const std::vector<RADICAL_PICK>& picks) {
  std::vector<std::string> texts;
  for (const RADICAL_PICK& p : picks) texts.push_back(p.radical);
  return texts;
}

// Adds every item in order. The string_view's length is passed explicitly, since its text need not
// end in a null.
template <size_t N>
void Fill(CExComboBox* combo, const std::array<std::string_view, N>& items) {
  for (std::string_view item : items) combo->AddString(QString::fromUtf8(item.data(), int(item.size())));
}

}  // namespace

// workspace_ is held by reference, so the workspace has to outlive the panel.
CNameSplitDlg::CNameSplitDlg(naming::ChineseWorkspace& workspace, QWidget* parent)
    : CDialog(kTemplateId, parent), workspace_(workspace) {
  setObjectName("CNameSplitDlg");
}

CNameSplitDlg::~CNameSplitDlg() = default;

// The picker is made only once, and it is told this panel is its owner, so its picks come back to
// ShowRadicalSelection.
bool CNameSplitDlg::OnInitDialog() {
  if (!picker_.IsInitialised()) {
    picker_.Create(this, false);
    picker_.SetOwnerPanel(this);
  }
  CreateControls();
  // All three boxes start clear, and the advanced group starts hidden to match its unchecked box.
  Check(kIdAdvanced)->SetCheck(0);
  Check(kIdZodiac)->SetCheck(0);
  Check(kIdFavourable)->SetCheck(0);
  ShowAdvanced(false);
  Layout();
  return true;
}

void CNameSplitDlg::CreateControls() {
  const auto font = naming::PointFont(10, 500);
  const auto buttonFont = naming::PointFont(10, 600);
  // Each control is registered under its id, and Control, Combo and Check later find it through
  // that table.
  auto add = [this](int id, QWidget* w) { controls_[id] = w; };
  auto makeStatic = [&](int id, const char* text) {
    auto* s = new CZirIreStatic(this);
    s->Create(QString::fromUtf8(text), true, QRect(0, 0, 64, 18), this, id);
    s->SetTextColor(kText);
    s->SetTextFont(font);
    add(id, s);
  };
  auto makeCombo = [&](int id) {
    auto* c = new CExComboBox(this);
    c->Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS, QRect(0, 0, 116, 200), this, id);
    c->SetItmHight(CExComboBox::kItemHeight);
    add(id, c);
    return c;
  };
  auto makeCheck = [&](int id, const char* text) {
    auto* b = new CZirIreCheckButton(this);
    b->Create(QString::fromUtf8(text), true, QRect(0, 0, 180, 20), this, id);
    b->SetPic("/Dialog/通用复选框-3.png", "/Dialog/通用复选框-1.png", "/Dialog/通用复选框-2.png",
              "/Dialog/通用复选框-1.png");
    b->QuiteTransparent(true);
    b->SetTextFont(font);
    b->SetTextColor(kText);
    b->SetAutoSize();
    b->SetTextPosition(SBP_LEFT);
    add(id, b);
  };
  // Small buttons are the ">>" radical buttons. Large ones are "过 滤" and "重 置", with their own
  // pictures and a heavier font.
  auto makeButton = [&](int id, const char* text, bool small) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(text), true, QRect(0, 0, 64, 24), this, id);
    if (small) {
      b->SetPic("/Dialog/按钮2-1.png", "/Dialog/按钮2-2.png", "/Dialog/按钮2-3.png", "/Dialog/按钮2-4.png");
      b->SetTextFont(font);
    } else {
      b->SetPic("/Dialog/小按钮-1.png", "/Dialog/小按钮-2.png", "/Dialog/小按钮-3.png",
                "/Dialog/小按钮-2.png");
      b->SetTextFont(buttonFont);
    }
    b->QuiteTransparent(true);
    b->SetTextColor(kText);
    b->SetAutoSize();
    // The fixed 36 by 22 size is set after SetAutoSize, so it overrides the automatic size.
    if (small) b->resize(36, 22);
    add(id, b);
  };

  makeStatic(kIdScoreLabel, "格局分数");
  Fill(makeCombo(kIdScore), naming::kScoreItems);
  makeStatic(kIdTalentLabel, "三才数理");
  Fill(makeCombo(kIdTalent), naming::kTalentItems);
  makeStatic(kIdCombinationLabel, "组合优化");
  Fill(makeCombo(kIdCombination), naming::kCombinationItems);
  makeStatic(kIdStrokeSystemLabel, "格局笔画");
  Fill(makeCombo(kIdStrokeSystem), naming::kStrokeSystemItems);
  makeCheck(kIdFavourable, "考虑八字喜用神过滤");
  makeCheck(kIdZodiac, "考虑命主的生肖过滤");
  makeCheck(kIdAdvanced, "更多高级过滤");
  makeStatic(kIdFirstStrokesLabel, "首字笔画");
  makeStatic(kIdSecondStrokesLabel, "末字笔画");
  // Item 0 reads "忽略", and item n reads n strokes. For example, selecting index 5 asks for 5
  // strokes.
  for (int id : {kIdFirstStrokes, kIdSecondStrokes}) {
    CExComboBox* c = makeCombo(id);
    c->AddString(QStringLiteral("忽略"));
    for (int n = 1; n <= naming::kMaxStrokeItem; ++n) c->AddString(QString::number(n));
  }
  makeStatic(kIdFirstElementLabel, "首字五行");
  makeStatic(kIdSecondElementLabel, "末字五行");
  for (int id : {kIdFirstElement, kIdSecondElement}) Fill(makeCombo(id), naming::kElementItems);
  makeStatic(kIdFirstRadicalLabel, "首字部首");
  makeButton(kIdFirstRadicalButton, ">>", true);
  makeStatic(kIdFirstRadicals, "[未选择]");
  makeStatic(kIdSecondRadicalLabel, "末字部首");
  makeButton(kIdSecondRadicalButton, ">>", true);
  makeStatic(kIdSecondRadicals, "[未选择]");
  makeButton(kIdFilter, "过 滤", false);
  makeButton(kIdReset, "重 置", false);
  // Every list, the combination mode included, starts on its first item. The dynamic_cast picks
  // the combo boxes out of all the registered widgets.
  for (const auto& [id, w] : controls_)
    if (auto* c = dynamic_cast<CExComboBox*>(w)) c->SetCurSel(0);
}

CExComboBox* CNameSplitDlg::Combo(int id) const {
  return Control<CExComboBox>(id);
}

CZirIreCheckButton* CNameSplitDlg::Check(int id) const {
  return Control<CZirIreCheckButton>(id);
}

// Rows are laid out top-down, with each label 3 pixels below its field so the texts line up. The
// four main rows sit at y 14, 44, 74 and 104. The checkboxes sit at 138, 164 and 190. The advanced
// rows sit at 222, 252, 282 and 312, and the two radical rows at 342 and 372. Hidden advanced
// controls keep their places, so nothing moves when the group is shown.
void CNameSplitDlg::Layout() {
  if (controls_.empty()) return;
  constexpr int kLeft = 14, kField = 82, kRow = 30;
  auto place = [this](int id, int x, int y) {
    if (QWidget* w = Control(id)) w->move(x, y);
  };
  auto labelled = [&](int label, int field, int y) {
    place(label, kLeft, y + 3);
    place(field, kField, y);
  };
  int y = 14;
  for (auto [label, field] : {std::pair{kIdScoreLabel, kIdScore},
                              {kIdTalentLabel, kIdTalent},
                              {kIdCombinationLabel, kIdCombination},
                              {kIdStrokeSystemLabel, kIdStrokeSystem}}) {
    labelled(label, field, y);
    y += kRow;
  }
  y += 4;
  for (int id : {kIdFavourable, kIdZodiac, kIdAdvanced}) {
    place(id, kLeft, y);
    y += 26;
  }
  y += 6;
  for (auto [label, field] : {std::pair{kIdFirstStrokesLabel, kIdFirstStrokes},
                              {kIdSecondStrokesLabel, kIdSecondStrokes},
                              {kIdFirstElementLabel, kIdFirstElement},
                              {kIdSecondElementLabel, kIdSecondElement}}) {
    labelled(label, field, y);
    y += kRow;
  }
  for (auto [label, button, chosen] :
       {std::tuple{kIdFirstRadicalLabel, kIdFirstRadicalButton, kIdFirstRadicals},
        {kIdSecondRadicalLabel, kIdSecondRadicalButton, kIdSecondRadicals}}) {
    place(label, kLeft, y + 3);
    place(button, kField, y);
    // The chosen-radicals text starts 42 pixels right of the button, at x 124, and runs to 8
    // pixels short of the panel's right edge, but never narrower than 40. For example, a 260-wide
    // panel gives a width of 128.
    if (QWidget* w = Control(chosen))
      w->setGeometry(kField + 42, y + 3, std::max(40, width() - kField - 50), 18);
    y += kRow;
  }
  // The two buttons sit at the bottom, "重 置" 10 pixels right of "过 滤".
  QWidget* filter = Control(kIdFilter);
  QWidget* reset = Control(kIdReset);
  filter->move(25, height() - 50);
  reset->move(filter->x() + filter->width() + 10, filter->y());
}

void CNameSplitDlg::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  Layout();
}

// The whole panel is filled with the background colour, and the child controls paint over it.
void CNameSplitDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), platform::ToQColor(kBackground));
}

void CNameSplitDlg::ShowAdvanced(bool show) {
  for (int id : kAdvancedIds)
    if (QWidget* w = Control(id)) w->setVisible(show);
}

// Before the controls exist, the default FilterChoices is returned. The lists give item indices,
// not values, and the radicals are given as their texts.
naming::FilterChoices CNameSplitDlg::Choices() const {
  naming::FilterChoices c;
  if (controls_.empty()) return c;
  c.scoreItem = Combo(kIdScore)->GetCurSel();
  c.talentItem = Combo(kIdTalent)->GetCurSel();
  c.combinationItem = Combo(kIdCombination)->GetCurSel();
  c.strokeSystemItem = Combo(kIdStrokeSystem)->GetCurSel();
  c.advanced = Check(kIdAdvanced)->GetCheck();
  c.firstStrokesItem = Combo(kIdFirstStrokes)->GetCurSel();
  c.secondStrokesItem = Combo(kIdSecondStrokes)->GetCurSel();
  c.firstElementItem = Combo(kIdFirstElement)->GetCurSel();
  c.secondElementItem = Combo(kIdSecondElement)->GetCurSel();
  c.useFavourable = Check(kIdFavourable)->GetCheck();
  c.useZodiac = Check(kIdZodiac)->GetCheck();
  c.firstRadicals = RadicalTexts(firstRadicals_);
  c.secondRadicals = RadicalTexts(secondRadicals_);
  c.firstFree = firstFree_;
  c.secondFree = secondFree_;
  return c;
}

// The child's detail is fetched on each call, so chart-based filtering follows the current child.
void CNameSplitDlg::GetFilterInfo(TOVIN_FILTER_INFO& out) const {
  TOVIN_USER_DETAIL child;
  workspace_.GetUserDetail(child);
  out = naming::MakeFilterInfo(Choices(), child);
}

// The "更多高级过滤" box and the combination list are left as they are. The picker's own selection is
// cleared, along with the stored picks, so reopening it shows nothing chosen.
void CNameSplitDlg::ResetFilter() {
  if (controls_.empty()) return;
  for (int id : {kIdScore, kIdTalent, kIdFirstStrokes, kIdSecondStrokes, kIdFirstElement, kIdSecondElement,
                 kIdStrokeSystem})
    Combo(id)->SetCurSel(0);
  for (int id : {kIdFirstRadicals, kIdSecondRadicals})
    Control<CZirIreStatic>(id)->SetWindowText(QStringLiteral("[未选择]"));
  firstRadicals_.clear();
  secondRadicals_.clear();
  picker_.ClearSelection();
  Check(kIdFavourable)->SetCheck(0);
  Check(kIdZodiac)->SetCheck(0);
}

// The flag is kept because UpdateElementLists and UpdateRadicalButtons also read it. Without it, a
// later click on a chart box could enable controls of a character the engine does not choose.
void CNameSplitDlg::SetFirstCharFree(bool free) {
  firstFree_ = free;
  for (int id : {kIdFirstStrokes, kIdFirstElement, kIdFirstRadicalButton})
    if (QWidget* w = Control(id)) w->setEnabled(free);
}

void CNameSplitDlg::SetSecondCharFree(bool free) {
  secondFree_ = free;
  for (int id : {kIdSecondStrokes, kIdSecondElement, kIdSecondRadicalButton})
    if (QWidget* w = Control(id)) w->setEnabled(free);
}

void CNameSplitDlg::EnableCombination(bool on) {
  if (CExComboBox* c = Combo(kIdCombination)) {
    c->SetCurSel(on ? 0 : 1);
    c->EnableWindow(on);
  }
}

// The picks are stored for the position, their text is shown, and the picker closes.
void CNameSplitDlg::ShowRadicalSelection(const std::vector<RADICAL_PICK>& picks, int mode) {
  (mode == 1 ? firstRadicals_ : secondRadicals_) = picks;
  const QString text = QString::fromStdString(naming::RadicalSelectionText(RadicalTexts(picks)));
  if (auto* s = Control<CZirIreStatic>(mode == 1 ? kIdFirstRadicals : kIdSecondRadicals))
    s->SetWindowText(text);
  picker_.hide();
}

// A list stays enabled only while the favourable-element box is clear and its character is free.
// For example, with the box checked, both lists are disabled.
void CNameSplitDlg::UpdateElementLists() {
  const bool byChart = Check(kIdFavourable)->GetCheck();
  Control(kIdFirstElement)->setEnabled(!byChart && firstFree_);
  Control(kIdSecondElement)->setEnabled(!byChart && secondFree_);
}

// The same rule applies to radicals: a radical button is enabled only while the zodiac box is
// clear and its character is free.
void CNameSplitDlg::UpdateRadicalButtons() {
  const bool byZodiac = Check(kIdZodiac)->GetCheck();
  Control(kIdFirstRadicalButton)->setEnabled(!byZodiac && firstFree_);
  Control(kIdSecondRadicalButton)->setEnabled(!byZodiac && secondFree_);
}

void CNameSplitDlg::OnAdvanced() {
  ShowAdvanced(Check(kIdAdvanced)->GetCheck());
}

// The mode is set before showing the picker, so its picks return for the right position. The
// picker is placed in screen coordinates, 130 pixels right of the panel and 100 pixels down for
// the first character or 160 for the second. The current picks for that position are then loaded,
// so reopening the picker shows the earlier choice.
void CNameSplitDlg::OnRadicalButton(int mode) {
  picker_.SetMode(mode);
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  picker_.setGeometry(origin.x() + 130, origin.y() + (mode == 1 ? 100 : 160), 410, 275);
  picker_.show();
  picker_.SetSelection(mode == 1 ? firstRadicals_ : secondRadicals_);
}

// A guest runs nothing unless OfferLogin returns true.
void CNameSplitDlg::OnFilter() {
  if (workspace_.IsGuest() && !workspace_.OfferLogin()) return;
  workspace_.RunNaming();
}

// Clicks on the checkboxes also arrive here, so each box's dependent controls are updated straight
// after it changes. Ids not listed return false.
bool CNameSplitDlg::OnCommand(unsigned id, unsigned, QWidget*) {
  switch (id) {
    case kIdAdvanced:
      OnAdvanced();
      return true;
    case kIdFilter:
      OnFilter();
      return true;
    case kIdReset:
      ResetFilter();
      return true;
    case kIdFirstRadicalButton:
      OnRadicalButton(1);
      return true;
    case kIdSecondRadicalButton:
      OnRadicalButton(2);
      return true;
    case kIdFavourable:
      UpdateElementLists();
      return true;
    case kIdZodiac:
      UpdateRadicalButtons();
      return true;
    default:
      return false;
  }
}
