/*
 * Builds the two settings pages on a shared base that paints from a cached background image. The
 * base loads nine frame pieces and a plain image, composes them into memory_ in DrawBkgnd, and
 * recomposes on each resize; paintEvent only copies the damaged area out of that cache.
 * CUserSetDlg creates, styles and then loads its controls, in that order, because Load fills lists
 * and sets checks on controls that must already exist. CUpdateSetDlg does the same inline and
 * draws a divider over the base background. Each page's Save writes the controls back to a profile
 * fetched anew from the host context.
 */
#include "app/shell/SetConfigPages.h"

#include <QPaintEvent>
#include <QPainter>

#include "dialogs/HostContext.h"
#include "interfaces/shell/IAstroContext.h"
#include "interfaces/shell/IUserProfileMgr.h"
#include "platform/gui/Gdi.h"
#include "platform/gui/Message.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {

constexpr platform::COLORREF kLabelColour = 0x082D71;
constexpr platform::COLORREF kOptionColour = 0x022761;
constexpr int kComboItemHeight = 15;

// The start pages of the product family's modules; item i stands for 201 + i.
const char* const kStartPages[9] = {"导航页",   "八字排盘", "Ordelin",  "紫微斗数", "每日运势",
                                    "生肖运程", "星座运势", "姓名测试", "万年历"};
// The modules of the professional fortune-telling part; item i stands for 301 + i.
const char* const kDivStartPages[3] = {"八字命盘", "紫微命盘", "六爻占卜"};

// Gives a check box the look shared by both pages: four picture states, the option colour, a
// transparent background and text on the left. Autosize is set after the pictures and font are in
// place.
void StyleCheck(CZirIreCheckButton* box, const platform::LOGFONTA& font) {
  box->SetPic("/Dialog/通用复选框-3.png", "/Dialog/通用复选框-1.png", "/Dialog/通用复选框-2.png",
              "/Dialog/通用复选框-1.png");
  box->SetTextFont(font);
  box->SetTextColor(kOptionColour);
  box->QuiteTransparent(true);
  box->SetTextPosition(SBP_LEFT);
  box->SetAutoSize();
}

// The box is owned by parent and its text is taken as UTF-8. A box created invisible still exists,
// so Load and Save read and write it like a shown one.
CZirIreCheckButton* MakeCheck(QWidget* parent, const char* text, const QRect& rect, int id,
                              bool visible = true) {
  auto* box = new CZirIreCheckButton(parent);
  box->Create(QString::fromUtf8(text), visible, rect, parent, id);
  return box;
}

// True only for BST_CHECKED, so any other state counts as unchecked.
bool Checked(QWidget* radio) {
  return platform::SendMessage(radio, platform::BM_GETCHECK) == platform::BST_CHECKED;
}

// Answers preset when GetInt refuses the item. value is seeded with preset, so a getter that
// succeeds without writing also leaves the preset. Example: an invalid item read with preset 1
// gives 1.
int ReadInt(IUserProfileMgr* profile, int item, int preset) {
  int value = preset;
  if (!profile->GetInt(item, value)) return preset;
  return value;
}

}  // namespace

// ---- the page base

CSetConfigBaseDlg::CSetConfigBaseDlg(int templateId, QWidget* parent) : CDialog(templateId, parent) {
  // paintEvent covers the page from memory_, so Qt need not erase it first. While memory_ is null,
  // paintEvent draws nothing.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CSetConfigBaseDlg::~CSetConfigBaseDlg() = default;

// Looked up through the host context on every call, so no page keeps the pointer. Null when there
// is no context or it gives no profile.
IUserProfileMgr* CSetConfigBaseDlg::Profile() {
  IAstroContext* context = dialogs::AstroContext();
  IUserProfileMgr* profile = nullptr;
  if (!context || !context->GetUserProfileMgr(&profile)) return nullptr;
  return profile;
}

// The images load before DrawBkgnd because DrawBkgnd returns at once without the centre piece.
// Subclasses create their controls after this returns.
bool CSetConfigBaseDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LoadSkinImages();
  DrawBkgnd();
  return true;
}

