/*
 * Writes and reads the three packets of the packet login: the initialisation request, the login
 * request and the reply. Each packet is built from little-endian integers, fixed-width zero-padded
 * fields and length-prefixed byte strings. The Build functions append fields in order. The Parse
 * functions run a bounds-checked Reader over the same order and return an empty optional on short
 * or oversized input. Signatures and the password proof are MD5 hex digests over decimal field
 * texts followed by a secret or key.
 */
#include "account/Packet.h"

#include <ctime>

#include "account/Digest.h"
#include "platform/core/Codepage.h"

namespace zukclient::packet {

namespace {

// Writes the low byte first: 13001 (0x32C9) goes out as C9 32.
void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 255);
  out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 255);
}

// Reads fixed-width fields from a packet, failing once any read runs past its end.
class Reader {
public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool U16(uint16_t& v) {
    if (!Has(2)) return false;
    v = static_cast<uint16_t>(Byte(0) | (Byte(1) << 8));
    pos_ += 2;
    return true;
  }
  bool U32(uint32_t& v) {
    if (!Has(4)) return false;
    v = 0;
    // Works from byte 3 down to byte 0, so byte 0 lands in the lowest bits.
    for (int i = 3; i >= 0; --i) v = (v << 8) | Byte(static_cast<size_t>(i));
    pos_ += 4;
    return true;
  }
  bool Bytes(size_t n, std::string& v) {
    if (!Has(n)) return false;
    v.assign(bytes_.substr(pos_, n));
    pos_ += n;
    return true;
  }
  bool Skip(size_t n) {
    if (!Has(n)) return false;
    pos_ += n;
    return true;
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }

private:
  // pos_ never passes the size, because each read checks Has before advancing, so the subtraction
  // cannot wrap.
  bool Has(size_t n) const { return bytes_.size() - pos_ >= n; }
  uint32_t Byte(size_t k) const { return static_cast<unsigned char>(bytes_[pos_ + k]); }
  std::string_view bytes_;
  size_t pos_ = 0;
};

// Cuts a zero-padded field at its first zero, or keeps it whole when it has none.
std::string UpToZero(const std::string& text) {
  return text.substr(0, text.find('\0'));
}

