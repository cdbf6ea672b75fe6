#pragma once
// The account clients' HTTP layer: one synchronous request per call over the program's HTTP client
// (libcurl, certificates always verified), with the fixed request headers, the JSON body rules
// and the text helpers that go with them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zukclient {

// Windows-style error numbers kept in the clients' errno when no HTTP answer arrived.
constexpr int kErrorCannotConnect = 12029;  // no connection, TLS refused, timed out
constexpr int kErrorInvalidUrl = 12005;

struct TransportOptions {
  std::string caFile;               // extra trust anchor (PEM); empty = the system's store
  bool httpsOnly = true;            // refuse plain http (requests that carry a secret)
  size_t maxReplyBytes = 1u << 20;  // longer replies fail the request
};

// Status and body of one completed exchange.
struct Exchange {
  int status = 0;
  std::string body;
};

class WinHttpConnector {
public:
  explicit WinHttpConnector(TransportOptions options = {}) : options_(std::move(options)) {}
  virtual ~WinHttpConnector() = default;

  // Binary body as given (the packet login). False when no answer arrived; *error tells why.
  bool SendRawRequest(const std::string& url, const std::string& verb, int timeoutMs, std::string_view body,
                      Exchange& out, std::string* error = nullptr);
  // JSON request: every '/' of the body is written as "\/", the body travels as UTF-8 and the reply
  // text is returned as received (UTF-8).
  bool SendRequest(const std::string& url, const std::string& verb, int timeoutMs,
                   const std::string& jsonBody, Exchange& out, std::string* error = nullptr);

  const TransportOptions& Options() const { return options_; }

private:
  bool Send(const std::string& url, const std::string& verb, int timeoutMs, std::string_view body,
            Exchange& out, std::string* error);
  TransportOptions options_;
};

// One JSON exchange with the account clients' rules: up to `attempts` sends; no answer sets
// error = kErrorCannotConnect and message = transportText; otherwise error = the HTTP status, and
// a status other than 200 takes the reply's string "msg" as message (an empty one leaves it,
// none at all gives "未知错误"). True, with the reply in out, on status 200 only.
struct CallError {
  int& error;
  std::string& message;
};
bool JsonCall(const TransportOptions& options, const std::string& url, const std::string& verb,
              const std::string& body, int timeoutMs, int attempts, const char* transportText,
              std::string& out, CallError failure);

// Splits an http(s) URL into host, port (the scheme's default when none is named) and path with
// its query. False for anything else, and for a host or path of 1024 characters or more.
bool CrackUrl(const std::string& url, std::string& host, unsigned short& port, std::string& path,
              bool* secure = nullptr);
// Joins a configured base and a path with exactly one '/' between them.
std::string JoinUrl(std::string_view base, std::string_view path);
// Percent-encodes everything except unreserved characters (RFC 3986).
std::string PercentEncode(std::string_view text);
// Writes every '/' as "\/" (a JSON escape, so the body stays the same JSON).
std::string EscapeSlashes(std::string_view body);
// Undoes JSON string escapes; an escaped double quote stays escaped. An unknown escape, a trailing
// backslash or a short \u / \x escape makes the whole result empty.
std::u32string UnescapeJsonString(std::u32string_view text);

// Text conversions between UTF-8 (the program's narrow text), wide text and GBK.
std::wstring Utf8ToWideStr(std::string_view text);
std::string WideToUtf8Str(std::wstring_view text);
std::string ULongToStr(unsigned long value);
std::string IntToStr(int value);

}  // namespace zukclient
