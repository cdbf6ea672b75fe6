/*
 * Splits a Cookie header at each ';', trims spaces and tabs around each name and value, and
 * returns the first value whose name matches exactly. The request form tries each Cookie header in
 * turn.
 */
#include "server/Cookies.h"

#include <httplib.h>

namespace server {

namespace {

// All-blank text returns an empty view before find_last_not_of is used, so the npos result never
// reaches the length arithmetic.
std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string CookieValue(std::string_view header, std::string_view name) {
  while (!header.empty()) {
    const size_t end = header.find(';');
    const std::string_view pair = header.substr(0, end);
    header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
    const size_t equals = pair.find('=');
    // A piece without '=' is skipped. Names compare case-sensitively after trimming, so " sid=1"
    // matches "sid" but "SID=1" does not.
    if (equals == std::string_view::npos || TrimBlanks(pair.substr(0, equals)) != name) continue;
    std::string_view value = TrimBlanks(pair.substr(equals + 1));
    // Quotes come off only when both ends carry one: a quoted ab gives ab, while a value that is
    // one lone quote is kept as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    return std::string(value);
  }
  return {};
}

std::string CookieValue(const httplib::Request& req, std::string_view name) {
  const size_t headers = req.get_header_value_count("Cookie");
  for (size_t i = 0; i < headers; ++i) {
    const std::string header = req.get_header_value("Cookie", i);
    // A cookie with an empty value reads the same as an absent one, so the search goes on to the
    // next header.
    if (std::string value = CookieValue(header, name); !value.empty()) return value;
  }
  return {};
}

}  // namespace server
