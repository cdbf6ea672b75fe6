// The user-name rule the platform registers by and the login dialog takes names by: names the packet
// login cannot carry and names that look like another are refused, each with its reason in Chinese on
// the registration page; every name registered signs in through the packet login; an account made
// before the rule was this strict still signs in.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "account/Packet.h"
#include "account/UserNames.h"
#include "account/ZukClient.h"
#include "platform/core/Codepage.h"
#include "platform/sqlite/SqliteDb.h"
#include "server/testing/AccountLoopback.h"
#include "testing/TempDir.h"

namespace {

using account::UserNameFault;
using server::NewUser;

struct NameCase {
  const char* name;
  UserNameFault fault;
};

const NameCase kNameCases[] = {
    {"王芳", UserNameFault::kNone},
    {"Wang Fang", UserNameFault::kNone},  // the ordinary blank inside a name
    {"王芳\u00B7李", UserNameFault::kNone},
    {"L\u01DA Fang", UserNameFault::kNone},              // a pinyin letter
    {"\u0418\u0432\u0430\u043D", UserNameFault::kNone},  // Cyrillic alone
    {"\u03B1\u03B2小组", UserNameFault::kNone},          // Greek beside Chinese
    {"ｗａｎｇ１２", UserNameFault::kNone},              // full-width, as a Chinese keyboard types it
    {"", UserNameFault::kLength},
    {"\xE7\x8E\x8B\xFF", UserNameFault::kEncoding},
    {" 王芳", UserNameFault::kEdgeBlank},
    {"王芳 ", UserNameFault::kEdgeBlank},
    {"王\t芳", UserNameFault::kControl},
    {"王芳\u0085", UserNameFault::kControl},
    {"王\u200B芳", UserNameFault::kInvisible},      // zero width space
    {"\u202E芳王", UserNameFault::kInvisible},      // right-to-left override
    {"\uFEFF王芳", UserNameFault::kInvisible},      // byte order mark
    {"王芳\u00AD", UserNameFault::kInvisible},      // soft hyphen
    {"王芳\u2060", UserNameFault::kInvisible},      // word joiner
    {"王芳\uFE0F", UserNameFault::kInvisible},      // variation selector
    {"王芳\u3164", UserNameFault::kInvisible},      // a filler that shows nothing
    {"王芳\U000E0041", UserNameFault::kInvisible},  // tag letter
    {"\u2800", UserNameFault::kInvisible},          // blank braille cell, alone
    {"王芳\u2800", UserNameFault::kInvisible},      // and last
    {"王\U0001D159芳", UserNameFault::kInvisible},  // musical null notehead
    {"王\u3000芳", UserNameFault::kOddBlank},       // ideographic space
    {"王芳\u3000", UserNameFault::kOddBlank},
    {"Wang\u00A0Fang", UserNameFault::kOddBlank},  // no-break space
    {"王芳\u2028", UserNameFault::kOddBlank},      // line separator
    {"王芳\u2029", UserNameFault::kOddBlank},
    {"Wang\u2009Fang", UserNameFault::kOddBlank},    // thin space
    {"王\U0001F600", UserNameFault::kNotInGbk},      // emoji
    {"\U00020BB7", UserNameFault::kNotInGbk},        // a character beyond GBK
    {"Zoe\u0308", UserNameFault::kNotInGbk},         // a letter written with a combining mark
    {"Zo\u00EB", UserNameFault::kNotInGbk},          // and precomposed: GBK has no ë
    {"\u0430dmin", UserNameFault::kMixedScripts},    // Cyrillic а among Latin letters
    {"\u0391BC", UserNameFault::kMixedScripts},      // Greek Α
    {"\u0410\u0392", UserNameFault::kMixedScripts},  // Cyrillic with Greek
};

TEST(UserNames, NamesThatLookLikeAnotherAreRefusedWithTheirReason) {
  for (const NameCase& c : kNameCases) {
    EXPECT_EQ(account::CheckUserName(c.name), c.fault) << c.name;
    EXPECT_EQ(account::IsValidUserName(c.name), c.fault == UserNameFault::kNone) << c.name;
  }
  // 70 bytes as the platform counts them: a Chinese character is two.
  std::string longest;
  for (int i = 0; i < 35; ++i) longest += "王";
  EXPECT_EQ(account::CheckUserName(longest), UserNameFault::kNone);
  EXPECT_EQ(account::CheckUserName(longest + "a"), UserNameFault::kLength);
  EXPECT_EQ(account::CheckUserName(std::string(71, 'a')), UserNameFault::kLength);
}

// The letters drawn as another letter or a digit, and what each is read as: by how they look.
const struct {
  const char* letters;
  const char* readAs;
} kLookAlikes[] = {
    {"ΑΒΕΖΗΙΚΜΝΟΡΤΥΧ", "ABEZHIKMNOPTYX"},  // Greek capitals
    {"αγινορσυ", "ayivopou"},              // Greek small letters
    {"АВЕЗКМНОРСТУХЬ", "ABE3KMHOPCTYXb"},  // Cyrillic capitals
    {"абгеорсух", "a6reopcyx"},            // Cyrillic small letters
    {"ГЛПФкптф", "ΓΛΠΦκπτφ"},              // Cyrillic drawn as Greek
    {"ɑɡ", "ag"},                          // Latin letters of GBK drawn as ASCII ones
};

// The key is the compatibility normal form, checked against Qt's for every character of GBK, with
// the letters drawn as others read as those.
TEST(UserNames, TheKeyIsTheCompatibilityFormOfEachCharacterWithLookAlikesAsTheyRead) {
  std::u32string lookAlikes;
  for (const auto& row : kLookAlikes) {
    SCOPED_TRACE(row.letters);
    EXPECT_EQ(account::UserNameKey(row.letters), row.readAs);
    EXPECT_EQ(account::UserNameKey(row.readAs), row.readAs);
    lookAlikes += QString::fromUtf8(row.letters).toStdU32String();
  }
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const char gbk[] = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::string c = platform::GbkToUtf8(std::string(gbk, 2));
      if (c.empty()) continue;  // no character there
      if (lookAlikes.find(QString::fromStdString(c).toStdU32String()) != std::u32string::npos) continue;
      EXPECT_EQ(account::UserNameKey(c),
                QString::fromStdString(c).normalized(QString::NormalizationForm_KC).toStdString())
          << lead << " " << trail;
    }
  EXPECT_EQ(account::UserNameKey("ａｄｍｉｎ①"), "admin1");
  EXPECT_EQ(account::UserNameKey("Ⅻ号\uFA0C"), "XII号\u5140");
  EXPECT_EQ(account::UserNameKey("Wang王"), "Wang王") << "case and Chinese stay";
  EXPECT_EQ(account::UserNameKey("\u03A6\u0439"), "\u03A6\u0439") << "letters drawn as no other stay";
}

