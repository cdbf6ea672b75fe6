// The main view's toolbar for a list of test modules: its module buttons and pages, the tool
// modules' menu buttons, the title buttons, the user label, the help and user menus, the web
// portal link and the quit path.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QApplication>
#include <QFile>
#include <QUrlQuery>

#include "app/shell/MainToolBar.h"
#include "app/shell/MainView.h"
#include "app/shell/tests/ProgramFolder.h"
#include "app/shell/tests/RecordingSdk.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "app/shell/tests/StartedView.h"
#include "cmake/TestPaths.h"
#include "interfaces/account/IPlayer.h"
#include "platform/gui/testing/OpenedUrls.h"
#include "platform/http/HttpClient.h"
#include "server/testing/AccountLoopback.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/MenuEx.h"
#include "skinctl/PopButton.h"

namespace {

using shelltest::ProgramFolder;

// Three custom modules, one of which asks for no toolbar button, and two tool modules whose menus
// the second test opens.
ProgramFolder::Modules TestModules() {
  return {{"fixture_custom_a", "fixture_custom_ordelin", "fixture_custom_nobutton"},
          {"fixture_tool_x", "fixture_tool_y"}};
}

// Chooses `command` in the next pop-up menu and records every menu's items.
class MenuChoice {
public:
  explicit MenuChoice(unsigned command) {
    // While this object lives the hook sees every pop-up menu: it notes the text of each item that
    // is not a separator and returns the item whose data equals the command, or null if no item
    // has it.
    skinctl::SetPopupMenuHook([this, command](CMenuEx& menu) -> QAction* {
      QAction* chosen = nullptr;
      for (QAction* a : menu.actions()) {
        if (!a->isSeparator()) texts.push_back(a->text().toStdString());
        if (a->data().toUInt() == command) chosen = a;
      }
      return chosen;
    });
  }
  // Clearing the hook on destruction lets later menus open normally.
  ~MenuChoice() { skinctl::SetPopupMenuHook(nullptr); }
  std::vector<std::string> texts;
};

QWidget* PageOf(CMainView& view, int moduleId) {
  // Null while the module has no page.
  for (const auto& page : view.Pages()->Pages())
    if (page.moduleId == moduleId) return page.window;
  return nullptr;
}

std::vector<std::string> Events() {
  std::vector<std::string> events;
  // Keeps the calls recorded as "event <code>", without the six-character prefix.
  for (const std::string& call : shelltest::RecordingSdk::calls)
    if (call.rfind("event ", 0) == 0) events.push_back(call.substr(6));
  return events;
}

}  // namespace