void CSetConfigBaseDlg::LoadSkinImages() {
  // Files are numbered 1 to 9 and stored at index 0 to 8, so pieces_[4] is piece 5, the centre. A
  // null entry is skipped when drawing.
  for (int i = 0; i < 9; ++i)
    pieces_[static_cast<size_t>(i)] = dialogs::LoadSkinImage(
        QStringLiteral("Image/Normal/Match/边框-%1.png").arg(i + 1).toUtf8().constData());
  plain_ = dialogs::LoadSkinImage("Image/Normal/Match/back.png");
}

// Draws into a fresh image and swaps it into memory_ only at the end, so paintEvent never copies a
// half-drawn frame. The centre piece is required even when frame_ is off. Without it, or when the
// page has no area, the previous memory_ stays.
void CSetConfigBaseDlg::DrawBkgnd() {
  const auto& centre = pieces_[4];
  const int w = width(), h = height();
  if (!centre || w <= 0 || h <= 0) return;
  QImage memory(w, h, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&memory);
  if (!frame_) {
    if (plain_) p.drawImage(QRect(0, 0, w, h), *plain_);
  } else {
    // n is the 1-based number in a 3x3 grid: 1 2 3 along the top, 4 5 6 in the middle, 7 8 9 along
    // the bottom.
    auto piece = [&](int n) { return pieces_[static_cast<size_t>(n - 1)].get(); };
    // A missing piece measures 0, so the edges next to it run to the page border.
    auto wOf = [&](int n) { return piece(n) ? piece(n)->width() : 0; };
    auto hOf = [&](int n) { return piece(n) ? piece(n)->height() : 0; };
    // The centre is stretched over the whole page first. Edges, then corners, are drawn over it,
    // so the corners cover the ends of the edges.
    p.drawImage(QRect(0, 0, w, h), *centre);
    if (piece(2)) p.drawImage(QRect(0, 0, w, hOf(2)), *piece(2));
    if (piece(8)) p.drawImage(QRect(0, h - hOf(8), w, hOf(8)), *piece(8));
    // The side edges fill the height between the top and bottom edges. Example: h 300 with a top
    // edge 12 high and a bottom edge 10 high gives top 12 and middle 278.
    const int top = hOf(2), middle = h - hOf(2) - hOf(8);
    if (piece(4)) p.drawImage(QRect(0, top, wOf(4), middle), *piece(4));
    if (piece(6)) p.drawImage(QRect(w - wOf(6), top, wOf(6), middle), *piece(6));
    // Corners are drawn at their own size, unscaled.
    if (piece(1)) p.drawImage(0, 0, *piece(1));
    if (piece(3)) p.drawImage(w - wOf(3), 0, *piece(3));
    if (piece(7)) p.drawImage(0, h - hOf(7), *piece(7));
    if (piece(9)) p.drawImage(w - wOf(9), h - hOf(9), *piece(9));
  }
  // The painter has to finish before the image it paints on is moved away.
  p.end();
  memory_ = std::move(memory);
}

void CSetConfigBaseDlg::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  // A resize that comes before the pieces are loaded does nothing; OnInitDialog draws later.
  if (width() > 0 && height() > 0 && pieces_[4]) DrawBkgnd();
}

void CSetConfigBaseDlg::paintEvent(QPaintEvent* e) {
  if (memory_.isNull()) return;
  QPainter p(this);
  // memory_ is laid out in widget coordinates, so the source rectangle equals the target.
  const QRect area = e->rect().intersected(rect());
  p.drawImage(area.topLeft(), memory_, area);
}

