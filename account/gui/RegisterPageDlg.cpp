#include "account/gui/RegisterPageDlg.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "account/WebLinks.h"
#include "account/gui/Explorer1.h"
#include "platform/gui/DialogCodes.h"
#include "skinctl/ExMessageBox.h"

namespace {
// Room for the platform's form in the dialogs' face, larger than the login dialog it covers. The
// browser's own check of the e-mail address says what is wrong in a bubble drawn inside the page,
// under the field where it fits and above it where not, cut off at the page's edge either way: the
// page has room under the field for the bubble of a 40-character address (the platform's error
// line above the form goes as the check comes), and the platform's page quotes no more of a longer
// one.
constexpr QSize kWindowSize(420, 320);
}  // namespace

CRegisterPageDlg::CRegisterPageDlg(account::AccountConfig config, QWidget* parent)
    : CBaseDialog(kTemplateId, parent), config_(std::move(config)), url_(config_.RegisterUrl()) {
  setWindowTitle(QStringLiteral("注册新用户"));
  resize(kWindowSize);
}

CRegisterPageDlg::~CRegisterPageDlg() = default;

bool CRegisterPageDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  SetTitle(QStringLiteral("注册新用户"));
  HideMinimizeButton();
  HideHelpButton();
  ShowCaptionIcon();
  browser_ = new CExplorer1(this);
  browser_->SetTrustAnchor(config_.caFile);
  browser_->Create(QStringLiteral("register"), true, rect(), this, kBrowserId);
  browser_->SetNavigateComplete([this](const std::string& url) { OnNavigated(url); });
  browser_->SetLoadFailed([this](const std::string&) {
    // Said once the load's own signal has returned.
    QTimer::singleShot(0, this, [this] { OnLoadFailed(); });
  });
  browser_->setFocus();  // typing goes to the page's first field
  Relayout();
  PlaceOverOwner();
  if (!browser_->Navigate(url_)) QTimer::singleShot(0, this, [this] { OnLoadFailed(); });
  return true;
}

void CRegisterPageDlg::PlaceOverOwner() {
  QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  if (!owner) return;
  QRect place(QPoint(), size());
  place.moveCenter(owner->geometry().center());
  if (const QScreen* screen = owner->screen()) {
    const QRect area = screen->availableGeometry();
    place.moveLeft(
        std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - place.width())));
    place.moveTop(
        std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() + 1 - place.height())));
  }
  move(place.topLeft());
}

void CRegisterPageDlg::OnNavigated(const std::string& url) {
  if (!registered_.empty()) return;
  auto name = account::RegisteredUserName(config_, url);
  if (!name) return;
  registered_ = *name;
  // Closed once the browser's own signal has returned.
  QTimer::singleShot(0, this, [this] { EndDialog(platform::IDOK); });
}

void CRegisterPageDlg::OnLoadFailed() {
  if (!isVisible() || !registered_.empty()) return;
  const std::string text = std::string(kCannotOpen) + url_ + "\n请检查网络连接，或稍后再试。";
  ExMessageBox(6, text.c_str(), "提示", platform::MB_OK, this);
  EndDialog(platform::IDCANCEL);
}

bool CRegisterPageDlg::eventFilter(QObject* watched, QEvent* e) {
  // Return in the page is the page's, as in any browser: it sends the form. The dialogs around
  // (this one and the login dialog it covers) keep it from their own controls.
  if (e->type() == QEvent::KeyPress && browser_ && watched->isWidgetType() &&
      browser_->isAncestorOf(static_cast<QWidget*>(watched))) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return false;
  }
  return CBaseDialog::eventFilter(watched, e);
}

void CRegisterPageDlg::resizeEvent(QResizeEvent* e) {
  CBaseDialog::resizeEvent(e);
  if (!browser_) return;
  // The page fills the skin's paper, inside the frame and under the title band.
  const QImage* top = SkinPiece(kTopMiddle);
  const QImage* bottom = SkinPiece(kBottomMiddle);
  const QImage* left = SkinPiece(kLeftMiddle);
  const QImage* right = SkinPiece(kRightMiddle);
  browser_->setGeometry(rect().adjusted(left ? left->width() : 0, top ? top->height() : 0,
                                        right ? -right->width() : 0, bottom ? -bottom->height() : 0));
}
