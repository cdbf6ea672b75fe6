/*
 * Runs the Python SMTP sink as a child process for one test, using a loopback certificate created
 * in the test's temporary directory. The constructor spawns it, sends its stdout into a pipe and
 * reads a single "PORT <n>" line; the destructor stops the process and waits for it. Server()
 * hands clients that port together with the certificate file as the trust anchor. Mail(n) reads
 * back the n-th message from the files the sink writes under "mail". If the spawn fails or no port
 * line arrives, port_ stays 0 and Started() reports false.
 */
#include "invite/tests/SmtpSink.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "platform/core/FileText.h"
#include "testing/HttpsPeer.h"

extern char** environ;

namespace invite::testing {

SmtpSink::SmtpSink(SmtpSecurity security) : security_(security) {
  const auto certificate = qtv::testing::MakeLoopbackCertificate(dir_);
  caFile_ = certificate.certFile;
  // The directory has to exist before the sink starts, because it is passed to the sink with
  // --out.
  mkdir(dir_.File("mail").c_str(), 0700);
  const std::vector<std::string> args{
      QTV_SYSTEM_PYTHON, QTV_SMTP_SINK_SCRIPT,
      "--cert",          certificate.certFile,
      "--key",           certificate.keyFile,
      "--mode",          security == SmtpSecurity::kImplicitTls ? "tls" : "starttls",
      "--user",          kSinkUser,
      "--password",      kSinkPassword,
      "--refuse",        kSinkRefused,
      "--out",           dir_.File("mail")};
  // posix_spawn needs a null-terminated array of char*. These pointers point into args, so args
  // must stay alive until the spawn returns.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // The server's log (a refused handshake is logged there) stays out of the test's output.
  const std::string log = dir_.File("sink.log");
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // posix_spawn does not search PATH, so argv[0] must be a usable path to the interpreter.
  const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write end so that read sees end of file once the child closes stdout or
  // exits. Without this, a silent child would hold the loop until the poll times out.
  close(out[1]);
  if (rc != 0) {
    pid_ = -1;
    close(out[0]);
    return;
  }
  // "PORT <n>" within a bounded wait; the server prints nothing else.
  std::string line;
  pollfd wait{out[0], POLLIN, 0};
  // Each poll waits at most 15 seconds. The loop stops at the first newline, at end of file, or on
  // a read error.
  while (line.find('\n') == std::string::npos && poll(&wait, 1, 15000) > 0) {
    char chunk[64];
    const ssize_t n = read(out[0], chunk, sizeof chunk);
    if (n <= 0) break;
    line.append(chunk, static_cast<size_t>(n));
  }
  close(out[0]);
  // The port is set only when the line starts with "PORT "; any other output leaves the sink not
  // started.
  if (line.rfind("PORT ", 0) == 0) port_ = std::stoi(line.substr(5));
}

SmtpSink::~SmtpSink() {
  // SIGTERM stops the sink, and waitpid reaps it so no zombie remains. When pid_ is -1 (spawn
  // failed) nothing is signalled.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

SmtpServer SmtpSink::Server() const {
  return {"127.0.0.1", port_, security_, caFile_, 10000};
}

// A message counts as received only when both its .eml content and its .json envelope can be read.
// If either is missing, the result is nothing.
std::optional<ReceivedMail> SmtpSink::Mail(int n) const {
  const std::string base = dir_.File("mail/" + std::to_string(n));
  auto content = platform::ReadFileText(base + ".eml");
  auto envelope = platform::ReadFileText(base + ".json");
  if (!content || !envelope) return std::nullopt;
  return ReceivedMail{*content, *envelope};
}

}  // namespace invite::testing
