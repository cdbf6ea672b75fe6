#pragma once
// One HTTPS listener (cpp-httplib over OpenSSL) on a host and port, served on a thread of its own
// or on the caller's. The stand-in server carries its services on one; tests' peers answer on one.
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
class SSLServer;
}  // namespace httplib

namespace platform::listener {

class HttpsListener {
public:
  HttpsListener(const std::string& certFile, const std::string& keyFile);
  ~HttpsListener();
  HttpsListener(const HttpsListener&) = delete;
  HttpsListener& operator=(const HttpsListener&) = delete;

  // False when the certificate or key could not be loaded.
  bool IsValid() const;
  // Routes and settings; add routes before Start.
  httplib::Server& Http();
  // Binds (port 0 picks a free port) and serves on a background thread. False when binding fails.
  bool Start(const std::string& host, int port);
  // Serves on the calling thread until Stop is called from elsewhere.
  bool Run(const std::string& host, int port);
  void Stop();
  int Port() const { return port_; }

private:
  bool Bind(const std::string& host, int port);

  std::unique_ptr<httplib::SSLServer> http_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace platform::listener
