/*
 * Builds the English input panel in code and turns its form into a search. Each control is created
 * with its ID and stored in controls_, styled, and the sex and category lists are filled. All
 * second-row controls start hidden. A category change refills the lists that category uses, shows
 * only its own second-row controls and lays the panel out again. Pressing start creates the
 * workspace on first use and checks the form. It then runs the search behind the wait box and
 * keeps the request and names. Finally it hands the workspace to the page host and shows the run.
 */
#include "modules/naming/english/gui/EngTqInputDlg.h"

#include <QKeyEvent>

#include "modules/naming/common/NamingVocabulary.h"
#include "modules/naming/common/gui/WaitingDlg.h"
#include "modules/naming/english/gui/EngTovinDlg.h"
#include "modules/naming/english/gui/EnglishControls.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/frame/PageHost.h"
#include "modules/naming/frame/PanelControls.h"
#include "platform/gui/Message.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinStatic.h"

namespace {

constexpr platform::COLORREF kEnglishTitleText = platform::RGB(0x5F, 0x28, 0x01);
constexpr platform::COLORREF kEnglishLabelText = platform::RGB(0x61, 0x27, 0x02);
constexpr platform::COLORREF kEnglishStartText = platform::RGB(0xFF, 0xE8, 0x9D);

// kLabels serves two purposes: creating the static texts and, through IsLabel, telling the layout
// which IDs align as labels. The choice label's text stays empty until OnCategoryChange sets it.
struct LabelSpec {
  int id;
  const char* text;
};
constexpr LabelSpec kLabels[] = {
    {CEngTqInputDlg::kIdTitle, "请输入取名资料"},     {CEngTqInputDlg::kIdSexLabel, "性别"},
    {CEngTqInputDlg::kIdCategoryLabel, "分类查找"},   {CEngTqInputDlg::kIdChoiceLabel, ""},
    {CEngTqInputDlg::kIdPositionLabel, "关键字位置"}, {CEngTqInputDlg::kIdLettersLabel, "关键字母"},
    {CEngTqInputDlg::kIdNameLabel, "您的大名"},       {CEngTqInputDlg::kIdNote, "*注：只填入名，不填姓"},
};

// The second row's controls by category, left to right; everything else of the row hides.
const std::vector<int>& SecondRow(const std::string& category) {
  // The vectors are static so the returned references outlive the call. A category not listed gets
  // the empty row.
  static const std::vector<int> letters{CEngTqInputDlg::kIdPositionLabel, CEngTqInputDlg::kIdPosition,
                                        CEngTqInputDlg::kIdLettersLabel, CEngTqInputDlg::kIdLetters};
  static const std::vector<int> choice{CEngTqInputDlg::kIdChoiceLabel, CEngTqInputDlg::kIdChoice};
  static const std::vector<int> name{CEngTqInputDlg::kIdNameLabel, CEngTqInputDlg::kIdName,
                                     CEngTqInputDlg::kIdNote};
  static const std::vector<int> none;
  if (category == "关键字") return letters;
  if (category == "中文谐音") return name;
  if (category == "名字排行" || category == "星座" || category == "名字来源") return choice;
  return none;
}
// Every ID any SecondRow list can return; OnCategoryChange sets each one visible or hidden, so an
// ID missing here would keep its old visibility.
constexpr int kSecondRowIds[] = {
    CEngTqInputDlg::kIdPositionLabel, CEngTqInputDlg::kIdPosition,    CEngTqInputDlg::kIdLettersLabel,
    CEngTqInputDlg::kIdLetters,       CEngTqInputDlg::kIdChoiceLabel, CEngTqInputDlg::kIdChoice,
    CEngTqInputDlg::kIdNameLabel,     CEngTqInputDlg::kIdName,        CEngTqInputDlg::kIdNote};

bool IsLabel(int id) {
  for (const LabelSpec& l : kLabels)
    if (l.id == id) return true;
  return false;
}

}  // namespace

CEngTqInputDlg::CEngTqInputDlg(QWidget* parent) : CTqBaseDialog(kTemplateId, parent, kEnglish) {
  setObjectName("CEngTqInputDlg");
}

CEngTqInputDlg::~CEngTqInputDlg() = default;

// Looks the control up in controls_ by ID.
CExComboBox* CEngTqInputDlg::Combo(int id) const {
  return Control<CExComboBox>(id);
}

// Does nothing when no edit has that ID.
void CEngTqInputDlg::SetEditText(int id, const std::string& text) {
  if (auto* e = Control<CZirIreEdit>(id)) e->setText(QString::fromStdString(text));
}

// The order matters: styling needs the controls, and LayoutControls uses the sizes that adjustSize
// and SetAutoSize set in InitStyles.
bool CEngTqInputDlg::OnInitDialog() {
  CTqBaseDialog::OnInitDialog();
  CreateControls();
  InitStyles();
  InitControls();
  LayoutControls();
  return true;
}

