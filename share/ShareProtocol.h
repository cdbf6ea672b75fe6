#pragma once
// What the share tool puts on the wire: the three JSON bodies (platform::json's compact text: keys in
// ascending byte order, no blanks, text other than quote, backslash and control characters as it
// is; then a line feed); the login signature and what makes a login once-only; Base64 with a CR LF after
// every 76 characters; and the addresses of the binding page. Plain functions, no I/O.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace share {

inline constexpr int kSina = 1;
inline constexpr int kTencent = 2;
inline constexpr int kRenren = 4;

// The 32 lowercase hex digits of the MD5 of the bytes.
std::string Md5Hex(std::string_view bytes);
// RFC 4648 Base64; CR LF follows every complete line of 76 characters (also the last one), the
// padded tail comes after it.
std::string Base64Encode(std::string_view bytes);

// What makes each login once-only: the client's time (seconds since 1970) and a random text. The
// service takes a login only near its own time and only once, so a login seen on the way cannot be
// sent again.
struct LoginStamp {
  int64_t time = 0;
  std::string nonce;
};
// The signature: MD5(appId + identity + time in decimal + nonce + secret), lowercase hex.
std::string LoginCode(const std::string& appId, const std::string& identity, const LoginStamp& stamp,
                      const std::string& appSecret);
// Login: "appid", "code" (LoginCode), then "zuksid" when the platform session id is not empty,
// else "devnum" with the device number, then "nonce" and "time" (an integer).
std::string BuildLoginBody(const std::string& appId, const std::string& appSecret, const std::string& zukSid,
                           const std::string& deviceNumber, const LoginStamp& stamp);
// The service's time from a login it refused as out of time ({"error":"stale login","time":...}).
std::optional<int64_t> ServiceTimeOf(const std::string& loginReply);
std::string BuildQueryBindBody(int shareType);
// The image body from the image file's bytes.
std::string BuildShareImageBody(std::string_view imageBytes, const std::string& imageName, int shareType,
                                const std::string& text);

// By the extension after the last dot, compared exactly: jpg/jpeg, png, gif, else "image/unknown".
std::string GetImageType(const std::string& path);
// After the last '/' or '\\' (the whole text when there is none).
std::string GetFileNameOfPath(const std::string& path);
// After the last dot (the whole text when there is none).
std::string GetFileExtOfPath(const std::string& path);

// "PHPSESSID=<sid>;"
std::string SessionCookie(const std::string& shareSid);
// base + "bind.php?snstype=<type>&sid=<sid>"
std::string BindPageUrl(const std::string& baseUrl, int shareType, const std::string& shareSid);

// True only when `url` parses as an http(s) address equal to the configured success address in
// scheme, host, port and path (the query is free). A substring anywhere else never counts.
bool IsOAuthSuccessUrl(const std::string& url, const std::string& successUrl);
// True when `url` is an http(s) address on `host`: the only pages from replies the tool opens.
bool IsOpenablePage(const std::string& url, const std::string& host);

// The UTF-16 length of the text trimmed of white space at both ends: the microblog's count.
int ShareTextUnits(const std::string& utf8);
int Utf16Units(const std::string& utf8);
std::string TrimBlanks(const std::string& utf8);
inline constexpr int kMaxShareUnits = 140;

}  // namespace share
