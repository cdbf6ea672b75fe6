#pragma once
// The program's one HTTP(S) client, over libcurl. Certificates are always verified; only the CA file
// can be chosen (tests trust a certificate made at test time). A client may be used from several
// threads at once, and AbortAll() makes every request in flight fail at once (used at shutdown).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::http {

struct LiveSet;

struct Request {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // Sent only with a "Content-Type" header among `headers`: unlabelled, curl would call it a web
  // form, which servers read (and cap) as one. A request with a body and no type is not sent.
  std::string body;
};

struct Response {
  long status = 0;    // HTTP status; 0 when no answer arrived
  std::string body;   // answer body (capped at ClientOptions::maxResponseBytes)
  std::string error;  // why no answer arrived; empty when one did
  bool Answered() const { return status != 0; }
};

struct ClientOptions {
  std::string caFile;  // extra trust anchor file (PEM); empty = the system's store
  long connectTimeoutMs = 10000;
  long timeoutMs = 30000;  // whole request
  bool httpsOnly = false;  // refuse http:// URLs
  std::string userAgent = "QarnTovin";
  size_t maxResponseBytes = 16u << 20;
};

class Client {
public:
  explicit Client(ClientOptions options = {});
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Runs one request on the calling thread and returns when it is answered, fails or is aborted.
  Response Send(const Request& request);
  // Every request in flight fails promptly with the error "aborted".
  void AbortAll();

  const ClientOptions& Options() const { return options_; }

private:
  ClientOptions options_;
  std::shared_ptr<LiveSet> live_;
};

// True when the text is an absolute http:// or https:// URL with a host.
bool IsHttpUrl(const std::string& url);
bool IsHttpsUrl(const std::string& url);

}  // namespace platform::http
