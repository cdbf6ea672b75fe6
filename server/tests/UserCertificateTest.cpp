// The user's own certificate and key, which the server makes in its data folder: made again at a
// start when they cannot serve (of another kind, expired or expiring soon, made for a later time, a
// key that cannot be read or is another's), kept otherwise, and served on while valid where no new
// one can be made; starts at the same time leave one sound pair; a start that cannot listen leaves
// the pair a running server serves.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/AppPaths.h"
#include "platform/core/FileText.h"
#include "platform/listener/TlsCertificate.h"
#include "testing/HttpsPeer.h"
#include "testing/TempDir.h"

namespace {

using platform::listener::CertificateFiles;
using platform::listener::kCertificateDays;
using platform::listener::kRemakeDaysBefore;
using platform::listener::PairFault;

const std::vector<std::string> kServerNames = {"127.0.0.1", "::1", "localhost"};
constexpr std::time_t kDay = 24 * 60 * 60;

CertificateFiles ServerFilesIn(const std::string& folder) {
  return {folder + "/tovin-server.pem", folder + "/tovin-server.key"};
}

// A pair for the server's names as made `daysAgo` days ago (negative: in days to come).
void MadeDaysAgo(const CertificateFiles& files, long daysAgo) {
  std::string error;
  ASSERT_TRUE(platform::listener::MakeSelfSignedCertificate(files, kServerNames, &error,
                                                            std::time(nullptr) - daysAgo * kDay))
      << error;
}

// `TovinServer --make-cert folder`, the check a start makes: its exit code (-1 when it did not
// exit), and what it said on its error output. `fileSizeLimit`: the bytes a file it writes may hold
// (-1: any number), whose signal is ignored so that a write past it fails instead; 0 fails every
// file, as in a folder that cannot be written, and for root too.
int RunMakeCert(const std::string& folder, long fileSizeLimit = -1, std::string* said = nullptr) {
  std::string bin = TOVIN_SERVER_BIN, flag = "--make-cert", dir = folder;
  char* argv[] = {bin.data(), flag.data(), dir.data(), nullptr};
  int output[2];
  if (::pipe(output) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {  // only what may be called between fork and exec
    if (fileSizeLimit >= 0) {
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
      ::setrlimit(RLIMIT_FSIZE, &limit);
      struct sigaction ignore {};
      ignore.sa_handler = SIG_IGN;
      ::sigaction(SIGXFSZ, &ignore, nullptr);
    }
    ::dup2(output[1], STDERR_FILENO);
    ::close(output[0]);
    ::close(output[1]);
    ::execv(bin.c_str(), argv);
    ::_exit(127);
  }
  ::close(output[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0)
      text.append(buffer, static_cast<size_t>(n));
    else if (errno != EINTR)
      break;
  }
  ::close(output[0]);
  if (said) *said = text;
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The server program serving on 127.0.0.1 with the user's data under `home` (XDG_DATA_HOME) and
// these arguments; Port() is the one it says it listens on, 0 when it does not.
class ServerRun {
public:
  ServerRun(const std::string& home, std::vector<std::string> args) {
    std::vector<std::string> env = {"XDG_DATA_HOME=" + home};
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("XDG_DATA_HOME=", 0) != 0) env.emplace_back(*e);
    args.insert(args.begin(), {TOVIN_SERVER_BIN, "--host", "127.0.0.1"});
    int said[2];
    if (::pipe(said) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, said[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, said[0]);
    posix_spawn_file_actions_addclose(&actions, said[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, TOVIN_SERVER_BIN, &actions, nullptr, Pointers(args).data(),
                    Pointers(env).data()) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(said[1]);
    FILE* out = ::fdopen(said[0], "r");
    char line[256] = {};
    // "TovinServer listening on https://127.0.0.1:<port>", or the end of its output when it stops.
    if (pid_ > 0 && std::fgets(line, sizeof line, out) &&
        std::string(line).find("listening") != std::string::npos)
      port_ = std::atoi(std::strrchr(line, ':') + 1);
    std::fclose(out);
  }
  ~ServerRun() { Stop(); }

  int Port() const { return port_; }
  // Stops the server if it still runs; its exit code, -1 when it did not exit by itself or a signal
  // stopped it otherwise.
  int Stop() {
    if (pid_ <= 0) return exitCode_;
    if (port_ > 0) ::kill(pid_, SIGTERM);
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
    pid_ = -1;
    return exitCode_;
  }

private:
  static std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  pid_t pid_ = -1;
  int port_ = 0;
  int exitCode_ = -1;
};

// True when a client that trusts only `caFile` is answered by the server on `port`.
bool TrustedBy(const std::string& caFile, int port) {
  httplib::SSLClient https("127.0.0.1", port);
  https.set_ca_cert_path(caFile.c_str());
  https.enable_server_certificate_verification(true);
  auto answer = https.Get("/QarnAstro/GetVersion.asp");
  return answer && answer->status == 200;
}

// The UTC date `days` from now, as the server's log writes it.
std::string DateIn(long days) {
  const std::time_t then = std::time(nullptr) + days * kDay;
  std::tm utc{};
  char text[16] = "";
  std::strftime(text, sizeof text, "%Y-%m-%d", gmtime_r(&then, &utc));
  return text;
}

PairFault FaultNow(const CertificateFiles& files) {
  return platform::listener::CheckCertificatePair(files, kServerNames, std::time(nullptr));
}

std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir))
      if (const std::string name = entry->d_name; name != "." && name != "..") names.insert(name);
    closedir(dir);
  }
  return names;
}

