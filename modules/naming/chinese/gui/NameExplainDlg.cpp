/*
 * Shows the explanation of one name in a window: five tab buttons (the whole name, then one tab
 * per character), a radical line, an ExplainPage in page_, and collect, previous and next buttons.
 * SetRequest builds an ExplainSession from the request, the name source and the engine;
 * ShowRequest pushes that session's radical line, step-button states, analysis and tab captions
 * onto the controls. Previous and Next move the session to another name and redraw the same way.
 * Layout places everything relative to kPageOrigin and runs again whenever a tab is shown or
 * hidden and on each resize.
 */
#include "modules/naming/chinese/gui/NameExplainDlg.h"

#include <QPainter>

#include "modules/naming/frame/HostAccess.h"
#include "skinctl/SkinButton.h"

namespace {
// Tab button i carries section number i + 1 in OnTab and SelectTab.
constexpr int kTabIds[5] = {CNameExplainDlg::kIdWholeTab, CNameExplainDlg::kIdSurnameTab,
                            CNameExplainDlg::kIdFirstTab, CNameExplainDlg::kIdSecondTab,
                            CNameExplainDlg::kIdThirdTab};
constexpr QPoint kPageOrigin(29, 87);
}  // namespace

CNameExplainDlg::CNameExplainDlg(naming::ChineseEngine& engine, QWidget* parent)
    : CBaseDialog(kTemplateId, parent), engine_(engine) {
  setObjectName("CNameExplainDlg");
  resize(761, 553);
}

CNameExplainDlg::~CNameExplainDlg() = default;

void CNameExplainDlg::LoadSkinImages() {
  CBaseDialog::LoadSkinImages();
  header_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Tovin/顶面底纹.png"));
  ground_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Tovin/底图-4.png"));
}

void CNameExplainDlg::DrawBkgnd() {
  CBaseDialog::DrawBkgnd();
  QImage* surface = Surface();
  if (!surface) return;
  QPainter p(surface);
  p.setClipRect(QRect(QPoint(20, 26), QPoint(width() - 21, height() - 10)));
  if (header_) p.drawImage(25, 18, *header_);
  if (ground_) p.drawImage(27, 75, *ground_);
}

bool CNameExplainDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  SetTitle(QStringLiteral("所取名字详情"));
  DisableMinimizeButton();
  const auto tabFont = naming::PointFont(13, 700);
  const auto lineFont = naming::PointFont(11, 600);
  const auto buttonFont = naming::PointFont(10, 500);
  // Only the first caption lasts; ApplyTabs replaces the other four with the session's tab texts
  // and visibility.
  static const char* const kCaptions[5] = {"姓名详解", "欧阳", "太", "阳", "能"};
  for (int i = 0; i < 5; ++i) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(kCaptions[i]), i < 4, QRect(0, 0, 72, 28), this, kTabIds[i]);
    if (i == 0) {
      b->SetPic("/Tovin/所取名字详情-分页4字1.png", "/Tovin/所取名字详情-分页4字2.png",
                "/Tovin/所取名字详情-分页4字3.png", "/Tovin/所取名字详情-分页4字3.png");
    } else {
      b->SetPic("/Tovin/所取名字详情-分页2字1.png", "/Tovin/所取名字详情-分页2字2.png",
                "/Tovin/所取名字详情-分页2字3.png", "/Tovin/所取名字详情-分页2字3.png");
    }
    b->SetTextFont(tabFont);
    b->SetTextColor(kText);
    b->QuiteTransparent(true);
    b->SetAutoSize();
    b->SetTextPosition(SBP_CENTER);
    tabs_[i] = b;
  }
  radicalDetail_ = new CZirIreButton(this);
  radicalDetail_->Create(QString(), false, QRect(0, 0, 72, 28), this, kIdRadicalDetail);
  radicalDetail_->SetPic("/Tovin/部首详解-1.png", "/Tovin/部首详解-2.png", "/Tovin/部首详解-3.png",
                         "/Tovin/部首详解-1.png");
  radicalLine_ = new CZirIreButton(this);
  radicalLine_->Create(QStringLiteral("宜部首"), true, QRect(0, 0, 360, 24), this, kIdRadicalLine);
  radicalLine_->SetBKPicNull();
  radicalLine_->SetTextFont(lineFont);
  radicalLine_->SetTextColor(kText);
  radicalLine_->SetTextPosition(SBP_LEFT);
  // Disabled so it only shows the radical text and takes no clicks.
  radicalLine_->setEnabled(false);
  auto makeButton = [&](int id, const char* text) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(text), true, QRect(0, 0, 80, 28), this, id);
    b->SetPic("/Dialog/按钮2-1.png", "/Dialog/按钮2-2.png", "/Dialog/按钮2-3.png", "/Dialog/按钮2-4.png");
    b->SetTextFont(buttonFont);
    b->SetTextColor(kText);
    b->QuiteTransparent(true);
    b->SetAutoSize();
    b->SetTextPosition(SBP_CENTER);
    return b;
  };
  collect_ = makeButton(kIdCollect, "加入收藏");
  previous_ = makeButton(kIdPrevious, "上一个");
  next_ = makeButton(kIdNext, "下一个");
  page_.Create(this, true);
  page_.show();
  // A request set before initialisation is shown only now, because SetRequest skips drawing until
  // then.
  ShowRequest();
  Layout();
  return true;
}

void CNameExplainDlg::SetRequest(const naming::ExplainRequest& request, const naming::NameSource* names) {
  session_ = std::make_unique<naming::ExplainSession>(request, names, engine_);
  // Before initialisation only the session is kept; OnInitDialog draws it.
  if (IsInitialised()) ShowRequest();
}

