/*
 * Builds the three small panes of the company workspace and routes their buttons to a
 * CompanyPaneHost that each pane only references and never owns. The top bar creates its statics
 * from kTopStatics and keeps them in a map by id. UpdateRequestInfo fills the value statics from
 * SummarizeCompanyRequest over the host's owner and parameters. LayoutControls places everything
 * on an 800 by 80 block centred in the pane. The score filter turns a combo choice into a minimum
 * score and calls ApplyScoreFilter only after a login check, and only when the score differs from
 * the last one applied. The left panel creates its list and filter members as children and puts
 * each on a tab.
 */
#include "modules/naming/company/gui/CompanyPanes.h"

#include <QKeyEvent>
#include <QPainter>

#include "interfaces/account/IPlayer.h"
#include "modules/naming/company/CompanyInput.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/frame/PageHost.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {

constexpr platform::COLORREF kRenameButtonText = 0x9DE8FF;

// The top bar's statics: id, template text, whether it is a label.
struct TopStatic {
  int id;
  const char* text;
  bool label;
};
// Label entries get the dark text colour and value entries black; value entries start empty for
// UpdateRequestInfo to fill. 3478 and its value 3473 are created but hidden, and LayoutControls
// gives them no place.
constexpr TopStatic kTopStatics[] = {
    {3467, "尊姓：", true},     {3468, "", false}, {3469, "大名：", true},     {3470, "", false},
    {3471, "地名：", true},     {3472, "", false}, {3478, "行业类型：", true}, {3473, "", false},
    {3474, "行业副名：", true}, {3475, "", false}, {3476, "正名字数：", true}, {3477, "", false},
    {3479, "指定字：", true},   {3480, "", false},
};

struct ScoreChoice {
  const char* text;
  int minScore;
};
// GetScoreSelection reads indices 0 to 4 of this table; the last entry, -1, means no score limit
// and is index 4, which ResetFilter selects.
constexpr ScoreChoice kScoreChoices[] = {
    {"90分以上", 90}, {"80分以上", 80}, {"70分以上", 70}, {"60分以上", 60}, {"不考虑分数", -1}};

}  // namespace

// The top bar.

CCompanyNameTop::CCompanyNameTop(CompanyPaneHost& workspace, QWidget* parent)
    : CDialog(kTemplateId, parent), workspace_(workspace) {
  setObjectName("CCompanyNameTop");
}

CCompanyNameTop::~CCompanyNameTop() = default;

bool CCompanyNameTop::OnInitDialog() {
  bar_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Tovin/取名底版title.png"));
  icon_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Tovin/公司取名.png"));
  const auto font = naming::PixelFont(14, 400);
  for (const TopStatic& s : kTopStatics) {
    auto* w = new CZirIreStatic(this);
    w->Create(QString::fromUtf8(s.text), true, QRect(), this, s.id);
    w->SetTextFont(font);
    w->SetTextColor(s.label ? 0x002661 : 0x000000);
    // The widgets are parented to this dialog; the map only holds pointers for lookup by id.
    statics_[s.id] = w;
  }
  renaming_ = new CZirIreButton(this);
  renaming_->Create(QStringLiteral("重新取名"), true, QRect(), this, kRenamingId);
  renaming_->SetPic("/Dialog/长按钮-1.png", "/Dialog/长按钮-2.png", "/Dialog/长按钮-3.png",
                    "/Dialog/长按钮-2.png");
  renaming_->QuiteTransparent(true);
  renaming_->SetTextFont(naming::PixelFont(14, 700));
  renaming_->SetTextColor(kRenameButtonText);
  renaming_->SetAutoSize();
  // At init time the pane may still have no size, so BuildBackground can return early; resizeEvent
  // builds it again once a size is known.
  BuildBackground();
  LayoutControls();
  return true;
}

