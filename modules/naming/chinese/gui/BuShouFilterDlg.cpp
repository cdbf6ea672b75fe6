/*
 * Lets the user tick radicals for a name filter: it loads every radical with its element from the
 * BuShouInfo table into groups_, shows one element group at a time in a grid of check boxes, and
 * records ticks in the picks list of the current mode (first_ for mode 1, second_ for mode 2).
 * Element buttons switch the shown group and restore that group's ticks from the list. "确定" hands
 * the current list and mode to the owner panel without closing the picker; only the close button
 * ends the dialog. OnInitDialog must load the data before building the controls, because building
 * them ends by showing the first group.
 */
#include "modules/naming/chinese/gui/BuShouFilterDlg.h"

#include "interfaces/db/IDbAccess.h"
#include "interfaces/db/IDbAccessMgr.h"
#include "modules/naming/frame/HostAccess.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {

constexpr platform::COLORREF kPickerText = platform::RGB(97, 38, 0);
// Text colour of the lit element button; the other element buttons keep kPickerText.
constexpr platform::COLORREF kHighlight = platform::RGB(250, 242, 219);
constexpr platform::COLORREF kMessageText = platform::RGB(243, 68, 78);

// Button i, and command kIdFirstElement + i, stand for the i-th entry of kRadicalGroups, the same
// string that keys groups_.
std::string GroupName(size_t i) {
  return std::string(naming::kRadicalGroups[i]);
}

}  // namespace

// The size is fixed at 410 by 275 and every control below is placed at absolute coordinates inside
// it, so resizing means moving them all.
CBuShouFilterDlg::CBuShouFilterDlg(QWidget* parent) : CJiuGongBaseDlg(kTemplateId, parent) {
  setObjectName("CBuShouFilterDlg");
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  resize(410, 275);
}

CBuShouFilterDlg::~CBuShouFilterDlg() = default;

bool CBuShouFilterDlg::OnInitDialog() {
  CJiuGongBaseDlg::OnInitDialog();
  db_ = GetCtxDbAccess(kDbNameResult);
  // Without a database no controls are created at all; the null checks on boxes, statics and
  // element buttons throughout cover that state.
  if (!db_) return false;
  // Must come before SetupControls, whose last step fills the boxes from groups_.
  ResetAndLoad();
  SetupControls();
  return true;
}

void CBuShouFilterDlg::LoadSkinImages() {
  CJiuGongBaseDlg::LoadSkinImages();
  tile_ = naming::LoadHostImage("Image/Normal/Tovin/悬浮框-3.png");
}

void CBuShouFilterDlg::ResetAndLoad() {
  // Each opening starts in mode 1 with both choices empty, so nothing picked in an earlier opening
  // survives into this one.
  mode_ = 1;
  first_.Clear();
  second_.Clear();
  groups_.clear();
  DbRowList rows;
  if (db_->Query("select sBuShou,sWuXing from BuShouInfo", {}, rows)) {
    groups_ = naming::GroupRadicals(rows);
    db_->FreeList(rows);
  } else {
    groups_ = naming::GroupRadicals(DbRowList());  // every group, all empty
  }
}