void CEngTqInputDlg::CreateControls() {
  auto* icon = new CZirIreButton(this);
  icon->Create(QString(), true, QRect(), this, kIdIcon);
  controls_[kIdIcon] = icon;
  for (const LabelSpec& l : kLabels) {
    auto* s = new CZirIreStatic(this);
    s->Create(QString::fromUtf8(l.text), true, QRect(), this, l.id);
    controls_[l.id] = s;
  }
  for (auto [id, width] : {std::pair{kIdSex, 70}, std::pair{kIdCategory, 90}, std::pair{kIdChoice, 104},
                           std::pair{kIdPosition, 84}})
    controls_[id] = naming::MakeEnglishCombo(this, id, width);
  for (int id : {kIdLetters, kIdName}) {
    auto* e = new CZirIreEdit(this);
    // 21 px is the field height the layout assumes when it aligns labels.
    e->Create(true, QRect(0, 0, 90, 21), this, id);
    controls_[id] = e;
  }
  auto* start = new CZirIreButton(this);
  start->Create(QStringLiteral("英文取名"), true, QRect(), this, kIdStart);
  controls_[kIdStart] = start;
}

void CEngTqInputDlg::InitStyles() {
  auto* start = Control<CZirIreButton>(kIdStart);
  start->SetPic("/Dialog/长按钮-1.png", "/Dialog/长按钮-2.png", "/Dialog/长按钮-3.png",
                "/Dialog/长按钮-3.png");
  start->QuiteTransparent(true);
  start->SetTextFont(naming::PixelFont(14, 700));
  start->SetTextColor(kEnglishStartText);
  start->SetAutoSize();
  auto* icon = Control<CZirIreButton>(kIdIcon);
  icon->SetPic("/Dialog/分栏图标.png", "/Dialog/分栏图标.png", "/Dialog/分栏图标.png",
               "/Dialog/分栏图标.png");
  icon->QuiteTransparent(true);
  icon->SetAutoSize();
  icon->setEnabled(false);
  auto* title = Control<CZirIreStatic>(kIdTitle);
  title->SetTextColor(kEnglishTitleText);
  title->SetTextFont(naming::PointFont(12, 600));
  title->adjustSize();
  for (const LabelSpec& l : kLabels) {
    if (l.id == kIdTitle) continue;
    auto* s = Control<CZirIreStatic>(l.id);
    s->SetTextColor(kEnglishLabelText);
    s->SetTextFont(naming::PointFont(10, 400));
    s->adjustSize();
  }
  for (int id : {kIdLetters, kIdName}) {
    auto* e = Control<CZirIreEdit>(id);
    e->SetTextFont(naming::PointFont(10, 400));
    e->SetBKColor(platform::RGB(0xFF, 0xFF, 0xFF));
    e->SetTextColor(platform::RGB(0, 0, 0));
    e->SetBorderColor(naming::kPanelEditBorder);
  }
}

void CEngTqInputDlg::InitControls() {
  naming::FillCombo(Combo(kIdSex), NamingVocabulary::SexChoices);
  naming::FillCombo(Combo(kIdCategory), NamingVocabulary::EngSearchModes);
  // The second row stays hidden until the first CBN_SELCHANGE calls OnCategoryChange, even though
  // FillCombo has selected a category.
  for (int id : kSecondRowIds) Control(id)->hide();
}

// Only the category's own list is refilled. For example, "关键字" refills positions and leaves the
// choice list and its label untouched, and the other categories refill only the choice list.
void CEngTqInputDlg::OnCategoryChange() {
  const std::string category = naming::ComboText(Combo(kIdCategory));
  auto* choiceLabel = Control<CZirIreStatic>(kIdChoiceLabel);
  if (category == "关键字") naming::FillCombo(Combo(kIdPosition), NamingVocabulary::LetterPositions);
  if (category == "名字排行") {
    naming::FillCombo(Combo(kIdChoice), NamingVocabulary::RankingSizes);
    choiceLabel->SetWindowText(QStringLiteral("排行"));
  } else if (category == "星座") {
    naming::FillCombo(Combo(kIdChoice), NamingVocabulary::StarSigns);
    choiceLabel->SetWindowText(QStringLiteral("星座"));
  } else if (category == "名字来源") {
    naming::FillCombo(Combo(kIdChoice), NamingVocabulary::NameOrigins);
    choiceLabel->SetWindowText(QStringLiteral("来源"));
  }
  // The label's text may have changed length, so it is resized before the layout measures it.
  choiceLabel->adjustSize();
  const std::vector<int>& row = SecondRow(category);
  // For "星座", the row is {kIdChoiceLabel, kIdChoice}; those two show and the other seven
  // second-row IDs hide.
  for (int id : kSecondRowIds) Control(id)->setVisible(std::find(row.begin(), row.end(), id) != row.end());
  LayoutControls();
}

