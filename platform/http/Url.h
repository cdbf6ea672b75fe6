#pragma once
// Reading an address the way the HTTP client will use it: scheme, host, port, path and query, so
// that a check of where an address leads compares what the request would really reach (a user
// part, an encoded host or a missing port cannot disguise it).
#include <optional>
#include <string>

namespace platform::http {

struct UrlParts {
  std::string scheme;  // lowercase
  std::string host;    // lowercase; an IPv6 address in brackets
  int port = 0;        // the scheme's default when the address names none
  std::string path;    // as written, "/" at least
  std::string query;   // as written, without '?'
  bool hasUser = false;

  // scheme://host:port, the port always written.
  std::string Origin() const;
};

// The parts of an absolute http:// or https:// address; empty for anything else or for an address
// that does not parse.
std::optional<UrlParts> ParseUrl(const std::string& url);

// True when both addresses parse and have the same scheme, host and port.
bool SameOrigin(const std::string& a, const std::string& b);

// The percent-decoded value of the first query parameter of that name ('+' reads as a space);
// empty optional when absent.
std::optional<std::string> QueryValue(const std::string& query, const std::string& name);

}  // namespace platform::http
