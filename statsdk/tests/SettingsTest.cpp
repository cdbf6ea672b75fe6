// Upload settings, the ini reader, channel names and the device id.
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "platform/core/AppPaths.h"
#include "statsdk/src/DeviceFacts.h"
#include "statsdk/src/IniReader.h"
#include "statsdk/src/SdkLog.h"
#include "statsdk/src/SdkSettings.h"
#include "statsdk/src/UserProfile.h"
#include "statsdk/tests/SdkTestSupport.h"

using namespace VHDataSDK;

// The input exercises each parsing rule. A key before any section is dropped and a "//" line is
// ignored. Section names and values are trimmed of spaces and "\r", and a line without '=' is
// skipped. "[broken" opens no section, so the Port lines after it stay in Server.
TEST(IniReader, ParsesSectionsKeysAndComments) {
  CIniReader ini;
  ini.Parse(
      "orphan=dropped\n"
      "// a comment=with equals\n"
      "[ Server ]\r\n"
      "  IP_PRODUCE = https://h/x/?  \r\n"
      "Path=a/b//c\n"
      "no equals here\n"
      "[broken\n"
      "Port=81\n"
      "Port=82\n"
      "[Other]\n"
      "Port=90");
  // Only Server and Other: the unclosed header does not count.
  ASSERT_EQ(ini.Sections().size(), 2u);
  std::string v;
  EXPECT_TRUE(ini.Lookup("Server", "IP_PRODUCE", &v));
  EXPECT_EQ(v, "https://h/x/?");
  EXPECT_TRUE(ini.Lookup("Server", "Path", &v));
  EXPECT_EQ(v, "a/b//c");
  int port = 0;
  EXPECT_TRUE(ini.GetInt(&port, ini.FindSection("Server"), "Port"));
  EXPECT_EQ(port, 81);  // first match; the broken header kept the section
  EXPECT_TRUE(ini.GetInt(&port, ini.FindSection("Other"), "Port"));
  EXPECT_EQ(port, 90);
  // Section names are matched case-sensitively.
  EXPECT_EQ(ini.FindSection("server"), -1);
  EXPECT_FALSE(ini.Lookup("Server", "orphan", &v));
}

