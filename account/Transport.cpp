/*
 * Builds the account clients' HTTP requests and reads their replies, with small URL and text
 * helpers. Every send goes through WinHttpConnector::Send, which creates a fresh platform client
 * from the stored TransportOptions and returns one status and body. SendRequest escapes the JSON
 * body first, while SendRawRequest passes bytes unchanged. JsonCall parses the URL, retries only
 * when no answer arrived, and writes error and message through the caller's references. The URL,
 * percent-encoding and JSON-escape helpers are standalone functions that share no state.
 */
#include "account/Transport.h"

#include <cstdio>

#include "account/Digest.h"
#include "account/JsonRead.h"
#include "platform/core/Codepage.h"
#include "platform/http/HttpClient.h"
#include "platform/json/JsonText.h"
#include "platform/strings/StringHelpers.h"

namespace zukclient {

namespace {

// The fixed accept list and headers every request carries.
const char kAccept[] =
    "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/xaml+xml, application/vnd.ms-xpsdocument, application/x-ms-xbap, "
    "application/x-ms-application, application/msword, application/vnd.ms-excel, "
    "application/vnd.ms-powerpoint, */*";

}  // namespace

bool WinHttpConnector::Send(const std::string& url, const std::string& verb, int timeoutMs,
                            std::string_view body, Exchange& out, std::string* error) {
  platform::http::ClientOptions options;
  options.caFile = options_.caFile;
  options.httpsOnly = options_.httpsOnly;
  options.userAgent = "WinHttpPostSample";
  options.maxResponseBytes = options_.maxReplyBytes;
  // A timeout of zero or less leaves the client's own defaults in place.
  if (timeoutMs > 0) {
    options.connectTimeoutMs = timeoutMs;
    options.timeoutMs = timeoutMs;
  }
  platform::http::Client client(options);
  platform::http::Request request;
  request.method = verb;
  request.url = url;
  request.body.assign(body.data(), body.size());
  request.headers = {{"Accept", kAccept},
                     {"Accept-Language", "zh-cn"},
                     {"Connection", "Keep-Alive"},
                     {"content-type", "application/json"}};
  platform::http::Response response = client.Send(request);
  // An answer with any status, including 4xx or 5xx, counts as success here; false means no reply
  // arrived.
  if (!response.Answered()) {
    if (error) *error = response.error;
    return false;
  }
  out.status = static_cast<int>(response.status);
  out.body = std::move(response.body);
  return true;
}

bool WinHttpConnector::SendRawRequest(const std::string& url, const std::string& verb, int timeoutMs,
                                      std::string_view body, Exchange& out, std::string* error) {
  return Send(url, verb, timeoutMs, body, out, error);
}

bool WinHttpConnector::SendRequest(const std::string& url, const std::string& verb, int timeoutMs,
                                   const std::string& jsonBody, Exchange& out, std::string* error) {
  return Send(url, verb, timeoutMs, EscapeSlashes(jsonBody), out, error);
}

bool JsonCall(const TransportOptions& options, const std::string& url, const std::string& verb,
              const std::string& body, int timeoutMs, int attempts, const char* transportText,
              std::string& out, CallError failure) {
  std::string host, path;
  unsigned short port = 0;
  // The URL is checked before any connection attempt, so a malformed URL costs no network time.
  if (!CrackUrl(url, host, port, path)) {
    failure.error = kErrorInvalidUrl;
    failure.message = "解析URL失败\n";
    return false;
  }
  WinHttpConnector connector(options);
  Exchange exchange;
  bool sent = false;
  // Retries happen only when no answer arrived; a 500 ends the loop at once. With attempts of zero
  // or less nothing is sent, and the call reports kErrorCannotConnect.
  for (int i = 0; i < attempts && !sent; ++i)
    sent = connector.SendRequest(url, verb, timeoutMs, body, exchange);
  if (!sent) {
    failure.error = kErrorCannotConnect;
    failure.message = transportText;
    return false;
  }
  // failure holds references, so these assignments write the caller's variables even when the call
  // fails.
  failure.error = exchange.status;
  if (exchange.status == 200) {
    out = std::move(exchange.body);
    return true;
  }
  Json::Value root;
  if (platform::json::Read(exchange.body, root) && root.isObject() && root["msg"].isString()) {
    // A "msg" that is present but empty keeps whatever message the caller had before.
    if (!root["msg"].asString().empty()) failure.message = root["msg"].asString();
  } else {
    failure.message = "未知错误";
  }
  return false;
}

bool CrackUrl(const std::string& url, std::string& host, unsigned short& port, std::string& path,
              bool* secure) {
  bool https = platform::StartsWithNoCase(url, "https://");
  if (!https && !platform::StartsWithNoCase(url, "http://")) return false;
  size_t start = https ? 8 : 7;
  size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  std::string rest = end == std::string::npos ? "/" : url.substr(end);
  if (!rest.empty() && rest[0] == '?') rest = "/" + rest;
  // An '@' means userinfo, which is refused rather than split off.
  if (authority.empty() || authority.find('@') != std::string::npos) return false;
  unsigned long portValue = https ? 443 : 80;
  std::string hostPart = authority;
  size_t colon = authority.rfind(':');
  size_t bracket = authority.rfind(']');
  // Only a colon after the last ']' marks a port, so IPv6 colons are kept. For "[::1]:8080" the
  // colon is at 5 and ']' at 4, giving port 8080 and host "[::1]". For "[::1]" alone, the default
  // port applies.
  if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
    std::string digits = authority.substr(colon + 1);
    hostPart = authority.substr(0, colon);
    // With at most five digits, stoul cannot overflow; 0 and values above 65535 are rejected next.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
      return false;
    portValue = std::stoul(digits);
    if (portValue == 0 || portValue > 65535) return false;
  }
  if (hostPart.empty() || hostPart.size() >= 1024 || rest.size() >= 1024) return false;
  host = hostPart;
  port = static_cast<unsigned short>(portValue);
  path = rest;
  if (secure) *secure = https;
  return true;
}