TEST(MainToolBar, ModuleButtonsSwitchPagesAndTheTitleButtonsWork) {
  ProgramFolder program(TestModules());
  CMainView view;
  ASSERT_TRUE(shelltest::ShowStarted(view));
  CMainToolBar* bar = view.ToolBar();
  ASSERT_NE(bar, nullptr);
  // The bar spans the top 90 pixels of the 1024-wide window.
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 1024, 90));

  // One button per custom module that asks for one, then the tools, the help button and the
  // hidden one, 76 pixels apart from x = 200.
  ASSERT_EQ(bar->ModuleButtons().size(), 2u);
  ASSERT_EQ(bar->ToolButtons().size(), 2u);
  const std::vector<std::pair<int, int>> row = {
      {30000, 200}, {31000, 276}, {1500, 352}, {2500, 428}, {CMainToolBar::kHelpId, 504}};
  for (const auto& [id, x] : row) {
    ASSERT_NE(bar->Button(id), nullptr) << id;
    EXPECT_EQ(bar->Button(id)->geometry(), QRect(x, 6, 76, 90)) << id;
  }
  EXPECT_EQ(bar->Button(32000), nullptr) << "N asks for no button";
  EXPECT_FALSE(bar->Button(CMainToolBar::kHiddenId)->isVisible());

  // The naming module ("Ordelin") shows first; its button marks it as the current page.
  ASSERT_NE(PageOf(view, 31000), nullptr);
  EXPECT_TRUE(PageOf(view, 31000)->isVisible());
  EXPECT_FALSE(bar->Button(31000)->isEnabled());
  EXPECT_TRUE(bar->Button(30000)->isEnabled());
  view.grab().save(QTV_RUNTIME_DIR "/../mainview-toolbar.png");

  // Cleared so only the click's events are recorded.
  shelltest::RecordingSdk::calls.clear();
  bar->Button(30000)->click();
  ASSERT_NE(PageOf(view, 30000), nullptr);
  EXPECT_TRUE(PageOf(view, 30000)->isVisible());
  EXPECT_FALSE(PageOf(view, 31000)->isVisible());
  EXPECT_FALSE(bar->Button(30000)->isEnabled());
  EXPECT_TRUE(bar->Button(31000)->isEnabled());
  EXPECT_EQ(PageOf(view, 30000)->geometry(), view.CurrentLayout().widePage);
  EXPECT_EQ(Events(), std::vector<std::string>{"0x04000001"}) << "showing a page reports its event";

  // Title buttons from the right edge: close, maximise, minimise, then the skin choice, disabled.
  const int w = bar->Button(CMainToolBar::kCloseId)->width();
  // Buttons end at x = 1016, eight pixels in from the right edge, and each next one sits w + 2
  // further left: close ends at 1016, maximise at 1014 − w, and so on.
  int right = 1024 - 8;
  for (int id : {CMainToolBar::kCloseId, CMainToolBar::kMaxRestoreId, CMainToolBar::kMinimizeId,
                 CMainToolBar::kSkinId}) {
    EXPECT_EQ(bar->Button(id)->geometry().right() + 1, right) << id;
    EXPECT_EQ(bar->Button(id)->y(), 5);
    right -= w + 2;
  }
  EXPECT_FALSE(bar->Button(CMainToolBar::kSkinId)->isEnabled());
  // The user label sits below the module row and names the guest.
  EXPECT_EQ(bar->Button(CMainToolBar::kUserLabelId)->pos(), QPoint(20, 65));
  EXPECT_EQ(bar->Button(CMainToolBar::kUserLabelId)->text(), QStringLiteral("当前用户:游客"));

  // Cast to read the image it shows; each click toggles maximised and swaps the image between
  // restore and maximise, keeping the button's size.
  auto* maxRestore = static_cast<CZirIreButton*>(bar->Button(CMainToolBar::kMaxRestoreId));
  const QSize size = maxRestore->size();
  maxRestore->click();
  EXPECT_TRUE(view.isMaximized());
  EXPECT_EQ(maxRestore->RelativePath(1), QStringLiteral("/MainFrm/还原-1.png"));
  EXPECT_EQ(maxRestore->size(), size);
  maxRestore->click();
  EXPECT_FALSE(view.isMaximized());
  EXPECT_EQ(maxRestore->RelativePath(1), QStringLiteral("/MainFrm/最大化-1.png"));

  // The close button quits: the buttons go, the window hides.
  bar->Button(CMainToolBar::kCloseId)->click();
  EXPECT_FALSE(view.isVisible());
  EXPECT_TRUE(bar->ModuleButtons().empty());
  EXPECT_TRUE(bar->ToolButtons().empty());
}

TEST(MainToolBar, ToolMenusHandTheirCommandsToTheirModules) {
  ProgramFolder program(TestModules());
  CMainView view;
  ASSERT_TRUE(shelltest::ShowStarted(view));
  CMainToolBar* bar = view.ToolBar();
  ASSERT_EQ(bar->ToolButtons().size(), 2u);
  CEngPopButton* x = bar->ToolButtons()[0];
  CEngPopButton* y = bar->ToolButtons()[1];
  // The menu's items carry their command numbers as data: X has 1000 and 1001.
  ASSERT_TRUE(x->menu);
  std::vector<std::string> items;
  for (QAction* a : x->menu->actions())
    items.push_back(a->text().toStdString() + "=" + a->data().toString().toStdString());
  EXPECT_EQ(items, (std::vector<std::string>{"X 甲=1000", "X 乙=1001"}));

  // A choice from a tool's menu reaches the tool whose range holds it.
  x->OnCommand(1001);
  y->OnCommand(2000);
  // The fixture tools write to the program folder's trace, which shows each command reaching its
  // own tool.
  const std::string trace = program.Trace();
  EXPECT_NE(trace.find("command X 1001"), std::string::npos) << trace;
  EXPECT_NE(trace.find("command Y 2000"), std::string::npos) << trace;
  view.QuitApp();
}

