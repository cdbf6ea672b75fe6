#pragma once
// The program's one top-level window: a frameless skinned window that start-up runs modally, so
// that its loop is the program's loop and the program ends when it closes. It paints its
// background from the nine main-frame images, hosts the module pages in its page area, keeps the
// tray icon and its menu, the two periodic timers (memory trimming, re-login), and receives the
// usage events and help requests other parts send to the main window. QuitApp is the only way out.
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/shell/MainToolBar.h"
#include "app/shell/ModulePages.h"
#include "interfaces/shell/IOptionalModules.h"
#include "interfaces/shell/MainWindowCommands.h"
#include "platform/gui/Message.h"
#include "skinctl/SkinPack.h"

class CPollexEvent;
class CReportInterface;
class IPlayer;
class IPlugInModuleMgr;
class QSystemTrayIcon;

class CMainView : public QDialog, public IFlashListener, public IToolBarHost {
public:
  // Messages the main window answers.
  static constexpr platform::UINT kMsgTrayNotify = platform::WM_USER + 1002;
  static constexpr platform::UINT kMsgReportEvent = platform::WM_USER + 2000;
  static constexpr platform::UINT kMsgNotifyMainWnd = platform::WM_USER + 4000;
  static constexpr platform::UINT kMsgShowHelp = platform::WM_USER + 5000;
  // Commands (the tray menu, the toolbar).
  static constexpr unsigned kCmdShowMain = 32775;
  static constexpr unsigned kCmdWebLogin = 32776;
  static constexpr unsigned kCmdHide = 32777;
  static constexpr unsigned kCmdChangeUser = shell::kMainCmdChangeUser;
  static constexpr unsigned kCmdQuit = 32779;
  static constexpr unsigned kCmdInvite = 32788;
  static constexpr unsigned kTrayMenu = 132;
  // Mouse messages the tray notification carries.
  static constexpr int kLeftButtonDown = 0x0201;
  static constexpr int kRightButtonDown = 0x0204;
  // Timers.
  static constexpr int kTrimTimer = 100002;     // every 20 minutes
  static constexpr int kReloginTimer = 101029;  // every 15 minutes, for a user other than the guest

  static constexpr const char* kTitle = "Zell取名";
  // The text the share dialog proposes.
  static constexpr const char* kShareText =
      "我在用Zell取名给宝宝挑选好名字，测名、起名都很方便，推荐给大家！";
  static constexpr const char* kVersionText = "当前版本: V3.0.0.Beta.552521  发布日期: 2018-5-25";

  struct Layout {
    QRect toolbar, page, widePage, status;
  };
  // The four rectangles of a window of that client rectangle.
  static Layout ComputeLayout(const QRect& client);

  explicit CMainView(QWidget* parent = nullptr);
  ~CMainView() override;
  // The first show makes the window's content first (OnInitDialog).
  void setVisible(bool visible) override;

  // Whether the background is painted (the toolbar turns it off while it switches pages).
  void SetDrawBkgnd(bool on) { drawBackground_ = on; }
  void QuitApp() override;
  void OnChangeUser() override;
  void OpenHelp() override;
  void ShareToWeibo() override;
  void OnShowMain();
  // A mouse message from the tray icon: 1 handled, -1 the tray menu is missing.
  int OnTrayNotify(int mouseMessage);
  void OnTimer(int id);
  bool TimerRunning(int id) const;

  CModulePages* Pages() { return pages_.get(); }
  const Layout& CurrentLayout() const { return layout_; }

  // The login dialog the change of user runs (it answers whether a login succeeded); by default
  // the program's login dialog. RunLoginDialog runs it.
  static void SetLoginDialog(std::function<bool()> run);
  static bool RunLoginDialog();
  // The toolbar's requests.
  QWidget* HostWindow() override { return this; }
  bool ShowModulePage(int moduleId) override;
  bool RunLogin() override { return RunLoginDialog(); }
  CMainToolBar* ToolBar() const { return toolbar_; }

  // The window is sized, and the default module's page made and placed, before it is first shown, so
  // its first paint holds the page; the page's web pages start after that paint. `painted` and then
  // `ready` are called once that paint is on the screen (two names, as the start-up benchmark and
  // the screenshot option know them).
  void SetStartupHandlers(std::function<void()> painted, std::function<void()> ready);
  // Where the window opens: 1024 pixels wide and up to 768 high, inside the work area (the screen
  // less the task bars), centred in it.
  static QRect InitialGeometry(const QRect& workArea);
  CReportInterface* Report() const { return report_.get(); }

  void OnFlashCommand(IFlashObject*, const std::string&, const std::string&) override {}

protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

private:
  bool OnInitDialog();
  void CreateToolBarAndTray();
  void BuildBackground();
  std::intptr_t OnCommand(unsigned id);
  void StartTimer(int id);
  void StopTimer(int id);
  void TrimWorkingSet();
  void OnInviteFriends();
  void ShowFirstPage();

  QIcon icon_;
  Layout layout_;
  IPlugInModuleMgr* modules_ = nullptr;
  IPlayer* player_ = nullptr;
  QFont versionFont_;
  QPixmap background_;
  skinctl::ImagePtr frame_[9];
  std::unique_ptr<QSystemTrayIcon> tray_;
  QTimer trimTimer_, reloginTimer_;
  bool drawBackground_ = true;
  bool backgroundStale_ = false;  // resized since the background was built
  bool initialised_ = false;
  bool firstPainted_ = false;
  std::function<void()> onPainted_, onReady_;
  CPollexEvent* events_;
  std::unique_ptr<CModulePages> pages_;
  CMainToolBar* toolbar_ = nullptr;  // a child window
  std::unique_ptr<CReportInterface> report_;
};
