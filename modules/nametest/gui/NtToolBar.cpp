/*
 * Builds the strip across the top of a name-test page and turns its clicks into calls on the
 * owning page. OnInitDialog loads the three band pictures, creates the check boxes, the five
 * section buttons and the retest button, and then lays them out. Every command goes through
 * OnCommand, which hands check-box and section clicks to the owner and sends retest to the window
 * holding the page. Layout and marking read the child pointers, so they only take effect once
 * OnInitDialog has made the children.
 */
#include "modules/nametest/gui/NtToolBar.h"

#include <QPainter>

#include "dialogs/HostContext.h"
#include "dialogs/NameTestMessages.h"
#include "modules/nametest/ReportPage.h"
#include "modules/nametest/gui/PageGround.h"
#include "platform/gui/Gdi.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/SkinButton.h"

namespace {

// Five buttons of 80 pixels each take 400 pixels. They end 20 pixels from the right edge, or just
// left of the retest button when it shows.
constexpr int kSectionWidth = 80;
const platform::COLORREF kRetestText = platform::RGB(255, 232, 157);

platform::LOGFONTA CaptionFont() {
  platform::LOGFONTA font = platform::MakeLogFont(12, 400, "宋体");
  font.lfCharSet = 134;  // GB2312
  return font;
}

}  // namespace

CNtToolBar::CNtToolBar(NtToolBarOwner& owner, QWidget* parent) : CDialog(kTemplateId, parent), owner_(owner) {
  setObjectName("CNtToolBar");
}

CNtToolBar::~CNtToolBar() = default;

bool CNtToolBar::OnInitDialog() {
  left_ = dialogs::LoadSkinImage("Image/Normal/ZiWei/右底版-1.png");
  middle_ = dialogs::LoadSkinImage("Image/Normal/ZiWei/右底版-2.png");
  right_ = dialogs::LoadSkinImage("Image/Normal/ZiWei/右底版-3.png");

  const platform::LOGFONTA font = CaptionFont();
  // Both check boxes share the caption font and black text, and size themselves to their captions.
  const auto makeBox = [&](int id, const char* caption) {
    auto* box = new CZirIreCheckButton(this);
    box->Create(QString::fromUtf8(caption), true, QRect(), this, id);
    box->SetPic("/Dialog/通用复选框-3.png", "/Dialog/通用复选框-1.png", "/Dialog/通用复选框-2.png",
                "/Dialog/通用复选框-1.png");
    box->QuiteTransparent(true);
    box->SetTextFont(font);
    box->SetTextColor(platform::RGB(0, 0, 0));
    box->SetAutoSize();
    return box;
  };
  index_ = makeBox(kIdIndex, "显示索引");
  plate_ = makeBox(kIdPlate, "显示命盘");

  const auto& captions = nametest::ReportPage::SectionCaptions();
  for (int i = 0; i < 5; ++i) {
    auto* button = new CZirIreButton(this);
    button->Create(QString(), true, QRect(), this, kIdFirstSection + i);
    // Each section button's pictures are named after its caption. The "-1" picture fills the first
    // slot and the "-2" picture fills the other three. This loop needs at least five captions.
    const QString first = QStringLiteral("/ZiWei/") + QString::fromStdString(captions[i]) + "-1.png";
    const QString second = QStringLiteral("/ZiWei/") + QString::fromStdString(captions[i]) + "-2.png";
    button->SetPic(first, second, second, second);
    button->QuiteTransparent(true);
    button->SetAutoSize();
    button->setToolTip(QString::fromStdString(captions[i]));
    sections_[i] = button;
  }
  MarkSection(0);  // the report starts at its first section

  retest_ = new CZirIreButton(this);
  retest_->Create(QStringLiteral("重新测试"), false, QRect(), this, kIdRetest);
  retest_->SetPic("/Dialog/长按钮-1.png", "/Dialog/长按钮-2.png", "/Dialog/长按钮-3.png",
                  "/Dialog/长按钮-2.png");
  retest_->QuiteTransparent(true);
  retest_->SetTextFont(font);
  retest_->SetTextColor(kRetestText);
  retest_->SetAutoSize();
  // The button starts disabled and gets no geometry until ShowRetestButton sets showRetest_.
  retest_->setEnabled(false);
  LayoutButtons();
  return true;
}