TEST(UserNames, TheRegistrationPageSaysWhyAndOldAccountsStillSignIn) {
  server::testing::AccountLoopback loopback;
  ASSERT_TRUE(loopback.Started());
  auto refusal = [&](const std::string& name) { return loopback.RegistrationRefusal(name, "正确密码1"); };
  for (const NameCase& c : kNameCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(refusal(c.name), account::UserNameFaultText(c.fault));
    if (c.fault != UserNameFault::kNone) continue;
    // What the registration takes, the packet login carries.
    zukclient::CZukClient client(*account::AccountConfig::Load(loopback.AppPath()));
    int status = -1;
    EXPECT_TRUE(client.Login(c.name, "正确密码1", "", false, "", status)) << client.GetErrno();
  }

  // A name that reads as one taken: the same after the compatibility normal form, or written in
  // letters of another script drawn the same.
  const char* const kTaken = "已有看起来相同的用户名，请换一个";
  const struct {
    const char* first;
    const char* second;
    const char* refusal;
  } kPairs[] = {
      {"admin", "ａｄｍｉｎ", kTaken},
      {"\u5140", "\uFA0C", kTaken},  // a compatibility ideograph
      {"II号", "Ⅱ号", kTaken},
      {"王芳", "王芳", "该用户名已被注册"},
      {"Admin", "ADMIN", ""},                 // case is kept
      {"ABE", "\u0391\u0392\u0395", kTaken},  // Greek
      {"ABE", "\u0410\u0412\u0415", kTaken},  // Cyrillic
      {"ace", "\u0430\u0441\u0435", kTaken},
      {"王AB", "王\u0391\u0392", kTaken},
      {"google", "\u0261oogle", kTaken},         // Latin script g
      {"\u0393\u03A0", "\u0413\u041F", kTaken},  // Cyrillic drawn as Greek
  };
  for (const auto& pair : kPairs) {
    SCOPED_TRACE(pair.second);
    refusal(pair.first);
    EXPECT_EQ(refusal(pair.second), pair.refusal);
  }

  // Accounts from before, whose names the rule now refuses: their owners still sign in, through the
  // packet login where it carries the name.
  for (const char* name : {"王芳 ", "\u0430lice", "王\U0001F600"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(loopback.Store().CreateUser(name, "", zukclient::packet::PasswordProof("正确密码1")),
              NewUser::kCreated);
    EXPECT_FALSE(loopback.AuthorizationCode(name, "正确密码1").empty());
  }
  zukclient::CZukClient client(*account::AccountConfig::Load(loopback.AppPath()));
  int status = -1;
  EXPECT_TRUE(client.Login("\u0430lice", "正确密码1", "", false, "", status)) << client.GetErrno();
}

// A store from before names had keys, or whose keys an earlier rule made: its names get the key of
// the rule of today at open, those that read alike all still sign in, and no other joins them.
TEST(UserNames, AStoreFromBeforeKeysKeepsItsLookAlikesAndTakesNoMore) {
  qtv::testing::TempDir dir;
  const std::string proof = zukclient::packet::PasswordProof("正确密码1");
  std::vector<unsigned char> salt, hash;
  long long iterations = 0;
  {
    server::AccountStore made(dir.File("made.db"), 1000);
    ASSERT_EQ(made.CreateUser("admin", "", proof), NewUser::kCreated);
    platform::SqliteDb db;
    db.Open(dir.File("made.db"));
    auto row = db.Query("SELECT salt, hash, iterations FROM users");
    ASSERT_TRUE(row.Step());
    salt = row.GetBlob(0), hash = row.GetBlob(1), iterations = row.GetInt64(2);
  }
  const char* const kWithoutKeys =
      "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL, email TEXT, salt BLOB NOT NULL,"
      " hash BLOB NOT NULL, iterations INTEGER NOT NULL, created INTEGER)";
  const char* const kWithKeys =
      "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL, email TEXT, salt BLOB NOT NULL,"
      " hash BLOB NOT NULL, iterations INTEGER NOT NULL, created INTEGER, name_key TEXT)";
  struct Stored {
    const char* name;
    const char* key;  // as the earlier rule made it; null: none
  };
  const struct {
    const char* file;
    const char* table;
    std::vector<Stored> names;
    std::vector<std::pair<const char*, NewUser>> registrations;
  } kStores[] = {
      {"before-keys.db",
       kWithoutKeys,
       {{"admin", nullptr}, {"ａｄｍｉｎ", nullptr}},
       {{"ａdmin", NewUser::kLookAlike}, {"admin", NewUser::kTaken}, {"root", NewUser::kCreated}}},
      // Keys of the compatibility form alone, before letters of other scripts were read as they look.
      {"earlier-rule.db",
       kWithKeys,
       {{"\u0391\u0392\u0395", "\u0391\u0392\u0395"},
        {"ace", "ace"},
        {"\u0430\u0441\u0435", "\u0430\u0441\u0435"}},
       {{"ABE", NewUser::kLookAlike},
        {"\u0410\u0412\u0415", NewUser::kLookAlike},
        {"ace", NewUser::kTaken},
        {"root", NewUser::kCreated}}},
  };
  for (const auto& c : kStores) {
    SCOPED_TRACE(c.file);
    {
      platform::SqliteDb old;
      old.Open(dir.File(c.file));
      old.Exec(c.table);
      for (const Stored& stored : c.names)
        old.Exec(c.table == kWithKeys
                     ? "INSERT INTO users(name, email, salt, hash, iterations, created, name_key)"
                       " VALUES(?,'',?,?,?,0,?)"
                     : "INSERT INTO users(name, email, salt, hash, iterations, created) VALUES(?,'',?,?,?,0)",
                 c.table == kWithKeys ? platform::SqlParams{stored.name, salt, hash, iterations, stored.key}
                                      : platform::SqlParams{stored.name, salt, hash, iterations});
    }
    server::AccountStore store(dir.File(c.file), 1000);
    for (const Stored& stored : c.names)
      EXPECT_TRUE(store.CheckPassword(stored.name, proof).has_value()) << stored.name;
    for (const auto& [name, outcome] : c.registrations)
      EXPECT_EQ(store.CreateUser(name, "", proof), outcome) << name;
  }
}

}  // namespace
