#pragma once
// Where the login dialog's browser and the program's links may go. The authorisation request
// carries a fresh random `state`; a navigation finishes the web login only when it is the
// configured access address itself (https, host, port and path exactly) with a code of at least 11
// characters and that same state. The dialog fills the authorisation form only on the configured
// https authorisation origin, and addresses handed out by the service open in the user's browser
// only when they are https on the configured host.
#include <string>

#include "account/AccountConfig.h"

namespace account {

// 32 random hexadecimal digits for one authorisation request.
std::string NewLoginState();

enum class RedirectVerdict {
  kAccepted,
  kNotAccess,   // another address: the authorisation page itself, a foreign host, a wrong path
  kNoCode,      // the access address without a code
  kShortCode,   // a code of fewer than 11 characters
  kWrongState,  // no state or another request's state
};

struct RedirectCheck {
  RedirectVerdict verdict = RedirectVerdict::kNotAccess;
  std::string code;  // set when accepted
};

// Reads a completed navigation of the login dialog's browser. Parameters other than the code and
// the state are ignored.
RedirectCheck CheckAccessRedirect(const AccountConfig& config, const std::string& url,
                                  const std::string& state);

// True when the page is on the configured authorisation origin and that origin is https.
bool IsAuthorizePage(const AccountConfig& config, const std::string& url);

// True when an address from the service (the invitation page) may be opened: https, on the
// configured invitation host and port, no user part.
bool IsServiceLink(const AccountConfig& config, const std::string& url);

}  // namespace account
