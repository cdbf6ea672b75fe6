/*
 * Builds a skinned panel with two tabs. CreateTabs loads the strip images, makes both buttons with
 * their pictures, font and caption offset, records each tab's page, shows the left tab and draws
 * the background. Clicks come back through OnCommand, which maps the clicked control id to
 * SelectTab; SelectTab recolours the captions, shows one page and enables only the other tab's
 * button. The background is drawn once into an image and rebuilt on every resize, and paintEvent
 * only copies it; resize also lays both pages over the same body rectangle below the strip.
 */
#include "modules/naming/common/gui/TwoTabPanel.h"

#include <QPainter>

#include "modules/naming/frame/HostAccess.h"
#include "platform/gui/Message.h"
#include "skinctl/SkinButton.h"

CTwoTabPanel::CTwoTabPanel(int templateId, QWidget* parent) : CDialog(templateId, parent) {}

CTwoTabPanel::~CTwoTabPanel() = default;

void CTwoTabPanel::CreateTabs(const Tab& left, const Tab& right) {
  head_ = naming::LoadHostImage(QStringLiteral("Image/Normal/PeopleList/D左底版-1.png"));
  band_ = naming::LoadHostImage(QStringLiteral("Image/Normal/PeopleList/D左底版-2.png"));
  const auto font = naming::PointFont(10, 700);
  const auto makeTab = [&](const Tab& tab, const char* normal, const char* shown, int x) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(tab.caption), true, QRect(x, 0, 92, 34), this, tab.id);
    b->SetPic(normal, normal, shown, shown);
    b->SetAutoSize();
    b->SetTextFont(font);
    b->QuiteTransparent(true);
    b->SetTextPosition(tab.captionX, 10);
    return b;
  };
  left_ = makeTab(left, "/Tovin/L-1.png", "/Tovin/L-2.png", 0);
  right_ = makeTab(right, "/Tovin/R-1.png", "/Tovin/R-2.png", 104);
  leftPage_ = left.page;
  rightPage_ = right.page;
  // The panel may still have no size here; BuildBackground then draws nothing and the first resize
  // builds the image.
  SelectTab(1);
  BuildBackground();
}

void CTwoTabPanel::SelectTab(int tab) {
  // The buttons do not exist before CreateTabs, which sets left_ and right_ together, so testing
  // left_ covers both.
  if ((tab != 1 && tab != 2) || !left_) return;
  const bool leftShown = tab == 1;
  left_->SetTextColor(leftShown ? kCurrent : kOther);
  right_->SetTextColor(leftShown ? kOther : kCurrent);
  if (leftPage_) leftPage_->setVisible(leftShown);
  if (rightPage_) rightPage_->setVisible(!leftShown);
  left_->setEnabled(!leftShown);
  right_->setEnabled(leftShown);
}

bool CTwoTabPanel::OnCommand(unsigned id, unsigned, QWidget*) {
  if (left_ && id == static_cast<unsigned>(platform::ControlId(left_))) {
    SelectTab(1);
    return true;
  }
  if (right_ && id == static_cast<unsigned>(platform::ControlId(right_))) {
    SelectTab(2);
    return true;
  }
  return false;
}

// The panel colour inside a dark line, the tabs' strip across the top.
void CTwoTabPanel::BuildBackground() {
  // While either side is zero, no image is made and paintEvent, finding it null, paints nothing.
  if (width() <= 0 || height() <= 0) return;
  background_ = QImage(size(), QImage::Format_RGB32);
  background_.fill(platform::ToQColor(platform::RGB(126, 55, 28)));
  QPainter p(&background_);
  p.setPen(platform::ToQColor(platform::RGB(109, 38, 0)));
  p.setBrush(platform::ToQColor(platform::RGB(212, 166, 107)));
  p.drawRect(QRect(0, 0, width() - 1, height() - 1));
  if (band_) p.drawTiledPixmap(QRect(0, 0, width(), band_->height()), QPixmap::fromImage(*band_));
  if (head_) p.drawImage(0, 0, *head_);
}

void CTwoTabPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!background_.isNull()) p.drawImage(0, 0, background_);
}

void CTwoTabPanel::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  BuildBackground();
  // For a 200 by 300 panel the pages get (1, 48, 198, 252); std::max keeps a very small panel from
  // giving them negative sizes.
  const QRect body(1, 48, std::max(0, width() - 2), std::max(0, height() - 48));
  for (QWidget* page : {leftPage_, rightPage_})
    if (page) page->setGeometry(body);
}
