#include "server/TovinServer.h"

#include <httplib.h>

#include <chrono>

namespace server {

TovinServer::TovinServer(const std::string& certFile, const std::string& keyFile)
    : http_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())) {
  // Uploads are small; anything far larger is not ours.
  http_->set_payload_max_length(4u << 20);
  // A handler that throws must never turn into a 500 with a stack text: answer 400.
  http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    res.status = 400;
    res.set_content("{\"error\":\"bad request\"}", "application/json");
  });
}

TovinServer::~TovinServer() {
  Stop();
}

bool TovinServer::IsValid() const {
  return http_->is_valid();
}

void TovinServer::AddService(std::unique_ptr<Service> service) {
  service->Register(*http_);
  services_.push_back(std::move(service));
}

httplib::Server& TovinServer::Http() {
  return *http_;
}

bool TovinServer::Bind(const std::string& host, int port) {
  if (!http_->is_valid()) return false;
  if (port == 0) {
    port_ = http_->bind_to_any_port(host.c_str());
    return port_ > 0;
  }
  if (!http_->bind_to_port(host.c_str(), port)) return false;
  port_ = port;
  return true;
}

bool TovinServer::Start(const std::string& host, int port) {
  if (!Bind(host, port)) return false;
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // stop() only takes effect once the accept loop runs, so wait for it.
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

bool TovinServer::Run(const std::string& host, int port) {
  if (!Bind(host, port)) return false;
  return http_->listen_after_bind();
}

void TovinServer::Stop() {
  http_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace server
