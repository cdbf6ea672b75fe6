#pragma once
// The program's start-up and shutdown: one instance per user, a screen large enough, the host
// context and its start-up chain, then the main view's loop; afterwards the context is undone and
// deleted and the updater this instance started is closed.
#include <QObject>
#include <QSize>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class SingleInstance;
}
class CMainView;

class CVhDivineApp : public QObject {
public:
  static constexpr const char* kScreenTooSmall = "很抱歉，本软件最小支持1024*600分辨率！";

  struct Options {
    std::string screenshot;  // save the main window here once it is shown, then quit
    // Start-up timing: print "painted" once the main window has painted, "ready" once the
    // default module's page has too, then quit.
    bool quitWhenShown = false;
  };

  explicit CVhDivineApp(Options options);
  ~CVhDivineApp() override;

  // InitInstance, then ExitInstance; the process's exit code.
  int Run();
  // Everything up to and including the main view's loop. Always false, as its caller expects.
  bool InitInstance();
  int ExitInstance();

  // 1024 by 600 is the smallest screen the windows fit.
  static bool ScreenIsLargeEnough(const QSize& screen);
  // Reads the options the program takes: --screenshot FILE, --quit-when-shown.
  static Options ParseArguments(int argc, char** argv);

protected:
  // F1 anywhere asks the main window for the help, and still goes on to its receiver.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  Options options_;
  std::unique_ptr<platform::SingleInstance> instance_;
  CMainView* view_ = nullptr;
  bool hasContext_ = false;
};
