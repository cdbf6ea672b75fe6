#include "app/shell/MainView.h"

#include <malloc.h>

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>

#include "account/AccountConfig.h"
#include "account/WebLinks.h"
#include "account/gui/TovinLoginDlg.h"
#include "app/shell/AstroContext.h"
#include "app/shell/HelpPages.h"
#include "app/shell/MainToolBar.h"
#include "app/shell/PollexEvent.h"
#include "app/shell/ReportInterface.h"
#include "helperkit/VhHelp.h"
#include "interfaces/account/IPlayer.h"
#include "interfaces/account/IServer.h"
#include "platform/core/AppPaths.h"
#include "platform/gui/Gdi.h"
#include "platform/gui/WindowPlace.h"
#include "platform/html/WebHtmlView.h"
#include "share/gui/WeiBoShareMgr.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/MenuEx.h"
#include "skinctl/OpenOrSay.h"

namespace {

constexpr int kTrimPeriodMs = 1200000;
constexpr int kReloginPeriodMs = 900000;
constexpr int kToolbarHeight = 90;
constexpr int kStatusHeight = 30;
constexpr int kMinWidth = 1024;
constexpr int kMinHeight = 600;
constexpr platform::COLORREF kVersionColour = 0x0167B2;

std::function<bool()>& LoginDialog() {
  static std::function<bool()> run;
  return run;
}

void RegisterTrayMenu() {
  using skinctl::MenuItemResource;
  skinctl::RegisterMenuResource(
      CMainView::kTrayMenu,
      {MenuItemResource::Popup("shellmenu",
                               {
                                   MenuItemResource::Command("启动主程序", CMainView::kCmdShowMain),
                                   MenuItemResource::Command("登录Zell取名在线", CMainView::kCmdWebLogin),
                                   MenuItemResource::Separator(),
                                   MenuItemResource::Command("更改用户登录...", CMainView::kCmdChangeUser),
                                   MenuItemResource::Command("退出", CMainView::kCmdQuit),
                               })});
}

// Fills `target` with the image repeated, as a texture brush of its first columns or rows.
void Tile(QPainter& p, const QRect& target, const QImage& image, bool cutLastColumn) {
  if (image.isNull() || target.isEmpty()) return;
  const QImage tile = cutLastColumn ? image.copy(0, 0, std::max(1, image.width() - 1), image.height())
                                    : image.copy(0, 0, image.width(), std::max(1, image.height() - 1));
  p.save();
  p.setBrushOrigin(target.topLeft());
  p.fillRect(target, QBrush(tile));
  p.restore();
}

}  // namespace

void CMainView::SetLoginDialog(std::function<bool()> run) {
  LoginDialog() = std::move(run);
}

bool CMainView::RunLoginDialog() {
  if (LoginDialog()) return LoginDialog()();
  CTovinLoginDlg dialog;
  return dialog.DoModal() == platform::IDOK;
}

bool CMainView::ShowModulePage(int moduleId) {
  if (!pages_) return false;
  // No background while the pages switch.
  SetDrawBkgnd(false);
  const bool shown = pages_->ShowModulePage(moduleId);
  SetDrawBkgnd(true);
  return shown;
}

CMainView::Layout CMainView::ComputeLayout(const QRect& c) {
  Layout l;
  l.toolbar = QRect(QPoint(c.left(), c.top()), QPoint(c.right(), c.top() + kToolbarHeight - 1));
  l.status = QRect(QPoint(c.left(), c.bottom() - kStatusHeight + 1), c.bottomRight());
  const int pageTop = l.toolbar.bottom() + 1 + 8;
  const int pageBottom = l.status.top() - 2 - 1;
  l.page = QRect(QPoint(c.left() + 8, pageTop), QPoint(c.right() - 8, pageBottom));
  l.widePage = QRect(QPoint(c.left(), pageTop), QPoint(c.right() - 8, pageBottom));
  return l;
}

