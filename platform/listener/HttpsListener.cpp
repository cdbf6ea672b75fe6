#include "platform/listener/HttpsListener.h"

#include <httplib.h>

#include <chrono>

namespace platform::listener {

HttpsListener::HttpsListener(const std::string& certFile, const std::string& keyFile)
    : http_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())) {}

HttpsListener::~HttpsListener() {
  Stop();
}

bool HttpsListener::IsValid() const {
  return http_->is_valid();
}

httplib::Server& HttpsListener::Http() {
  return *http_;
}

bool HttpsListener::Bind(const std::string& host, int port) {
  if (!http_->is_valid()) return false;
  if (port == 0) {
    port_ = http_->bind_to_any_port(host.c_str());
    return port_ > 0;
  }
  if (!http_->bind_to_port(host.c_str(), port)) return false;
  port_ = port;
  return true;
}

bool HttpsListener::Start(const std::string& host, int port) {
  if (!Bind(host, port)) return false;
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // stop() only takes effect once the accept loop runs, so wait for it.
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

bool HttpsListener::Run(const std::string& host, int port) {
  if (!Bind(host, port)) return false;
  return http_->listen_after_bind();
}

void HttpsListener::Stop() {
  http_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform::listener
