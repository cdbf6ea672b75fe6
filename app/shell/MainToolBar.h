#pragma once
// The band across the top of the main view that stands in for its caption: one button per custom
// module that asks for one (its page is made on first use and shown in the main view's page area,
// its button disabled while it is the current page), one menu button per tool module, the title
// buttons (minimise, maximise/restore, close), the user label with its change-user menu, the help
// button with the help menu, and the advertisement strip when its outside module is there.
#include <QImage>
#include <QPointer>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/shell/IOptionalModules.h"
#include "platform/gui/Dialog.h"

class CEngPopButton;
class CZirIreButton;
class QMenu;

// What the toolbar asks of the window it heads (the main view), so it names no window class.
class IToolBarHost {
public:
  virtual QWidget* HostWindow() = 0;
  // Shows a custom module's page, making it on first use; false when no page could be shown.
  virtual bool ShowModulePage(int moduleId) = 0;
  virtual void QuitApp() = 0;
  virtual void OpenHelp() = 0;
  virtual void OnChangeUser() = 0;
  // Runs the login dialog; true when a login succeeded.
  virtual bool RunLogin() = 0;

protected:
  ~IToolBarHost() = default;
};

class CMainToolBar : public CDialog, public IFlashListener {
public:
  enum : int {
    kTemplateId = 1017,
    kUserLabelId = 1191,
    kSkinId = 1019,
    kMinimizeId = 1021,
    kMaxRestoreId = 1023,
    kCloseId = 1025,
    kHelpId = 1054,
    kWebLoginId = 1056,
    kHiddenId = 1058,
  };
  // Commands of the help and user menus.
  enum : unsigned {
    kCmdVersionHistory = 32781,
    kCmdSettings = 32782,
    kCmdAbout = 32783,
    kCmdHelp = 32784,
    kCmdWebSite = 32785,
    kCmdHelpChangeUser = 32787,
    kCmdChangeUser = 32792,
  };
  static constexpr unsigned kHelpMenu = 1007;
  static constexpr unsigned kUserMenu = 137;
  static constexpr const char* kDefaultModule = "Ordelin";
  static constexpr const char* kVersionHistoryFile = "Zell取名版本更新记录.txt";
  static constexpr const char* kClientIpPath = "/Api/GetClientIp.aspx";
  static constexpr const char* kClientIpFile = "UrlIp.txt";

  explicit CMainToolBar(IToolBarHost* host);
  ~CMainToolBar() override;

  // Shows a custom module's page, making it on first use.
  void ShowModulePage(QWidget* button, int moduleId);
  void ShowDefaultModule();
  void UpdateUserLabel();
  // Opens the web portal in the user's browser, signed in when the user is logged in.
  void OpenWebLogin();
  // Destroys the tool buttons, the tool menus and the module buttons.
  void DestroyButtons();
  void OnFlashCommand(IFlashObject* player, const std::string& command, const std::string& args) override;

  // The parts, for the main view's layout and the tests.
  CZirIreButton* Button(int id) const;
  const std::vector<CZirIreButton*>& ModuleButtons() const { return moduleButtons_; }
  const std::vector<CEngPopButton*>& ToolButtons() const { return toolButtons_; }
  const QImage& Background() const { return memory_; }
  bool Maximised() const;

  // The portal's home page, and the signed-in address for a token and user id (the key layout
  // "sid=…&uid=…&tid=&bid=" in base64, the token in the sid slot).
  static std::string HomePage(const std::string& portalOrigin);
  static std::string SignedInPage(const std::string& portalOrigin, const std::string& token, long uid);

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
  void PlayAdvert();
  void CreateTitleButtons();
  void CreateModuleButtons();
  void BuildBackground();
  void LayoutTitleButtons();
  void LayoutModuleButtons();
  void SetMaxRestorePictures(bool maximised);
  void OnMinimize();
  void OnMaxRestore();
  void OnHelpMenu();
  void OnUserMenu();
  void OnVersionHistory();
  void OnSettings();
  void OnAbout();
  void OnHelpChangeUser();
  void OnWebSite();
  void TrackMenu(unsigned menu, const QPoint& at);
  std::string PortalOrigin() const;

  IToolBarHost* host_ = nullptr;
  QImage memory_;
  std::array<std::unique_ptr<QImage>, 3> band_;  // left corner, right corner, edge
  CZirIreButton* userLabel_ = nullptr;
  CZirIreButton* skin_ = nullptr;
  CZirIreButton* minimize_ = nullptr;
  CZirIreButton* maxRestore_ = nullptr;
  CZirIreButton* close_ = nullptr;
  CZirIreButton* help_ = nullptr;
  CZirIreButton* hidden_ = nullptr;
  std::vector<CEngPopButton*> toolButtons_;
  std::vector<CZirIreButton*> moduleButtons_;
  std::vector<std::unique_ptr<QMenu>> toolMenus_;
  IFlashObject* advert_ = nullptr;
};
