/*
 * Keeps remembered logins in one settings value: fixed-size UserInfo records, each encrypted with
 * RSA-OAEP under a key in a local file and joined by ";". Load decrypts what is stored and never
 * creates a key. Save builds a record for one entry, puts it first, re-encrypts the list and
 * writes it back, creating the key file on first use. Names and passwords are held as GBK bytes
 * and turned back into UTF-8 when read.
 */
#include "account/RememberedAccounts.h"

#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/integer.h>
#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/AppPaths.h"
#include "platform/core/Codepage.h"
#include "platform/strings/StringHelpers.h"

namespace account {

namespace {

std::string FieldText(const char* field, size_t size) {
  // strnlen stops at size, so a field with no zero is read only up to its end.
  return platform::GbkToUtf8(std::string(field, strnlen(field, size)));
}

CryptoPP::RSA::PublicKey MakeRsaPublicKey(const std::string& modulus, const std::string& publicExponent) {
  CryptoPP::RSA::PublicKey key;
  key.Initialize(CryptoPP::Integer(modulus.c_str()), CryptoPP::Integer(publicExponent.c_str()));
  return key;
}

CryptoPP::RSA::PrivateKey MakeRsaPrivateKey(const std::string& modulus, const std::string& publicExponent,
                                            const std::string& privateExponent) {
  CryptoPP::RSA::PrivateKey key;
  key.Initialize(CryptoPP::Integer(modulus.c_str()), CryptoPP::Integer(publicExponent.c_str()),
                 CryptoPP::Integer(privateExponent.c_str()));
  return key;
}

bool IsDecimal(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::string UserInfo::UserName() const {
  return FieldText(userName, sizeof userName);
}

std::string UserInfo::Password() const {
  return FieldText(password, sizeof password);
}

// The private exponent comes before the public one here, the opposite order from
// MakeRsaPrivateKey.
CRsaCipher::CRsaCipher(const char* modulus, const char* privateExponent, const char* publicExponent)
    : modulus_(modulus), privateExponent_(privateExponent), publicExponent_(publicExponent) {}

// The hex output is uppercase. Null data, a negative length or any library failure gives an empty
// string, which Save treats as failure.
std::string CRsaCipher::Encrypt(const char* data, int length) const {
  if (data == nullptr || length < 0) return {};
  try {
    CryptoPP::AutoSeededRandomPool rng;
    CryptoPP::RSAES_OAEP_SHA_Encryptor encryptor(MakeRsaPublicKey(modulus_, publicExponent_));
    std::string out;
    CryptoPP::StringSource(
        reinterpret_cast<const CryptoPP::byte*>(data), static_cast<size_t>(length), true,
        new CryptoPP::PK_EncryptorFilter(rng, encryptor,
                                         new CryptoPP::HexEncoder(new CryptoPP::StringSink(out), true)));
    return out;
  } catch (const CryptoPP::Exception&) {
    return {};
  }
}

// An empty result stands for any failure, such as bad hex, a wrong key or a failed padding check.
std::string CRsaCipher::Decrypt(const std::string& hexText) const {
  try {
    CryptoPP::AutoSeededRandomPool rng;
    CryptoPP::RSAES_OAEP_SHA_Decryptor decryptor(
        MakeRsaPrivateKey(modulus_, publicExponent_, privateExponent_));
    std::string out;
    CryptoPP::StringSource(hexText, true,
                           new CryptoPP::HexDecoder(new CryptoPP::PK_DecryptorFilter(
                               rng, decryptor, new CryptoPP::StringSink(out))));
    return out;
  } catch (const CryptoPP::Exception&) {
    return {};
  }
}

// "a;;b" gives "a", "" and "b" and returns 3, and a trailing separator adds an empty last piece.
// Empty text returns -1 and leaves pieces as they were.
int SplitString(const std::string& text, std::vector<std::string>& pieces, const std::string& separator) {
  if (text.empty()) return -1;
  pieces.clear();
  if (separator.empty()) {
    pieces.push_back(text);
    return 1;
  }
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  return static_cast<int>(pieces.size());
}

std::optional<RsaKeyTexts> LoadOrCreateAccountKey(const std::string& keyFile) {
  {
    // The key file holds three decimal lines: the modulus, the private exponent and the public
    // exponent.
    std::ifstream in(keyFile);
    if (in) {
      RsaKeyTexts key;
      std::getline(in, key.modulus);
      std::getline(in, key.privateExponent);
      std::getline(in, key.publicExponent);
      if (IsDecimal(key.modulus) && IsDecimal(key.privateExponent) && IsDecimal(key.publicExponent))
        return key;
      return std::nullopt;  // damaged: never overwrite a key silently
    }
  }
  RsaKeyTexts key;
  try {
    CryptoPP::AutoSeededRandomPool rng;
    CryptoPP::InvertibleRSAFunction rsa;
    // A 1200-bit modulus gives 150-byte ciphertexts, that is 300 hex digits, the only piece length
    // Load accepts.
    rsa.Initialize(rng, 1200, CryptoPP::Integer(65537));
    key.modulus = CryptoPP::IntToString(rsa.GetModulus(), 10);
    key.privateExponent = CryptoPP::IntToString(rsa.GetPrivateExponent(), 10);
    key.publicExponent = CryptoPP::IntToString(rsa.GetPublicExponent(), 10);
  } catch (const CryptoPP::Exception&) {
    return std::nullopt;
  }
  // O_EXCL fails when the file exists, for example because it appeared meanwhile or could not be
  // opened for reading above, so an existing key is never replaced. Mode 0600 limits it to the
  // owner.
  int fd = ::open(keyFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  std::string text = key.modulus + "\n" + key.privateExponent + "\n" + key.publicExponent + "\n";
  bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // fsync runs even after a short write, and both must succeed.
  written = ::fsync(fd) == 0 && written;
  ::close(fd);
  if (!written) {
    ::unlink(keyFile.c_str());
    return std::nullopt;
  }
  return key;
}

RememberedAccounts::RememberedAccounts(platform::ISettingsStore& settings, std::string keyFile)
    : settings_(settings),
      keyFile_(keyFile.empty() ? platform::UserConfigDir() + "/account.key" : std::move(keyFile)) {}

void RememberedAccounts::Load() {
  accounts_.clear();
  auto value = settings_.Get(kSettingsKey);
  // A missing value, or one of 5000 bytes or more, leaves the list empty.
  if (!value || value->size() >= 5000) return;
  std::vector<std::string> pieces;
  if (SplitString(*value, pieces, ";") < 0) return;
  std::ifstream probe(keyFile_);
  if (!probe) return;  // no key yet: nothing can have been stored
  auto key = LoadOrCreateAccountKey(keyFile_);
  if (!key) return;
  CRsaCipher cipher(key->modulus.c_str(), key->privateExponent.c_str(), key->publicExponent.c_str());
  for (const std::string& piece : pieces) {
    // Pieces of any other length, including the empty ones from ";;", are skipped.
    if (piece.size() != 300) continue;
    std::string plain = cipher.Decrypt(piece);
    if (plain.size() != sizeof(UserInfo)) continue;  // another size is none of ours
    UserInfo record;
    std::memcpy(&record, plain.data(), sizeof record);
    // Forces each text field to end in a zero even when the decrypted bytes do not, so strnlen and
    // strcmp stay within it.
    record.userName[sizeof record.userName - 1] = '\0';
    record.password[sizeof record.password - 1] = '\0';
    accounts_.push_back(record);
  }
}

// Returns the first record with remember set. Since Save moves each saved entry to the front, this
// is the most recently saved one.
std::optional<size_t> RememberedAccounts::Preselected() const {
  for (size_t i = 0; i < accounts_.size(); ++i)
    if (accounts_[i].remember != 0) return i;
  return std::nullopt;
}

bool RememberedAccounts::Save(const AccountEntry& entry) {
  std::string name = platform::TrimLeft(entry.userName);
  // A name that is empty after trimming, and any entry of kind 1, is never remembered.
  if (name.empty() || entry.kind == 1) return false;
  std::string gbkName = platform::Utf8ToGbk(name);
  // Without remember, the password is stored as no bytes.
  std::string gbkPassword = entry.remember ? platform::Utf8ToGbk(entry.password) : std::string();
  // What does not fit the record is refused, never cut.
  if (gbkName.size() > 70 || gbkPassword.size() > 12 || gbkName.find('\0') != std::string::npos ||
      gbkPassword.find('\0') != std::string::npos)
    return false;
  auto key = LoadOrCreateAccountKey(keyFile_);
  if (!key) return false;

  UserInfo record;
  std::memcpy(record.userName, gbkName.data(), gbkName.size());
  std::memcpy(record.password, gbkPassword.data(), gbkPassword.size());
  record.remember = entry.remember ? 1 : 0;
  record.flag = entry.flag;
  record.kind = entry.kind;

  std::vector<UserInfo> list = accounts_;
  // Drops any record with the same stored name, so the saved entry appears once, at the front.
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (std::strcmp(it->userName, record.userName) == 0) {
      list.erase(it);
      break;
    }
  }
  list.insert(list.begin(), record);

  CRsaCipher cipher(key->modulus.c_str(), key->privateExponent.c_str(), key->publicExponent.c_str());
  std::string value;
  // Only the first kLimit records are written to the settings value.
  for (size_t i = 0; i < list.size() && i < kLimit; ++i) {
    std::string hex = cipher.Encrypt(reinterpret_cast<const char*>(&list[i]), sizeof(UserInfo));
    if (hex.empty()) return false;
    if (!value.empty()) value += ';';
    value += hex;
  }
  // accounts_ is replaced only after the settings write succeeds, so any earlier failure leaves it
  // as it was.
  if (!settings_.Set(kSettingsKey, value)) return false;
  accounts_ = std::move(list);
  return true;
}

}  // namespace account
