#pragma once
// Where the login dialog's browser and the program's links may go. The authorisation request
// carries a fresh random `state`; a navigation finishes the web login only when it is the
// configured access address itself (https, host, port and path exactly) with a code of at least 11
// characters and that same state. The dialog fills the authorisation form only on the configured
// https authorisation origin, and addresses handed out by the service open in the user's browser
// only when they are https on the configured host. The registration page hands back the name of
// the account it made only through the page it ends on, on the configured https platform origin.
#include <optional>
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

// The user name the registration page hands back once it has made the account: the page it ends
// on (kRegisteredPath on the configured https platform origin) carries it as "username". Empty for
// any other address and for a value that is not a valid user name (UserNames.h): it is only ever
// a name to fill in.
std::optional<std::string> RegisteredUserName(const AccountConfig& config, const std::string& url);

// True when an address from the service (the invitation page) may be opened: https, on the
// configured invitation host and port, no user part.
bool IsServiceLink(const AccountConfig& config, const std::string& url);

}  // namespace account