void CCompanyNameTop::UpdateRequestInfo() {
  const naming::CompanySummary s = naming::SummarizeCompanyRequest(workspace_.Owner(), workspace_.Param());
  // The string references point into s, which lives until the function returns, so nothing is
  // copied.
  const std::pair<int, const std::string&> values[] = {{3468, s.surname}, {3470, s.given},  {3472, s.place},
                                                       {3475, s.trade},   {3477, s.length}, {3480, s.fixed}};
  for (const auto& [id, text] : values)
    if (CZirIreStatic* w = statics_[id]) w->SetWindowText(QString::fromStdString(text));
  // The industry type label and its value are hidden; only the sub-name is shown.
  for (int id : {3478, 3473})
    if (CZirIreStatic* w = statics_[id]) w->hide();
}

QString CCompanyNameTop::ValueText(int id) const {
  // find rather than operator[], so asking for an unknown id adds nothing and returns an empty
  // string.
  const auto it = statics_.find(id);
  return it == statics_.end() ? QString() : it->second->text();
}

void CCompanyNameTop::OnBtnRenaming() {
  workspace_.ShowMainPanes();
  // The page is closed only when the host has a page host; the main panes are restored either way.
  if (naming::PageHost* host = workspace_.GetPageHost()) host->CloseCurrentPage(kPageCompany);
}

bool CCompanyNameTop::OnCommand(unsigned id, unsigned, QWidget*) {
  if (id != kRenamingId) return false;
  OnBtnRenaming();
  return true;
}

bool CCompanyNameTop::PreTranslateMessage(QKeyEvent* key) {
  // Escape, Return and Enter are reported as handled and do nothing; every other key passes on.
  return key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

void CCompanyNameTop::LayoutControls() {
  if (statics_.empty()) return;
  // For example, a 1000 by 100 pane gives x0 = 100 and y0 = 10; a pane narrower than 800 gives a
  // negative x0.
  const int x0 = (width() - 800) / 2, y0 = (height() - 80) / 2;
  const struct {
    int id, l, t, r, b;
  } places[] = {{3467, 140, 16, 190, 36}, {3468, 180, 16, 230, 36}, {3469, 225, 16, 275, 36},
                {3470, 265, 16, 315, 36}, {3471, 320, 16, 370, 36}, {3472, 360, 16, 510, 36},
                {3476, 480, 16, 550, 36}, {3477, 550, 16, 570, 36}, {3474, 140, 45, 210, 65},
                {3475, 210, 45, 460, 65}, {3479, 480, 45, 550, 65}, {3480, 540, 45, 690, 65}};
  for (const auto& p : places)
    if (CZirIreStatic* w = statics_[p.id])
      w->setGeometry(QRect(QPoint(x0 + p.l, y0 + p.t), QPoint(x0 + p.r - 1, y0 + p.b - 1)));
  if (renaming_) renaming_->move(x0 + 760, y0 + 10);
}

void CCompanyNameTop::BuildBackground() {
  // Without the bar image, or with an empty size, the old background stays as it is.
  if (!bar_ || width() <= 0 || height() <= 0) return;
  background_ = QImage(size(), QImage::Format_RGB32);
  QPainter p(&background_);
  // The bar is stretched over the whole pane, and the icon is drawn at its own size at (10, 10).
  p.drawImage(rect(), *bar_);
  if (icon_) p.drawImage(10, 10, *icon_);
}

void CCompanyNameTop::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!background_.isNull()) p.drawImage(0, 0, background_);
}

void CCompanyNameTop::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  // The background matches the pane's size, so each resize redraws it and re-centres the controls.
  BuildBackground();
  LayoutControls();
}

// The score filter.

CCompanyNameFilter::CCompanyNameFilter(CompanyPaneHost& workspace, QWidget* parent)
    : CDialog(kTemplateId, parent), workspace_(workspace) {
  setObjectName("CCompanyNameFilter");
}

CCompanyNameFilter::~CCompanyNameFilter() = default;

