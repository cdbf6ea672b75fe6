#pragma once
// The share service's three kinds of request over verified https. A request that got no answer is
// told apart from an answer whose text happens to read "error".
#include <memory>
#include <string>

#include "platform/http/HttpClient.h"
#include "share/ShareConfig.h"

namespace share {

struct ShareReply {
  bool answered = false;  // false: no reply came (connection, certificate, time-out)
  long status = 0;
  std::string text;  // the reply's body, UTF-8
};

class ShareClient {
public:
  explicit ShareClient(const ShareConfig& config);

  // POST path with "Content-Type: application/json".
  ShareReply PostJson(const std::string& path, const std::string& body);
  // POST (a JSON body, labelled so) or GET with the session cookie.
  ShareReply PostWithSession(const std::string& path, const std::string& body, const std::string& cookie);
  ShareReply GetWithSession(const std::string& path, const std::string& cookie);
  // A GET of any http(s) address, the body capped at `maxBytes` (a longer one counts as no reply).
  ShareReply Fetch(const std::string& url, size_t maxBytes);

private:
  ShareReply Send(platform::http::Request request);

  std::string baseUrl_;
  std::unique_ptr<platform::http::Client> http_;
  std::string caFile_;
};

// The device number sent when there is no platform session: a random id made once per install
// and kept in the user's configuration folder (`folder`). Empty when it can be neither read nor made.
std::string InstallDeviceNumber(const std::string& folder);
// A login's once-only text: 16 random bytes in hex; empty when no random bytes could be had.
std::string NewLoginNonce();

}  // namespace share
