/*
 * Builds and runs the English workspace's top bar: the sex and category combos, the controls each
 * category needs, "过滤", "重新取名" and a row of 26 letter buttons. Every control is kept in controls_
 * under its id and found again through Control(id). "过滤" reads all controls into an EnglishForm
 * for the session's Filter. A letter button asks the session for the names starting with it and
 * marks itself. The background is composed into a pixmap on each resize and painted from there.
 */
#include "modules/naming/english/gui/EgNameTopDlg.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "dialogs/SplitDialog.h"
#include "modules/naming/common/NamingVocabulary.h"
#include "modules/naming/english/gui/EnglishControls.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/frame/PanelControls.h"
#include "platform/gui/Gdi.h"
#include "platform/gui/Message.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinStatic.h"

namespace {

constexpr platform::COLORREF kTopBarLabelText = platform::RGB(0x6A, 0x38, 0x26);
constexpr platform::COLORREF kNoteText = platform::RGB(0xD2, 0x66, 0x61);
constexpr platform::COLORREF kTopBarButtonText = platform::RGB(0xFF, 0xE8, 0x9D);

// The band the title and "重新取名" sit in, and where the rows start below it.
constexpr int kTitleBand = 36;
constexpr int kRowTop = kTitleBand + 7;
constexpr int kLetterTop = kTitleBand + 34;
// The letter row is 26 cells of kLetterPitch starting at kLettersLeft, so letter C's cell starts
// at 73 + 2 × 30 = 133.
constexpr int kLetterPitch = 30;
constexpr int kLettersLeft = 73;

struct TopBarLabel {
  int id;
  const char* text;
};
constexpr TopBarLabel kTopBarLabels[] = {
    {CEgNameTopDlg::kIdSexLabel, "性 别："},         {CEgNameTopDlg::kIdCategoryLabel, "分类查找："},
    {CEgNameTopDlg::kIdPositionLabel, "关键字位置"}, {CEgNameTopDlg::kIdLettersLabel, "关键字母"},
    {CEgNameTopDlg::kIdNameLabel, "您的大名："},     {CEgNameTopDlg::kIdNote, "*注：只填入名，不填姓"},
    {CEgNameTopDlg::kIdLetterRowLabel, "筛 选"},
};

// The controls each category shows besides sex and category.
constexpr int kCategoryControls[] = {CEgNameTopDlg::kIdChoice,    CEgNameTopDlg::kIdLettersLabel,
                                     CEgNameTopDlg::kIdLetters,   CEgNameTopDlg::kIdPositionLabel,
                                     CEgNameTopDlg::kIdPosition,  CEgNameTopDlg::kIdNote,
                                     CEgNameTopDlg::kIdNameLabel, CEgNameTopDlg::kIdName};

// Skips a missing or empty image and an invalid rectangle. An image that failed to load, or a rule
// of zero width, leaves its area unpainted.
void Stretch(QPainter& p, const QImage* img, const QRect& to) {
  if (img && !img->isNull() && to.isValid()) p.drawImage(to, *img);
}

}  // namespace

CEgNameTopDlg::CEgNameTopDlg(naming::EnglishSession& session, CSplitDialog& workspace)
    : CDialog(kTemplateId, nullptr), session_(session), workspace_(workspace) {
  setObjectName("CEgNameTopDlg");
}

CEgNameTopDlg::~CEgNameTopDlg() = default;

bool CEgNameTopDlg::OnInitDialog() {
  // The order matters. Styles need the controls, PlaceRow needs the sizes the styles set, and
  // LayoutCategory places controls relative to the category combo that PlaceRow has moved.
  CDialog::OnInitDialog();
  LoadImages();
  CreateControls();
  InitStyles();
  naming::FillCombo(sex_, NamingVocabulary::SexChoices);
  naming::FillCombo(category_, NamingVocabulary::EngSearchModes);
  PlaceRow();
  LayoutCategory(std::string(NamingVocabulary::EngSearchModes[0]));
  return true;
}

void CEgNameTopDlg::CreateControls() {
  for (const TopBarLabel& l : kTopBarLabels) {
    auto* s = new CZirIreStatic(this);
    s->Create(QString::fromUtf8(l.text), true, QRect(), this, l.id);
    controls_[l.id] = s;
  }
  sex_ = naming::MakeEnglishCombo(this, kIdSex, 64);
  category_ = naming::MakeEnglishCombo(this, kIdCategory, 84);
  choice_ = naming::MakeEnglishCombo(this, kIdChoice, 104);
  position_ = naming::MakeEnglishCombo(this, kIdPosition, 84);
  for (CExComboBox* c : {sex_, category_, choice_, position_}) controls_[platform::ControlId(c)] = c;
  for (int id : {kIdLetters, kIdName}) {
    auto* e = new CZirIreEdit(this);
    e->Create(true, QRect(0, 0, 70, 21), this, id);
    controls_[id] = e;
  }
  for (auto [id, text] : {std::pair{kIdFilter, "过滤"}, std::pair{kIdRename, "重新取名"}}) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(text), true, QRect(), this, id);
    controls_[id] = b;
  }
  for (int i = 0; i < 26; ++i) {
    auto* b = new CZirIreButton(this);
    // Button i shows the letter 'A' + i and has the id kIdFirstLetter + i; OnCommand and OnLetter
    // undo that sum.
    b->Create(QString(QChar('A' + i)), true, QRect(), this, kIdFirstLetter + i);
    controls_[kIdFirstLetter + i] = b;
  }
}

