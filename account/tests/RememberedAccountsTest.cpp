// The remembered-account store: round trip, order and limit, refusals, damaged pieces, and no
// clear text in its files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "account/RememberedAccounts.h"
#include "platform/core/SettingsStore.h"
#include "server/testing/LoopbackServer.h"
#include "testing/TempDir.h"

namespace {

using account::AccountEntry;
using account::RememberedAccounts;

class RememberedStore : public ::testing::Test {
protected:
  // Reads the whole file as raw bytes, so the byte search on the stored settings sees multi-byte
  // text exactly as it was written.
  std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Masks with 0777 to keep only the permission bits, so the file-type bits from stat do not spoil
  // the comparison with 0600.
  unsigned Mode(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
  }
  // Members initialise in declaration order, so dir must be declared before the two paths built
  // from dir.Path(); each test gets its own directory.
  qtv::testing::TempDir dir;
  std::string settingsFile = dir.Path() + "/settings";
  std::string keyFile = dir.Path() + "/account.key";
};

// The inner scope destroys the first store and its settings object before the files are read and
// reopened, so the second half sees only what they left on disk.
TEST_F(RememberedStore, RoundTripKeepsNoClearTextAndFilesArePrivate) {
  {
    platform::FileSettingsStore settings(settingsFile);
    RememberedAccounts store(settings, keyFile);
    store.Load();
    EXPECT_TRUE(store.Accounts().empty());
    ASSERT_TRUE(store.Save({"  张小明", "甲乙pass12", true, 0, 2}));
    ASSERT_TRUE(store.Save({"lisi", "secret", false, 0, 2}));
  }
  std::string stored = ReadFile(settingsFile);
  // Each name and password, the Chinese ones too, must be absent byte for byte from the settings
  // file.
  for (const char* clear : {"张小明", "甲乙pass12", "lisi", "secret"})
    EXPECT_EQ(stored.find(clear), std::string::npos);
  EXPECT_EQ(Mode(settingsFile), 0600u);
  EXPECT_EQ(Mode(keyFile), 0600u);

  platform::FileSettingsStore settings(settingsFile);
  RememberedAccounts store(settings, keyFile);
  store.Load();
  ASSERT_EQ(store.Accounts().size(), 2u);
  // The later save comes first, so "lisi" is at index 0 even though it was saved second.
  EXPECT_EQ(store.Accounts()[0].UserName(), "lisi");
  EXPECT_EQ(store.Accounts()[0].Password(), "");        // not remembered
  EXPECT_EQ(store.Accounts()[1].UserName(), "张小明");  // leading blanks removed
  EXPECT_EQ(store.Accounts()[1].Password(), "甲乙pass12");
  EXPECT_EQ(store.Accounts()[1].kind, 2);
  EXPECT_EQ(store.Preselected(), 1u);  // the most recent one with its password
}

// The loop saves 16 names, user0 to user15. Saving user5 again moves its record to the front
// rather than adding one. "User5" is a further name. That makes 17 distinct names, of which 15 are
// kept, and user0, the oldest, is not among them.
TEST_F(RememberedStore, MovesToFrontKeepsOneRecordPerNameAndWritesFifteen) {
  platform::FileSettingsStore settings(settingsFile);
  RememberedAccounts store(settings, keyFile);
  for (int i = 0; i < 16; ++i) ASSERT_TRUE(store.Save({"user" + std::to_string(i), "pw", true, 0, 2}));
  ASSERT_TRUE(store.Save({"user5", "pw", true, 0, 2}));
  ASSERT_TRUE(store.Save({"User5", "pw", true, 0, 2}));  // another account: names are case-sensitive
  RememberedAccounts reloaded(settings, keyFile);
  reloaded.Load();
  ASSERT_EQ(reloaded.Accounts().size(), 15u);
  EXPECT_EQ(reloaded.Accounts()[0].UserName(), "User5");
  EXPECT_EQ(reloaded.Accounts()[1].UserName(), "user5");
  for (const auto& record : reloaded.Accounts()) EXPECT_NE(record.UserName(), "user0");  // the oldest left
  // Saving the same account twice gives different texts (randomised padding).
  std::string first = *settings.Get(RememberedAccounts::kSettingsKey);
  ASSERT_TRUE(reloaded.Save({"User5", "pw", true, 0, 2}));
  EXPECT_NE(first, *settings.Get(RememberedAccounts::kSettingsKey));
}

TEST_F(RememberedStore, RefusesWhatDoesNotFitAndSkipsDamagedPieces) {
  platform::FileSettingsStore settings(settingsFile);
  RememberedAccounts store(settings, keyFile);
  // These Saves are refused: a name that is blank once leading blanks go, kind 1, a 71-byte name,
  // and a remembered password of seven two-byte characters. An unremembered password of the same
  // length is accepted.
  EXPECT_FALSE(store.Save({"   ", "pw", true, 0, 2}));
  EXPECT_FALSE(store.Save({"kind1", "pw", true, 0, 1}));
  EXPECT_FALSE(store.Save({std::string(71, 'a'), "pw", true, 0, 2}));
  EXPECT_FALSE(store.Save({"王", "一二三四五六七", true, 0, 2}));  // 14 GBK bytes: never cut
  EXPECT_TRUE(store.Save({"王", "一二三四五六", true, 0, 2}));     // 12 bytes fit
  EXPECT_TRUE(store.Save({"王", "一二三四五六七", false, 0, 2}));  // not remembered: nothing to cut

  // All three accepted saves were for "王", so one record remains, and it is 300 characters long.
  std::string good = *settings.Get(RememberedAccounts::kSettingsKey);
  ASSERT_EQ(good.size(), 300u);
  std::string damaged = good;
  // Makes a copy that differs from the good record in one character.
  damaged[10] = damaged[10] == 'A' ? 'B' : 'A';
  // Gives five pieces: an empty one, the record without its first character, the altered copy, the
  // record with "0" appended, and the intact record. Only the last should load.
  settings.Set(RememberedAccounts::kSettingsKey,
               ";" + good.substr(1) + ";" + damaged + ";" + good + "0;" + good);
  RememberedAccounts reloaded(settings, keyFile);
  reloaded.Load();
  ASSERT_EQ(reloaded.Accounts().size(), 1u);
  EXPECT_EQ(reloaded.Accounts()[0].UserName(), "王");

  // Another user's key cannot read the records.
  RememberedAccounts stranger(settings, dir.Path() + "/other.key");
  ASSERT_TRUE(stranger.Save({"x", "", false, 0, 2}));
  settings.Set(RememberedAccounts::kSettingsKey, good);
  stranger.Load();
  EXPECT_TRUE(stranger.Accounts().empty());
}

// An empty input returns -1 and leaves the vector as it was. Otherwise the vector is replaced and
// the count returned. Empty pieces count, a trailing one too: "a;;b;" gives a, "", b, "", which is
// 4.
TEST(SplitString, KeepsEmptyPieces) {
  std::vector<std::string> pieces{"old"};
  EXPECT_EQ(account::SplitString("", pieces, ";"), -1);
  EXPECT_EQ(pieces.size(), 1u);
  EXPECT_EQ(account::SplitString("a;;b;", pieces, ";"), 4);
  EXPECT_EQ(pieces, (std::vector<std::string>{"a", "", "b", ""}));
}

}  // namespace
