/*
 * Builds and runs the main window's top bar: the title buttons, a row of module and tool buttons
 * gathered from the plug-in module manager, the help button, an optional movie advert, and
 * commands for help, settings, account and the web portal. OnInitDialog loads the band images and
 * calls PlayAdvert, which makes every button before the advert. resizeEvent then redraws the
 * cached background into memory_ and lays the buttons out, and paintEvent only copies that image.
 * OnCommand routes a click first to module buttons, then to tool buttons' chosen menu commands,
 * then by id. After construction, which uses host, every host call goes through host_ and is
 * skipped when it is null.
 */
#include "app/shell/MainToolBar.h"

#include <malloc.h>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <fstream>

#include "account/AccountConfig.h"
#include "account/Digest.h"
#include "account/Transport.h"
#include "account/gui/TovinLoginDlg.h"
#include "app/shell/AboutDlg.h"
#include "app/shell/AstroContext.h"
#include "app/shell/SetConfigDlg.h"
#include "dialogs/HostContext.h"
#include "interfaces/account/IPlayer.h"
#include "interfaces/account/IServer.h"
#include "interfaces/shell/IPlugInModuleMgr.h"
#include "platform/core/AppPaths.h"
#include "platform/gui/Gdi.h"
#include "platform/http/HttpClient.h"
#include "skinctl/MenuEx.h"
#include "skinctl/MenuResource.h"
#include "skinctl/OpenOrSay.h"
#include "skinctl/PopButton.h"

namespace {

constexpr int kButtonSlot = 76;  // each module, tool and help button's width in the row
constexpr int kFirstSlot = 200;  // where the row begins
constexpr int kAdvertWidth = 405;
constexpr platform::COLORREF kBandFill = 0x1C377E;
constexpr platform::COLORREF kBandBrush = 0x89B5D4;
constexpr platform::COLORREF kBandPen = 0x00266D;
constexpr platform::COLORREF kUserColour = 0x1487DE;

// Registers the two menu resources that TrackMenu loads by id: the help menu's popup and the user
// menu's single change-of-user command.
void RegisterMenus() {
  using skinctl::MenuItemResource;
  skinctl::RegisterMenuResource(
      CMainToolBar::kHelpMenu,
      {MenuItemResource::Popup(
          "helpmenu", {
                          MenuItemResource::Command("更改用户登录...", CMainToolBar::kCmdHelpChangeUser),
                          MenuItemResource::Command("使用帮助", CMainToolBar::kCmdHelp),
                          MenuItemResource::Command("设置...", CMainToolBar::kCmdSettings),
                          MenuItemResource::Command("分享到微博...", CMainToolBar::kCmdShare),
                          MenuItemResource::Separator(),
                          MenuItemResource::Command("关于...", CMainToolBar::kCmdAbout),
                          MenuItemResource::Command("版本履历...", CMainToolBar::kCmdVersionHistory),
                          MenuItemResource::Separator(),
                          MenuItemResource::Command("Zell软件网站", CMainToolBar::kCmdWebSite),
                      })});
  skinctl::RegisterMenuResource(
      CMainToolBar::kUserMenu,
      {MenuItemResource::Popup(
          "CHANGEID", {MenuItemResource::Command("更改用户登录(&C)", CMainToolBar::kCmdChangeUser)})});
}

// Each button starts as a 90 by 90 rectangle at the origin; the layout functions give it its place
// later.
CZirIreButton* MakeButton(QWidget* parent, int id, bool visible = true) {
  auto* b = new CZirIreButton(parent);
  b->Create(QString(), visible, QRect(0, 0, 90, 90), parent, id);
  return b;
}

// Takes four state pictures from the skin's MainFrm group, suffixed -1 to -4 in the order SetPic
// takes them; for example, name "x" gives /MainFrm/x-1.png through /MainFrm/x-4.png.
void SetFrameButtonPictures(CZirIreButton* b, const char* name) {
  const QString base = QStringLiteral("/MainFrm/") + QString::fromUtf8(name);
  b->SetPic(base + "-1.png", base + "-2.png", base + "-3.png", base + "-4.png");
}

// Module infos carry fixed-size text buffers; strnlen stops at kModuleTextSize, so a buffer filled
// to that size without a terminating zero is read only up to it.
QString Text(const char* fixed) {
  return QString::fromUtf8(fixed, static_cast<int>(strnlen(fixed, kModuleTextSize)));
}

// Returns freed heap memory to the system after a page change; malloc_trim with 0 keeps no extra
// padding at the top of the heap.
void TrimWorkingSet() {
  malloc_trim(0);
}

}  // namespace