bool CSetConfigBaseDlg::PreTranslateMessage(QKeyEvent* key) {
  // Escape and Return are consumed here, so CDialog never handles them.
  if (platform::IsEscapeOrReturn(key)) return true;
  return CDialog::PreTranslateMessage(key);
}

// ---- "高级设置"

CUserSetDlg::CUserSetDlg(QWidget* parent) : CSetConfigBaseDlg(kTemplateId, parent) {
  // Set in the constructor so the first DrawBkgnd, run from OnInitDialog, already uses the frame
  // pieces.
  frame_ = true;
}

CUserSetDlg::~CUserSetDlg() = default;

bool CUserSetDlg::OnInitDialog() {
  CSetConfigBaseDlg::OnInitDialog();
  CreateControls();
  StyleControls();
  Load();
  return true;
}

void CUserSetDlg::CreateControls() {
  struct Label {
    int id;
    const char* text;
    QRect rect;
    bool visible;
  };
  // Entries that are not visible head the sections whose controls are also created hidden. The
  // count must equal labels_.size(), because the loop below indexes both arrays.
  const Label labels[7] = {
      {32799, "启动设置:", {20, 18, 200, 18}, true},
      {32800, "日干(子时)起始时间定义：", {20, 84, 260, 18}, true},
      {32801, "默认起始页面设置", {20, 150, 200, 18}, false},
      {32802, "软件默认起始页：", {40, 174, 130, 18}, false},
      {32803, "专业算命模块起始页：", {40, 200, 150, 18}, false},
      {1248, "关键词提醒设置:", {200, 18, 140, 18}, false},
      {1251, "小半仙设置项：", {200, 84, 140, 18}, false},
  };
  for (size_t i = 0; i < labels_.size(); ++i) {
    labels_[i] = new CZirIreStatic(this);
    labels_[i]->Create(QString::fromUtf8(labels[i].text), labels[i].visible, labels[i].rect, this,
                       labels[i].id);
  }
  autoRun_ = MakeCheck(this, "开机自动启动", {40, 46, 180, 20}, kAutoRunId);
  // Hidden, yet Load sets it and Save stores it like the shown boxes.
  kwView_ = MakeCheck(this, "显示提醒信息", {220, 46, 140, 20}, kKwViewId, false);
  xiaoBanXian_ = MakeCheck(this, "显示", {220, 110, 100, 20}, kXiaoBanXianId, false);
  rigan23_ = new CZirIreRadioButton(this);
  rigan23_->Create(QStringLiteral("23：00"), true, {40, 112, 100, 20}, this, kRigan23Id);
  rigan23_->SetGroupStart(true);
  rigan00_ = new CZirIreRadioButton(this);
  rigan00_->Create(QStringLiteral("00：00"), true, {160, 112, 100, 20}, this, kRigan00Id);
  defaultPage_ = new CExComboBox(this);
  defaultPage_->Create(CBS_DROPDOWNLIST, {190, 172, 140, 160}, this, kDefaultPageId);
  defaultPage_->hide();
  divDefaultPage_ = new CExComboBox(this);
  divDefaultPage_->Create(CBS_DROPDOWNLIST, {190, 198, 140, 80}, this, kDivDefaultPageId);
  divDefaultPage_->hide();
  splitIcon_ = new CZirIreButton(this);
  // Has no text, and is created hidden.
  splitIcon_->Create(QString(), false, {340, 10, 24, 24}, this, kSplitIconId);
}