bool CCompanyNameFilter::OnInitDialog() {
  const auto plain = naming::PointFont(10, 500), bold = naming::PointFont(10, 600);
  label_ = new CZirIreStatic(this);
  label_->Create(QStringLiteral("取名分数"), true, QRect(20, 24, 80, 20), this, kLabelId);
  label_->SetTextFont(plain);
  label_->SetTextColor(0x001A56);
  scores_ = new CExComboBox(this);
  // The combo has a fixed place; resizeEvent moves only the two buttons.
  scores_->Create(0, QRect(95, 20, 100, 22), this, kScoreId);
  const auto makeButton = [&](int id, const char* caption) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(caption), true, QRect(), this, id);
    b->SetPic("/Dialog/小按钮-1.png", "/Dialog/小按钮-2.png", "/Dialog/小按钮-3.png", "/Dialog/小按钮-2.png");
    b->QuiteTransparent(true);
    b->SetTextFont(bold);
    b->SetTextColor(0x001A56);
    b->SetAutoSize();
    return b;
  };
  filter_ = makeButton(kFilterId, "过 滤");
  reset_ = makeButton(kResetId, "重 置");
  scores_->ResetContent();
  for (const ScoreChoice& c : kScoreChoices) scores_->AddString(QString::fromUtf8(c.text));
  scores_->SetItmHight(15);
  // This selects 不考虑分数 and sets both scores to -1, so pressing 过滤 with that choice calls nothing.
  ResetFilter();
  return true;
}

void CCompanyNameFilter::ResetFilter() {
  if (scores_) scores_->SetCurSel(4);
  curMinScore_ = -1;
  // Once this is back to -1, only a score other than 不考虑分数 reaches the workspace on the next 过滤.
  lastMinScore_ = -1;
}

int CCompanyNameFilter::GetScoreSelection() const {
  const int i = scores_ ? scores_->GetCurSel() : -1;
  // No combo, no selection or an index outside the table gives -1; for example, index 1 gives 80.
  return i >= 0 && i < 5 ? kScoreChoices[i].minScore : -1;
}

bool CCompanyNameFilter::CheckLoggedIn() const {
  IPlayer* player = GetAccountPlayer();
  // A missing player or a guest gets the message box, and the filter does not run.
  if (player && !player->IsGuest()) return true;
  ExMessageBox(6, "请您先登录软件", "提示", platform::MB_OK, nullptr);
  return false;
}

void CCompanyNameFilter::OnBtnFilter() {
  if (!CheckLoggedIn()) return;
  curMinScore_ = GetScoreSelection();
  // Pressing 过滤 twice with 80 runs the filter once; the second press ends here.
  if (curMinScore_ == lastMinScore_) return;
  lastMinScore_ = curMinScore_;
  workspace_.ApplyScoreFilter(curMinScore_);
}

bool CCompanyNameFilter::OnCommand(unsigned id, unsigned, QWidget*) {
  if (id == kFilterId) {
    OnBtnFilter();
    return true;
  }
  if (id == kResetId) {
    ResetFilter();
    return true;
  }
  return false;
}

void CCompanyNameFilter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), platform::ToQColor(0x6BA6D4));
}

void CCompanyNameFilter::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  // A resize can arrive before OnInitDialog has created the buttons. Filter sits 50 px above the
  // bottom edge, and reset sits 10 px to its right on the same row.
  if (!filter_) return;
  filter_->move(25, height() - 50);
  reset_->move(filter_->x() + filter_->width() + 10, filter_->y());
}

// The left options panel.

CCompanyLeftOptDlg::CCompanyLeftOptDlg(CompanyPaneHost& workspace, QWidget* parent)
    : CTwoTabPanel(kTemplateId, parent), list_(workspace), filter_(workspace) {
  setObjectName("CCompanyLeftOptDlg");
}

CCompanyLeftOptDlg::~CCompanyLeftOptDlg() = default;

bool CCompanyLeftOptDlg::OnInitDialog() {
  // Both pages are created as children of this panel before the tabs that show them.
  list_.Create(this, true);
  filter_.Create(this, true);
  CreateTabs({kListTabId, "笔划组合", 23, &list_}, {kFilterTabId, "专业过滤", 23, &filter_});
  return true;
}