// host must not be null here, because its window becomes the dialog's parent. WA_OpaquePaintEvent
// fits paintEvent, which covers the area it paints either from memory_ or with a plain fill.
CMainToolBar::CMainToolBar(IToolBarHost* host) : CDialog(kTemplateId, host->HostWindow()), host_(host) {
  RegisterMenus();
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CMainToolBar::~CMainToolBar() {
  // The movie object belongs to its optional library and outlives this bar.
  if (advert_) advert_->SetListener(nullptr);
}

bool CMainToolBar::OnInitDialog() {
  CDialog::OnInitDialog();
  // The order is the one BuildBackground unpacks: the left piece, the right piece, then the edge
  // that is tiled between them.
  static const char* const kBand[3] = {"Image/Normal/MainFrm/主窗底版-1.png",
                                       "Image/Normal/MainFrm/主窗底版-3.png",
                                       "Image/Normal/MainFrm/主窗底版-2.png"};
  for (size_t i = 0; i < band_.size(); ++i) band_[i] = dialogs::LoadSkinImage(kBand[i]);
  // resizeEvent does nothing until the buttons made here exist.
  PlayAdvert();
  return true;  // the main window shows the default module's page once it has painted
}

// ---- buttons

void CMainToolBar::PlayAdvert() {
  // The buttons are made first, so they exist even when no advert is available and the function
  // returns early.
  CreateTitleButtons();
  CreateModuleButtons();
  IAstroContext* context = GetAstroContext();
  // advert_ is reset on any failure, so the destructor and LayoutModuleButtons see no half-made
  // advert.
  if (!context || !context->GetFlashObject(&advert_, true) || !advert_) {
    advert_ = nullptr;
    return;
  }
  // This is only the first position; LayoutModuleButtons moves the advert after the button row on
  // each resize. The listener lets OnFlashCommand receive the movie's commands, and the destructor
  // clears it.
  advert_->Create(this, 0, height() - 55, kAdvertWidth, height(), true);
  advert_->SetListener(this);
  if (advert_->LoadMovie(context->GetAppPath() + "/Flash/adv.swf")) advert_->Play();
}

void CMainToolBar::CreateTitleButtons() {
  close_ = MakeButton(this, kCloseId);
  maxRestore_ = MakeButton(this, kMaxRestoreId);
  minimize_ = MakeButton(this, kMinimizeId);
  skin_ = MakeButton(this, kSkinId);
  SetFrameButtonPictures(close_, "关闭");
  SetMaxRestorePictures(false);
  SetFrameButtonPictures(minimize_, "最小化");
  SetFrameButtonPictures(skin_, "下拉");
  for (CZirIreButton* b : {close_, maxRestore_, minimize_, skin_}) {
    b->QuiteTransparent(true);
    b->SetAutoSize();
    b->show();
  }
  close_->SetToolTip(QStringLiteral("关闭"));
  maxRestore_->SetToolTip(QStringLiteral("最大化"));
  minimize_->SetToolTip(QStringLiteral("最小化"));
  // The skin choice is not offered in this build.
  skin_->setEnabled(false);
}

void CMainToolBar::SetMaxRestorePictures(bool maximised) {
  // The button keeps its size when its pictures change.
  const QSize size = maxRestore_->size();
  SetFrameButtonPictures(maxRestore_, maximised ? "还原" : "最大化");
  maxRestore_->resize(size);
  maxRestore_->SetToolTip(maximised ? QStringLiteral("还原") : QStringLiteral("最大化"));
  maxRestore_->QuiteTransparent(true);
}

// Module and tool buttons are kept in moduleButtons_ and toolButtons_ in the manager's order,
// which is also the order in which they are laid out.
void CMainToolBar::CreateModuleButtons() {
  userLabel_ = MakeButton(this, kUserLabelId);
  userLabel_->SetPic("/MainFrm/切换用户按钮-1.png", "/MainFrm/切换用户按钮-2.png",
                     "/MainFrm/切换用户按钮-2.png", "/MainFrm/切换用户按钮-2.png");
  userLabel_->QuiteTransparent(true);
  userLabel_->SetTextColor(kUserColour);
  userLabel_->SetTextFont(platform::MakeLogFont(12, 400, "宋体"));
  UpdateUserLabel();
  userLabel_->SetAutoSize();

  help_ = MakeButton(this, kHelpId);
  SetFrameButtonPictures(help_, "主框架帮助");
  help_->QuiteTransparent(true);
  help_->SetAutoSize();
  help_->SetToolTip(QStringLiteral("帮助"));
  // The hidden button is made invisible but still takes the slot after help in
  // LayoutModuleButtons.
  hidden_ = MakeButton(this, kHiddenId, false);

  IPlugInModuleMgr* modules = GetModuleMgr();
  // Without a module manager, only the fixed buttons exist.
  if (!modules) return;
  std::vector<CUSTOM_MODULE_INFO> customs;
  if (modules->GetCustomModuleInfos(customs)) {
    for (const CUSTOM_MODULE_INFO& info : customs) {
      // Modules whose bButton is false get no button, so the row has no gap for them.
      if (!info.bButton) continue;
      CZirIreButton* b = MakeButton(this, info.iHostId);
      b->SetPic(Text(info.szNormalImage), Text(info.szHoverImage), Text(info.szDownImage),
                Text(info.szDisableImage));
      b->QuiteTransparent(true);
      b->SetAutoSize();
      b->SetToolTip(Text(info.szModuleName));
      moduleButtons_.push_back(b);
    }
  }
  std::vector<TOOL_MODULE_INFO> tools;
  if (modules->GetToolModuleInfos(tools)) {
    for (const TOOL_MODULE_INFO& info : tools) {
      auto* b = new CEngPopButton(nullptr, 0, this);
      b->Create(QString(), true, QRect(0, 0, 90, 90), this, info.iButtonId);
      b->SetPic(Text(info.szNormalImage), Text(info.szHoverImage), Text(info.szDownImage),
                Text(info.szDisableImage));
      b->QuiteTransparent(true);
      b->SetAutoSize();
      b->SetToolTip(Text(info.szToolName));
      // toolMenus_ owns each tool's menu while the button holds only a raw pointer to it, so the
      // two lists must be cleared together, as DestroyButtons does.
      auto menu = std::make_unique<CMenuEx>();
      for (const TOOL_MENU_ITEM& item : info.items)
        menu->AppendMenu(0, static_cast<unsigned>(item.id), item.text.c_str());
      b->menu = menu.get();
      toolMenus_.push_back(std::move(menu));
      toolButtons_.push_back(b);
    }
  }
}

// Tool buttons are deleted before their menus are freed, so no button is left pointing at a freed
// menu; the title, user, help and hidden buttons are not touched.
void CMainToolBar::DestroyButtons() {
  for (CEngPopButton* b : toolButtons_) delete b;
  toolButtons_.clear();
  toolMenus_.clear();
  for (CZirIreButton* b : moduleButtons_) delete b;
  moduleButtons_.clear();
}

// Looks at the fixed buttons first, then modules, then tools, and the first id match wins. It
// answers null when no button has that id.
CZirIreButton* CMainToolBar::Button(int id) const {
  for (CZirIreButton* b : {userLabel_, skin_, minimize_, maxRestore_, close_, help_, hidden_})
    if (b && platform::ControlId(b) == id) return b;
  for (CZirIreButton* b : moduleButtons_)
    if (platform::ControlId(b) == id) return b;
  for (CEngPopButton* b : toolButtons_)
    if (platform::ControlId(b) == id) return b;
  return nullptr;
}

// A missing player counts as guest, and an empty name is shown as the guest text too.
void CMainToolBar::UpdateUserLabel() {
  if (!userLabel_) return;
  IPlayer* player = GetAccountPlayer();
  const std::string name = player ? player->GetUserName() : std::string("guest");
  userLabel_->setText(name == "guest" || name.empty()
                          ? QStringLiteral("当前用户:游客")
                          : QStringLiteral("当前用户:") + QString::fromStdString(name));
}

// ---- pages

void CMainToolBar::ShowModulePage(QWidget* button, int moduleId) {
  if (!host_) return;
  // A module whose window cannot be made gets no page and keeps its button, so a later click tries
  // again.
  if (host_->ShowModulePage(moduleId)) {
    // On success the chosen module's button is disabled and every other module button is enabled.
    // Matching by pointer or by id means the default module, shown with no button, still gets its
    // own button disabled.
    for (CZirIreButton* b : moduleButtons_)
      b->setEnabled(!(b == button || platform::ControlId(b) == moduleId));
  }
  // The trim runs whether or not a page was shown.
  TrimWorkingSet();
}

void CMainToolBar::ShowDefaultModule() {
  IPlugInModuleMgr* modules = GetModuleMgr();
  int id = 0;
  // Nothing is shown when the manager cannot find kDefaultModule.
  if (modules && modules->FindCustomModuleId(kDefaultModule, id)) ShowModulePage(nullptr, id);
}

// ---- drawing and layout

void CMainToolBar::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  // There is nothing to draw or place before PlayAdvert has made the buttons; close_ stands for
  // all of them.
  if (!close_) return;
  BuildBackground();
  LayoutTitleButtons();
  LayoutModuleButtons();
}