// A new name: its radical line, the step buttons, its analysis, and the whole name's tab.
void CNameExplainDlg::ShowRequest() {
  if (!session_) return;
  radicalLine_->setText(QString::fromStdString(session_->RadicalLine()));
  UpdateStepButtons();
  ShowDetail();
  // SelectTab marks section 1 by disabling its button and enabling the rest.
  SelectTab(1);  // new content opens on its first section
}

CZirIreButton* CNameExplainDlg::Button(int id) const {
  for (int i = 0; i < 5; ++i)
    if (kTabIds[i] == id) return tabs_[i];
  switch (id) {
    case kIdRadicalDetail:
      return radicalDetail_;
    case kIdRadicalLine:
      return radicalLine_;
    case kIdCollect:
      return collect_;
    case kIdPrevious:
      return previous_;
    case kIdNext:
      return next_;
    default:
      return nullptr;
  }
}

// Hands the page the analysis the session holds; an empty one empties the page.
void CNameExplainDlg::ShowDetail() {
  if (!session_) return;
  if (naming::ExplainPage* page = page_.Page()) {
    page->SetDetail(session_->Detail(), session_->ScoreText());
    // Without a workspace the page is drawn as traditional.
    page->SetTraditional(workspace_ ? workspace_->IsKangxiStrokes() : true);
    page->BuildContent();
  }
  ApplyTabs();
}

void CNameExplainDlg::ApplyTabs() {
  // Relies on session_ being set; ShowDetail checks it before calling. Index 0, the whole-name
  // tab, keeps its own caption.
  const auto& tabs = session_->Tabs();
  for (int i = 1; i < 5; ++i) {
    tabs_[i]->setText(QString::fromStdString(tabs[i].text));
    tabs_[i]->setVisible(tabs[i].visible);
  }
  // Hidden tabs are skipped by Layout, so a change in visibility moves the tabs after them and the
  // radical line.
  Layout();
}

void CNameExplainDlg::UpdateStepButtons() {
  previous_->setEnabled(session_ && session_->CanPrevious());
  next_->setEnabled(session_ && session_->CanNext());
}

void CNameExplainDlg::OnTab(int n) {
  SelectTab(n);
  if (n <= 4)
    if (naming::ExplainPage* page = page_.Page()) page->ShowSection(n);
}

void CNameExplainDlg::SelectTab(int n) {
  selectedTab_ = n;
  for (int i = 0; i < 5; ++i) tabs_[i]->setEnabled(i + 1 != n);
}

void CNameExplainDlg::OnPrevious() {
  // Step returns false when there is no name in that direction, and the window then stays as it
  // is.
  if (!session_ || !session_->Step(-1)) return;
  UpdateStepButtons();
  ShowDetail();
  SelectTab(1);
}

void CNameExplainDlg::OnNext() {
  if (!session_ || !session_->Step(+1)) return;
  UpdateStepButtons();
  ShowDetail();
  SelectTab(1);
}

void CNameExplainDlg::OnCollect() {
  if (workspace_ && session_) workspace_->CollectName(session_->FavoriteKey());
}

bool CNameExplainDlg::OnCommand(unsigned id, unsigned code, QWidget* from) {
  for (int i = 0; i < 5; ++i) {
    if (static_cast<int>(id) == kTabIds[i]) {
      OnTab(i + 1);
      return true;
    }
  }
  switch (id) {
    case kIdPrevious:
      OnPrevious();
      return true;
    case kIdNext:
      OnNext();
      return true;
    case kIdCollect:
      OnCollect();
      return true;
    case kIdRadicalDetail:
      return true;
    default:
      return CBaseDialog::OnCommand(id, code, from);
  }
}

void CNameExplainDlg::resizeEvent(QResizeEvent* e) {
  CBaseDialog::resizeEvent(e);
  Layout();
}

void CNameExplainDlg::Layout() {
  // Resize events can arrive before OnInitDialog has created the buttons; next_ is the last of
  // them to be made.
  if (!next_) return;
  // The tabs stand on the page's panel (its top edge at y 75), the radical line beside them, the
  // buttons below the page.
  constexpr int kPanelTop = 75;
  int x = kPageOrigin.x() + 4;
  for (CZirIreButton* tab : tabs_) {
    if (tab->isHidden()) continue;
    // Each visible tab's bottom edge sits at y 76, one pixel over the panel's top edge. Tabs start
    // at x 33 with 4 px between them, so tabs 72 px wide stand at 33, 109, 185.
    tab->move(x, kPanelTop - tab->height() + 1);
    x += tab->width() + 4;
  }
  // The line starts 12 px after the last visible tab, at y 48, and is never narrower than 60 px.
  radicalLine_->setGeometry(x + 12, kPanelTop - 27, std::max(60, width() - x - 50), 24);
  // For the window's 761 by 553 size the page is 703 wide and 410 high, and the buttons' top edge
  // is 511.
  const int pageHeight = std::max(0, height() - kPageOrigin.y() - 56);
  page_.setGeometry(QRect(kPageOrigin, QSize(std::max(0, width() - 2 * kPageOrigin.x()), pageHeight)));
  int right = width() - kPageOrigin.x();
  const int buttonsTop = kPageOrigin.y() + pageHeight + 14;
  // Placed right to left from x 732, 10 px apart: next at the far right, then previous, then
  // collect.
  for (CZirIreButton* b : {next_, previous_, collect_}) {
    right -= b->width();
    b->move(right, buttonsTop);
    right -= 10;
  }
}