struct PairCase {
  const char* name;
  std::function<void(const CertificateFiles&)> make;
  PairFault fault;  // kNone: kept
};

const PairCase kPairCases[] = {
    {"sound", [](const CertificateFiles& f) { MadeDaysAgo(f, 0); }, PairFault::kNone},
    {"none yet (the first start)", [](const CertificateFiles&) {}, PairFault::kMissing},
    {"expiring just after the margin",
     [](const CertificateFiles& f) { MadeDaysAgo(f, kCertificateDays - kRemakeDaysBefore - 1); },
     PairFault::kNone},
    {"expiring within the margin",
     [](const CertificateFiles& f) { MadeDaysAgo(f, kCertificateDays - kRemakeDaysBefore + 1); },
     PairFault::kExpiring},
    {"expired", [](const CertificateFiles& f) { MadeDaysAgo(f, kCertificateDays + 1); }, PairFault::kExpired},
    {"made for two days on (the clock went back)", [](const CertificateFiles& f) { MadeDaysAgo(f, -2); },
     PairFault::kNotYetValid},
    {"the key of another pair",
     [](const CertificateFiles& f) {
       MadeDaysAgo(f, 0);
       MadeDaysAgo({f.certFile + ".other", f.keyFile + ".other"}, 0);
       ASSERT_EQ(std::rename((f.keyFile + ".other").c_str(), f.keyFile.c_str()), 0);
       ASSERT_EQ(std::remove((f.certFile + ".other").c_str()), 0);
     },
     PairFault::kKeyMismatch},
    {"a key that cannot be read",
     [](const CertificateFiles& f) {
       MadeDaysAgo(f, 0);
       ASSERT_TRUE(platform::WriteFileAtomically(f.keyFile, "-----BEGIN PRIVATE KEY-----\nbroken\n", 0600));
     },
     PairFault::kKeyUnusable},
    {"no key",
     [](const CertificateFiles& f) {
       MadeDaysAgo(f, 0);
       ASSERT_EQ(std::remove(f.keyFile.c_str()), 0);
     },
     PairFault::kKeyUnusable},
};

}  // namespace