// Draws the whole bar once per size into memory_: the fill, a one-pixel border, then a band strip
// of the tiled edge with the left and right pieces on top. The strip is copied in at x 1 and
// clipped to W - 2 wide, so the border columns stay visible.
void CMainToolBar::BuildBackground() {
  const int W = width(), H = height();
  // A zero-sized bar keeps its previous image.
  if (W <= 0 || H <= 0) return;
  QImage memory(W, H, QImage::Format_ARGB32_Premultiplied);
  memory.fill(platform::ToQColor(kBandFill));
  QPainter p(&memory);
  p.setPen(QPen(platform::ToQColor(kBandPen), 1));
  p.setBrush(platform::ToQColor(kBandBrush));
  p.drawLine(W, -1, W, H);
  p.drawRect(0, 0, W - 1, H - 1);
  const auto& [left, right, edge] = band_;
  if (edge) {
    // The strip is as tall as the edge image; std::max keeps the tile at least one column wide for
    // a one-column edge.
    QImage band(W, edge->height(), QImage::Format_ARGB32_Premultiplied);
    band.fill(Qt::transparent);
    QPainter b(&band);
    // The edge repeats without its last column, as the main view's frame does.
    b.fillRect(band.rect(), QBrush(edge->copy(0, 0, std::max(1, edge->width() - 1), edge->height())));
    if (left) b.drawImage(0, 0, *left);
    // The right piece ends one pixel in from W; for example, with W 1000 and a piece 50 wide it is
    // drawn at x 949.
    if (right) b.drawImage(W - right->width() - 1, 0, *right);
    b.end();
    p.drawImage(QPoint(1, 0), band, QRect(0, 0, W - 2, edge->height()));
  }
  p.end();
  memory_ = std::move(memory);
  update();
}