void CEgNameTopDlg::InitStyles() {
  const auto label = naming::PixelFont(12, 700);
  for (const TopBarLabel& l : kTopBarLabels) {
    auto* s = Control<CZirIreStatic>(l.id);
    s->SetTextFont(label);
    s->SetTextColor(l.id == kIdNote ? kNoteText : kTopBarLabelText);
    // adjustSize fits each label to its text and font, which gives PlaceRow and LayoutCategory the
    // widths they add up.
    s->adjustSize();
  }
  for (int id : {kIdLetters, kIdName}) {
    auto* e = Control<CZirIreEdit>(id);
    e->SetTextFont(naming::PixelFont(12, 400));
    e->SetBKColor(platform::RGB(0xFF, 0xFF, 0xFF));
    e->SetTextColor(platform::RGB(0, 0, 0));
    e->SetBorderColor(naming::kPanelEditBorder);
  }
  const auto buttonFont = naming::PixelFont(14, 700);
  auto* filter = Control<CZirIreButton>(kIdFilter);
  filter->SetPic("/Dialog/按钮-1.png", "/Dialog/按钮-2.png", "/Dialog/按钮-3.png", "/Dialog/按钮-2.png");
  auto* rename = Control<CZirIreButton>(kIdRename);
  rename->SetPic("/Dialog/长按钮-1.png", "/Dialog/长按钮-2.png", "/Dialog/长按钮-3.png",
                 "/Dialog/长按钮-2.png");
  for (CZirIreButton* b : {filter, rename}) {
    b->QuiteTransparent(true);
    b->SetTextFont(buttonFont);
    b->SetTextColor(kTopBarButtonText);
    b->SetAutoSize();
  }
  for (int i = 0; i < 26; ++i) {
    auto* b = Control<CZirIreButton>(kIdFirstLetter + i);
    // All four states share one image, so the chosen letter is marked only by its text colour.
    b->SetPic("/Tovin/字母背景.png", "/Tovin/字母背景.png", "/Tovin/字母背景.png", "/Tovin/字母背景.png");
    b->QuiteTransparent(true);
    b->SetTextFont(label);
    b->SetTextColor(kLetterNormal);
    b->SetAutoSize();
  }
}

// resizeEvent draws nothing while titleBand_ is null, and Stretch skips any other image that is
// missing.
void CEgNameTopDlg::LoadImages() {
  titleBand_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Tovin/取名底版title2.png"));
  barBack_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Tovin/取名底版tool2.png"));
  sectionTitle_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Tovin/英文取名.png"));
  verticalRule_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Tovin/取名线条-1.png"));
  letterRule_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Tovin/取名线条-2.png"));
  horizontalRule_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Tovin/取名横线-1.png"));
}

void CEgNameTopDlg::PlaceRow() {
  // Sex and category on the first row; the letters, with their label, on the second.
  int x = kLettersLeft + 3;
  // Labels sit 3 px lower than their field and 1 px before it, and each field is followed by a 20
  // px gap.
  for (int id : {kIdSexLabel, kIdSex, kIdCategoryLabel, kIdCategory}) {
    QWidget* w = Control(id);
    const bool label = id == kIdSexLabel || id == kIdCategoryLabel;
    w->move(x, label ? kRowTop + 3 : kRowTop);
    x += w->width() + (label ? 1 : 20);
  }
  QWidget* rowLabel = Control(kIdLetterRowLabel);
  // Centres the "筛 选" label in the band left of the letters, which is kLettersLeft less 8 px wide,
  // then shifts it 4 px right.
  rowLabel->move((kLettersLeft - 8 - rowLabel->width()) / 2 + 4, kLetterTop + 5);
  for (int i = 0; i < 26; ++i) {
    QWidget* b = Control(kIdFirstLetter + i);
    // Each button is centred in its cell: a 20 px button at i = 0 lands at 73 + 5 = 78.
    b->move(kLettersLeft + kLetterPitch * i + (kLetterPitch - b->width()) / 2, kLetterTop);
  }
}

