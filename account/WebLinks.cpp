/*
 * Makes the random state for an authorisation request and checks the addresses the login dialog
 * and the program meet against the configured origins. Every check parses the address with
 * platform::http::ParseUrl and refuses one that does not parse, is not https or carries a user
 * part. CheckAccessRedirect also compares the path exactly, then reads the code and the state from
 * the query in a fixed order, so the first test that fails picks the verdict.
 */
#include "account/WebLinks.h"

#include <openssl/rand.h>

#include "account/UserNames.h"
#include "platform/http/Url.h"

namespace account {

namespace {

// A code shorter than this gets kShortCode; a missing or empty code has already been given
// kNoCode.
constexpr size_t kMinCodeLength = 11;

// Compares origins only, so any path or query on the right origin passes; false when either
// address fails to parse.
bool HttpsOn(const std::string& url, const std::string& origin) {
  auto parts = platform::http::ParseUrl(url);
  auto expected = platform::http::ParseUrl(origin);
  return parts && expected && parts->scheme == "https" && !parts->hasUser &&
         parts->Origin() == expected->Origin();
}

}  // namespace

std::string NewLoginState() {
  unsigned char bytes[16];
  // When the random source fails the state is empty, and CheckAccessRedirect then refuses every
  // redirect, since it accepts no empty state.
  if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

RedirectCheck CheckAccessRedirect(const AccountConfig& config, const std::string& url,
                                  const std::string& state) {
  RedirectCheck check;
  auto parts = platform::http::ParseUrl(url);
  auto access = platform::http::ParseUrl(config.AccessUrl());
  if (!parts || !access || parts->scheme != "https" || parts->hasUser ||
      parts->Origin() != access->Origin() || parts->path != access->path)
    return check;
  auto code = platform::http::QueryValue(parts->query, "code");
  if (!code || code->empty()) {
    check.verdict = RedirectVerdict::kNoCode;
    return check;
  }
  if (code->size() < kMinCodeLength) {
    check.verdict = RedirectVerdict::kShortCode;
    return check;
  }
  auto given = platform::http::QueryValue(parts->query, "state");
  if (state.empty() || !given || *given != state) {
    check.verdict = RedirectVerdict::kWrongState;
    return check;
  }
  check.verdict = RedirectVerdict::kAccepted;
  check.code = *code;
  return check;
}

bool IsAuthorizePage(const AccountConfig& config, const std::string& url) {
  return HttpsOn(url, config.platformOrigin);
}

std::optional<std::string> RegisteredUserName(const AccountConfig& config, const std::string& url) {
  if (!HttpsOn(url, config.platformOrigin)) return std::nullopt;
  auto parts = platform::http::ParseUrl(url);
  // HttpsOn has just parsed this same address, so parts holds a value here.
  if (parts->path != kRegisteredPath) return std::nullopt;
  auto name = platform::http::QueryValue(parts->query, "username");
  if (!name || !IsValidUserName(*name)) return std::nullopt;
  return name;
}

bool IsServiceLink(const AccountConfig& config, const std::string& url) {
  return HttpsOn(url, config.invitationOrigin);
}

}  // namespace account