std::string JoinUrl(std::string_view base, std::string_view path) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::string out(base);
  out += '/';
  out += path;
  return out;
}

std::string PercentEncode(std::string_view text) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // Each byte is encoded separately, so a two-byte UTF-8 character becomes two %XX groups in
      // uppercase hex.
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    }
  }
  return out;
}

std::string EscapeSlashes(std::string_view body) {
  std::string out;
  out.reserve(body.size());
  for (char c : body) {
    // Example: "a/b" becomes "a\/b", which a JSON reader decodes as the same string.
    if (c == '/') out += '\\';
    out += c;
  }
  return out;
}

std::u32string UnescapeJsonString(std::u32string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c != U'\\') {
      out += c;
      continue;
    }
    if (i + 1 >= text.size()) return {};
    char32_t e = text[++i];
    switch (e) {
      case U'"':
        // The quote is re-emitted as backslash plus quote, so the output stays escaped here.
        out += U"\\\"";
        break;
      case U'/':
        out += U'/';
        break;
      case U'\\':
        out += U'\\';
        break;
      case U'b':
        out += char32_t(8);
        break;
      case U'f':
        out += char32_t(12);
        break;
      case U'n':
        out += char32_t(10);
        break;
      case U'r':
        out += char32_t(13);
        break;
      case U't':
        out += char32_t(9);
        break;
      case U'v':
        out += char32_t(11);
        break;
      case U'u':
      case U'x': {
        size_t digits = e == U'u' ? 4 : 2;
        if (i + digits >= text.size()) return {};
        char32_t unit = 0;
        for (size_t k = 1; k <= digits; ++k)
          unit = unit * 16 + static_cast<char32_t>(HexDigitValue(text[i + k]));
        out += unit;
        i += digits;
        break;
      }
      default:
        return {};
    }
  }
  return out;
}

std::wstring Utf8ToWideStr(std::string_view text) {
  return platform::ToWide(text, platform::Codepage::Utf8);
}

std::string WideToUtf8Str(std::wstring_view text) {
  return platform::FromWide(text, platform::Codepage::Utf8);
}

std::string ULongToStr(unsigned long value) {
  return std::to_string(value);
}

std::string IntToStr(int value) {
  return std::to_string(value);
}

}  // namespace zukclient