TEST(MainToolBar, HelpAndUserMenusOpenTheirPages) {
  ProgramFolder program(TestModules(),
                        "[ZukClient]\nserver=127.0.0.1\nport=18443\nurl=/\n"
                        "[Account]\nportal=https://www.example.cn\n");
  CMainView view;
  ASSERT_TRUE(shelltest::ShowStarted(view));
  CMainToolBar* bar = view.ToolBar();
  platform::testing::OpenedUrls opened;
  auto choose = [&](unsigned command) {
    // Each choice uses a fresh MenuChoice; the click pops the help menu up and the hook picks the
    // item.
    MenuChoice choice(command);
    bar->Button(CMainToolBar::kHelpId)->click();
    QApplication::processEvents();  // the chosen command comes as a posted WM_COMMAND
    return choice.texts;
  };
  EXPECT_EQ(choose(CMainToolBar::kCmdVersionHistory),
            (std::vector<std::string>{"更改用户登录...", "使用帮助", "设置...", "分享到微博...", "关于...",
                                      "版本履历...", "Zell软件网站"}));
  // Version history opens the history text file in the program folder as a local file.
  ASSERT_EQ(opened.urls.size(), 1u);
  EXPECT_EQ(opened.urls[0],
            QUrl::fromLocalFile(QString::fromStdString(program.App() + "/Zell取名版本更新记录.txt")));

  choose(CMainToolBar::kCmdWebSite);
  ASSERT_EQ(opened.urls.size(), 2u);
  EXPECT_EQ(opened.urls[1].toString(), QStringLiteral("https://www.example.cn/Default.aspx"));

  choose(CMainToolBar::kCmdHelp);
  // Help writes the help pages into the user's QarnTovin folder and opens index.html there, which
  // must exist afterwards.
  ASSERT_EQ(opened.urls.size(), 3u);
  const QString help = opened.urls[2].toLocalFile();
  EXPECT_TRUE(help.endsWith(QStringLiteral("/QarnTovin/help/index.html"))) << help.toStdString();
  EXPECT_TRUE(QFile::exists(help));

  // The user label's menu changes the user through the login dialog.
  int logins = 0;
  // Counts each time the login dialog is asked for, and answers false.
  CMainView::SetLoginDialog([&] {
    ++logins;
    return false;
  });
  {
    MenuChoice choice(CMainToolBar::kCmdChangeUser);
    bar->Button(CMainToolBar::kUserLabelId)->click();
    QApplication::processEvents();
    // The user label's menu has the single change-user item, with its accelerator.
    EXPECT_EQ(choice.texts, std::vector<std::string>{"更改用户登录(&C)"});
  }
  choose(CMainToolBar::kCmdHelpChangeUser);
  // Both the label's item and the help menu's change-user item reach the login dialog.
  EXPECT_EQ(logins, 2);
  // Reset so later tests do not reach this counter.
  CMainView::SetLoginDialog(nullptr);

  // On a desktop with no browser and no viewer each link says so, naming its address or its file
  // (the help request is also what a dialog's "?" and F1 send).
  {
    // Every open fails; each message box is answered OK at once and recorded, so none waits for a
    // user.
    platform::testing::OpenedUrls nothing(platform::testing::OpenedUrls::kNothingOpens);
    skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
    choose(CMainToolBar::kCmdVersionHistory);
    choose(CMainToolBar::kCmdWebSite);
    choose(CMainToolBar::kCmdHelp);
    platform::SendMessage(&view, CMainView::kMsgShowHelp, 0x10005000, 0);
    // Three menu links and one help message give four boxes, in that order.
    ASSERT_EQ(boxes.asked.size(), 4u);
    const std::string said[] = {program.App() + "/Zell取名版本更新记录.txt",
                                "https://www.example.cn/Default.aspx", help.toStdString(),
                                help.toStdString()};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NE(boxes.asked[i].text.find("没能打开"), std::string::npos) << boxes.asked[i].text;
      // Each box names its target at the start of a line of its own.
      EXPECT_NE(boxes.asked[i].text.find("\n" + said[i]), std::string::npos) << boxes.asked[i].text;
    }
  }
  view.QuitApp();
}

