/*
 * Builds the result frame's controls, places them from the frame's edges on each resize, and keeps
 * the paging bar in step with the result list page. Each paging path (InitPageList, LeaveRun,
 * ReturnToRun, Move and a picker choice) first changes the page or left_, then ends in FollowPage.
 * FollowPage reads CurrentPage and PageCount and sets the buttons' enabling, their colours, the
 * picker selection and the label from those two numbers. While left_ is set, both numbers read 0,
 * so a left run shows 第0/0页 with every button dead.
 */
#include "modules/naming/chinese/gui/NameResultDlg.h"

#include <QPainter>

#include "modules/naming/frame/HostAccess.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

CNameResultDlg::CNameResultDlg(naming::ChineseWorkspace& workspace, naming::ChineseEngine& engine,
                               QWidget* parent)
    : CJiuGongBaseDlg(kTemplateId, parent), page_(workspace, engine) {
  setObjectName("CNameResultDlg");
  ninePart_ = 1;
}

CNameResultDlg::~CNameResultDlg() = default;

// The base dialog's setup runs first. The bar's controls are made here, and Layout returns while
// back_ is null, so it places nothing until they all exist.
bool CNameResultDlg::OnInitDialog() {
  CJiuGongBaseDlg::OnInitDialog();
  const auto bold10 = naming::PointFont(10, 700);
  const auto bold11 = naming::PointFont(11, 700);
  // Each link-style button starts at 50 by 21 pixels with no background picture. Buttons with
  // longer text are widened after they are made.
  auto makeButton = [&](int id, const char* text) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(text), true, QRect(0, 0, 50, 21), this, id);
    b->SetBKPicNull();
    b->SetUnderLine(true);
    b->SetTextFont(bold10);
    b->SetTextColor(kBrown);
    return b;
  };
  back_ = makeButton(kIdBack, ">>返回");
  back_->resize(75, 21);
  first_ = makeButton(kIdFirst, "首页");
  previous_ = makeButton(kIdPrevious, "上一页");
  next_ = makeButton(kIdNext, "下一页");
  last_ = makeButton(kIdLast, "尾页");
  for (CZirIreButton* b : {previous_, next_}) b->resize(60, 21);

  label_ = new CZirIreStatic(this);
  label_->Create(QStringLiteral("第0/0页"), true, QRect(0, 0, 84, 16), this, kIdLabel);
  label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label_->SetTextFont(bold10);
  label_->SetTextColor(kBrown);
  title_ = new CZirIreStatic(this);
  title_->Create(QStringLiteral("命理分析及取名结果"), true, QRect(52, 10, 216, 20), this, kIdTitle);
  title_->SetTextFont(bold11);
  title_->SetTextColor(kBrown);

  picker_ = new CExComboBox(this);
  picker_->Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS, QRect(0, 0, 56, 120), this,
                  kIdPicker);
  picker_->SetItmHight(CExComboBox::kItemHeight);

  // FollowPage then sets the bar from whatever the page holds, and Layout places everything at the
  // frame's current size.
  page_.Create(this, true);
  page_.show();
  FollowPage();
  Layout();
  return true;
}

void CNameResultDlg::LoadSkinImages() {
  CJiuGongBaseDlg::LoadSkinImages();
  icon_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Tovin/图标-标识.png"));
}

// The seal icon goes onto the base background surface at (15, 8), left of the title. With no
// surface or no loaded icon, the plain background stays.
void CNameResultDlg::DrawBkgnd() {
  CJiuGongBaseDlg::DrawBkgnd();
  QImage* surface = Surface();
  if (!surface || !icon_) return;
  QPainter p(surface);
  p.drawImage(15, 8, *icon_);
}

void CNameResultDlg::resizeEvent(QResizeEvent* e) {
  CJiuGongBaseDlg::resizeEvent(e);
  Layout();
}

// The bar is laid out right to left from the picker, with 10-pixel gaps. For example, in an
// 800-wide frame with a 56-wide picker, the picker sits at x 684, 尾页 (50 wide) at 624, 下一页 (60) at
// 554, 上一页 at 484, 首页 at 424, and the 84-wide label at 330.
void CNameResultDlg::Layout() {
  if (!back_) return;
  const int w = width(), h = height();
  back_->move(w - back_->width() - 50, 3);
  picker_->move(w - picker_->width() - 60, h - picker_->height() - 15);
  int left = picker_->x();
  for (CZirIreButton* b : {last_, next_, previous_, first_}) {
    left -= b->width() + 10;
    b->setGeometry(left, picker_->y(), b->width(), picker_->height());
  }
  label_->move(first_->x() - label_->width() - 10, h - label_->height() - 17);
  // The page fills the frame except 2 pixels on each side, 30 at the top for the title row and 40
  // at the bottom for the bar. std::max keeps the size from going negative in a tiny frame.
  page_.setGeometry(2, 30, std::max(0, w - 4), std::max(0, h - 70));
}

