#pragma once
// Digests and encodings of the account clients: MD5 (lowercase hex), Base64, DES-CBC of the packet
// login, and hex texts. MD5 and DES come from OpenSSL's EVP interface.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes the 32 lowercase hex digits of the MD5 of `length` bytes at `source` (no terminator).
void GetMD5Hex(char* destination, int length, const void* source);

// MD5 fed in pieces; Final() gives the 32 lowercase hex digits.
class CMD5Checksum {
public:
  CMD5Checksum();
  virtual ~CMD5Checksum();
  CMD5Checksum(const CMD5Checksum&) = delete;
  CMD5Checksum& operator=(const CMD5Checksum&) = delete;

  static std::string GetMD5(const void* buffer, int length);
  static std::string GetMD5(std::string_view bytes) {
    return GetMD5(bytes.data(), static_cast<int>(bytes.size()));
  }
  void Update(const void* bytes, size_t length);
  std::string Final();

private:
  struct evp_md_ctx_st* ctx_;
};

// Base64 of RFC 4648, standard alphabet, no line breaks.
class CBase64 {
public:
  std::string Encode(std::string_view text) const;
  // False (out unchanged) for text that is not Base64.
  bool Decode(std::string_view text, std::string& out) const;
};

namespace zukclient {

// 0-15 for a hex digit character, 0 for anything else.
int HexDigitValue(char32_t c);

// DES-CBC: key = the key text's first 8 bytes zero-padded, IV = the key; PKCS#5 padding.
// Empty on failure (DesDecrypt: on a length that is no multiple of 8 or on bad padding); DesDecrypt
// gives the plain text up to its first zero byte.
std::vector<uint8_t> DesEncrypt(std::string_view data, std::string_view key);
std::string DesDecrypt(const std::vector<uint8_t>& cipher, std::string_view key);

// Two uppercase hex digits per byte.
std::string BytesToHex(const std::vector<uint8_t>& bytes);
// Two characters per byte; a pair that is not fully hex gives the value of its leading hex digits
// (0 when none); an odd last character is read alone.
std::vector<uint8_t> HexToBytes(std::string_view hex);

}  // namespace zukclient