TEST(MainToolBar, ThePortalLinkSignsALoggedInUserInWithASingleUseToken) {
  // A local account server over TLS; the program folder's settings point the client at it.
  server::testing::AccountLoopback loopback;
  ASSERT_TRUE(loopback.Started());
  ASSERT_TRUE(loopback.RegisterUser("王芳", "wf-2024"));
  ProgramFolder program(TestModules(), loopback.ConfigIni());
  CMainView view;
  ASSERT_TRUE(shelltest::ShowStarted(view));
  CMainToolBar* bar = view.ToolBar();
  platform::testing::OpenedUrls opened;

  // The guest gets the plain home page (here from the tray menu's "登录Zell取名在线").
  platform::SendMessage(&view, platform::WM_COMMAND, CMainView::kCmdWebLogin, 0);
  // Still a guest: the plain home page.
  ASSERT_EQ(opened.urls.size(), 1u);
  EXPECT_EQ(opened.urls[0].toString().toStdString(), loopback.Origin() + "/Default.aspx");

  // Logged in (account login, then the code of the authorisation form).
  IPlayer* player = nullptr;
  ASSERT_TRUE(program.Context().GetPlayer(&player));
  std::string error;
  int status = 0;
  // Account login first; the portal link also needs the service login below.
  ASSERT_TRUE(player->Login("王芳", "wf-2024", "", false, &error, &status)) << error;
  // The authorisation form is posted straight to the local server and checked against its own CA
  // file; a 302 redirect carries the code.
  httplib::SSLClient form("127.0.0.1", loopback.Port());
  form.set_ca_cert_path(loopback.CaFile().c_str());
  form.enable_server_certificate_verification(true);
  auto redirect =
      form.Post("/Oauth2/Authorize", httplib::Params{{"client_id", "7310668"},
                                                     {"redirect_uri", loopback.Origin() + "/smaccess"},
                                                     {"txtUserName", "王芳"},
                                                     {"txtPassword", "wf-2024"}});
  ASSERT_TRUE(redirect && redirect->status == 302);
  const std::string location = redirect->get_header_value("Location");
  int uid = 0;
  std::string token;
  ASSERT_TRUE(
      program.Context().LoginService("", location.substr(location.find("code=") + 5), &uid, &token, &error))
      << error;
  // The label is refreshed by hand after logging in here.
  view.ToolBar()->UpdateUserLabel();
  EXPECT_EQ(bar->Button(CMainToolBar::kUserLabelId)->text(), QStringLiteral("当前用户:王芳"));

  bar->OpenWebLogin();
  ASSERT_EQ(opened.urls.size(), 2u);
  const QUrl link = opened.urls[1];
  EXPECT_EQ(link.toString(QUrl::RemoveQuery).toStdString(), loopback.Origin() + "/Default.aspx");
  // The sign-in travels in the zukc query item, and the player's session id appears nowhere in the
  // link.
  EXPECT_TRUE(QUrlQuery(link).hasQueryItem(QStringLiteral("zukc")));
  EXPECT_EQ(link.toString().toStdString().find(player->GetZukSid()), std::string::npos)
      << "never the session id";
  // The client-address probe went into the user's cache folder.
  EXPECT_EQ(shelltest::ReadText(program.User("cache") + "/QarnTovin/UrlIp.txt"), "127.0.0.1");

  // The link is fetched as a browser would, trusting the local CA file.
  platform::http::Client http({.caFile = loopback.CaFile()});
  const std::string address = link.toString(QUrl::FullyEncoded).toStdString();
  // The first fetch signs the user in; the second gets the expired page, so the token works only
  // once.
  EXPECT_NE(http.Send({"GET", address, {}, ""}).body.find("王芳，欢迎回来"), std::string::npos);
  EXPECT_NE(http.Send({"GET", address, {}, ""}).body.find("id=\"expired\""), std::string::npos)
      << "used once";
  view.QuitApp();
}