void CMainToolBar::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // Only the damaged area is copied, clipped to the widget; before the first BuildBackground the
  // brush colour fills it.
  const QRect area = e->rect().intersected(rect());
  if (memory_.isNull())
    p.fillRect(area, platform::ToQColor(kBandBrush));
  else
    p.drawImage(area.topLeft(), memory_, area);
}

// Title buttons all take close_'s size and stand right to left, starting 8 pixels in from the edge
// with 2-pixel gaps. With width 1000 and 30-pixel buttons, close is at x 962, max/restore at 930,
// minimize at 898 and skin at 866.
void CMainToolBar::LayoutTitleButtons() {
  const QSize size = close_->size();
  int right = width() - 8;
  for (CZirIreButton* b : {close_, maxRestore_, minimize_, skin_}) {
    b->setGeometry(right - size.width(), 5, size.width(), size.height());
    right -= size.width() + 2;
  }
  skin_->show();
  userLabel_->move(20, 65);
}

// Each button takes one kButtonSlot column starting at kFirstSlot, in the order modules, tools,
// help, hidden. With two modules and one tool, help sits at 428, hidden at 504, and the advert
// starts at 610, 30 pixels past the row.
void CMainToolBar::LayoutModuleButtons() {
  int x = kFirstSlot;
  auto place = [&](QWidget* b) {
    b->setGeometry(x, 6, kButtonSlot, 90);
    x += kButtonSlot;
  };
  for (CZirIreButton* b : moduleButtons_) place(b);
  for (CEngPopButton* b : toolButtons_) place(b);
  place(help_);
  place(hidden_);
  if (advert_) advert_->SetPosition({x + 30, 21, x + 30 + kAdvertWidth, 76});
}

// ---- commands

