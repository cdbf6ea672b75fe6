#pragma once
// Posts upload bodies to the collector: gzip (application/gzip) or plain JSON, over the program's
// HTTP client, https only. AbortAll makes a post in flight fail at once (shutdown).
#include <memory>
#include <string>

namespace platform::http {
class Client;
}

namespace VHDataSDK {

class CHttpClient {
public:
  CHttpClient();
  ~CHttpClient();

  // The first call sets the address and trust anchor; later calls change nothing.
  bool SetUrl(const std::string& url, const std::string& caFile);
  // Status 200 empties the error text and gives true; another status gives its decimal text as
  // error; no answer (unreachable, aborted, no URL, compression failure) gives status 0, false.
  bool Post(const std::string& body, bool compress, int* status, std::string* error);
  void AbortAll();

private:
  bool urlSet_ = false;
  std::string url_;
  std::unique_ptr<platform::http::Client> client_;
};

}  // namespace VHDataSDK