void CUserSetDlg::StyleControls() {
  // Weight 700 gives the bold label font; 400 gives the normal option font.
  const auto bold = platform::MakeLogFont(14, 700, "宋体");
  const auto normal = platform::MakeLogFont(14, 400, "宋体");
  for (CZirIreStatic* label : labels_) {
    label->SetTextColor(kLabelColour);
    label->SetTextFont(bold);
  }
  // One picture set serves every radio button of the program: 1 unchecked, 2 mouse over, 3 checked.
  for (CZirIreRadioButton* radio : {rigan23_, rigan00_}) {
    radio->SetPic("/Dialog/单选框-1.png", "/Dialog/单选框-2.png", "/Dialog/单选框-3.png",
                  "/Dialog/单选框-1.png");
    radio->SetTextColor(kOptionColour);
    radio->SetTextFont(normal);
    radio->QuiteTransparent(true);
    radio->SetTextPosition(SBP_LEFT);
  }
  for (CZirIreCheckButton* box : {autoRun_, kwView_, xiaoBanXian_}) StyleCheck(box, normal);
  splitIcon_->SetPic("/Dialog/分栏图标.png", "/Dialog/分栏图标.png", "/Dialog/分栏图标.png",
                     "/Dialog/分栏图标.png");
  splitIcon_->QuiteTransparent(true);
  splitIcon_->SetAutoSize();
  // Disabled, so it only shows its picture.
  splitIcon_->setEnabled(false);
}

void CUserSetDlg::Load() {
  // Items are added in array order, so list index i stands for 201 + i and, in the second list,
  // 301 + i.
  for (const char* text : kStartPages) defaultPage_->AddString(QString::fromUtf8(text));
  for (const char* text : kDivStartPages) divDefaultPage_->AddString(QString::fromUtf8(text));
  // A list starts without a selection: only a stored value in range selects an item.
  defaultPage_->SetCurSel(-1);
  divDefaultPage_->SetCurSel(-1);
  IUserProfileMgr* profile = Profile();
  if (profile) {
    // Only a stored 1 checks the box; any other value leaves it unchecked. The third argument
    // applies only when GetInt refuses.
    autoRun_->SetCheck(ReadInt(profile, kProfileAutoRun, 0) == 1 ? 1 : 0);
    kwView_->SetCheck(ReadInt(profile, kProfileRemindKwview, 1) == 1 ? 1 : 0);
    xiaoBanXian_->SetCheck(ReadInt(profile, kProfileRemindXiaoBanXian, 1) == 1 ? 1 : 0);
    const int rigan = ReadInt(profile, kProfileRiganBegin, 0);
    // 101 checks the 23:00 radio and 102 the 00:00 one. Any other value leaves both unchecked.
    if (rigan == 101) platform::SendMessage(rigan23_, platform::BM_SETCHECK, platform::BST_CHECKED);
    if (rigan == 102) platform::SendMessage(rigan00_, platform::BM_SETCHECK, platform::BST_CHECKED);
    const int page = ReadInt(profile, kProfileDefaultPage, 0);
    // Example: a stored 203 selects index 2. A stored 0 or 210 leaves no selection.
    if (page >= 201 && page <= 209) defaultPage_->SetCurSel(page - 201);
    const int divPage = ReadInt(profile, kProfileDivDefaultPage, 0);
    if (divPage >= 301 && divPage <= 303) divDefaultPage_->SetCurSel(divPage - 301);
  }
  defaultPage_->SetItmHight(kComboItemHeight);
  divDefaultPage_->SetItmHight(kComboItemHeight);
}

void CUserSetDlg::Save() {
  IUserProfileMgr* profile = Profile();
  if (!profile) return;
  // A failure of the start-up setting shows a notice, and the remaining settings are still
  // written.
  if (!profile->SetInt(kProfileAutoRun, autoRun_->GetCheck())) ExMessageBox(6, kAutoRunFailed, "提示", 0);
  profile->SetInt(kProfileRemindKwview, kwView_->GetCheck());
  profile->SetInt(kProfileRemindXiaoBanXian, xiaoBanXian_->GetCheck());
  // Neither radio checked (a stored value of neither hour) keeps the stored value.
  if (Checked(rigan23_)) profile->SetInt(kProfileRiganBegin, 101);
  if (Checked(rigan00_)) profile->SetInt(kProfileRiganBegin, 102);
  // Example: index 2 in the list stores 203.
  profile->SetInt(kProfileDefaultPage, defaultPage_->GetCurSel() + 201);
  profile->SetInt(kProfileDivDefaultPage, divDefaultPage_->GetCurSel() + 301);
}