bool CMainToolBar::OnCommand(unsigned id, unsigned code, QWidget* from) {
  // A module button takes the click only when it is the sender and its id matches, so a menu
  // command with the same id is passed on.
  for (CZirIreButton* b : moduleButtons_) {
    if (b == from && platform::ControlId(b) == static_cast<int>(id)) {
      ShowModulePage(from, static_cast<int>(id));
      return true;
    }
  }
  // A tool button's click is taken only when it has a chosen command that the manager routes;
  // otherwise its id falls through to the switch below.
  for (CEngPopButton* b : toolButtons_) {
    if (b != from) continue;
    IPlugInModuleMgr* modules = GetModuleMgr();
    if (modules && b->chosenCommand >= 0 &&
        modules->RouteToolCommand(static_cast<unsigned>(b->chosenCommand)))
      return true;
  }
  switch (id) {
    case kMinimizeId:
      OnMinimize();
      return true;
    case kMaxRestoreId:
      OnMaxRestore();
      return true;
    case kCloseId:
      if (host_) host_->QuitApp();
      return true;
    case kHelpId:
      OnHelpMenu();
      return true;
    case kCmdVersionHistory:
      OnVersionHistory();
      return true;
    case kCmdSettings:
      OnSettings();
      return true;
    case kCmdAbout:
      OnAbout();
      return true;
    case kCmdHelp:
      if (host_) host_->OpenHelp();
      return true;
    case kCmdHelpChangeUser:
      OnHelpChangeUser();
      return true;
    case kCmdWebSite:
      OnWebSite();
      return true;
    case kCmdShare:
      if (host_) host_->ShareToWeibo();
      return true;
    case kWebLoginId:
      OpenWebLogin();
      return true;
    case kUserLabelId:
      OnUserMenu();
      return true;
    case kCmdChangeUser:
      if (host_) host_->OnChangeUser();
      return true;
    default:
      return CDialog::OnCommand(id, code, from);
  }
}

bool CMainToolBar::PreTranslateMessage(QKeyEvent* key) {
  // Escape and Return are consumed here and never reach CDialog.
  if (platform::IsEscapeOrReturn(key)) return true;
  return CDialog::PreTranslateMessage(key);
}

void CMainToolBar::mousePressEvent(QMouseEvent* e) {
  // The main window is dragged by its toolbar.
  if (e->button() == Qt::LeftButton && host_ && host_->HostWindow()->windowHandle()) {
    host_->HostWindow()->windowHandle()->startSystemMove();
    e->accept();
    return;
  }
  // Other buttons, and presses when the host window has no native handle, go to CDialog.
  CDialog::mousePressEvent(e);
}

void CMainToolBar::mouseDoubleClickEvent(QMouseEvent* e) {
  // A left double-click toggles between maximised and normal.
  if (e->button() == Qt::LeftButton) OnMaxRestore();
  CDialog::mouseDoubleClickEvent(e);
}

bool CMainToolBar::Maximised() const {
  return host_ && host_->HostWindow()->isMaximized();
}

void CMainToolBar::OnMinimize() {
  if (host_) host_->HostWindow()->showMinimized();
}

void CMainToolBar::OnMaxRestore() {
  if (!host_) return;
  QWidget* window = host_->HostWindow();
  // The max/restore pictures follow the window's new state.
  if (window->isMaximized()) {
    window->showNormal();
    SetMaxRestorePictures(false);
  } else {
    window->showMaximized();
    SetMaxRestorePictures(true);
  }
}

// Loads the registered menu and shows its first popup at a global point, then destroys it; nothing
// shows when the resource or its popup is missing.
void CMainToolBar::TrackMenu(unsigned resource, const QPoint& at) {
  CMenuEx menu;
  if (!menu.LoadMenu(resource)) return;
  CMenuEx* popup = menu.GetSubMenu(0);
  if (!popup) return;
  activateWindow();
  popup->TrackPopupMenu(TPM_LEFTALIGN, at.x(), at.y(), this);
  menu.DestroyMenu();
}

void CMainToolBar::OnHelpMenu() {
  // The menu opens at the help button's left edge, 7 pixels above its bottom.
  TrackMenu(kHelpMenu, mapToGlobal(QPoint(help_->geometry().left(), help_->geometry().bottom() - 7)));
}

void CMainToolBar::OnUserMenu() {
  TrackMenu(kUserMenu,
            mapToGlobal(QPoint(userLabel_->geometry().left() + 20, userLabel_->geometry().bottom() - 5)));
}