CMainView::CMainView(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      icon_(QString::fromStdString(platform::ProgramDir() + "/icons/qarntovin.png")),
      versionFont_(platform::ToQFont(platform::MakeLogFont(12, 500, "宋体"))),
      events_(CPollexEvent::GetInstance()) {
  setWindowTitle(QString::fromUtf8(kTitle));
  setWindowIcon(icon_);
  setAttribute(Qt::WA_OpaquePaintEvent);
  platform::html::ComposeForWebViews(this);  // the module pages' web views join after the first paint
  // The modules' drop lists and pickers, and the toolbar's menus, are placed from the window's place.
  platform::KeepPlaceTrue(this);
  RegisterTrayMenu();
  trimTimer_.setInterval(kTrimPeriodMs);
  reloginTimer_.setInterval(kReloginPeriodMs);
  QObject::connect(&trimTimer_, &QTimer::timeout, [this] { OnTimer(kTrimTimer); });
  QObject::connect(&reloginTimer_, &QTimer::timeout, [this] { OnTimer(kReloginTimer); });
}

CMainView::~CMainView() {
  // Module windows are the modules' own: never deleted with this window.
  if (pages_) pages_->DetachAll();
  CPollexEvent::ReleaseInstance();
}

void CMainView::setVisible(bool visible) {
  // Everything the window shows is made and placed before the desktop first maps it, so that it
  // comes once, at its size, with its toolbar and first page painted: made later, the desktop
  // showed an empty window of the default size first, then the full one, then the page.
  if (visible && !initialised_) {
    initialised_ = true;
    OnInitDialog();
  }
  QDialog::setVisible(visible);
}

bool CMainView::OnInitDialog() {
  IAstroContext* context = GetAstroContext();
  if (context) context->SetMainWnd(this);
  if (!context || !context->GetPlugInModuleMgr(&modules_) || !modules_) return false;
  if (!context->GetPlayer(&player_) || !player_) return false;

  CreateToolBarAndTray();
  static const char* const kFrame = "Image/Normal/MainFrm/主窗底版-%1.png";
  if (CPackread* pack = GetImagePack())
    for (int i = 0; i < 9; ++i)
      frame_[i] = pack->FromFile(QString::fromUtf8(kFrame).arg(i + 1).toUtf8().constData());

  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    setMinimumSize(std::min(area.width(), kMinWidth), std::min(area.height(), kMinHeight));
    setGeometry(InitialGeometry(area));
  } else {
    resize(kMinWidth, 768);
  }
  report_ = std::make_unique<CReportInterface>(context->GetAppPath());
  report_->Init(4, "1.12.0", 900000);
  if (player_->IsGuest()) {
    report_->AppendUserName("");
  } else {
    events_->OnLogin(static_cast<int>(player_->GetUid()));
    StartTimer(kReloginTimer);
  }
  report_->AddModuleCount(1234803097);
  StartTimer(kTrimTimer);
  // The first page's own windows are painted with the window; its web pages start after that
  // paint (the page makes them once it is on the screen).
  if (toolbar_) toolbar_->ShowDefaultModule();
  TrimWorkingSet();
  return true;
}

QRect CMainView::InitialGeometry(const QRect& workArea) {
  QRect r(0, 0, kMinWidth, std::max(kMinHeight, std::min(workArea.height(), 768)));
  r.moveCenter(workArea.center());
  // A work area narrower or lower than the window: its top left corner stays on the screen.
  r.moveLeft(std::max(r.left(), workArea.left()));
  r.moveTop(std::max(r.top(), workArea.top()));
  return r;
}

void CMainView::SetStartupHandlers(std::function<void()> painted, std::function<void()> ready) {
  onPainted_ = std::move(painted);
  onReady_ = std::move(ready);
}

void CMainView::ShowFirstPage() {
  if (onPainted_) onPainted_();
  // That paint held the default module's page too.
  if (onReady_) onReady_();
  // The version check is a round trip to the service: it waits until the window and its page are
  // up (a zero timer from OnInitDialog still ran before the first paint on X).
  QTimer::singleShot(0, this, [this] {
    IAstroContext* context = GetAstroContext();
    if (context && isVisible()) context->CheckUpdate(false);
  });
}

void CMainView::CreateToolBarAndTray() {
  layout_ = ComputeLayout(rect());
  pages_ = std::make_unique<CModulePages>(this, modules_, GetAstroContext());
  pages_->SetRects(layout_.page, layout_.widePage);
  toolbar_ = new CMainToolBar(this);
  toolbar_->setGeometry(layout_.toolbar);
  toolbar_->Create(this, true);
  toolbar_->show();
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    tray_ = std::make_unique<QSystemTrayIcon>(icon_);
    tray_->setToolTip(QString::fromUtf8(kTitle));
    QObject::connect(tray_.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                       if (reason == QSystemTrayIcon::Trigger) OnTrayNotify(kLeftButtonDown);
                       if (reason == QSystemTrayIcon::Context) OnTrayNotify(kRightButtonDown);
                     });
    tray_->show();
  }
}

