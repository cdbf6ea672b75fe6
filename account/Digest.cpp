/*
 * Implements the digests and encodings the account clients use. MD5 runs through an OpenSSL EVP
 * context, DES-CBC through Crypto++, and Base64 and hex are converted by hand. CMD5Checksum owns
 * one context that Update feeds and Final drains and resets; the static GetMD5 and the free
 * GetMD5Hex each run one such object over a single buffer. DesEncrypt and DesDecrypt wrap the
 * shared DesCbc helper and turn its failures into empty results.
 */
#include "account/Digest.h"

#include <cryptopp/des.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Each byte becomes two digits, high nibble first: 0xA5 gives "a5", so the output is twice the
// input length.
std::string ToLowerHex(const unsigned char* bytes, size_t n) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out(n * 2, '0');
  for (size_t i = 0; i < n; ++i) {
    out[2 * i] = kDigits[bytes[i] >> 4];
    out[2 * i + 1] = kDigits[bytes[i] & 15];
  }
  return out;
}

// One DES-CBC pass with PKCS#5 padding (Crypto++). False on any failure, including bad padding.
bool DesCbc(bool encrypt, const uint8_t* in, size_t n, std::string_view keyText, std::vector<uint8_t>& out) {
  // The key buffer is zeroed first, so a key text shorter than eight bytes is padded with zeros
  // and a longer one is cut to its first eight. The same eight bytes also serve as the IV.
  CryptoPP::byte key[CryptoPP::DES::DEFAULT_KEYLENGTH] = {};
  std::memcpy(key, keyText.data(), std::min<size_t>(sizeof key, keyText.size()));
  try {
    std::string result;
    if (encrypt) {
      CryptoPP::CBC_Mode<CryptoPP::DES>::Encryption des(key, sizeof key, key);
      CryptoPP::StringSource(in, n, true,
                             new CryptoPP::StreamTransformationFilter(des, new CryptoPP::StringSink(result)));
    } else {
      CryptoPP::CBC_Mode<CryptoPP::DES>::Decryption des(key, sizeof key, key);
      CryptoPP::StringSource(in, n, true,
                             new CryptoPP::StreamTransformationFilter(des, new CryptoPP::StringSink(result)));
    }
    // Only a completed pass reaches this copy. A thrown Crypto++ exception, such as bad padding on
    // decrypt, returns false and leaves out as it was.
    out.assign(result.begin(), result.end());
    return true;
  } catch (const CryptoPP::Exception&) {
    return false;
  }
}

}  // namespace

void GetMD5Hex(char* destination, int length, const void* source) {
  std::string hex = CMD5Checksum::GetMD5(source, length);
  std::memcpy(destination, hex.data(), hex.size());
}

// If allocation fails, ctx_ stays null; Update then ignores all input and Final returns an empty
// string.
CMD5Checksum::CMD5Checksum() : ctx_(EVP_MD_CTX_new()) {
  if (ctx_) EVP_DigestInit_ex(ctx_, EVP_md5(), nullptr);
}

CMD5Checksum::~CMD5Checksum() {
  EVP_MD_CTX_free(ctx_);
}

std::string CMD5Checksum::GetMD5(const void* buffer, int length) {
  CMD5Checksum md5;
  // A zero or negative length hashes no bytes and gives the MD5 of empty input.
  md5.Update(buffer, length > 0 ? static_cast<size_t>(length) : 0);
  return md5.Final();
}

void CMD5Checksum::Update(const void* bytes, size_t length) {
  if (ctx_ && length > 0) EVP_DigestUpdate(ctx_, bytes, length);
}

std::string CMD5Checksum::Final() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (!ctx_ || EVP_DigestFinal_ex(ctx_, digest, &n) != 1) return {};
  // The context is reinitialised after each digest, so the same object can hash a new message
  // without being recreated.
  EVP_DigestInit_ex(ctx_, EVP_md5(), nullptr);
  return ToLowerHex(digest, n);
}

std::string CBase64::Encode(std::string_view text) const {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((text.size() + 2) / 3 * 4);
  size_t i = 0;
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  for (; i + 3 <= text.size(); i += 3) {
    uint32_t v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One leftover byte gives two characters plus "==", and two leftover bytes give three plus "=":
  // "Ma" encodes as "TWE=".
  if (text.size() - i == 1) {
    uint32_t v = byte(i) << 16;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (text.size() - i == 2) {
    uint32_t v = (byte(i) << 16) | (byte(i + 1) << 8);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

bool CBase64::Decode(std::string_view text, std::string& out) const {
  // Only padded input is accepted: any length that is not a multiple of four fails.
  if (text.size() % 4 != 0) return false;
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string result;
  for (size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      // Padding is allowed only in the last group and only in its third and fourth places. A data
      // character after a '=' fails, and so does a '=' anywhere else, because value() returns -1
      // for it.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++pad;
      } else {
        if (pad > 0) return false;
        v[k] = value(c);
        if (v[k] < 0) return false;
      }
    }
    uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    result += static_cast<char>(n >> 16);
    // Each '=' drops one decoded byte from the group: one pad keeps two bytes, two pads keep one.
    if (pad < 2) result += static_cast<char>((n >> 8) & 255);
    if (pad < 1) result += static_cast<char>(n & 255);
  }
  // out is assigned only after the whole text has decoded, so a failure leaves it unchanged.
  out = std::move(result);
  return true;
}

namespace zukclient {

int HexDigitValue(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return 0;
}

std::vector<uint8_t> DesEncrypt(std::string_view data, std::string_view key) {
  std::vector<uint8_t> out;
  if (!DesCbc(true, reinterpret_cast<const uint8_t*>(data.data()), data.size(), key, out)) return {};
  return out;
}

std::string DesDecrypt(const std::vector<uint8_t>& cipher, std::string_view key) {
  // DES works on 8-byte blocks, so empty input or a length that is not a multiple of 8 is rejected
  // before decrypting.
  if (cipher.empty() || cipher.size() % 8 != 0) return {};
  std::vector<uint8_t> plain;
  if (!DesCbc(false, cipher.data(), cipher.size(), key, plain)) return {};
  std::string text(plain.begin(), plain.end());
  // The text is cut at its first zero byte, so that byte and everything after it are dropped.
  size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return text;
}

std::string BytesToHex(const std::vector<uint8_t>& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out(bytes.size() * 2, '0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    out[2 * i] = kDigits[bytes[i] >> 4];
    out[2 * i + 1] = kDigits[bytes[i] & 15];
  }
  return out;
}

std::vector<uint8_t> HexToBytes(std::string_view hex) {
  auto isHex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  };
  std::vector<uint8_t> out;
  out.reserve(hex.size() / 2 + 1);
  for (size_t i = 0; i < hex.size(); i += 2) {
    // strtol-like: leading hex digits of the pair give the value.
    int value = 0;
    // The inner loop stops at the first non-hex character of the pair: "1G" gives 1 and "G1" gives
    // 0. In "ABC" the last 'C' is read alone as 12.
    for (size_t k = i; k < std::min(i + 2, hex.size()) && isHex(hex[k]); ++k)
      value = value * 16 + HexDigitValue(static_cast<unsigned char>(hex[k]));
    out.push_back(static_cast<uint8_t>(value));
  }
  return out;
}

}  // namespace zukclient
