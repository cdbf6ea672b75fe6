/*
 * Parses addresses with curl's URL API. Scheme and host are lowercased, and a missing port is
 * filled from the scheme, so Origin strings compare the parts as curl reads them. Query parameters
 * are read separately, by splitting on '&' and percent-decoding.
 */
#include "platform/http/Url.h"

#include <curl/curl.h>

#include <memory>

#include "platform/strings/StringHelpers.h"

namespace platform::http {

namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// On failure, such as an absent part, out is left untouched and false is returned.
bool Part(CURLU* url, CURLUPart which, std::string& out, unsigned flags = 0) {
  char* value = nullptr;
  CURLUcode rc = curl_url_get(url, which, &value, flags);
  if (rc != CURLUE_OK) return false;
  out = value;
  curl_free(value);
  return true;
}

std::string Decode(const std::string& text) {
  // '+' becomes a space before percent-decoding, so an encoded plus survives: "a+b%2B" decodes to
  // "a b+".
  std::string plus = text;
  for (char& c : plus)
    if (c == '+') c = ' ';
  int length = 0;
  char* decoded = curl_easy_unescape(nullptr, plus.c_str(), static_cast<int>(plus.size()), &length);
  if (!decoded) return {};
  std::string out(decoded, static_cast<size_t>(length));
  curl_free(decoded);
  return out;
}

}  // namespace

std::string UrlParts::Origin() const {
  return scheme + "://" + host + ":" + std::to_string(port);
}

std::optional<UrlParts> ParseUrl(const std::string& url) {
  std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  UrlParts parts;
  std::string port, user;
  if (!Part(handle.get(), CURLUPART_SCHEME, parts.scheme) ||
      !Part(handle.get(), CURLUPART_HOST, parts.host) ||
      !Part(handle.get(), CURLUPART_PORT, port, CURLU_DEFAULT_PORT))
    return std::nullopt;
  parts.scheme = platform::AsciiLower(parts.scheme);
  if (parts.scheme != "http" && parts.scheme != "https") return std::nullopt;
  parts.host = platform::AsciiLower(parts.host);
  parts.port = std::atoi(port.c_str());
  if (!Part(handle.get(), CURLUPART_PATH, parts.path) || parts.path.empty()) parts.path = "/";
  Part(handle.get(), CURLUPART_QUERY, parts.query);
  parts.hasUser = Part(handle.get(), CURLUPART_USER, user);
  return parts;
}

bool SameOrigin(const std::string& a, const std::string& b) {
  auto x = ParseUrl(a), y = ParseUrl(b);
  return x && y && x->Origin() == y->Origin();
}

std::optional<std::string> QueryValue(const std::string& query, const std::string& name) {
  size_t start = 0;
  // A pair without '=' yields an empty string, which tells a bare "b" in "a=1&b" apart from an
  // absent name. The first match wins, and moving start past the end stops the loop.
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    const size_t eq = pair.find('=');
    if (Decode(pair.substr(0, eq)) == name)
      return eq == std::string::npos ? std::string() : Decode(pair.substr(eq + 1));
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace platform::http
