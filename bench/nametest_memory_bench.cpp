// The memory the name-test road holds as a family tests name after name, on an X display of its own
// as a family's desktop is (QT_QPA_PLATFORM=offscreen for the offscreen figures): the shipped
// plug-ins (the program folder's PlugInPath.ini, loaded through the host's module manager), the
// naming window's "测试中文名" panel, and 50 distinct names, each typed, tested with "测试取名" until
// its report shows the name, then left with "重新测试". After 5 and after 50 names it prints
//   names=N pss_mb=X renderers=R
// the proportional set size of the program's whole process tree (this process and every process
// under it, the web engine's among them) and the web engine's renderer processes in that tree,
// each read once the road has stood still for a few seconds. A plain program, not run by CTest.
#include <dirent.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/PlugInModuleMgr.h"
#include "bench/OwnXDisplay.h"
#include "bench/WindowBench.h"
#include "interfaces/shell/ICustomModule.h"
#include "platform/core/AppPaths.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"
#include "skinctl/SkinPack.h"

namespace {

namespace webtest = platform::html::webtest;

constexpr int kNames = 50;
constexpr int kFirstCount = 5;
constexpr int kSettleMs = 3000;

// The program's host with its module manager and skin pack, as the main program hands them out.
class RoadHost : public bench::ShippedHost {
public:
  bool GetPlugInModuleMgr(IPlugInModuleMgr** out) override {
    *out = &modules;
    return true;
  }
  bool GetImagePack(CPackread** out) override {
    *out = &skinctl::PackReader();
    return true;
  }
  PlugInModuleMgr modules{platform::ProgramDir()};
};

// ---- the process tree

// Every process's parent, from /proc/<pid>/stat (the field after the parenthesised name).
std::map<int, int> ParentsOfAll() {
  std::map<int, int> parents;
  DIR* proc = opendir("/proc");
  if (!proc) return parents;
  while (const dirent* entry = readdir(proc)) {
    const int pid = std::atoi(entry->d_name);
    if (pid <= 0) continue;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 1));
    std::string state;
    int parent = 0;
    if (rest >> state >> parent) parents[pid] = parent;
  }
  closedir(proc);
  return parents;
}

// This process and every process under it, each with its parent.
std::map<int, int> ProcessTree() {
  const std::map<int, int> parents = ParentsOfAll();
  std::map<int, int> tree{{getpid(), getppid()}};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, parent] : parents)
      if (tree.count(parent) && tree.emplace(pid, parent).second) grew = true;
  }
  return tree;
}

// The process's proportional set size in kB (its share of every page it maps); 0 once it is gone.
long PssKb(int pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string line; std::getline(rollup, line);)
    if (line.rfind("Pss:", 0) == 0) return std::atol(line.c_str() + 4);
  return 0;
}

