#pragma once
// The remembered accounts of the login dialog: up to 15 records, most recent first, each a
// 92-byte UserInfo encrypted on its own with RSA-OAEP-SHA1 and written as hex, joined with ';',
// kept in the per-user settings store (a 0600 file). The key pair is made for this user on first
// use and kept in its own 0600 file; no key is built into the program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/SettingsStore.h"

namespace account {

#pragma pack(push, 1)
struct UserInfo {
  char userName[71] = {};  // GBK, NUL-terminated: at most 70 bytes
  char password[13] = {};  // GBK, NUL-terminated: at most 12 bytes; empty when not remembered
  uint8_t flag = 0;
  uint8_t remember = 0;
  uint8_t reserved[2] = {};
  int32_t kind = 0;  // little-endian on every build host

  std::string UserName() const;  // UTF-8
  std::string Password() const;  // UTF-8
};
#pragma pack(pop)
static_assert(sizeof(UserInfo) == 92, "the record's byte image is 92 bytes");

class CRsaCipher {
public:
  CRsaCipher(const char* modulus, const char* privateExponent, const char* publicExponent);
  // Uppercase hex of the RSAES-OAEP-SHA1 cipher of `length` bytes; "" on any failure.
  std::string Encrypt(const char* data, int length) const;
  // The plain bytes; "" on any failure (bad hex, wrong length, padding).
  std::string Decrypt(const std::string& hexText) const;

private:
  std::string modulus_, privateExponent_, publicExponent_;
};

// −1 for an empty text (pieces unchanged); otherwise the pieces between separators, empty pieces
// and the piece after the last separator included, and their count.
int SplitString(const std::string& text, std::vector<std::string>& pieces, const std::string& separator);

// The per-user key pair as decimal texts; made (1200-bit modulus, exponent 65537) and written with
// mode 0600 when the file does not exist yet. Empty optional when it can be neither read nor made.
struct RsaKeyTexts {
  std::string modulus, privateExponent, publicExponent;
};
std::optional<RsaKeyTexts> LoadOrCreateAccountKey(const std::string& keyFile);

// What the login dialog gives to remember after a successful login.
struct AccountEntry {
  std::string userName;  // UTF-8; leading white space is removed before storing
  std::string password;
  bool remember = false;
  uint8_t flag = 0;
  int kind = 2;
};

class RememberedAccounts {
public:
  static constexpr size_t kLimit = 15;
  static constexpr char kSettingsKey[] = "QarnSoft/userinfo";

  // keyFile empty: <user config folder>/account.key.
  RememberedAccounts(platform::ISettingsStore& settings, std::string keyFile = {});

  // Reads the stored records (every valid one, in order); a damaged piece is skipped.
  void Load();
  // Moves or adds the entry's record to the front and writes the first 15. False (nothing stored,
  // the list unchanged) for an empty name, kind 1, or a name or password that does not fit the
  // record; false too when the store cannot be written.
  bool Save(const AccountEntry& entry);

  const std::vector<UserInfo>& Accounts() const { return accounts_; }
  // The first record with its password remembered, if any (the one the dialog preselects).
  std::optional<size_t> Preselected() const;

private:
  platform::ISettingsStore& settings_;
  std::string keyFile_;
  std::vector<UserInfo> accounts_;
};

}  // namespace account