CZirIreButton* CNameResultDlg::Button(int id) const {
  switch (id) {
    case kIdBack:
      return back_;
    case kIdFirst:
      return first_;
    case kIdPrevious:
      return previous_;
    case kIdNext:
      return next_;
    case kIdLast:
      return last_;
    default:
      return nullptr;
  }
}

// With no page, or while the run is left, this reads 0, and that 0 drives FollowPage to the
// all-dead state.
int CNameResultDlg::CurrentPage() {
  return Page() && !left_ ? Page()->pager.GetCurrentPage() : 0;
}

int CNameResultDlg::PageCount() {
  return Page() && !left_ ? Page()->pager.GetPageCount() : 0;
}

void CNameResultDlg::EnablePaging(bool first, bool previous, bool next, bool last) {
  first_->setEnabled(first);
  previous_->setEnabled(previous);
  next_->setEnabled(next);
  last_->setEnabled(last);
}

void CNameResultDlg::SetPageButtonColors(int mode) {
  colorMode_ = mode;
  const bool frontLive = mode == 3 || mode == 4;
  const bool backLive = mode == 2 || mode == 3;
  for (CZirIreButton* b : {first_, previous_}) b->SetTextColor(frontLive ? kBrown : kGrey);
  for (CZirIreButton* b : {next_, last_}) b->SetTextColor(backLive ? kBrown : kGrey);
}

void CNameResultDlg::UpdatePageLabel() {
  label_->SetWindowText(QStringLiteral("第%1/%2页").arg(CurrentPage()).arg(PageCount()));
}

void CNameResultDlg::SelectPickerItem(int index) {
  if (index >= 0 && index < picker_->GetCount()) picker_->SetCurSel(index);
}

void CNameResultDlg::FillPicker() {
  // A run without results empties the picker too, so it never offers the last run's pages.
  picker_->ResetContent();
  for (int n = 1; n <= PageCount(); ++n) picker_->AddString(QString::number(n));
}

// For example, page 2 of 5 makes all four buttons live and brown (mode 3). Page 1 of 5 gives mode
// 2, and page 5 of 5 gives mode 4. At 0 of 0 nothing is live and all four are grey (mode 1).
void CNameResultDlg::FollowPage() {
  const int current = CurrentPage();
  const bool back = current > 1, on = current < PageCount();
  EnablePaging(back, back, on, on);
  SetPageButtonColors(back ? (on ? 3 : 4) : (on ? 2 : 1));
  // Picker items count from 0 and pages from 1. At 第0/0页 the index is -1, and SelectPickerItem
  // ignores it.
  SelectPickerItem(current - 1);
  UpdatePageLabel();
}

// left_ is cleared before anything reads the counts, so a run that was left earlier shows its new
// list at once.
void CNameResultDlg::InitPageList() {
  left_ = false;
  if (Page()) Page()->ShowPage(naming::ResultListPage::kFirst);
  FillPicker();
  FollowPage();
}

void CNameResultDlg::LeaveRun() {
  left_ = true;
  if (Page()) Page()->Blank();
  FillPicker();
  FollowPage();
}

// RedrawPage is used rather than ShowPage, so the family lands on the page they left instead of
// the first one.
void CNameResultDlg::ReturnToRun() {
  if (!left_) return;
  left_ = false;
  if (Page()) Page()->RedrawPage();
  FillPicker();
  FollowPage();
}

// Any paging move also ends a left state, because the page has just been shown again.
void CNameResultDlg::Move(int move) {
  left_ = false;
  if (Page()) Page()->ShowPage(move);
  FollowPage();
}

void CNameResultDlg::OnBtnFirst() {
  Move(naming::ResultListPage::kFirst);
}

void CNameResultDlg::OnBtnPrev() {
  Move(naming::ResultListPage::kPrevious);
}

void CNameResultDlg::OnBtnNext() {
  Move(naming::ResultListPage::kNext);
}

void CNameResultDlg::OnBtnLast() {
  Move(naming::ResultListPage::kLast);
}

// A picker index of 2 opens page 3. A negative index means nothing is selected, so the page stays
// where it is.
void CNameResultDlg::OnSelchangePage() {
  const int i = picker_->GetCurSel();
  if (i < 0) return;
  if (Page()) Page()->GotoPage(i + 1);
  FollowPage();
}

// The picker's id is claimed for every notification it sends, but only a selection change moves
// the page. Ids not listed return false and are left unhandled here.
bool CNameResultDlg::OnCommand(unsigned id, unsigned code, QWidget*) {
  switch (id) {
    case kIdFirst:
      OnBtnFirst();
      return true;
    case kIdPrevious:
      OnBtnPrev();
      return true;
    case kIdNext:
      OnBtnNext();
      return true;
    case kIdLast:
      OnBtnLast();
      return true;
    case kIdPicker:
      if (code == platform::CBN_SELCHANGE) OnSelchangePage();
      return true;
    // With no handler set, ">>返回" does nothing.
    case kIdBack:
      if (onBack_) onBack_();
      return true;
    default:
      return false;
  }
}
