/*
 * Tests the crash handler by crashing forked children that have it installed and then reading what
 * they left behind. The config file's section records the log and dump file names, the program
 * path and the folders used. The fixture points every path in the settings into a temporary
 * folder. It also makes the mailer a shell script that writes its first argument to a marker file,
 * so the test can see the mailer run after the child has died. A last test checks the phrases the
 * handler gives to signal codes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/shell/CrashReport.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "helperkit/PrivateProfile.h"

namespace fs = std::filesystem;
using shelltest::ReadText;
using shelltest::WriteText;

namespace {

class CrashReportTest : public ::testing::Test {
protected:
  void SetUp() override {
    settings.configFile = dir.File("CrashConfig.ini");
    settings.defaultFolder = dir.File("crash");
    settings.programPath = "/opt/qarntovin/QarnTovin";
    // The stand-in mailer notes the argument it was started with.
    settings.mailerPath = dir.File("mailer");
    // The first test reads that argument back as a process id above 1; chmod 0755 lets the handler
    // run the script.
    WriteText(settings.mailerPath, "#!/bin/sh\necho \"$1\" > '" + dir.File("mailer-started") + "'\n");
    chmod(settings.mailerPath.c_str(), 0755);
  }

  // Runs `crash` in a forked child with the handler installed; the child must die of `signo`.
  template <class Crash>
  void DieOf(int signo, Crash crash) {
    // Install runs only inside the forked child, so the test process keeps its own signal
    // handling.
    EXPECT_EXIT(
        {
          crash::Install(settings);
          crash();
        },
        ::testing::KilledBySignal(signo), "");
  }

  // The mailer runs on after the crashed child is gone.
  std::string WaitForMailer() {
    const std::string marker = dir.File("mailer-started");
    // Polls up to 500 times at 10 ms, about five seconds; the extra 20 ms lets echo finish, since
    // the file appears as soon as the shell opens it for the redirection.
    for (int i = 0; i < 500 && !fs::exists(marker); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ReadText(marker);
  }

  std::string Key(const char* key) {
    // A missing key reads as an empty string.
    return helperkit::ReadProfileString(settings.configFile, crash::kSection, key).value_or("");
  }

  shelltest::TempDir dir;
  crash::Settings settings;
};

TEST_F(CrashReportTest, ACrashWritesTheLogAndTheDumpAndStartsTheMailer) {
  DieOf(SIGSEGV, [] {
    // volatile makes the write to address 16 happen as written; the log shows that address as
    // 0000000000000010.
    volatile uintptr_t bad = 16;
    *reinterpret_cast<volatile int*>(bad) = 1;
  });

  const std::string logName = Key(crash::kLogFileKey), dumpName = Key(crash::kDumpFileKey);
  EXPECT_EQ(Key(crash::kExePathKey), "/opt/qarntovin/QarnTovin");
  ASSERT_EQ(logName.rfind("ERRORLOG ", 0), 0u) << logName;
  ASSERT_EQ(dumpName.rfind("CRASH ", 0), 0u) << dumpName;
  const std::string log = ReadText(dir.File("crash/" + logName));
  EXPECT_NE(log.find("QarnTovin caused an Access Violation (signal 11"), std::string::npos) << log;
  EXPECT_NE(log.find("Write to location 0000000000000010 caused an access violation."), std::string::npos);
  EXPECT_NE(log.find("in module shell_core_tests"), std::string::npos);
  EXPECT_NE(log.find("Call stack:"), std::string::npos);
  EXPECT_NE(log.find("===== [end of ERRORLOG] ====="), std::string::npos);
  const std::string dump = ReadText(dir.File("crash/" + dumpName));
  EXPECT_EQ(dump.rfind("QTVDUMP 1\n", 0), 0u);
  EXPECT_NE(dump.find("\nmaps\n"), std::string::npos);

  const std::string pid = WaitForMailer();
  EXPECT_FALSE(pid.empty());
  EXPECT_GT(std::stoi(pid), 1);
}

TEST_F(CrashReportTest, ConfiguredFoldersAreUsedAndAMissingLogFolderWritesNothing) {
  fs::create_directories(dir.File("logs"));
  WriteText(settings.configFile,
            "[Crash Info]\nLog Path=" + dir.File("logs") + "\nDump Path=" + dir.File("gone") + "\n");
  DieOf(SIGABRT, [] { abort(); });
  // The dump folder does not exist: only the dump is skipped.
  EXPECT_TRUE(fs::exists(dir.File("logs/" + Key(crash::kLogFileKey))));
  // The dump folder is still recorded as configured.
  EXPECT_EQ(Key(crash::kDumpPathKey), dir.File("gone"));
  EXPECT_FALSE(WaitForMailer().empty());
  const std::string log = ReadText(dir.File("logs/" + Key(crash::kLogFileKey)));
  EXPECT_NE(log.find("caused an Abort"), std::string::npos);

  // Removing the marker keeps the second crash's check from seeing the first mailer's run.
  fs::remove(dir.File("mailer-started"));
  WriteText(settings.configFile, "[Crash Info]\nLog Path=" + dir.File("missing") + "\n");
  DieOf(SIGSEGV, [] { raise(SIGSEGV); });
  EXPECT_EQ(Key(crash::kLogFileKey), "");  // nothing recorded
  EXPECT_FALSE(fs::exists(dir.File("missing")));
  // The wait gives a mailer, had one been started, time to write its marker.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(fs::exists(dir.File("mailer-started")));
}

TEST(CrashSignalNames, FollowTheKindOfFault) {
  // SignalName turns the signal and its si_code into the phrase used in the log; a signal with no
  // phrase of its own, here SIGTRAP, gets the unknown one.
  EXPECT_STREQ(crash::SignalName(SIGFPE, FPE_INTDIV), "an Integer Divide by Zero");
  EXPECT_STREQ(crash::SignalName(SIGBUS, BUS_ADRALN), "a Datatype Misalignment");
  EXPECT_STREQ(crash::SignalName(SIGTRAP, 0), "an Unknown exception type");
}

}  // namespace
