// Cold start of the main program: from exec to the main window shown, offscreen on the shipped data
// (build/bin), with the modules PlugInPath.ini lists. The program is started with
// --quit-when-shown, which prints "shown" once the window is on the screen and then quits; the time
// is taken at that line. FirstStart gives the program a user it has never seen (the user's store
// is created from the template); Start a user who has started it before.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/AppPaths.h"

extern char** environ;

namespace {

// The program's folder: this benchmark is built beside it.
std::string ProgramDir() {
  return platform::ProgramDir();
}

struct Home {
  std::string root;
  Home() {
    char pattern[] = "/tmp/qtv-start-XXXXXX";
    root = mkdtemp(pattern);
  }
  ~Home() { std::filesystem::remove_all(root); }
};

// Runs the program once; the seconds until it reported its window shown (negative on failure).
double TimeToShown(const Home& home) {
  std::vector<std::string> env = {
      "XDG_CONFIG_HOME=" + home.root + "/config", "XDG_DATA_HOME=" + home.root + "/data",
      "XDG_CACHE_HOME=" + home.root + "/cache", "XDG_RUNTIME_DIR=" + home.root + "/run", "HOME=" + home.root,
      std::string("QT_QPA_PLATFORM=offscreen:configfile=") + QTV_OFFSCREEN_SCREEN, "PATH=/usr/bin:/bin",
      // The naming module's pages use the web engine, whose sandbox refuses to run as root.
      "QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox"};
  std::filesystem::create_directories(home.root + "/run");
  std::filesystem::permissions(home.root + "/run", std::filesystem::perms::owner_all);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string program = ProgramDir() + "/QarnTovin";
  char arg0[] = "QarnTovin", arg1[] = "--quit-when-shown";
  char* argv[] = {arg0, arg1, nullptr};

  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return -1;
  }
  std::string text;
  double seconds = -1;
  char buf[256];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
    text.append(buf, static_cast<size_t>(n));
    if (text.find("shown") != std::string::npos) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return seconds;
}

void Run(benchmark::State& state, bool firstStart) {
  auto home = std::make_unique<Home>();
  if (!firstStart && TimeToShown(*home) < 0) state.SkipWithError("the program did not start");
  for (auto _ : state) {
    if (firstStart) {
      state.PauseTiming();
      home = std::make_unique<Home>();
      state.ResumeTiming();
    }
    const double seconds = TimeToShown(*home);
    if (seconds < 0) {
      state.SkipWithError("the program did not show its window");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_FirstStart(benchmark::State& state) {
  Run(state, true);
}
void BM_Start(benchmark::State& state) {
  Run(state, false);
}

BENCHMARK(BM_FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Start)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