void CBuShouFilterDlg::SetupControls() {
  const auto titleFont = naming::PointFont(11, 600);
  const auto buttonFont = naming::PointFont(10, 600);
  const auto textFont = naming::PointFont(10, 400);
  const auto makeStatic = [&](int id, const char* text, QRect rect, const platform::LOGFONTA& font,
                              platform::COLORREF colour) {
    auto* s = new CZirIreStatic(this);
    s->Create(QString::fromUtf8(text), true, rect, this, id);
    s->SetTextColor(colour);
    s->SetTextFont(font);
    return s;
  };
  title_ = makeStatic(kIdTitle, "部首偏旁", QRect(12, 8, 120, 20), titleFont, kPickerText);
  elementLabel_ = makeStatic(kIdElementLabel, "部首五行：", QRect(12, 42, 72, 18), textFont, kPickerText);
  chosenLabel_ = makeStatic(kIdChosenLabel, "备选部首：", QRect(12, 74, 72, 18), textFont, kPickerText);
  chosen_ = makeStatic(kIdChosen, "[未选择]", QRect(84, 74, 316, 18), textFont, kPickerText);
  message_ = makeStatic(kIdMessage, "", QRect(12, 244, 220, 18), textFont, kMessageText);

  close_ = new CZirIreButton(this);
  close_->Create(QString(), true, QRect(376, 4, 28, 22), this, kIdClose);
  close_->SetPic("/MainFrm/关闭-1.png", "/MainFrm/关闭-2.png", "/MainFrm/关闭-3.png", "/MainFrm/关闭-2.png");
  close_->QuiteTransparent(true);
  close_->SetAutoSize();
  // After SetAutoSize the button's size is known, so it is pinned 6 px in from the right edge,
  // overriding the x of its Create rect.
  close_->move(width() - close_->width() - 6, 4);

  // The first five buttons get the element button art; the sixth, the "未确定" group, uses the plain
  // small button. They sit 42 px apart from x 84, so the sixth lands at 294.
  for (size_t i = 0; i < elements_.size(); ++i) {
    auto* b = new CZirIreButton(this);
    const bool known = i < 5;
    b->Create(QString::fromStdString(GroupName(i)), true, QRect(84 + 42 * static_cast<int>(i), 38, 36, 24),
              this, kIdFirstElement + static_cast<int>(i));
    if (known) {
      b->SetPic("/Tovin/五行按钮-1.png", "/Tovin/五行按钮-2.png", "/Tovin/五行按钮-3.png",
                "/Tovin/五行按钮-2.png");
    } else {
      b->SetPic("/Dialog/小按钮-1.png", "/Dialog/小按钮-2.png", "/Dialog/小按钮-3.png",
                "/Dialog/小按钮-2.png");
    }
    b->QuiteTransparent(true);
    b->SetTextFont(buttonFont);
    b->SetTextColor(kPickerText);
    b->SetAutoSize();
    elements_[i] = b;
  }
  const auto makeButton = [&](int id, const char* text, QPoint at) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(text), true, QRect(at, QSize(64, 24)), this, id);
    b->SetPic("/Dialog/小按钮-1.png", "/Dialog/小按钮-2.png", "/Dialog/小按钮-3.png", "/Dialog/小按钮-2.png");
    b->QuiteTransparent(true);
    b->SetTextFont(buttonFont);
    b->SetTextColor(kPickerText);
    b->SetAutoSize();
    return b;
  };
  clear_ = makeButton(kIdClear, "清空选择", {256, 240});
  ok_ = makeButton(kIdOk, "确定", {332, 240});

  for (int i = 0; i < kBoxCount; ++i) {
    auto* box = new CZirIreCheckButton(this);
    // Eight boxes to a row, 49 px apart across and 27 px down; box 9 is column 1 of row 1, at (62,
    // 127).
    box->Create(QString(), true, QRect(13 + 49 * (i % 8), 100 + 27 * (i / 8), 45, 22), this, kIdFirstBox + i);
    box->SetPic("/Dialog/通用复选框-3.png", "/Dialog/通用复选框-1.png", "/Dialog/通用复选框-2.png",
                "/Dialog/通用复选框-1.png");
    box->SetTextFont(textFont);
    box->SetTextColor(kPickerText);
    box->QuiteTransparent(true);
    boxes_[i] = box;
  }
  ShowElement(GroupName(0));
  HighlightElement(GroupName(0));
}

void CBuShouFilterDlg::ShowElement(const std::string& element) {
  shown_ = element;
  const auto it = groups_.find(element);
  // An unknown group name gives an empty list, so every box is hidden.
  shownRadicals_ = it == groups_.end() ? std::vector<std::string>() : it->second;
  // Only as many radicals as there are boxes are offered.
  if (shownRadicals_.size() > naming::kRadicalBoxes) shownRadicals_.resize(naming::kRadicalBoxes);
  for (int i = 0; i < kBoxCount; ++i) {
    if (!boxes_[i]) continue;
    // A shown box gets its radical and is unticked; RestoreChecks puts back the ticks the list
    // holds. Hidden boxes keep their old text but cannot be clicked.
    const bool used = i < static_cast<int>(shownRadicals_.size());
    if (used) {
      boxes_[i]->setText(QString::fromStdString(shownRadicals_[i]));
      boxes_[i]->SetCheck(0);
    }
    boxes_[i]->setVisible(used);
  }
  // Repaints only the box area, below the element row and above the bottom buttons.
  update(rect().adjusted(10, 96, 0, -40));
}

void CBuShouFilterDlg::HighlightElement(const std::string& element) {
  // Only the first five names are compared; for example, the name at index 2 lights button 2, and
  // an unmatched name lights the last button.
  size_t lit = elements_.size() - 1;  // anything but the five elements lights "未确定"
  for (size_t i = 0; i + 1 < elements_.size(); ++i)
    if (element == naming::kRadicalGroups[i]) lit = i;
  for (size_t i = 0; i < elements_.size(); ++i)
    if (elements_[i]) elements_[i]->SetTextColor(i == lit ? kHighlight : kPickerText);
}