// Each case rewrites the file and checks the parsed values. The defaults are an interval of 5000
// and 20 rows. Interval is raised to at least 100, and ListMaxCount is held between 1 and 40 (0
// gives 1, 50 gives 40). Debug is on only for 1. In the table's expectations, a "?" that is
// missing or comes first, or a plain http URL, leaves the URL empty. Environment 1 reads
// IP_INTEGRATION, and environment 2 without its key gives an empty URL.
TEST(UploadSettings, BoundsFlagsAndUrlRules) {
  struct Case {
    const char* name;
    std::string ini;
    int environment;
    std::string url;
    int interval, rows;
    bool debug, doNothing, compress;
  };
  const std::string url = "IP_PRODUCE=https://127.0.0.1:9/c/?\n";
  const std::vector<Case> cases = {
      {"defaults", "[Server]\n" + url, 0, "https://127.0.0.1:9/c/KEY", 5000, 20, false, false, true},
      {"low bounds", "[Server]\n" + url + "Interval=50\nListMaxCount=0\n", 0, "https://127.0.0.1:9/c/KEY",
       100, 1, false, false, true},
      {"high bound", "[Server]\n" + url + "ListMaxCount=50\n", 0, "https://127.0.0.1:9/c/KEY", 5000, 40,
       false, false, true},
      {"flags", "[Server]\n" + url + "Debug=1\nDoNothing=1\nnogzip=0\n", 0, "https://127.0.0.1:9/c/KEY", 5000,
       20, true, true, false},
      {"debug 2 is off", "[Server]\n" + url + "Debug=2\n", 0, "https://127.0.0.1:9/c/KEY", 5000, 20, false,
       false, true},
      {"question mark first", "[Server]\nIP_PRODUCE=?https://h/\n", 0, "", 5000, 20, false, false, true},
      {"no question mark", "[Server]\nIP_PRODUCE=https://h/c/\n", 0, "", 5000, 20, false, false, true},
      {"plain http refused", "[Server]\nIP_PRODUCE=http://h/c/?\n", 0, "", 5000, 20, false, false, true},
      {"integration key", "[Server]\n" + url + "IP_INTEGRATION=https://i/?/x\n", 1, "https://i/KEY/x", 5000,
       20, false, false, true},
      {"missing key", "[Server]\n" + url, 2, "", 5000, 20, false, false, true},
  };
  sdktest::SdkFolders folders;
  const std::string path = folders.LibraryDir() + "/CloudServer.ini";
  // One file is reused and overwritten per case; SCOPED_TRACE names the case in any failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sdktest::WriteFile(path, c.ini);
    UploadSettings s = LoadUploadSettings(path, false, c.environment, "KEY", folders.LibraryDir());
    EXPECT_EQ(s.url, c.url);
    EXPECT_EQ(s.intervalMs, c.interval);
    EXPECT_EQ(s.listMaxCount, c.rows);
    EXPECT_EQ(s.debug, c.debug);
    EXPECT_EQ(s.doNothing, c.doNothing);
    EXPECT_EQ(s.compress, c.compress);
  }
  // A missing file still gives the defaults, with loaded false and port 80.
  UploadSettings none = LoadUploadSettings(path + ".missing", false, 0, "KEY", folders.LibraryDir());
  EXPECT_FALSE(none.loaded);
  EXPECT_EQ(none.url, "");
  EXPECT_EQ(none.port, 80);
  EXPECT_EQ(none.intervalMs, 5000);

  sdktest::WriteFile(path, "[FullCatch_Server]\n" + url + "CaFile=certs/ca.pem\n");
  // With the full-catch flag the "FullCatch_Server" section is read. The key is percent-encoded,
  // so "a/../b" becomes "a%2F..%2Fb" and cannot change the path. A relative CaFile is joined onto
  // the library folder.
  UploadSettings full = LoadUploadSettings(path, true, 0, "a/../b", folders.LibraryDir());
  EXPECT_EQ(full.url, "https://127.0.0.1:9/c/a%2F..%2Fb");
  EXPECT_EQ(full.caFile, folders.LibraryDir() + "/certs/ca.pem");
  // The stand-in server's certificate is made in the user's data folder, not shipped.
  sdktest::WriteFile(path, "[FullCatch_Server]\n" + url + "CaFile=userdata:server/tovin-server.pem\n");
  EXPECT_EQ(LoadUploadSettings(path, true, 0, "KEY", folders.LibraryDir()).caFile,
            platform::LocalServerCertificate());
}