void CMainView::resizeEvent(QResizeEvent* e) {
  if (width() < kMinWidth) return;  // too narrow: nothing is laid out
  setMask(VhHelp::GetPolygonRGN(this, 3, 3, 4, 4));
  layout_ = ComputeLayout(rect());
  if (pages_) pages_->SetRects(layout_.page, layout_.widePage);
  if (toolbar_) toolbar_->setGeometry(layout_.toolbar);
  // Built at the next paint: the first show resizes the window twice (to its smallest size, then
  // to its place), and only the last size is ever painted.
  backgroundStale_ = true;
  update();
  QDialog::resizeEvent(e);
}

void CMainView::BuildBackground() {
  const int W = width(), H = height();
  background_ = QPixmap(W, H);
  background_.fill(platform::ToQColor(0xEAF3F7));
  QPainter p(&background_);
  auto img = [this](int n) -> const QImage& {
    static const QImage kNone;
    return skinctl::Drawable(frame_[n - 1]) ? *frame_[n - 1] : kNone;
  };
  const int h2 = img(2).height(), h8 = img(8).height();
  if (!img(2).isNull()) {
    Tile(p, QRect(0, 0, W, h2), img(2), true);
    p.drawImage(0, 0, img(1));
    p.drawImage(W - img(3).width(), 0, img(3));
  }
  if (!img(8).isNull()) {
    Tile(p, QRect(0, H - h8, W, h8), img(8), true);
    p.drawImage(0, H - h8, img(7));
    p.drawImage(W - img(9).width(), H - h8, img(9));
  }
  if (!img(4).isNull()) {
    const int M = H - h8 - h2, w4 = img(4).width(), w6 = img(6).width();
    Tile(p, QRect(0, h2, w4, M), img(4), false);
    Tile(p, QRect(W - w6, h2, w6, M), img(6), false);
    Tile(p, QRect(w4, h2, W - w4 - w6, M), img(5), false);
  }
  p.setFont(versionFont_);
  p.setPen(platform::ToQColor(kVersionColour));
  const QRect text(layout_.page.right() - 4 - 320, layout_.page.bottom() + 12, 320, 20);
  platform::DrawText(p, text, QString::fromUtf8(kVersionText), platform::DT_RIGHT | platform::DT_WORDBREAK);
}

void CMainView::paintEvent(QPaintEvent* e) {
  if (!firstPainted_) {
    firstPainted_ = true;
    QTimer::singleShot(0, this, [this] { ShowFirstPage(); });  // once this paint is on the screen
  }
  if (!drawBackground_) return;
  if (backgroundStale_) {
    backgroundStale_ = false;
    BuildBackground();
  }
  QPainter p(this);
  if (background_.isNull())
    p.fillRect(e->rect(), platform::ToQColor(0xEAF3F7));
  else
    p.drawPixmap(e->rect(), background_, e->rect());
}

void CMainView::keyPressEvent(QKeyEvent* e) {
  // Neither key closes the window or presses a default button.
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(e);
}

void CMainView::closeEvent(QCloseEvent* e) {
  // A close from the desktop (the task bar, a shortcut) takes the quit path like "退出".
  e->ignore();
  QuitApp();
}

bool CMainView::event(QEvent* e) {
  platform::MessageEvent* m = platform::MessageEvent::From(e);
  if (!m) return QDialog::event(e);
  switch (m->message) {
    case kMsgReportEvent:
      if (m->wParam == 0x10002000) {
        events_->OnEvent(static_cast<int>(m->lParam));
        m->result = 1;
      }
      return true;
    case kMsgShowHelp:
      if (m->wParam == 0x10005000) {
        OpenHelp();
        m->result = 1;
      }
      return true;
    case kMsgNotifyMainWnd:
      m->result = 1;
      return true;
    case kMsgTrayNotify:
      m->result = OnTrayNotify(static_cast<int>(m->lParam));
      return true;
    case platform::WM_COMMAND:
      m->result = OnCommand(platform::LoWord(m->wParam));
      return true;
    default:
      return QDialog::event(e);
  }
}