// ---- "升级设置"

CUpdateSetDlg::CUpdateSetDlg(QWidget* parent) : CSetConfigBaseDlg(kTemplateId, parent) {
  frame_ = true;
}

CUpdateSetDlg::~CUpdateSetDlg() = default;

bool CUpdateSetDlg::OnInitDialog() {
  // Loaded before the base's OnInitDialog, which calls the overriding DrawBkgnd. The first
  // background therefore already has the divider.
  divider_ = dialogs::LoadSkinImage("Image/Normal/Tovin/取名线条-3.png");
  CSetConfigBaseDlg::OnInitDialog();
  checkUpdate_ = new CZirIreButton(this);
  checkUpdate_->Create(QStringLiteral("检查升级(U)"), true, {24, 28, 110, 30}, this, kCheckUpdateId);
  autoUpdate_ = MakeCheck(this, "自动升级", {40, 98, 200, 20}, kAutoUpdateId);
  remind_ = MakeCheck(this, "提示升级", {40, 128, 200, 20}, kRemindId);

  checkUpdate_->SetPic("/Dialog/按钮3-1.png", "/Dialog/按钮3-2.png", "/Dialog/按钮3-2.png",
                       "/Dialog/按钮2-1.png");
  checkUpdate_->SetTextFont(platform::MakeLogFont(14, 700, "宋体"));
  checkUpdate_->SetTextColor(kLabelColour);
  checkUpdate_->QuiteTransparent(true);
  const auto tenPoints = platform::PointFont(10, 400, "宋体");
  for (CZirIreCheckButton* box : {remind_, autoUpdate_}) StyleCheck(box, tenPoints);

  if (IUserProfileMgr* profile = Profile()) {
    // Only a stored 1 checks a box.
    autoUpdate_->SetCheck(ReadInt(profile, kProfileAutoUpdate, 1) == 1 ? 1 : 0);
    remind_->SetCheck(ReadInt(profile, kProfileUpdateRemind, 1) == 1 ? 1 : 0);
  }
  return true;
}

void CUpdateSetDlg::Save() {
  IUserProfileMgr* profile = Profile();
  if (!profile) return;
  profile->SetInt(kProfileAutoUpdate, autoUpdate_->GetCheck());
  profile->SetInt(kProfileUpdateRemind, remind_->GetCheck());
}

void CUpdateSetDlg::DrawBkgnd() {
  CSetConfigBaseDlg::DrawBkgnd();
  // When the base left memory_ null, there is nothing to draw on.
  if (!divider_ || memory_.isNull()) return;
  QPainter p(&memory_);
  // The rule runs across the page, inside its frame.
  p.drawImage(QRect(10, 75, std::min(450, width() - 20), divider_->height()), *divider_);
}

bool CUpdateSetDlg::OnCommand(unsigned id, unsigned code, QWidget* from) {
  // Only the check button is handled here; every other command goes to the base.
  if (id == kCheckUpdateId) {
    OnCheckUpdate();
    return true;
  }
  return CSetConfigBaseDlg::OnCommand(id, code, from);
}

void CUpdateSetDlg::OnCheckUpdate() {
  IAstroContext* context = dialogs::AstroContext();
  if (!context) return;
  // Results 0, 2 and 3 each show a notice; any other result shows none.
  switch (context->CheckUpdate(true)) {
    case 0:
      ExMessageBox(6, "服务器连接失败", "提示", 0);
      break;
    case 2:
      ExMessageBox(6, "请登录再更新", "提示", 0);
      break;
    case 3:
      ExMessageBox(6, "已是最新版", "提示", 0);
      break;
    default:
      break;  // the check started or offered the update itself
  }
}
