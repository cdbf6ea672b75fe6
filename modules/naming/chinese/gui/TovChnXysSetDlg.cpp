/*
 * Lets the user overrule the chart's verdict and its favourable and unfavourable elements in a
 * modal dialog. The constructor copies the given setting, OnInitDialog builds four verdict radios
 * and two rows of five element boxes in dialog units and fills them from the copy, and OnCommand
 * keeps the two rows from sharing an element. OnConfirm rebuilds a setting from the controls,
 * rejects a side with no elements or too many, hands the result to the owner and closes the
 * dialog. The caller's setting is only read, never written.
 */
#include "modules/naming/chinese/gui/TovChnXysSetDlg.h"

#include "modules/naming/frame/HostAccess.h"
#include "platform/core/Codepage.h"
#include "platform/gui/DialogUnits.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {

constexpr platform::COLORREF kText = 0x1A56;
constexpr platform::COLORREF kHintText = 0xFF;

QRect Units(int x, int y, int w, int h) {
  // Coordinates are dialog units converted to pixels with the font's base units, so the layout
  // scales with that font.
  return platform::MapDialogRect(QRect(x, y, w, h), platform::BaseUnitsOf("宋体", 9));
}

// The checked boxes' elements in the fixed order 木火土金水.
std::string Elements(const std::array<CZirIreCheckButton*, 5>& boxes) {
  // Boxes are read in array order, so ticking 水 and 木 gives "木水"; a missing box is skipped, and no
  // ticks give an empty string.
  std::string text;
  for (size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i] && boxes[i]->GetCheck() == 1) text += CTovChnXysSetDlg::kElements[i];
  return text;
}

}  // namespace

CTovChnXysSetDlg::CTovChnXysSetDlg(const XysSetting* setting, QWidget* parent)
    : CBaseDialog(kTemplateId, parent) {
  setObjectName("CTovChnXysSetDlg");
  // With a null setting the dialog starts from a default XysSetting.
  if (setting) copy_ = *setting;
  resize(Units(0, 0, 276, 204).size());
}

CTovChnXysSetDlg::~CTovChnXysSetDlg() = default;

bool CTovChnXysSetDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  SetTitle(QStringLiteral("喜用神手工调整"));
  const platform::LOGFONTA font = naming::PixelFont(-13, 500);

  const auto makeStatic = [&](int id, const char* text, QRect rect, platform::COLORREF colour) {
    auto* s = new CZirIreStatic(this);
    s->Create(QString::fromUtf8(text), true, rect, this, id);
    s->SetTextColor(colour);
    s->SetTextFont(font);
  };
  makeStatic(kIdVerdictLabel, "命主格局判定：", Units(19, 31, 68, 13), kText);
  makeStatic(kIdFavourableLabel, "喜用五行调整：", Units(19, 110, 68, 13), kText);
  makeStatic(kIdUnfavourableLabel, "忌用五行调整：", Units(19, 132, 68, 13), kText);
  makeStatic(kIdHint, "【提示】喜用五行和忌用五行，最多能选三个，最少须选一个。", Units(19, 154, 243, 13),
             kHintText);

  for (int i = 0; i < 4; ++i) {
    auto* r = new CZirIreRadioButton(this);
    r->Create(QString::fromUtf8(kVerdicts[i]), true, Units(90, 22 + 20 * i, 161, 14), this,
              kIdFirstVerdict + i);
    r->SetGroupStart(i == 0);
    r->SetTextColor(kText);
    r->SetTextFont(font);
    r->SetPic("/Dialog/单选框-1.png", "/Dialog/单选框-2.png", "/Dialog/单选框-3.png", "/Dialog/单选框-1.png");
    r->QuiteTransparent(true);
    verdicts_[i] = r;
  }
  const auto makeBoxes = [&](std::array<CZirIreCheckButton*, 5>& boxes, int firstId, int y) {
    for (int i = 0; i < 5; ++i) {
      auto* b = new CZirIreCheckButton(this);
      b->Create(QString::fromUtf8(kElements[i]), true, Units(85 + 34 * i, y, 27, 13), this, firstId + i);
      b->SetPic("/Dialog/通用复选框-3.png", "/Dialog/通用复选框-1.png", "/Dialog/通用复选框-2.png",
                "/Dialog/通用复选框-1.png");
      b->QuiteTransparent(true);
      b->SetTextFont(font);
      b->SetTextColor(kText);
      b->SetAutoSize();
      boxes[i] = b;
    }
  };
  makeBoxes(favourable_, kIdFirstFavourable, 107);
  makeBoxes(unfavourable_, kIdFirstUnfavourable, 129);
  const auto makeButton = [&](int id, const char* text, QRect rect) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(text), true, rect, this, id);
    b->SetPic("/Dialog/按钮2-1.png", "/Dialog/按钮2-2.png", "/Dialog/按钮2-3.png", "/Dialog/按钮2-4.png");
    b->SetTextPosition(SBP_CENTER);
    b->SetAutoSize();
    b->SetTextFont(font);
    b->SetTextColor(kText);
    b->QuiteTransparent(true);
  };
  makeButton(kIdConfirm, "确定调整", Units(157, 176, 50, 14));
  makeButton(kIdCancel, "取 消", Units(210, 176, 50, 14));

  FillFromCopies();
  DisableHelpButton();
  DisableMinimizeButton();
  Relayout();
  return true;
}