void CEngTqInputDlg::LayoutControls() {
  QWidget* title = Control(kIdTitle);
  // resizeEvent can arrive before CreateControls has run; with no title yet there is nothing to
  // place.
  if (!title) return;
  // A block of 360 x 160 in the middle of the panel.
  const QPoint block((width() - 360) / 2, (height() - 160) / 2);
  QWidget* icon = Control(kIdIcon);
  icon->move(block);
  title->move(block.x() + icon->width() + 6, block.y() + (icon->height() - title->height()) / 2);
  // The first row: labels sit 4 px above their field's bottom.
  const int rowTop = block.y() + std::max(icon->height(), title->height()) + 30;
  const int rowLeft = title->x() + 20;
  // A label's bottom sits 4 px above the 21 px field's bottom, with 4 px after it; a field is
  // followed by 20 px. For example, a 13 px label in a row at top 200 goes to y = 200 + 21 - 4 -
  // 13 = 204. The lambda returns the lowest bottom it placed.
  const auto placeRow = [&](const std::vector<int>& ids, int top) {
    int x = rowLeft, bottom = top;
    for (int id : ids) {
      QWidget* w = Control(id);
      if (IsLabel(id)) {
        w->move(x, top + 21 - 4 - w->height());
        x += w->width() + 4;
      } else {
        w->move(x, top);
        x += w->width() + 20;
      }
      bottom = std::max(bottom, w->y() + w->height());
    }
    return bottom;
  };
  const int rowBottom = placeRow({kIdSexLabel, kIdSex, kIdCategoryLabel, kIdCategory}, rowTop);
  // The second row starts 28 px below the first and is placed even while hidden.
  placeRow(SecondRow(naming::ComboText(Combo(kIdCategory))), rowBottom + 28);
  QWidget* start = Control(kIdStart);
  // The button's bottom is at a fixed 100 px below the first row, whatever the second row holds.
  start->move(rowLeft + 70, rowBottom + 100 - start->height());
}

// Every field is read regardless of category; BuildEnglishSearch decides which ones count.
naming::EnglishForm CEngTqInputDlg::ReadForm() const {
  naming::EnglishForm f;
  f.sex = naming::ComboText(Combo(kIdSex));
  f.category = naming::ComboText(Combo(kIdCategory));
  f.choice = naming::ComboText(Combo(kIdChoice));
  f.position = naming::ComboText(Combo(kIdPosition));
  f.letters = Control<CZirIreEdit>(kIdLetters)->text().toStdString();
  f.chineseName = Control<CZirIreEdit>(kIdName)->text().toStdString();
  return f;
}

// Made at the first search: its pages are web views, and the first web view starts the web engine,
// which the program's start must not wait for.
CEngTovinDlg* CEngTqInputDlg::Workspace() {
  // IsInitialised gates creation, so the call returns null until the panel's window exists. The
  // workspace is created once, as this panel's child, and starts hidden.
  if (!workspace_ && IsInitialised()) {
    workspace_ = std::make_unique<CEngTovinDlg>();
    workspace_->Create(this, true);
    workspace_->hide();
  }
  return workspace_.get();
}

void CEngTqInputDlg::OnBtnStart() {
  if (!Workspace()) return;
  naming::EnglishSearch search;
  // On a fault the offending control, named by its ID, gets focus, and request_ and shown_ keep
  // the previous run.
  if (const auto fault = naming::BuildEnglishSearch(ReadForm(), naming::kEnglishInputPanelIds, search)) {
    ExMessageBox(6, fault->message.c_str(), "提示", platform::MB_OK, nullptr);
    if (QWidget* w = Control(fault->controlId)) w->setFocus();
    return;
  }
  request_ = search.request;
  std::vector<EngNameInfo> names;
  naming::EnglishEngine& engine = workspace_->Engine();
  // names is captured by reference and read after the call returns; the wait box appears only if
  // the search outlasts kQuickSearch.
  naming::RunBehindWaitBox([&] { names = naming::EnglishSession::RunSearch(engine, search); }, nullptr,
                           kQuickSearch);
  shown_ = std::move(names);
  // Without a page host the workspace still receives the run, but it is not put on a page.
  if (naming::PageHost* host = GetPageHost()) {
    workspace_->SetPageHost(host);
    host->SetPage(kPageEnglish, workspace_.get());
  }
  workspace_->ShowRun(request_, shown_);
}

bool CEngTqInputDlg::OnCommand(unsigned id, unsigned code, QWidget*) {
  switch (static_cast<int>(id)) {
    case kIdStart:
      OnBtnStart();
      return true;
    case kIdCategory:
      // Other notifications from the category list are still reported as handled.
      if (code == platform::CBN_SELCHANGE) OnCategoryChange();
      return true;
    default:
      return false;
  }
}

bool CEngTqInputDlg::PreTranslateMessage(QKeyEvent* key) {
  // Escape and Return are reported as handled before the base class sees them.
  return platform::IsEscapeOrReturn(key) || CTqBaseDialog::PreTranslateMessage(key);
}

void CEngTqInputDlg::resizeEvent(QResizeEvent* e) {
  CTqBaseDialog::resizeEvent(e);
  // The layout is recomputed on every resize so the block stays centred.
  LayoutControls();
}