// Per the table, only spaces are trimmed, so "\tx" keeps its tab. Blank and all-digit labels are
// refused after trimming. Labels starting with "unknown" or "app store" in any case are refused,
// while "unknow" and "app stor" pass.
TEST(ChannelId, ParsingTable) {
  struct Case {
    const char* label;
    bool accepted;
    std::string channel;
  };
  const std::vector<Case> cases = {
      {"  my shop  ", true, "my shop"},
      {"baidu", true, "baidu"},
      {"", false, ""},
      {"    ", false, ""},
      {"12345", false, ""},
      {" 123 ", false, ""},
      {"123a", true, "123a"},
      {"Unknown channel", false, ""},
      {"UNKNOWN", false, ""},
      {"unknow", true, "unknow"},
      {"App Store cn", false, ""},
      {"app storey", false, ""},
      {"app stor", true, "app stor"},
      {"\tx", true, "\tx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string channel;
    EXPECT_EQ(ParseChannelId(c.label, &channel), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(channel, c.channel);
    }
  }
  // A null label is refused, and a 300-character label is accepted but cut to 200.
  std::string channel;
  EXPECT_FALSE(ParseChannelId(nullptr, &channel));
  EXPECT_TRUE(ParseChannelId(std::string(300, 'c').c_str(), &channel));
  EXPECT_EQ(channel.size(), 200u);
}

// The table expects the first adapter with both flags set to win. Failing that, the last adapter
// is used, and a list without a usable one gives empty text.
TEST(DeviceId, ChoosesTheFirstPhysicalEthernetAdapter) {
  const std::string a("\x02\x42\xac\x11\x00\x02", 6), b("\x00\x1b\x21\x3a\x4f\x5c", 6),
      c("\xaa\xbb\xcc\xdd\xee\xff", 6);
  struct Case {
    const char* name;
    std::vector<NetAdapter> adapters;
    std::string address;
  };
  const std::vector<Case> cases = {
      {"virtual then physical", {{"veth0", a, true, false}, {"eth0", b, true, true}}, "001B213A4F5C"},
      {"physical first wins", {{"eth0", b, true, true}, {"eth1", c, true, true}}, "001B213A4F5C"},
      {"no physical: the last", {{"br0", a, true, false}, {"veth1", c, true, false}}, "AABBCCDDEEFF"},
      {"no ethernet", {{"wg0", "", false, false}}, ""},
      {"none", {}, ""},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(ChosenAdapterAddress(t.adapters), t.address);
  }
  // The keyed id is 64 uppercase hex characters, the same for the same inputs, and changes with
  // the key. It never contains the address itself, and an empty address gives an empty id.
  const std::string id = KeyedDeviceId("001B213A4F5C", "key-one");
  EXPECT_EQ(id.size(), 64u);
  EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(id, KeyedDeviceId("001B213A4F5C", "key-one"));
  EXPECT_NE(id, KeyedDeviceId("001B213A4F5C", "key-two"));
  EXPECT_EQ(id.find("001B213A4F5C"), std::string::npos);
  EXPECT_EQ(KeyedDeviceId("", "key-one"), "");
}

// The key is made on first use and stored in the profile file, so a second profile opened on the
// same file returns the same 64 characters.
TEST(DeviceId, PerInstallKeyIsMadeOnceAndKept) {
  sdktest::SdkFolders folders;
  UserProfile profile(folders.UserDir() + "/libVhDataSdk.ini");
  const std::string key = DeviceKey(profile);
  EXPECT_EQ(key.size(), 64u);
  UserProfile again(folders.UserDir() + "/libVhDataSdk.ini");
  EXPECT_EQ(DeviceKey(again), key);
}

// An unset integer reads as 0. A newline inside a value is written as a space, so "two\nlines=x"
// reads back as one line, and other sections such as [Host] survive a Set.
TEST(UserProfile, KeepsOtherValuesAndOneLinePerValue) {
  sdktest::SdkFolders folders;
  const std::string path = folders.UserDir() + "/libVhDataSdk.ini";
  sdktest::WriteFile(path, "[Host]\nx=1\n[libVhDataSdk]\nScreenWidth=1366\n");
  UserProfile profile(path);
  EXPECT_EQ(profile.GetInt("ScreenWidth"), 1366);
  EXPECT_EQ(profile.GetInt("ScreenHeight"), 0);
  ASSERT_TRUE(profile.Set({{"KEY", "two\nlines=x"}, {"ScreenHeight", "768"}}));
  EXPECT_EQ(profile.GetString("KEY"), "two lines=x");
  EXPECT_EQ(profile.GetInt("ScreenHeight"), 768);
  EXPECT_EQ(profile.GetInt("ScreenWidth"), 1366);
  EXPECT_NE(sdktest::ReadFile(path).find("[Host]\nx=1\n"), std::string::npos);
}

TEST(SdkLog, ConcurrentWritersLeaveWholeLinesAndLongMessagesAreCut) {
  sdktest::SdkFolders folders;
  // The log folder must be set before any writer starts, or the lines would go elsewhere.
  SetLogFolder(folders.UserDir() + "/Log");
  std::vector<std::thread> writers;
  for (int t = 0; t < 2; ++t)
    writers.emplace_back([t] {
      for (int i = 0; i < 200; ++i) LogDebug("writer %d line %d %s", t, i, std::string(100, 'x').c_str());
    });
  for (auto& w : writers) w.join();
  LogError("%s", std::string(9000, 'e').c_str());

  std::istringstream debug(folders.Log("debug"));
  std::string line;
  int lines = 0;
  while (std::getline(debug, line)) {
    ++lines;
    // Every line must be whole: " DEBUG: " at offset 8 and the full 100 x's at the end, so writes
    // from the two threads never interleave within a line.
    EXPECT_TRUE(line.size() > 20 && line.substr(8, 8) == " DEBUG: " && line.ends_with(std::string(100, 'x')))
        << line;
  }
  // 2 writers × 200 lines = 400.
  EXPECT_EQ(lines, 400);
  const std::string errors = folders.Log("error");
  // rfind with position 0 tests that the file starts with the marker; the size check then expects
  // exactly 8191 characters after it from the 9000-character message.
  EXPECT_EQ(errors.rfind("ASSERT(ret < 8192-2)", 0), 0u);
  EXPECT_EQ(errors.size(), std::string("ASSERT(ret < 8192-2)").size() + 8191);
}
