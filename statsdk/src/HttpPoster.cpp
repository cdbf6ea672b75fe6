#include "statsdk/src/HttpPoster.h"

#include "platform/http/Gzip.h"
#include "platform/http/HttpClient.h"

namespace VHDataSDK {

namespace {
platform::http::ClientOptions Options(const std::string& caFile) {
  platform::http::ClientOptions options;
  options.caFile = caFile;
  options.httpsOnly = true;
  options.connectTimeoutMs = 10000;
  options.timeoutMs = 30000;
  options.userAgent = "libVhDataSdk/2.0.7.0";
  options.maxResponseBytes = 64 * 1024;
  return options;
}
}  // namespace

CHttpClient::CHttpClient() : client_(std::make_unique<platform::http::Client>(Options({}))) {}
CHttpClient::~CHttpClient() = default;

bool CHttpClient::SetUrl(const std::string& url, const std::string& caFile) {
  if (urlSet_) return true;
  urlSet_ = true;
  url_ = url;
  client_ = std::make_unique<platform::http::Client>(Options(caFile));
  return true;
}

bool CHttpClient::Post(const std::string& body, bool compress, int* status, std::string* error) {
  *status = 0;
  platform::http::Request request;
  request.method = "POST";
  request.url = url_;
  if (compress) {
    auto packed = platform::http::GzipCompress(body);
    if (!packed) return false;
    request.body = std::move(*packed);
  } else {
    request.body = body;
  }
  request.headers = {{"Content-Type", compress ? "application/gzip" : "application/json"},
                     {"Accept", "application/json"}};
  try {
    auto response = client_->Send(request);
    if (!response.Answered()) {
      *error = "http_error";
      return false;
    }
    *status = static_cast<int>(response.status);
    if (*status == 200) {
      error->clear();
      return true;
    }
    *error = std::to_string(*status);
    return false;
  } catch (const std::exception&) {
    *error = "http_error";
    return false;
  }
}

void CHttpClient::AbortAll() {
  client_->AbortAll();
}

}  // namespace VHDataSDK