std::intptr_t CMainView::OnCommand(unsigned id) {
  switch (id) {
    case kCmdQuit:
      QuitApp();
      return 1;
    case kCmdChangeUser:
      OnChangeUser();
      return 1;
    case kCmdShowMain:
      OnShowMain();
      return 1;
    case kCmdHide:
      return 1;
    case kCmdInvite:
      OnInviteFriends();
      return 1;
    case kCmdWebLogin:
      if (toolbar_) toolbar_->OpenWebLogin();
      return 1;
    default:
      return 0;
  }
}

int CMainView::OnTrayNotify(int mouseMessage) {
  if (mouseMessage == kLeftButtonDown) {
    if (!isVisible())
      show();
    else if (isMinimized())
      showNormal();
    else
      showMinimized();
    raise();
    activateWindow();
    return 1;
  }
  if (mouseMessage == kRightButtonDown) {
    CMenuEx menu;
    if (!menu.LoadMenu(kTrayMenu) || !skinctl::FindMenuResource(kTrayMenu)) return -1;
    CMenuEx* popup = menu.GetSubMenu(0);
    if (!popup) return 0;
    activateWindow();
    const QPoint at = QCursor::pos();
    popup->TrackPopupMenu(TPM_LEFTALIGN, at.x() - popup->sizeHint().width(), at.y() - 7, this);
    menu.DestroyMenu();
    return 1;
  }
  return 1;
}

void CMainView::OnShowMain() {
  if (!isVisible())
    show();
  else if (isMinimized())
    showNormal();
  raise();
  activateWindow();
}

void CMainView::StartTimer(int id) {
  (id == kTrimTimer ? trimTimer_ : reloginTimer_).start();
}

void CMainView::StopTimer(int id) {
  (id == kTrimTimer ? trimTimer_ : reloginTimer_).stop();
}

bool CMainView::TimerRunning(int id) const {
  return (id == kTrimTimer ? trimTimer_ : reloginTimer_).isActive();
}

void CMainView::TrimWorkingSet() {
  malloc_trim(0);  // hands freed memory back to the system
}

void CMainView::OnTimer(int id) {
  if (id == kTrimTimer) {
    TrimWorkingSet();
    return;
  }
  if (id != kReloginTimer) return;
  IAstroContext* context = GetAstroContext();
  if (!context) return;
  std::string user, password, ticket, extra;
  if (!context->GetLoginInfo(user, password, ticket, extra)) context->SetAutoLogin(false);
  // The context keeps no password: an empty one renews the session with the login ticket.
  std::string error = extra;
  int status = 0;
  context->Relogin(user, password, "", false, &error, &status);
}

void CMainView::OnChangeUser() {
  if (!RunLoginDialog()) return;
  if (toolbar_) toolbar_->UpdateUserLabel();
  if (IAstroContext* context = GetAstroContext()) context->CheckUpdate(false);
  StopTimer(kReloginTimer);
  StartTimer(kReloginTimer);
}

void CMainView::OnInviteFriends() {
  if (!player_ || player_->IsGuest()) {
    ExMessageBox(6, "请登录", "提示", 0);
    return;
  }
  std::string url;
  IServer* server = GetAccountServer();
  if (!server || !server->GetInvitationUrl(url)) return;
  // An address from the service opens only when it is https on the configured host.
  IAstroContext* context = GetAstroContext();
  auto config = account::AccountConfig::Load(context ? context->GetAppPath() : platform::ProgramDir());
  if (config && account::IsServiceLink(*config, url)) skinctl::OpenWebPageOrSay(url, this);
}

void CMainView::ShareToWeibo() {
  share::WeiBoShareMgr share(GetAstroContext());
  const std::string zukSid = player_ && player_->IsLogin() ? player_->GetZukSid() : std::string();
  share.DoWeiBoShare(this, zukSid, kShareText);
}

void CMainView::OpenHelp() {
  help::OpenHelp(10000);
}

void CMainView::QuitApp() {
  hide();
  if (tray_) tray_->hide();
  tray_.reset();
  if (report_) {
    report_->SendHttpReport();
    report_->AppendUserName("");
  }
  StopTimer(kTrimTimer);
  StopTimer(kReloginTimer);
  if (toolbar_) toolbar_->DestroyButtons();
  // The module windows go back to their modules before this window goes.
  if (pages_) pages_->DetachAll();
  done(0);
}
