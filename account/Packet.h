#pragma once
// The binary packets of the registration packet service (little-endian, unaligned), built and read
// by the account client and by the stand-in server alike. Texts in packets are GBK bytes.
//
// The protocol's protection is weak by design of the peer: DES with a session key, MD5
// signatures and an MD5 password proof. It runs only inside verified TLS, with its secret taken
// from the settings; it must not be reused elsewhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zukclient::packet {

constexpr uint16_t kCmdInit = 13001;
constexpr uint16_t kCmdLogin = 13002;
constexpr uint16_t kCmdLoginAlt = 13004;
constexpr size_t kInitRequestSize = 49;
constexpr size_t kMaxLoginRequest = 1024;
constexpr size_t kMaxReply = 60000;
constexpr size_t kMaxPayloadText = 1000;

// Reply codes.
constexpr uint16_t kInitOk = 20180;
constexpr uint16_t kLoginOk = 20050;
constexpr uint16_t kBadUser = 20001;
constexpr uint16_t kBadCaptcha = 20054;
constexpr uint16_t kBadSignature = 11007;
constexpr uint16_t kBadTime = 11009;
constexpr uint16_t kTooManyLogins = 11010;
constexpr uint16_t kInitFailed = 20181;

// Start of every login ticket; the user id and "&" follow.
inline constexpr char kTicketTag[] = "8D86E0CC-3E73-4d40-B849-55E6E63F9A08=";
// Appended to the password before its digest (full-width punctuation, then ASCII).
inline constexpr char kPasswordSalt[] = "；：wumr,tesqzo";

struct InitRequest {
  uint32_t time = 0;
  uint16_t clientCode = 0;
  std::string signature;  // 32 lowercase hex digits
};

struct LoginRequest {
  uint16_t command = kCmdLogin;
  uint32_t time = 0;
  std::string token;  // at most 8 characters
  uint16_t clientCode = 0;
  std::string user;      // U: hex of the DES cipher of the user name
  std::string password;  // P: hex of the DES cipher of the password proof
  std::string captcha;   // C: hex of the DES cipher of the captcha code
  std::string signature;
};

struct Reply {
  uint16_t code = 0;
  std::string token;       // initialisation reply: at most 8 characters
  std::string payloadHex;  // hex text of DES-encrypted data
  std::string picture;     // initialisation reply with code 20180: the captcha picture
};

// The time value of a packet: seconds since the epoch plus 3, low 32 bits.
uint32_t PacketTime();

std::string InitSignature(uint32_t time, uint16_t clientCode, std::string_view secret);
std::string LoginSignature(const LoginRequest& request, std::string_view desKey);
// MD5 hex of the password's GBK bytes followed by the salt's: what the packet login proves.
std::string PasswordProof(std::string_view passwordUtf8);

std::string BuildInit(const InitRequest& request);
std::optional<InitRequest> ParseInit(std::string_view bytes);
// Empty optional when the packet would exceed 1024 bytes or a field does not fit its length.
std::optional<std::string> BuildLogin(const LoginRequest& request);
std::optional<LoginRequest> ParseLogin(std::string_view bytes);
// withPicture: the initialisation reply carries the picture length after the payload.
std::string BuildReply(const Reply& reply, bool withPicture);
// Every length is checked against the bytes received; empty optional on any mismatch.
std::optional<Reply> ParseReply(std::string_view bytes, bool withPicture);

}  // namespace zukclient::packet
