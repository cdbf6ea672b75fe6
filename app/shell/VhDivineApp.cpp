/*
 * Runs the program as the only instance. InitInstance claims the instance, checks the screen, sets
 * the working folder, starts the shared context and runs the main view modally. ExitInstance then
 * tears down what was set up and closes an updater this process started. view_ points at the view
 * on the stack only while it runs.
 */
#include "app/shell/VhDivineApp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <cstdio>

#include "app/shell/AstroContext.h"
#include "app/shell/MainView.h"
#include "app/shell/PollexEvent.h"
#include "app/shell/UpdaterProcess.h"
#include "core/nameapi/AstroApiMgr.h"
#include "dialogs/HostContext.h"
#include "platform/core/AppPaths.h"
#include "platform/gui/Message.h"
#include "platform/gui/SingleInstance.h"
#include "skinctl/ExMessageBox.h"

CVhDivineApp::CVhDivineApp(Options options) : options_(std::move(options)) {}

CVhDivineApp::~CVhDivineApp() = default;

// Example: 1366x768 passes, and 1024x576 fails on height.
bool CVhDivineApp::ScreenIsLargeEnough(const QSize& screen) {
  return screen.width() >= 1024 && screen.height() >= 600;
}

// A relative --screenshot path is made absolute here, before InitInstance changes the current
// folder. A --screenshot with no value after it is ignored.
CVhDivineApp::Options CVhDivineApp::ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--screenshot" && i + 1 < argc)
      options.screenshot = QFileInfo(QString::fromLocal8Bit(argv[++i])).absoluteFilePath().toStdString();
    else if (arg == "--quit-when-shown")
      options.quitWhenShown = true;
  }
  return options;
}

// InitInstance's result is ignored, so ExitInstance runs after any early return too. It checks
// hasContext_ for that reason.
int CVhDivineApp::Run() {
  InitInstance();
  return ExitInstance();
}

bool CVhDivineApp::InitInstance() {
  instance_ =
      std::make_unique<platform::SingleInstance>(platform::SingleInstance::DefaultFolder(), "QarnTovin");
  if (!instance_->Claim()) return false;  // the running instance was asked to show itself

  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the size is empty, which fails the check.
  const QSize size = screen ? screen->geometry().size() : QSize();
  if (!ScreenIsLargeEnough(size)) {
    ExMessageBox(6, kScreenTooSmall, "提示", 0);
    return false;
  }
  QDir::setCurrent(QString::fromStdString(platform::ProgramDir()));
  // The statistics SDK reads the screen size from its settings.
  CPollexEvent::WriteScreenSize(size.width(), size.height());

  CAstroContext* context = CAstroContext::GetInstance();
  // Set before Init, so ExitInstance uninitialises the context even when Init stops partway.
  hasContext_ = true;
  context->SetApiFactory([](IDbAccessMgr* databases) { return std::make_unique<CAstroApiMgr>(databases); });
  dialogs::SetAstroContext(context);  // the program's own dialogs draw from its skin pack
  std::string error;
  context->Init("guest", "", error);  // a failing step leaves the later ones undone; the view runs regardless

  qApp->installEventFilter(this);
  CMainView view;
  // Cleared after exec, so a raise request that arrives later does nothing.
  view_ = &view;
  instance_->SetRaiseHandler([this] {
    if (view_) view_->OnShowMain();
  });
  if (!options_.screenshot.empty() || options_.quitWhenShown) {
    // The start-up benchmark times the start to these lines.
    auto say = [](const char* line) {
      std::fputs(line, stdout);
      std::fflush(stdout);
    };
    // The first handler prints when the view has painted. The second saves the grab when asked,
    // prints, then quits.
    view.SetStartupHandlers([say] { say("painted\n"); },
                            [this, say] {
                              if (!options_.screenshot.empty())
                                view_->grab().save(QString::fromStdString(options_.screenshot));
                              say("ready\n");
                              view_->QuitApp();
                            });
  }
  view.exec();
  view_ = nullptr;
  qApp->removeEventFilter(this);
  return false;
}

int CVhDivineApp::ExitInstance() {
  dialogs::SetAstroContext(nullptr);
  if (hasContext_) {
    if (IAstroContext* context = GetAstroContext()) context->UnInit();
    CAstroContext::ReleaseInstance();
    hasContext_ = false;
  }
  UpdaterProcess::Instance().CloseStarted(5000);
  instance_.reset();
  return 0;
}

bool CVhDivineApp::eventFilter(QObject* watched, QEvent* event) {
  // A key press passes up the parents of its receiver: only its first receiver counts.
  QObject* first = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
      watched == first)
    platform::SendMessage(GetMainWndHandle(), CMainView::kMsgShowHelp, 0x10005000, 0);
  return false;
}
