/*
 * Turns the share protocol's pieces into text (bodies, signature, Base64, cookie and addresses)
 * and judges addresses and text length; every function works only on its arguments.
 */
#include "share/ShareProtocol.h"

#include <algorithm>

#include "account/Digest.h"
#include "platform/http/Url.h"
#include "platform/json/JsonText.h"
#include "platform/strings/StringHelpers.h"

namespace share {

namespace {

// A body is one object, written compactly, then a line feed.
std::string WriteBody(const Json::Value& object) {
  return platform::json::Write(object) + "\n";
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  return CMD5Checksum::GetMD5(bytes);
}

std::string Base64Encode(std::string_view bytes) {
  const std::string flat = CBase64().Encode(bytes);
  const size_t full = bytes.size() / 3 * 4;  // characters of the complete groups
  std::string out;
  // The reserve allows two characters for each full line plus two spare.
  out.reserve(flat.size() + flat.size() / 76 * 2 + 2);
  for (size_t pos = 0; pos < flat.size(); pos += 76) {
    const size_t end = std::min(flat.size(), pos + 76);
    out.append(flat, pos, end - pos);
    // A line ends with CR LF only when it is a full 76 characters lying wholly within the complete
    // groups. Examples: 57 bytes give 76 complete characters, so CR LF follows; 58 bytes give 76,
    // CR LF, then a padded 4; 56 bytes give 76 characters whose last group is padded, so no CR LF.
    if (end - pos == 76 && end <= full) out += "\r\n";
  }
  return out;
}

std::string LoginCode(const std::string& appId, const std::string& identity, const LoginStamp& stamp,
                      const std::string& appSecret) {
  // Example: appId "3", identity "abc", time 1000 and nonce "n" hash the text "3abc1000n" followed
  // by the secret.
  return Md5Hex(appId + identity + std::to_string(stamp.time) + stamp.nonce + appSecret);
}

std::string BuildLoginBody(const std::string& appId, const std::string& appSecret, const std::string& zukSid,
                           const std::string& deviceNumber, const LoginStamp& stamp) {
  const bool platformLogin = !zukSid.empty();
  // The session id, when present, is what is signed and sent, and the device number is then left
  // out.
  const std::string& identity = platformLogin ? zukSid : deviceNumber;
  Json::Value body;
  body["appid"] = appId;
  body["code"] = LoginCode(appId, identity, stamp, appSecret);
  body[platformLogin ? "zuksid" : "devnum"] = identity;
  body["nonce"] = stamp.nonce;
  // Sent as a JSON integer, not a string.
  body["time"] = Json::Int64(stamp.time);
  return WriteBody(body);
}

std::optional<int64_t> ServiceTimeOf(const std::string& loginReply) {
  Json::Value root;
  // Anything but an object with an integer "time" gives no time, so the caller does not retry.
  if (!platform::json::Read(loginReply, root) || !root.isObject() || !root["time"].isInt64())
    return std::nullopt;
  return root["time"].asInt64();
}

std::string BuildQueryBindBody(int shareType) {
  Json::Value body;
  body["snstype"] = shareType;
  return WriteBody(body);
}

std::string BuildShareImageBody(std::string_view imageBytes, const std::string& imageName, int shareType,
                                const std::string& text) {
  Json::Value body;
  body["imagedata"] = Base64Encode(imageBytes);
  body["imagename"] = GetFileNameOfPath(imageName);
  body["imagetype"] = GetImageType(imageName);
  body["snstype"] = shareType;
  body["text"] = text;
  return WriteBody(body);
}

std::string GetFileExtOfPath(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == std::string::npos ? path : path.substr(dot + 1);
}

std::string GetFileNameOfPath(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string GetImageType(const std::string& path) {
  // A path without any dot is unknown; a dot only in a folder name, as in "dir.x/file", gives the
  // extension "x/file", which matches nothing.
  if (path.find('.') == std::string::npos) return "image/unknown";
  const std::string ext = GetFileExtOfPath(path);
  // Comparison is case-sensitive: "JPG" gives image/unknown, while the screenshot's ".jpg" gives
  // image/jpg.
  if (ext == "jpg" || ext == "jpeg") return "image/jpg";
  if (ext == "png") return "image/png";
  if (ext == "gif") return "image/gif";
  return "image/unknown";
}

std::string SessionCookie(const std::string& shareSid) {
  return "PHPSESSID=" + shareSid + ";";
}

std::string BindPageUrl(const std::string& baseUrl, int shareType, const std::string& shareSid) {
  return baseUrl + "bind.php?snstype=" + std::to_string(shareType) + "&sid=" + shareSid;
}

bool IsOAuthSuccessUrl(const std::string& url, const std::string& successUrl) {
  auto seen = platform::http::ParseUrl(url);
  auto wanted = platform::http::ParseUrl(successUrl);
  // An address carrying user information never counts, even when the rest matches.
  if (!seen || !wanted || seen->hasUser) return false;
  return seen->scheme == wanted->scheme && seen->host == wanted->host && seen->port == wanted->port &&
         seen->path == wanted->path;
}

bool IsOpenablePage(const std::string& url, const std::string& host) {
  auto parts = platform::http::ParseUrl(url);
  // An empty configured host admits no page at all.
  return parts && !parts->hasUser && !host.empty() && parts->host == host;
}

std::string TrimBlanks(const std::string& utf8) {
  // Only these six ASCII blanks are trimmed.
  return platform::Trim(utf8, " \t\r\n\v\f");
}

int Utf16Units(const std::string& utf8) {
  int units = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    // Lead bytes of 0xF0 and above start four-byte sequences; example: "a", "中" and a character
    // beyond U+FFFF count 1 + 1 + 2 = 4.
    units += c >= 0xF0 ? 2 : 1;        // beyond the BMP: a surrogate pair
  }
  return units;
}

int ShareTextUnits(const std::string& utf8) {
  return Utf16Units(TrimBlanks(utf8));
}

}  // namespace share
