#include "modules/naming/chinese/gui/TovChnBabyWishDlg.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "interfaces/db/IDbAccess.h"
#include "interfaces/db/IDbAccessMgr.h"
#include "modules/naming/frame/HostAccess.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {
constexpr platform::COLORREF kWishText = 0x2661;
constexpr platform::COLORREF kFrame = platform::RGB(0x6B, 0x5A, 0x48);       // the surname picker's ink
constexpr platform::COLORREF kFrameInner = platform::RGB(0xC2, 0x9A, 0x4B);  // and its gold line
}  // namespace

CTovChnBabyWishDlg::CTovChnBabyWishDlg(QWidget* parent) : CJiuGongBaseDlg(kTemplateId, parent) {
  setObjectName("CTovChnBabyWishDlg");
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);  // a pop-up over the panel
  resize(382, 245);
}

CTovChnBabyWishDlg::~CTovChnBabyWishDlg() = default;

bool CTovChnBabyWishDlg::OnInitDialog() {
  CJiuGongBaseDlg::OnInitDialog();
  db_ = GetCtxDbAccess(kDbNameResult);
  if (!db_) return false;
  DbRowList rows;
  if (db_->Query("select iCode,sWishes from NameWishes", {}, rows)) {
    wishes_.clear();
    for (const DbRow& row : rows) wishes_.push_back({std::atoi(row[0].c_str()), row[1]});
    db_->FreeList(rows);
  }
  const auto normal = naming::PointFont(10, 400);
  const auto bold = naming::PointFont(10, 600);
  if (!wishes_.empty()) {
    for (int i = 0; i < kBoxes; ++i) {
      auto* box = new CZirIreCheckButton(this);
      box->Create(QString(), false, QRect(10 + 104 * (i % 3), 70 + 28 * (i / 3), 100, 23), this,
                  kIdFirstBox + i);
      box->SetPic("/Dialog/通用复选框-3.png", "/Dialog/通用复选框-1.png", "/Dialog/通用复选框-2.png",
                  "/Dialog/通用复选框-1.png");
      box->SetTextFont(normal);
      box->SetTextColor(kWishText);
      box->QuiteTransparent(true);
      box->SetAutoSize();
      box->setGeometry(10 + 104 * (i % 3), 70 + 28 * (i / 3), 100, 23);
      boxes_[i] = box;
    }
    for (int i = 0; i < Shown(); ++i) {
      boxes_[i]->setText(QString::fromStdString(wishes_[i].word));
      boxes_[i]->show();
    }
  }
  const auto makeStatic = [&](int id, const char* text, QRect rect) {
    auto* s = new CZirIreStatic(this);
    s->Create(QString::fromUtf8(text), true, rect, this, id);
    s->SetTextColor(kWishText);
    s->SetTextFont(bold);
    return s;
  };
  title_ = makeStatic(kIdTitle, "请选择性格期望", QRect(16, 6, 140, 18));
  label_ = makeStatic(kIdLabel, "美好意愿", QRect(16, 43, 80, 18));
  const auto makeButton = [&](int id, const char* text, QPoint at, bool small) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(text), true, QRect(at, QSize(42, 21)), this, id);
    if (small) {
      b->SetPic("/Tovin/百家姓按钮-1.png", "/Tovin/百家姓按钮-2.png", "/Tovin/百家姓按钮-3.png",
                "/Tovin/百家姓按钮-2.png");
      b->SetTextFont(normal);
    } else {
      b->SetPic("/Dialog/二级按钮-1.png", "/Dialog/二级按钮-2.png", "/Dialog/二级按钮-3.png",
                "/Dialog/二级按钮-2.png");
      b->SetTextFont(bold);
      b->SetTextPosition(SBP_CENTER);
    }
    b->QuiteTransparent(true);
    b->SetTextColor(kWishText);
    b->SetAutoSize();
  };
  makeButton(kIdClose, "关闭", {334, 4}, true);
  makeButton(kIdAll, "全选", {237, 211}, false);
  makeButton(kIdNone, "全不选", {285, 211}, false);
  makeButton(kIdConfirm, "确定", {333, 211}, false);
  SetCheckedIndexes({});
  return true;
}

int CTovChnBabyWishDlg::Shown() const {
  return boxes_[0] ? std::min<int>(kBoxes, static_cast<int>(wishes_.size())) : 0;
}

void CTovChnBabyWishDlg::SetCheckedIndexes(const std::vector<int>& positions) {
  for (CZirIreCheckButton* box : boxes_)
    if (box) box->SetCheck(0);
  for (int i : positions)
    if (i >= 0 && i < Shown()) boxes_[i]->SetCheck(1);
}

std::vector<int> CTovChnBabyWishDlg::PositionsOf(const std::vector<int>& codes) const {
  std::vector<int> positions;
  for (int i = 0; i < Shown(); ++i)
    if (std::find(codes.begin(), codes.end(), wishes_[i].code) != codes.end()) positions.push_back(i);
  return positions;
}

void CTovChnBabyWishDlg::OnSelectAll() {
  for (int i = 0; i < Shown(); ++i) boxes_[i]->SetCheck(1);
}

void CTovChnBabyWishDlg::OnSelectNone() {
  for (int i = 0; i < Shown(); ++i) boxes_[i]->SetCheck(0);
}

void CTovChnBabyWishDlg::OnConfirm() {
  std::vector<std::string> words;
  std::vector<int> codes;
  for (int i = 0; i < Shown(); ++i) {
    if (boxes_[i]->GetCheck() != 1) continue;
    words.push_back(wishes_[i].word);
    codes.push_back(wishes_[i].code);
  }
  if (owner_) owner_->SetWishes(words, codes);
}

void CTovChnBabyWishDlg::LoadSkinImages() {
  CJiuGongBaseDlg::LoadSkinImages();
  tile_ = naming::LoadHostImage("Image/Normal/Tovin/悬浮框-2.png");
}

void CTovChnBabyWishDlg::DrawBkgnd() {
  CJiuGongBaseDlg::DrawBkgnd();
  QImage* surface = Surface();
  if (!surface) return;
  QPainter p(surface);
  p.setPen(platform::ToQColor(kFrame));
  p.drawRect(surface->rect().adjusted(0, 0, -1, -1));
  p.setPen(platform::ToQColor(kFrameInner));
  p.drawRect(surface->rect().adjusted(3, 3, -4, -4));
}

bool CTovChnBabyWishDlg::OnCommand(unsigned id, unsigned, QWidget*) {
  switch (id) {
    case kIdClose:
      EndDialog(platform::IDOK);
      return true;
    case kIdAll:
      OnSelectAll();
      return true;
    case kIdNone:
      OnSelectNone();
      return true;
    case kIdConfirm:
      OnConfirm();
      return true;
    default:
      return false;
  }
}

void CTovChnBabyWishDlg::changeEvent(QEvent* e) {
  naming::HideOnDeactivation(this, e);
  CJiuGongBaseDlg::changeEvent(e);
}