void CMainToolBar::OnVersionHistory() {
  IAstroContext* context = GetAstroContext();
  // Without a context, the program folder is used.
  const std::string folder = context ? context->GetAppPath() : platform::ProgramDir();
  skinctl::OpenLocalFileOrSay(folder + "/" + kVersionHistoryFile, window());
}

void CMainToolBar::OnSettings() {
  CSetConfigDlg dialog;
  dialog.DoModal();
}

void CMainToolBar::OnAbout() {
  CAboutDlg dialog;
  dialog.DoModal();
}

void CMainToolBar::OnHelpChangeUser() {
  // Unlike the main view's change of user, the re-login timer is left as it is.
  if (!host_ || !host_->RunLogin()) return;
  // The label is refreshed and an update check is run only after a successful login.
  UpdateUserLabel();
  if (IAstroContext* context = GetAstroContext()) context->CheckUpdate(false);
}

void CMainToolBar::OnWebSite() {
  skinctl::OpenWebPageOrSay(HomePage(PortalOrigin()));
}

void CMainToolBar::OnFlashCommand(IFlashObject*, const std::string& command, const std::string&) {
  // This is the only movie command that is acted on; all others are ignored.
  if (command == "FS_DOWN_SOFTWARE_TO_VC") skinctl::OpenWebPageOrSay(HomePage(PortalOrigin()));
}

// ---- the web portal

std::string CMainToolBar::PortalOrigin() const {
  // Reads the portal origin from the account config, using the built-in default origin when the
  // config cannot be loaded.
  IAstroContext* context = GetAstroContext();
  auto config = account::AccountConfig::Load(context ? context->GetAppPath() : platform::ProgramDir());
  return config ? config->portalOrigin : std::string(account::kDefaultOrigin);
}

std::string CMainToolBar::HomePage(const std::string& portalOrigin) {
  return zukclient::JoinUrl(portalOrigin, "/Default.aspx");
}

std::string CMainToolBar::SignedInPage(const std::string& portalOrigin, const std::string& token, long uid) {
  // The key is Base64-encoded and then percent-encoded into the zukc parameter; for uid 42 the key
  // reads sid=<token>&uid=42&tid=&bid=.
  const std::string key = "sid=" + token + "&uid=" + std::to_string(uid) + "&tid=&bid=";
  return HomePage(portalOrigin) + "?zukc=" + zukclient::PercentEncode(CBase64().Encode(key));
}

void CMainToolBar::OpenWebLogin() {
  IAstroContext* context = GetAstroContext();
  auto config = account::AccountConfig::Load(context ? context->GetAppPath() : platform::ProgramDir());
  const std::string origin = config ? config->portalOrigin : std::string(account::kDefaultOrigin);
  IPlayer* player = GetAccountPlayer();
  IServer* server = GetAccountServer();
  // Without a config, player or server, or with no login or the guest user, the plain home page
  // opens.
  if (!config || !player || !server || !player->IsLogin() || player->GetUserName() == "guest") {
    skinctl::OpenWebPageOrSay(HomePage(origin));
    return;
  }
  // The portal is asked for the client's address first; the answer goes into the user's cache
  // folder. When the portal does not answer, its plain home page opens.
  platform::http::Client http({.caFile = config->caFile, .connectTimeoutMs = 5000, .timeoutMs = 10000});
  const platform::http::Response probe =
      http.Send({"GET", zukclient::JoinUrl(origin, kClientIpPath), {}, ""});
  const std::string cacheFile = platform::UserCacheDir() + "/" + kClientIpFile;
  // The cache file is truncated as soon as it opens, so a failed probe leaves it empty.
  std::ofstream out(cacheFile, std::ios::binary | std::ios::trunc);
  // The probe counts only with status 200 and a body that is fully written and flushed.
  if (probe.status != 200 || !(out << probe.body) || !out.flush()) {
    skinctl::OpenWebPageOrSay(HomePage(origin));
    return;
  }
  // The link carries a single-use portal token, never the session id.
  std::string token;
  if (!server->GetLinkToken(token)) {
    skinctl::OpenWebPageOrSay(HomePage(origin));
    return;
  }
  // The signed-in link uses the player's uid with the token from the server.
  skinctl::OpenWebPageOrSay(SignedInPage(origin, token, player->GetUid()));
}
