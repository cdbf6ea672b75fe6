// Cold start of the main program on the shipped data (build/bin), with the modules PlugInPath.ini
// lists: from exec to the main window painted (the time of each iteration), and to the naming page
// shown and painted beside it (the counter ready_ms). The program is started with
// --quit-when-shown, which prints "painted" and "ready" at those moments and then quits. It runs
// offscreen, or on the X display the benchmark itself runs on when QT_QPA_PLATFORM is xcb
// (testing/on-x-display.sh build/bin/startup_bench). FirstStart gives the program a user it has
// never seen (the user's store is created from the template); Start a user who has started it before.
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

struct Times {
  double painted = -1, ready = -1;  // seconds; negative when the line never came
};

// The platform the program runs on: the benchmark's own X display, or offscreen.
std::vector<std::string> DisplayEnvironment() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  if (platform && std::string(platform) == "xcb" && display)
    return {"QT_QPA_PLATFORM=xcb", std::string("DISPLAY=") + display};
  return {std::string("QT_QPA_PLATFORM=offscreen:configfile=") + QTV_OFFSCREEN_SCREEN};
}

// Runs the program once; the seconds until it reported its window painted and its page ready.
Times TimeStart(const Home& home) {
  // Nothing for the web engine: the program prepares it itself (as root, without its sandbox).
  std::vector<std::string> env = {"XDG_CONFIG_HOME=" + home.root + "/config",
                                  "XDG_DATA_HOME=" + home.root + "/data",
                                  "XDG_CACHE_HOME=" + home.root + "/cache",
                                  "XDG_RUNTIME_DIR=" + home.root + "/run",
                                  "HOME=" + home.root,
                                  "PATH=/usr/bin:/bin"};
  for (std::string& e : DisplayEnvironment()) env.push_back(std::move(e));
  std::filesystem::create_directories(home.root + "/run");
  std::filesystem::permissions(home.root + "/run", std::filesystem::perms::owner_all);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string program = ProgramDir() + "/QarnTovin";
  char arg0[] = "QarnTovin", arg1[] = "--quit-when-shown";
  char* argv[] = {arg0, arg1, nullptr};

  int out[2];
  if (pipe(out) != 0) return {};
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
    return {};
  }
  std::string text;
  Times times;
  auto since = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  char buf[256];
  for (ssize_t n; times.ready < 0 && (n = read(out[0], buf, sizeof buf)) > 0;) {
    text.append(buf, static_cast<size_t>(n));
    if (times.painted < 0 && text.find("painted\n") != std::string::npos) times.painted = since();
    if (text.find("ready\n") != std::string::npos) times.ready = since();
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return times;
}

void Run(benchmark::State& state, bool firstStart) {
  auto home = std::make_unique<Home>();
  if (!firstStart && TimeStart(*home).ready < 0) state.SkipWithError("the program did not start");
  double ready = 0;
  int runs = 0;
  for (auto _ : state) {
    if (firstStart) {
      state.PauseTiming();
      home = std::make_unique<Home>();
      state.ResumeTiming();
    }
    const Times times = TimeStart(*home);
    if (times.painted < 0 || times.ready < 0) {
      state.SkipWithError("the program did not show its window and page");
      break;
    }
    state.SetIterationTime(times.painted);
    ready += times.ready;
    ++runs;
  }
  if (runs) state.counters["ready_ms"] = 1000 * ready / runs;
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
