/*
 * Builds the workspace's left pane: a strip of two tab buttons over two panels that share one body
 * area, with only one panel shown at a time. OnInitDialog loads the header images, creates both
 * tab buttons and both panels, selects the filter tab, then draws the background. Clicks arrive
 * through OnCommand, which passes each tab's id to OnBtnFilter or OnBtnFavorites; each of these
 * sets the tab colours, swaps which panel is visible and which tab is enabled. On resize, the
 * background image is redrawn and both panels are fitted below the tab strip; paintEvent only
 * copies that image.
 */
#include "modules/naming/workspace/NameOptDlg.h"

#include <QPainter>

#include "modules/naming/frame/HostAccess.h"
#include "skinctl/SkinButton.h"

CNameOptDlg::CNameOptDlg(naming::ChinaWorkspace& workspace, QWidget* parent)
    : CDialog(kTemplateId, parent), filter_(workspace), favorites_(workspace) {
  setObjectName("CNameOptDlg");
}

CNameOptDlg::~CNameOptDlg() = default;

bool CNameOptDlg::OnInitDialog() {
  // Either image may come back empty, and BuildBackground checks both before drawing them.
  head_ = naming::LoadHostImage(QStringLiteral("Image/Normal/PeopleList/D左底版-1.png"));
  band_ = naming::LoadHostImage(QStringLiteral("Image/Normal/PeopleList/D左底版-2.png"));
  const auto font = naming::PointFont(10, 700);
  // Each tab starts at 92x34 on the top edge at the given x, and SetAutoSize may change that size;
  // textX and the fixed 10 place the label inside the button.
  auto makeTab = [&](int id, const char* text, const char* normal, const char* shown, int x, int textX) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(text), true, QRect(x, 0, 92, 34), this, id);
    b->SetPic(normal, normal, shown, shown);
    b->SetAutoSize();
    b->SetTextFont(font);
    b->QuiteTransparent(true);
    b->SetTextPosition(textX, 10);
    return b;
  };
  filterTab_ = makeTab(kIdFilterTab, "专业过滤", "/Tovin/L-1.png", "/Tovin/L-2.png", 0, 23);
  favoritesTab_ = makeTab(kIdFavoritesTab, "收藏", "/Tovin/R-1.png", "/Tovin/R-2.png", 104, 35);
  filter_.Create(this, true);
  favorites_.Create(this, true);
  // Selects the filter tab first, so the pane opens on the filter panel; this needs both tabs and
  // both panels to exist already.
  OnBtnFilter();
  BuildBackground();
  return true;
}

// The shown tab is disabled, so clicking it again sends no command; the other tab stays clickable.
void CNameOptDlg::OnBtnFilter() {
  filterTab_->SetTextColor(kActive);
  favoritesTab_->SetTextColor(kInactive);
  favorites_.hide();
  filter_.show();
  filterTab_->setEnabled(false);
  favoritesTab_->setEnabled(true);
}

void CNameOptDlg::OnBtnFavorites() {
  filterTab_->SetTextColor(kInactive);
  favoritesTab_->SetTextColor(kActive);
  filter_.hide();
  favorites_.show();
  favoritesTab_->setEnabled(false);
  filterTab_->setEnabled(true);
}

// Only the two tab ids are handled and return true; any other id returns false.
bool CNameOptDlg::OnCommand(unsigned id, unsigned, QWidget*) {
  if (id == kIdFilterTab) {
    OnBtnFilter();
    return true;
  }
  if (id == kIdFavoritesTab) {
    OnBtnFavorites();
    return true;
  }
  return false;
}

// The bar's ground: the panel colour inside a dark line, the tabs' strip across the top.
void CNameOptDlg::BuildBackground() {
  // A dialog with no area gets no image; background_ keeps its old content, or stays null so
  // paintEvent draws nothing.
  if (width() <= 0 || height() <= 0) return;
  background_ = QImage(size(), QImage::Format_RGB32);
  background_.fill(platform::ToQColor(platform::RGB(126, 55, 28)));
  QPainter p(&background_);
  p.setPen(platform::ToQColor(platform::RGB(109, 38, 0)));
  p.setBrush(platform::ToQColor(platform::RGB(212, 166, 107)));
  // The rectangle is one pixel short on each side so that the one-pixel pen lands on the last
  // column and row, e.g. 0..199 for a width of 200.
  p.drawRect(QRect(0, 0, width() - 1, height() - 1));
  // The band is tiled across the full width at its own height, then the head image is drawn over
  // its left end.
  if (band_) p.drawTiledPixmap(QRect(0, 0, width(), band_->height()), QPixmap::fromImage(*band_));
  if (head_) p.drawImage(0, 0, *head_);
}

void CNameOptDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!background_.isNull()) p.drawImage(0, 0, background_);
}

void CNameOptDlg::resizeEvent(QResizeEvent* e) {
  // The base resize runs first, then the background is redrawn at the new size.
  CDialog::resizeEvent(e);
  BuildBackground();
  // The body sits below the 48-pixel tab area, one pixel inside the border on each side; for
  // 200x500 this gives (1,48,198,452). std::max stops the width and height from going negative in
  // a tiny dialog.
  const QRect body(1, 48, std::max(0, width() - 2), std::max(0, height() - 48));
  filter_.setGeometry(body);
  favorites_.setGeometry(body);
}