std::string CommandLine(int pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The web engine's processes may write their command line again as one line, the switches apart by
// spaces: both separators count.
bool HasSwitch(std::string cmdline, const std::string& name) {
  std::replace(cmdline.begin(), cmdline.end(), ' ', '\0');
  return (std::string(1, '\0') + cmdline + '\0').find('\0' + name + '\0') != std::string::npos;
}

// A renderer says so on its command line, or, forked from the web engine's zygote, carries the
// zygote's command line under a zygote parent.
bool IsRenderer(int pid, int parent) {
  const std::string cmdline = CommandLine(pid);
  if (HasSwitch(cmdline, "--type=renderer")) return true;
  return HasSwitch(cmdline, "--type=zygote") && HasSwitch(CommandLine(parent), "--type=zygote");
}

void PrintFigures(int names) {
  long pss = 0;
  int renderers = 0;
  for (const auto& [pid, parent] : ProcessTree()) {
    pss += PssKb(pid);
    renderers += IsRenderer(pid, parent) ? 1 : 0;
  }
  std::printf("names=%d pss_mb=%.1f renderers=%d\n", names, pss / 1024.0, renderers);
  std::fflush(stdout);
}

// ---- the road

QAbstractButton* Button(QWidget* in, const char* text) {
  for (auto* b : in->findChildren<QAbstractButton*>())
    if (b->isVisible() && b->text() == QString::fromUtf8(text)) return b;
  return nullptr;
}

bool Press(QWidget* in, const char* text) {
  QAbstractButton* b = Button(in, text);
  if (!b) std::fprintf(stderr, "nametest_memory_bench: no button %s\n", text);
  if (b) b->click();
  return b != nullptr;
}

// Distinct names the shipped dictionary knows: every surname with every given name.
std::vector<std::pair<std::string, std::string>> Names() {
  const char* const surnames[] = {"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴"};
  const char* const given[] = {"明轩", "思远", "梓涵", "浩然", "一诺"};
  std::vector<std::pair<std::string, std::string>> names;
  for (const char* g : given)
    for (const char* s : surnames) names.emplace_back(s, g);
  return names;
}

// The heading of the shown name-test page's report ("王明轩"); "" while there is none.
std::string ShownHeading(QWidget& window) {
  QWebEngineView* view = nullptr;
  for (auto* v : window.findChildren<QWebEngineView*>())
    if (v->isVisible()) view = v;
  if (!view) return {};
  auto heading = std::make_shared<std::string>();
  auto answered = std::make_shared<bool>(false);  // shared: the answer may come after the wait
  view->page()->runJavaScript(
      QStringLiteral("(function(){var e=document.getElementById('xmname');return e?e.textContent:'';})()"),
      [heading, answered](const QVariant& v) {
        *heading = v.toString().toStdString();
        *answered = true;
      });
  webtest::WaitUntil([&] { return *answered; }, 5000);
  return *heading;
}

// One name through the panel: typed, tested until its report shows it, then "重新测试".
bool TestOneName(QWidget& window, const std::string& surname, const std::string& given) {
  auto* panel = window.findChild<QWidget*>(QStringLiteral("CTqTestTqInputDlg"));
  if (!panel || !panel->isVisible()) return false;
  std::vector<QLineEdit*> edits;
  for (auto* e : panel->findChildren<QLineEdit*>())
    if (e->isVisible()) edits.push_back(e);
  if (edits.size() != 2) return false;
  edits[0]->setText(QString::fromStdString(surname));
  edits[1]->setText(QString::fromStdString(given));
  if (!Press(panel, "测试取名")) return false;
  if (!webtest::WaitUntil([&] { return ShownHeading(window) == surname + given; }, 60000)) {
    std::fprintf(stderr, "nametest_memory_bench: no report of %s%s\n", surname.c_str(), given.c_str());
    return false;
  }
  return true;
}

bool LeavePage(QWidget& window, int names) {
  for (auto* page : window.findChildren<QWidget*>(QStringLiteral("CNtPlugInWnd")))
    if (page->isVisible()) return Press(page, "重新测试");
  std::fprintf(stderr, "nametest_memory_bench: no page shown after %d names\n", names);
  return false;
}

int RunRoad(RoadHost& host) {
  host.modules.SetContext(&host);
  if (!host.modules.LoadModules()) {
    std::fprintf(stderr, "nametest_memory_bench: the shipped plug-ins did not all load\n");
    return 1;
  }
  int id = 0;
  ICustomModule* naming = nullptr;
  QWidget* window = nullptr;
  if (!host.modules.FindCustomModuleId("Ordelin", id) || !host.modules.GetCustomModule(id, &naming) ||
      !naming->CreateModuleWnd(&window)) {
    std::fprintf(stderr, "nametest_memory_bench: no naming window\n");
    return 1;
  }
  platform::html::ComposeForWebViews(window);
  window->resize(1016, 660);
  window->show();
  auto* index = window->findChild<QWidget*>(QStringLiteral("CTovinIndexDlg"));
  if (!index || !Press(index, "测试中文名")) return 1;
  const auto names = Names();
  for (int n = 0; n < kNames; ++n) {
    if (!TestOneName(*window, names[n].first, names[n].second)) return 1;
    if (n + 1 == kFirstCount || n + 1 == kNames) {
      webtest::RunEventsFor(kSettleMs);
      PrintFigures(n + 1);
    }
    if (n + 1 < kNames && !LeavePage(*window, n + 1)) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bench::StayOrRunOnOwnXDisplay(argc, argv, QTV_ON_X_DISPLAY);
  return bench::RunWindowBenchmarks<RoadHost>(
      argc, argv,
      [](RoadHost& host) {
        const int status = RunRoad(host);
        host.modules.UnloadModules();
        return status;
      },
      false);
}