bool IsLowerHex(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

uint32_t PacketTime() {
  return static_cast<uint32_t>(static_cast<uint64_t>(std::time(nullptr)) + 3);
}

std::string InitSignature(uint32_t time, uint16_t clientCode, std::string_view secret) {
  // For time 1000 and clientCode 7, the text before the secret is "13001" "1000" "7" "1", that is
  // "13001100071".
  std::string text = std::to_string(kCmdInit) + std::to_string(time) + std::to_string(clientCode) + "1";
  text += secret;
  return CMD5Checksum::GetMD5(text);
}

std::string LoginSignature(const LoginRequest& r, std::string_view desKey) {
  std::string text = std::to_string(r.command) + std::to_string(r.time) + r.token +
                     std::to_string(r.clientCode) + "1" + r.user + r.password + r.captcha;
  text += desKey;
  return CMD5Checksum::GetMD5(text);
}

std::string PasswordProof(std::string_view passwordUtf8) {
  // Both parts become GBK before they are joined, so the digest depends on the GBK bytes, not the
  // UTF-8.
  std::string bytes = platform::Utf8ToGbk(passwordUtf8) + platform::Utf8ToGbk(kPasswordSalt);
  return CMD5Checksum::GetMD5(bytes);
}

std::string BuildInit(const InitRequest& r) {
  std::string out;
  Put16(out, kCmdInit);
  Put32(out, r.time);
  // The packet is 2 command + 4 time + 8 zero bytes + 2 client code + 1 marker + 32 signature = 49
  // bytes, the exact size ParseInit insists on.
  out.append(8, '\0');
  Put16(out, r.clientCode);
  out += '\1';
  std::string sig = r.signature;
  // Pads the signature with zeros, or cuts it, to exactly 32 bytes.
  sig.resize(32, '\0');
  out += sig;
  return out;
}

std::optional<InitRequest> ParseInit(std::string_view bytes) {
  if (bytes.size() != kInitRequestSize) return std::nullopt;
  Reader in(bytes);
  uint16_t command = 0;
  InitRequest r;
  std::string marker;
  if (!in.U16(command) || command != kCmdInit || !in.U32(r.time) || !in.Skip(8) || !in.U16(r.clientCode) ||
      !in.Bytes(1, marker) || !in.Bytes(32, r.signature))
    return std::nullopt;
  if (marker[0] != '\1' || !IsLowerHex(r.signature)) return std::nullopt;
  return r;
}

std::optional<std::string> BuildLogin(const LoginRequest& r) {
  // Each length must fit its 16-bit prefix and the token must fit its 8-byte field. Values that
  // are too long are refused, not cut.
  if (r.token.size() > 8 || r.user.size() > 0xFFFF || r.password.size() > 0xFFFF || r.captcha.size() > 0xFFFF)
    return std::nullopt;
  // The fixed part is 25 bytes: a 19-byte header (command 2, time 4, token 8, client code 2,
  // marker 1, zero word 2) plus three 2-byte lengths. For example, user 32, password 32 and
  // captcha 16 give 25 + 80 + 32 = 137.
  size_t size = 21 + 2 + 2 + r.user.size() + r.password.size() + r.captcha.size() + 32;
  if (size > kMaxLoginRequest) return std::nullopt;
  std::string out;
  Put16(out, r.command);
  Put32(out, r.time);
  std::string token = r.token;
  token.resize(8, '\0');
  out += token;
  Put16(out, r.clientCode);
  out += '\1';
  Put16(out, 0);
  for (const std::string* field : {&r.user, &r.password, &r.captcha}) {
    Put16(out, static_cast<uint16_t>(field->size()));
    out += *field;
  }
  std::string sig = r.signature;
  sig.resize(32, '\0');
  out += sig;
  return out;
}

std::optional<LoginRequest> ParseLogin(std::string_view bytes) {
  if (bytes.size() > kMaxLoginRequest) return std::nullopt;
  Reader in(bytes);
  LoginRequest r;
  std::string token, marker;
  uint16_t zero = 0, n = 0;
  // Both login commands are accepted, and the command read is kept in r.
  if (!in.U16(r.command) || (r.command != kCmdLogin && r.command != kCmdLoginAlt) || !in.U32(r.time) ||
      !in.Bytes(8, token) || !in.U16(r.clientCode) || !in.Bytes(1, marker) || !in.U16(zero))
    return std::nullopt;
  for (std::string* field : {&r.user, &r.password, &r.captcha})
    if (!in.U16(n) || !in.Bytes(n, *field)) return std::nullopt;
  // AtEnd rejects any bytes after the signature.
  if (!in.Bytes(32, r.signature) || !in.AtEnd() || marker[0] != '\1') return std::nullopt;
  r.token = UpToZero(token);
  return r;
}

std::string BuildReply(const Reply& reply, bool withPicture) {
  // The first six bytes are zeros, and ParseReply skips them unread.
  std::string out(6, '\0');
  Put16(out, reply.code);
  std::string token = reply.token;
  token.resize(8, '\0');
  out += token;
  Put16(out, static_cast<uint16_t>(reply.payloadHex.size()));
  out += reply.payloadHex;
  if (withPicture) {
    Put16(out, static_cast<uint16_t>(reply.picture.size()));
    out += reply.picture;
  }
  return out;
}

std::optional<Reply> ParseReply(std::string_view bytes, bool withPicture) {
  if (bytes.size() > kMaxReply) return std::nullopt;
  Reader in(bytes);
  Reply r;
  std::string token;
  uint16_t n = 0;
  if (!in.Skip(6) || !in.U16(r.code) || !in.Bytes(8, token) || !in.U16(n) || n > kMaxPayloadText ||
      !in.Bytes(n, r.payloadHex))
    return std::nullopt;
  r.token = UpToZero(token);
  // The picture is read only for a successful initialisation reply; with any other code the reply
  // ends after the payload.
  if (withPicture && r.code == kInitOk) {
    uint16_t m = 0;
    if (!in.U16(m) || !in.Bytes(m, r.picture)) return std::nullopt;
  }
  return r;
}

}  // namespace zukclient::packet