// Places the chosen category's controls left to right after the category combo and hides the rest
// of kCategoryControls. Labels go 3 px below the combo's top and fields are centred on its height.
// Each helper returns the right edge it reached, which feeds the next placement.
void CEgNameTopDlg::LayoutCategory(const std::string& category) {
  const QRect r = category_->geometry();
  const auto label = [&](int id, int x) {
    QWidget* w = Control(id);
    w->move(x, r.top() + 3);
    w->show();
    return x + w->width();
  };
  const auto field = [&](int id, int x) {
    QWidget* w = Control(id);
    w->move(x, r.top() + (r.height() - w->height()) / 2);
    w->show();
    return x + w->width();
  };
  std::vector<int> shown;
  // QRect::right() is the last pixel, so +1 is the first pixel after the combo, followed by a 30
  // px gap.
  int x = r.right() + 1 + 30;
  if (category == "中文谐音") {
    x = field(kIdName, label(kIdNameLabel, x) + 1);
    x = label(kIdNote, x + 7) + 30;
    shown = {kIdNameLabel, kIdName, kIdNote};
  } else if (category == "关键字") {
    x = field(kIdPosition, label(kIdPositionLabel, x) + 1);
    x = field(kIdLetters, label(kIdLettersLabel, x + 30) + 1) + 30;
    shown = {kIdPositionLabel, kIdPosition, kIdLettersLabel, kIdLetters};
  } else if (category == "名字排行" || category == "星座" || category == "名字来源") {
    x = field(kIdChoice, x) + 30;
    shown = {kIdChoice};
  }
  // A category none of the branches knows shows nothing extra, and "过滤" lands 31 px after the
  // combo.
  for (int id : kCategoryControls)
    if (std::find(shown.begin(), shown.end(), id) == shown.end()) Control(id)->hide();
  // "过滤" is not in kCategoryControls, so it is never hidden, only moved after the last shown
  // control.
  field(kIdFilter, x);
}

void CEgNameTopDlg::OnCategoryChange() {
  const std::string category = naming::ComboText(category_);
  // Refills the combo the new category uses before the layout shows it; ranking, star sign and
  // origin all share choice_.
  if (category == "关键字") naming::FillCombo(position_, NamingVocabulary::LetterPositions);
  if (category == "名字排行") naming::FillCombo(choice_, NamingVocabulary::RankingSizes);
  if (category == "星座") naming::FillCombo(choice_, NamingVocabulary::StarSigns);
  if (category == "名字来源") naming::FillCombo(choice_, NamingVocabulary::NameOrigins);
  LayoutCategory(category);
}

void CEgNameTopDlg::SetRequest(const naming::EngNameRequest& request, const std::vector<EngNameInfo>&) {
  // The session keeps the request and names; the bar shows the settings.
  const EngNameInfo& q = request.query;
  naming::SelectComboText(sex_, q.sSex);
  naming::SelectComboText(category_, q.sCategory);
  // The layout follows the category the combo shows after selection, rather than q.sCategory
  // itself.
  const std::string category = naming::ComboText(category_);
  if (category == "中文谐音") Control<CZirIreEdit>(kIdName)->setText(QString::fromStdString(q.sChineseName));
  if (category == "关键字") {
    Control<CZirIreEdit>(kIdLetters)->setText(QString::fromStdString(q.sEngLishName));
    // position_ is refilled before selecting, because it holds entries only after a category
    // change or an earlier request has filled it.
    naming::FillCombo(position_, NamingVocabulary::LetterPositions);
    naming::SelectComboText(position_, q.sPosition);
  }
  if (category == "名字排行") {
    naming::FillCombo(choice_, NamingVocabulary::RankingSizes);
    naming::SelectComboText(choice_, q.sGrade);
  }
  if (category == "星座") {
    naming::FillCombo(choice_, NamingVocabulary::StarSigns);
    naming::SelectComboText(choice_, q.sPollux);
  }
  if (category == "名字来源") {
    naming::FillCombo(choice_, NamingVocabulary::NameOrigins);
    naming::SelectComboText(choice_, q.sFrmCountry);
  }
  LayoutCategory(category);
}

// Every control is read whatever the category, hidden ones included; BuildEnglishSearch uses only
// the fields that category needs.
naming::EnglishForm CEgNameTopDlg::ReadForm() const {
  naming::EnglishForm f;
  f.sex = naming::ComboText(sex_);
  f.category = naming::ComboText(category_);
  f.choice = naming::ComboText(choice_);
  f.position = naming::ComboText(position_);
  f.letters = Control<CZirIreEdit>(kIdLetters)->text().toStdString();
  f.chineseName = Control<CZirIreEdit>(kIdName)->text().toStdString();
  return f;
}