bool CNtToolBar::IsShowIndex() const {
  return index_ && index_->GetCheck() == 1;
}

bool CNtToolBar::IsShowPlate() const {
  return plate_ && plate_->GetCheck() == 1;
}

void CNtToolBar::ShowRetestButton() {
  showRetest_ = true;
  if (!retest_) return;
  retest_->setEnabled(true);
  retest_->show();
  LayoutButtons();
}

void CNtToolBar::LayoutButtons() {
  // The children are made only in OnInitDialog, and index_ is made first. A null index_ therefore
  // means nothing exists to place yet.
  if (!index_) return;
  index_->setGeometry(QRect(QPoint(5, 2), QPoint(84, 31)));
  plate_->setGeometry(QRect(QPoint(90, 2), QPoint(169, 31)));
  // Worked example at width 1016 with no retest button: sectionsEnd starts at 996, and buttons 4
  // through 0 land at x 916, 836, 756, 676 and 596. With the retest button at x 919 (92 wide), the
  // sections start from 914 and button 0 lands at 514.
  const int r = width();
  int sectionsEnd = r - 20;
  if (showRetest_) {
    retest_->setGeometry(r - 97, 0, 92, 31);
    sectionsEnd = r - 102;
  }
  for (int i = 4; i >= 0; --i) {
    sections_[i]->setGeometry(sectionsEnd - kSectionWidth, 0, kSectionWidth, 31);
    sectionsEnd -= kSectionWidth;
  }
  update();
}

void CNtToolBar::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  LayoutButtons();
}

void CNtToolBar::paintEvent(QPaintEvent*) {
  // The page's ground and border, then the band across the top inside the border.
  nametest::PaintPageGround(*this);
  if (!middle_ || middle_->isNull()) return;
  QPainter p(this);
  // The band is no taller than the widget. Its middle is tiled inside the one-pixel border, and
  // the end pieces are drawn over it, with the right piece ending one pixel inside the border.
  const int bandHeight = std::min(middle_->height(), height());
  QRect band(1, 0, width() - 2, bandHeight);
  p.setClipRect(band);
  p.drawTiledPixmap(band, QPixmap::fromImage(*middle_));
  if (left_ && !left_->isNull()) p.drawImage(QPoint(0, 0), *left_);
  if (right_ && !right_->isNull()) p.drawImage(QPoint(width() - right_->width() - 1, 0), *right_);
}

bool CNtToolBar::OnCommand(unsigned id, unsigned, QWidget*) {
  if (id == kIdIndex) {
    OnShowIndex();
  } else if (id == kIdPlate) {
    owner_.ShowPlatePane();
  } else if (id >= kIdFirstSection && id < kIdFirstSection + 5) {
    OnSectionButton(static_cast<int>(id) - kIdFirstSection);
  } else if (id == kIdRetest) {
    OnRetest();
  } else {
    return false;
  }
  return true;
}

void CNtToolBar::OnShowIndex() {
  owner_.ShowIndexPane();
  retest_->setVisible(showRetest_);
  // The tree stands in for the section buttons while it is open.
  const bool indexOn = IsShowIndex();
  for (CZirIreButton* b : sections_) b->setVisible(!indexOn);
}

void CNtToolBar::OnSectionButton(int index) {
  // The owner finds the section by its caption text, not by its index.
  owner_.ScrollToSection(nametest::ReportPage::SectionCaptions()[index]);
  MarkSection(index);
}

void CNtToolBar::MarkSection(int index) {
  marked_ = index;
  // The null check lets MarkSection run before the buttons exist; it then only records marked_.
  for (int i = 0; i < 5; ++i)
    if (sections_[i]) sections_[i]->setEnabled(i != index);
}

void CNtToolBar::OnRetest() {
  // The holder is two levels up, the page's parent. If either level is missing, nothing is sent.
  QWidget* page = parentWidget();
  if (QWidget* holder = page ? page->parentWidget() : nullptr)
    platform::SendMessage(holder, dialogs::WM_NT_RETEST);
}

bool CNtToolBar::PreTranslateMessage(QKeyEvent* key) {
  return platform::IsEscapeOrReturn(key);
}