naming::RadicalPickList* CBuShouFilterDlg::Current() {
  if (mode_ == 1) return &first_;
  if (mode_ == 2) return &second_;
  return nullptr;
}

void CBuShouFilterDlg::ModeError() {
  ExMessageBox(6, "输入的部首模式出错", "提示", platform::MB_OK, nullptr);
}

void CBuShouFilterDlg::SetMode(int mode) {
  if (mode != 1 && mode != 2) {
    ModeError();
    return;
  }
  mode_ = mode;
}

void CBuShouFilterDlg::SetSelection(const std::vector<RADICAL_PICK>& picks) {
  if (naming::RadicalPickList* list = Current()) list->Assign(picks);
  // Redraws as if the first group's button were pressed, so the boxes, the "备选部首" line and the
  // ticks all match the new list.
  OnElementButton(GroupName(0));
}

void CBuShouFilterDlg::ClearSelection() {
  first_.Clear();
  second_.Clear();
}

void CBuShouFilterDlg::ShowSelection(const naming::RadicalPickList& list) {
  if (chosen_) chosen_->SetWindowText(QString::fromStdString(list.Text()));
}

void CBuShouFilterDlg::RestoreChecks() {
  const naming::RadicalPickList* list = Current();
  if (!list) return;
  // Only boxes of the shown group are ticked; picks from other groups stay in the list while their
  // boxes are hidden.
  for (int box : list->BoxesOf(shown_))
    if (box >= 0 && box < kBoxCount && boxes_[box]) boxes_[box]->SetCheck(1);
}

void CBuShouFilterDlg::OnElementButton(const std::string& element) {
  ShowElement(element);
  HighlightElement(element);
  ShowSelection(mode_ == 1 ? first_ : second_);
  RestoreChecks();
}

void CBuShouFilterDlg::OnRadicalClick(int id) {
  naming::RadicalPickList* list = Current();
  if (!list) {
    ModeError();
    return;
  }
  const int index = id - kIdFirstBox;
  if (index < 0 || index >= kBoxCount || !boxes_[index]) return;
  CZirIreCheckButton* box = boxes_[index];
  // The click has already toggled the box, so a check of 1 means it was just ticked. When Add
  // refuses, the tick is taken back so the box matches the list.
  if (box->GetCheck() == 1) {
    if (!list->Add(shown_, box->text().toStdString(), index)) {
      if (message_) message_->SetWindowText(QStringLiteral("最多只能选6个部首"));
      box->SetCheck(0);
      return;
    }
  } else {
    // Unticking removes the pick by its box index within the shown group and clears any earlier
    // limit message.
    list->Remove(shown_, index);
    if (message_) message_->SetWindowText(QString());
  }
  ShowSelection(*list);
}

void CBuShouFilterDlg::OnClear() {
  naming::RadicalPickList* list = Current();
  // An empty list returns at once, leaving the chosen text and message as they are.
  if (!list || list->Empty()) return;
  if (chosen_) chosen_->SetWindowText(QStringLiteral("[未选择]"));
  if (message_) message_->SetWindowText(QString());
  // Unticks the visible boxes, then Clear empties the picks of every group of this mode.
  for (int box : list->BoxesOf(shown_))
    if (box >= 0 && box < kBoxCount && boxes_[box]) boxes_[box]->SetCheck(0);
  list->Clear();
}

void CBuShouFilterDlg::OnOK() {
  if (!owner_) return;
  const naming::RadicalPickList* list = Current();
  // With no current list the owner still receives the mode, with an empty pick list.
  owner_->ShowRadicalSelection(list ? list->Picks() : std::vector<RADICAL_PICK>(), mode_);
}

bool CBuShouFilterDlg::OnCommand(unsigned command, unsigned, QWidget*) {
  const int id = static_cast<int>(command);
  if (id == kIdClose) {
    EndDialog(platform::IDOK);
  } else if (id >= kIdFirstElement && id <= kIdUnknownElement) {
    OnElementButton(GroupName(id - kIdFirstElement));
  } else if (id == kIdClear) {
    OnClear();
  } else if (id == kIdOk) {
    OnOK();
  } else if (id >= kIdFirstBox && id < kIdFirstBox + kBoxCount) {
    OnRadicalClick(id);
  } else {
    // Unknown ids are reported as unhandled.
    return false;
  }
  return true;
}

void CBuShouFilterDlg::changeEvent(QEvent* e) {
  naming::HideOnDeactivation(this, e);
  CJiuGongBaseDlg::changeEvent(e);
}
