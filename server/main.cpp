// TovinServer: the stand-in for the maker's online services, over HTTPS.
//   TovinServer [--host 127.0.0.1] [--port 18443] [--cert FILE --key FILE] [--data DIR]
//               [--published-version N]   (the version the updater is told of; this build's by default)
//   Without --cert, the certificate and key are the user's own in the server's data folder
//   (~/.local/share/QarnTovin/server), made at the first start and again when they cannot serve.
//   TovinServer --make-cert DIR     the same for DIR/tovin-server.pem and DIR/tovin-server.key (0600)
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "platform/core/AppPaths.h"
#include "platform/core/FileText.h"
#include "platform/core/Ini.h"
#include "platform/listener/TlsCertificate.h"
#include "server/AccountPlatform.h"
#include "server/CrashReports.h"
#include "server/DownloadPage.h"
#include "server/InviteService.h"
#include "server/Portal.h"
#include "server/ServiceApi.h"
#include "server/ShareService.h"
#include "server/StatsCollector.h"
#include "server/TovinServer.h"
#include "server/UsageReport.h"
#include "share/ShareConfig.h"

namespace {

platform::listener::CertificateFiles FilesIn(const std::string& dir) {
  return {dir + "/tovin-server.pem", dir + "/tovin-server.key"};
}

// A moment as the log gives it: "2027-03-01 08:00 UTC".
std::string UtcText(std::time_t moment) {
  std::tm utc{};
  char text[32] = "";
  if (gmtime_r(&moment, &utc)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
  return text;
}

// The user's certificate and key, made when missing and made again when they cannot serve: a
// certificate an earlier version made could sign others (and the account window's web view would
// trust what it signed, for any host); one that has expired or soon will, or that the clock has
// gone back past, fails every client; a key that cannot be read or is another's keeps the server
// from starting. The clients read the file for each connection and trust the new one. Where no new
// pair can be made (a folder that cannot be written), one that is still valid serves on, and the
// operator is told why it was not made again; only a pair that cannot serve stops the start.
bool MakeCertificate(const std::string& dir) {
  if (!platform::MakeDirs(dir, 0700)) {
    std::fprintf(stderr, "cannot create %s\n", dir.c_str());
    return false;
  }
  const auto files = FilesIn(dir);
  using platform::listener::PairFault;
  const auto kept = platform::listener::KeepCertificatePair(files, {"127.0.0.1", "::1", "localhost"});
  const char* fault = platform::listener::PairFaultText(kept.found);
  if (!kept.serves)
    std::fprintf(stderr, "certificate %s: %s; cannot make a new one: %s\n", files.certFile.c_str(), fault,
                 kept.error.c_str());
  else if (kept.found != PairFault::kNone && !kept.made)
    std::fprintf(stderr,
                 "warning: certificate %s: %s; not made again (%s); serving it until it expires on %s (the "
                 "clients refuse it from then on: start the server again before then, where its folder can "
                 "be written)\n",
                 files.certFile.c_str(), fault, kept.error.c_str(), UtcText(kept.expires).c_str());
  else if (kept.made && kept.found != PairFault::kMissing)
    std::fprintf(stderr, "certificate %s: %s; made a new one\n", files.certFile.c_str(), fault);
  return kept.serves;
}

// The data folder holds the accounts and what the program's users did: the owner's only. A folder
// the server makes is made so; one of this user's that is open to others is closed (the user named
// it for this data); another user's is only warned of.
bool MakePrivateDir(const std::string& dir) {
  if (!platform::MakeDirs(dir, 0700)) return false;
  struct stat st {};
  if (stat(dir.c_str(), &st) != 0) return false;
  if ((st.st_mode & 077) == 0) return true;
  if (st.st_uid != geteuid() || chmod(dir.c_str(), 0700) != 0)
    std::fprintf(stderr, "warning: %s is open to other users\n", dir.c_str());
  return true;
}

// The application key the program reports its statistics under (CloudServer.ini, read as the
// statistics SDK reads it), or "".
std::string ReadAppKey() {
  const std::string text = platform::ReadFileText(platform::ProgramDir() + "/CloudServer.ini").value_or("");
  return platform::ini::Find(text, "Server", "AppKey", platform::ini::Rules::Sdk()).value_or("");
}

// The identifiers and shared secrets, from config.ini beside the program (section "Account"), the
// same settings the clients read; missing entries keep the defaults.
server::AccountOptions LoadAccountOptions() {
  server::AccountOptions options;
  const std::string text = platform::ReadFileText(platform::ProgramDir() + "/config.ini").value_or("");
  auto set = [&](const char* key, std::string& target) {
    auto value = platform::ini::Find(text, "Account", key, platform::ini::Rules::PrivateProfile());
    if (value && !value->empty()) target = *value;
  };
  set("appid", options.appId);
  set("clientid", options.clientId);
  set("locationkey", options.locationKey);
  set("packetsecret", options.packetSecret);
  set("signingkey", options.signingKey);
  return options;
}

// Every connection is a descriptor; the usual soft limit of 1024 is below the server's own cap.
void RaiseFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

void Usage() {
  std::fprintf(
      stderr,
      "usage: TovinServer [--host H] [--port P] [--cert F --key F] [--data DIR] [--published-version N]\n"
      "       TovinServer --make-cert DIR\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::string host = "127.0.0.1";
  int port = 18443;
  std::string certFile, keyFile, dataDir;
  int published = 30000;  // this build: nothing newer is published
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--make-cert" && value) return MakeCertificate(value) ? 0 : 1;
    if (!value) {
      Usage();
      return 2;
    }
    if (arg == "--host")
      host = value;
    else if (arg == "--port")
      port = std::atoi(value);
    else if (arg == "--cert")
      certFile = value;
    else if (arg == "--key")
      keyFile = value;
    else if (arg == "--data")
      dataDir = value;
    else if (arg == "--published-version")
      published = std::atoi(value);
    else {
      Usage();
      return 2;
    }
    ++i;
  }
  if (port < 0 || port > 65535) {
    Usage();
    return 2;
  }
  if (certFile.empty() != keyFile.empty()) {
    Usage();
    return 2;
  }
  server::TovinServer tovin;
  // The port first: a second server on a taken port leaves the data folder as it found it, and the
  // certificate the running one serves too (the clients read that file at every connection, so one
  // made again under a running server would have them refuse it until it restarts).
  if (!tovin.Bind(host, port)) {
    std::fprintf(stderr, "cannot listen on %s:%d\n", host.c_str(), port);
    return 1;
  }
  if (certFile.empty()) {
    // No key ships with the program: the first start makes this user's own, where the clients
    // look for the certificate to trust.
    if (!MakeCertificate(platform::LocalServerDir())) return 1;
    certFile = platform::LocalServerCertificate();
    keyFile = platform::LocalServerKey();
  }
  if (!tovin.LoadCertificate(certFile, keyFile)) {
    std::fprintf(stderr, "cannot load certificate %s or key %s\n", certFile.c_str(), keyFile.c_str());
    return 1;
  }
  if (dataDir.empty()) dataDir = platform::LocalServerDir();
  if (!MakePrivateDir(dataDir)) {
    std::fprintf(stderr, "cannot create %s\n", dataDir.c_str());
    return 1;
  }
  try {
    // The statistics of this program only: the application key the program reports under.
    tovin.AddService(std::make_unique<server::StatsCollector>(
        std::make_shared<server::StatsRowStore>(dataDir + "/stats.db"), ReadAppKey()));
    tovin.AddService(std::make_unique<server::UsageReport>(
        std::make_shared<server::StatsRowStore>(dataDir + "/usage-reports.db")));
    tovin.AddService(std::make_unique<server::CrashReports>(dataDir + "/crash-reports"));
    tovin.AddService(std::make_unique<server::DownloadPage>(published));
    tovin.AddService(std::make_unique<server::InviteService>(server::InviteData::Demo()));
    auto accounts = std::make_shared<server::AccountStore>(dataDir + "/accounts.db");
    server::AccountOptions options = LoadAccountOptions();
    options.serverVersion = published;
    tovin.AddService(std::make_unique<server::AccountPlatform>(accounts, options));
    tovin.AddService(std::make_unique<server::ServiceApi>(accounts, options));
    tovin.AddService(std::make_unique<server::Portal>(accounts));
    // The share service signs with the secret the program's config.ini gives its share tool.
    const auto share = share::ShareConfig::Load(platform::ProgramDir()).value_or(share::ShareConfig{});
    tovin.AddService(std::make_unique<server::ShareService>(
        share.appId, share.appSecret,
        [accounts](const std::string& zukSid) { return accounts->SessionUser(zukSid).has_value(); }));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cannot open the data in %s: %s\n", dataDir.c_str(), e.what());
    return 1;
  }

  RaiseFileLimit();
  // Stopping joins threads and takes locks, which no signal handler may do: SIGINT and SIGTERM are
  // blocked in every thread (the server's threads inherit the mask) and taken by a thread of ours.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  if (!tovin.Start()) {
    std::fprintf(stderr, "cannot listen on %s:%d\n", host.c_str(), port);
    return 1;
  }
  // Said only once the port is ours, for whoever waits for it.
  std::printf("TovinServer listening on https://%s:%d\n", host.c_str(), tovin.Port());
  std::fflush(stdout);
  int signo = 0;
  sigwait(&stopSignals, &signo);
  tovin.Stop();
  return 0;
}