void CTovChnXysSetDlg::FillFromCopies() {
  // Words are tried in order and the first match wins; for example, "八字偏弱,..." contains neither
  // "很旺" nor "偏旺" but does contain "偏弱", so radio 2 is chosen.
  int chosen = 3;  // none of the three words: "很弱"
  const char* words[] = {"很旺", "偏旺", "偏弱"};
  for (int i = 0; i < 3; ++i) {
    if (copy_.sVerdict.find(words[i]) != std::string::npos) {
      chosen = i;
      break;
    }
  }
  // The radios are set through the button message, with exactly one of the four checked.
  for (int i = 0; i < 4; ++i) platform::SendMessage(verdicts_[i], platform::BM_SETCHECK, i == chosen ? 1 : 0);
  for (int i = 0; i < 5; ++i) {
    // Each element's box is ticked if its character appears anywhere in the stored text, so "木火"
    // ticks the first two boxes.
    favourable_[i]->SetCheck(copy_.sFavourable.find(kElements[i]) != std::string::npos);
    unfavourable_[i]->SetCheck(copy_.sUnfavourable.find(kElements[i]) != std::string::npos);
  }
}

void CTovChnXysSetDlg::OnConfirm() {
  XysSetting edited;
  // The chart text is carried over unchanged; only the verdict and the elements come from the
  // controls.
  edited.sChartText = copy_.sChartText;
  for (int i = 0; i < 4; ++i) {
    if (verdicts_[i]->GetCheck() == 1) {
      // The first checked radio gives the verdict text; if none is checked, sVerdict stays empty.
      edited.sVerdict = kVerdicts[i];
      break;
    }
  }
  edited.sFavourable = Elements(favourable_);
  edited.sUnfavourable = Elements(unfavourable_);
  const char* problem = nullptr;
  // Checks run in this order and only the first failure is reported; the dialog stays open for the
  // user to correct it, and nothing reaches the owner.
  if (edited.sFavourable.empty()) {
    problem = "喜用五行最少须选一个";
  } else if (platform::GbkWidth(edited.sFavourable) > 6) {
    problem = "喜用五行最多能选三个";
  } else if (edited.sUnfavourable.empty()) {
    problem = "忌用五行最少须选一个";
  } else if (platform::GbkWidth(edited.sUnfavourable) > 6) {
    problem = "忌用五行最多能选三个";
  }
  if (problem) {
    ExMessageBox(6, problem, "提示", platform::MB_OK, nullptr);
    return;
  }
  // The owner receives a pointer to this local setting, so the pointer is valid only during the
  // call. Without an owner the dialog still closes with IDOK.
  if (owner_) owner_->SetXysSetting(&edited);
  EndDialog(platform::IDOK);
}

bool CTovChnXysSetDlg::OnCommand(unsigned id, unsigned code, QWidget* from) {
  const int control = static_cast<int>(id);
  if (control == kIdConfirm) {
    OnConfirm();
    return true;
  }
  if (control == kIdCancel) {
    EndDialog(platform::IDCANCEL);
    return true;
  }
  // A side's box, once checked, clears the same element on the other side.
  for (int i = 0; i < 5; ++i) {
    if (control == kIdFirstFavourable + i) {
      if (favourable_[i]->GetCheck() == 1) unfavourable_[i]->SetCheck(0);
      return true;
    }
    if (control == kIdFirstUnfavourable + i) {
      if (unfavourable_[i]->GetCheck() == 1) favourable_[i]->SetCheck(0);
      return true;
    }
  }
  // Ids not handled here go to the base dialog.
  return CBaseDialog::OnCommand(id, code, from);
}