void CEgNameTopDlg::SetLetterColour(int index, platform::COLORREF colour) {
  if (auto* b = Control<CZirIreButton>(kIdFirstLetter + index)) {
    b->SetTextColor(colour);
    b->update();
  }
}

void CEgNameTopDlg::OnBtnFilter() {
  // A filter replaces the names the letters cut from, so the chosen letter loses its mark.
  SetLetterColour(letter_, kLetterNormal);
  const auto fault = session_.Filter(ReadForm());
  if (!fault) return;
  // On a failed check the hint comes first, then the focus moves to the control whose id the fault
  // names.
  ExMessageBox(6, fault->message.c_str(), "提示", platform::MB_OK, nullptr);
  if (QWidget* w = Control(fault->controlId)) w->setFocus();
}

void CEgNameTopDlg::OnLetter(int id) {
  SetLetterColour(letter_, kLetterNormal);
  SetLetterColour(id - kIdFirstLetter, kLetterChosen);
  letter_ = id - kIdFirstLetter;
  // Button B gives "B". The session's match is case-sensitive, so only names starting with that
  // capital match.
  session_.ShowLetter(std::string(1, static_cast<char>('A' + letter_)));
}

void CEgNameTopDlg::OnBtnRename() {
  if (onRename_) onRename_();
}

bool CEgNameTopDlg::OnCommand(unsigned id, unsigned code, QWidget*) {
  const int i = static_cast<int>(id);
  // The category combo acts only on a selection change, while the buttons act on any notification
  // from their id.
  if (i == kIdCategory && code == platform::CBN_SELCHANGE) {
    OnCategoryChange();
    return true;
  }
  if (i == kIdFilter) {
    OnBtnFilter();
    return true;
  }
  if (i == kIdRename) {
    OnBtnRename();
    return true;
  }
  if (i >= kIdFirstLetter && i <= kIdLastLetter) {
    OnLetter(i);
    return true;
  }
  return false;
}

bool CEgNameTopDlg::PreTranslateMessage(QKeyEvent* key) {
  // Returns true for Escape and Return and false for other keys, so the bar claims exactly those
  // two.
  return platform::IsEscapeOrReturn(key);
}

void CEgNameTopDlg::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  // Without the title band image, neither the background nor the rename button is placed, and
  // paintEvent falls back to the default paint.
  if (!titleBand_) return;
  DrawBackground();
  PlaceRenameButton();
}

void CEgNameTopDlg::PlaceRenameButton() {
  // 20 px from the right edge and centred vertically in the title band.
  if (QWidget* b = Control(kIdRename)) b->move(width() - 20 - b->width(), (kTitleBand - b->height()) / 2);
}

// Draws its layers in this order: the bar image over everything, and the title band over the top
// kTitleBand rows. Next come the vertical rule at x 65 below the band and the section title. Last
// come the horizontal rule from x 30 just above the letters and the rules between letter cells.
void CEgNameTopDlg::DrawBackground() {
  const int w = width(), h = height();
  if (w <= 0 || h <= 0) return;
  const int y0 = kTitleBand;
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  Stretch(p, barBack_.get(), QRect(0, 0, w, h));
  Stretch(p, titleBand_.get(), QRect(0, 0, w, y0));
  Stretch(p, verticalRule_.get(), QRect(65, y0, verticalRule_ ? verticalRule_->width() : 0, h - y0));
  if (sectionTitle_ && !sectionTitle_->isNull()) {
    // Centred in the left bar's width less 80 px, and never closer than 4 px to the edge. A 200 px
    // bar and a 60 px image give (200 − 80 − 60) / 2 = 30.
    const int left = std::max(4, (workspace_.GetLeftBarWidth() - 30 - 50 - sectionTitle_->width()) / 2);
    p.drawImage(QPoint(left, (y0 - sectionTitle_->height()) / 2), *sectionTitle_);
  }
  Stretch(p, horizontalRule_.get(),
          QRect(30, kLetterTop - 3, w - 30, horizontalRule_ ? horizontalRule_->height() : 0));
  // Starts at 1, so the 25 rules fall on the borders between the 26 cells and none comes before
  // the first. The loop stops at once when the image is missing.
  for (int i = 1; i < 26 && letterRule_; ++i)
    Stretch(p, letterRule_.get(),
            QRect(kLettersLeft + kLetterPitch * i, kLetterTop + 2, letterRule_->width(), 20));
  p.end();
  // Kept so paintEvent only copies the pixmap instead of composing it for every frame.
  background_ = pm;
  update();
}

void CEgNameTopDlg::paintEvent(QPaintEvent* e) {
  // Until a background has been composed, the dialog paints as usual.
  if (background_.isNull()) return CDialog::paintEvent(e);
  QPainter p(this);
  p.drawPixmap(0, 0, background_);
}