// A pair that cannot serve, or expires within the margin, is made again at the next start, whatever
// was wrong with it; the folder then holds a sound pair and nothing else, the key for its owner only.
// Before, where no new pair can be made (a folder that cannot be written, or room for the key only),
// a pair still valid, though it expires within the margin, serves on and the error output says why
// it was not made again and when the pair expires; one that cannot serve stops the start; either
// way the pair stays as it was. A pair that expired within the margin used to stop the start there
// ("cannot write key file"), and where the key could be written and the certificate not, the new key
// was left beside the old certificate while the start said it served the old pair.
TEST(UserCertificate, APairThatCannotServeIsMadeAgainAndASoundOneKept) {
  qtv::testing::TempDir dir;
  int n = 0;
  for (const PairCase& c : kPairCases) {
    SCOPED_TRACE(c.name);
    const std::string folder = dir.File(std::to_string(n++));
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const auto files = ServerFilesIn(folder);
    c.make(files);
    EXPECT_EQ(FaultNow(files), c.fault);
    const auto cert = platform::ReadFileText(files.certFile), key = platform::ReadFileText(files.keyFile);

    const bool servesUnwritten = c.fault == PairFault::kNone || c.fault == PairFault::kExpiring;
    // Nothing can be written; the key can (241 bytes), the certificate (about 640) cannot.
    for (const auto& [limit, unwritten] : {std::pair{0L, "key"}, std::pair{500L, "certificate"}}) {
      SCOPED_TRACE(limit);
      std::string said;
      EXPECT_EQ(RunMakeCert(folder, limit, &said), servesUnwritten ? 0 : 1) << said;
      EXPECT_TRUE(platform::ReadFileText(files.certFile) == cert &&
                  platform::ReadFileText(files.keyFile) == key);
      const std::string why = std::string("cannot write ") + unwritten + " file";
      if (c.fault == PairFault::kNone) {
        EXPECT_EQ(said, "");
      } else if (servesUnwritten) {
        EXPECT_NE(said.find("expires within 30 days; not made again (" + why), std::string::npos) << said;
        EXPECT_NE(said.find("serving it until it expires on " + DateIn(kRemakeDaysBefore - 1)),
                  std::string::npos)
            << said;
      } else {
        EXPECT_NE(said.find("; cannot make a new one: " + why), std::string::npos) << said;
      }
    }

    ASSERT_EQ(RunMakeCert(folder), 0);
    if (c.fault == PairFault::kNone)
      EXPECT_TRUE(platform::ReadFileText(files.certFile) == cert) << "a sound pair was made again";
    else
      EXPECT_FALSE(platform::ReadFileText(files.certFile) == cert) << "the pair was kept";
    EXPECT_EQ(FaultNow(files), PairFault::kNone);
    EXPECT_EQ(Entries(folder), (std::set<std::string>{"tovin-server.key", "tovin-server.pem"}));
    struct stat st {};
    ASSERT_EQ(::stat(files.keyFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
}

// The user's certificate is made again when it is not one that vouches for the loopback names only
// (an earlier version's could sign others); one that does is kept.
TEST(UserCertificate, TheUsersCertificateVouchesOnlyForThisMachine) {
  qtv::testing::TempDir dir;
  const auto made = qtv::testing::MakeLoopbackCertificate(dir);
  const std::string folder = dir.File("server");
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  const std::string cert = folder + "/tovin-server.pem", key = folder + "/tovin-server.key";
  const std::string before = platform::ReadFileText(made.certFile).value_or("");
  ASSERT_EQ(::rename(made.certFile.c_str(), cert.c_str()), 0);
  ASSERT_EQ(::rename(made.keyFile.c_str(), key.c_str()), 0);
  const std::string command = std::string(TOVIN_SERVER_BIN) + " --make-cert " + folder;
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string after = platform::ReadFileText(cert).value_or("");
  EXPECT_NE(after, before) << "a certificate for other names was kept";
  EXPECT_TRUE(platform::listener::VouchesOnlyFor(cert, {"127.0.0.1", "::1", "localhost"}));
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(platform::ReadFileText(cert).value_or(""), after) << "the current one is kept";
}

// Servers starting at the same time (threads let go together, each with its own hold on the folder,
// as processes have) on a folder whose pair must be made again: one makes it, the others keep it,
// and the folder never ends with one's certificate beside another's key. Without the lock most
// rounds made several pairs and about one in four ended mismatched.
TEST(UserCertificate, StartsAtTheSameTimeLeaveOneSoundPair) {
  qtv::testing::TempDir dir;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    const std::string folder = dir.File(std::to_string(round));
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const auto files = ServerFilesIn(folder);
    std::string error;
    ASSERT_TRUE(platform::listener::MakeSelfSignedCertificate(files, {"127.0.0.1", "localhost"}, &error));
    std::atomic<int> waiting{8};
    std::atomic<int> made{0};
    std::vector<std::thread> starts;
    for (int i = 0; i < 8; ++i)
      starts.emplace_back([&] {
        --waiting;
        while (waiting > 0) {
        }
        const auto kept = platform::listener::KeepCertificatePair(files, kServerNames);
        EXPECT_TRUE(kept.serves) << kept.error;
        if (kept.made) ++made;
      });
    for (auto& t : starts) t.join();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(FaultNow(files), PairFault::kNone);
  }
}

// A second start while a server runs on the port (the launcher's probe failed, or a start by hand)
// cannot listen, and leaves the pair the running server serves byte for byte: the clients read the
// certificate at every connection and would refuse the running server until it restarts. It used to
// make a new pair before it found the port taken. A start that serves still makes an expiring pair
// again, and serves with the new one.
TEST(UserCertificate, OnlyAStartThatListensMakesThePairAgain) {
  qtv::testing::TempDir dir;
  const std::string home = dir.File("home");
  const std::string folder = home + "/QarnTovin/server";
  ASSERT_TRUE(platform::MakeDirs(folder, 0700));
  const auto files = ServerFilesIn(folder);
  MadeDaysAgo(files, kCertificateDays - 10);
  ASSERT_EQ(FaultNow(files), PairFault::kExpiring);
  const std::string cert = platform::ReadFileText(files.certFile).value_or("");
  const std::string key = platform::ReadFileText(files.keyFile).value_or("");
  {
    // A server started on this pair by name, which keeps it as it is.
    ServerRun running(home, {"--port", "0", "--cert", files.certFile, "--key", files.keyFile, "--data",
                             dir.File("data-running")});
    ASSERT_GT(running.Port(), 0);
    ServerRun second(home, {"--port", std::to_string(running.Port()), "--data", dir.File("data-second")});
    EXPECT_EQ(second.Port(), 0);
    EXPECT_EQ(second.Stop(), 1);
    EXPECT_TRUE(platform::ReadFileText(files.certFile) == cert) << "the served certificate was replaced";
    EXPECT_TRUE(platform::ReadFileText(files.keyFile) == key) << "the served key was replaced";
    EXPECT_TRUE(TrustedBy(files.certFile, running.Port()));
    EXPECT_EQ(running.Stop(), 0);
  }
  ServerRun served(home, {"--port", "0", "--data", dir.File("data-served")});
  ASSERT_GT(served.Port(), 0);
  EXPECT_FALSE(platform::ReadFileText(files.certFile) == cert) << "the expiring pair was kept";
  EXPECT_EQ(FaultNow(files), PairFault::kNone);
  EXPECT_TRUE(TrustedBy(files.certFile, served.Port()));
  EXPECT_EQ(served.Stop(), 0);
}
