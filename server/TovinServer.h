#pragma once
// The stand-in server: one HTTPS listener carrying every service. cpp-httplib parses requests and
// routes them; the connections themselves (TLS, deadlines, caps, body limits) are the hub's.
// Runs on its own thread; tests make one on loopback with port 0 and read back what it stored.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/ConnectionHub.h"
#include "server/Service.h"

namespace httplib {
class Server;
}

namespace server {

class TovinServer {
public:
  TovinServer(const std::string& certFile, const std::string& keyFile, ConnectionLimits limits = {});
  ~TovinServer();
  TovinServer(const TovinServer&) = delete;
  TovinServer& operator=(const TovinServer&) = delete;

  // False when the certificate or key could not be loaded.
  bool IsValid() const;
  // Services must be added before Start.
  void AddService(std::unique_ptr<Service> service);
  // Binds (port 0 picks a free port) and serves on a background thread. False when binding fails.
  bool Start(const std::string& host, int port);
  // Serves on the calling thread until Stop is called from elsewhere.
  bool Run(const std::string& host, int port);
  void Stop();
  int Port() const { return port_; }
  httplib::Server& Http();

private:
  class Router;
  bool Bind(const std::string& host, int port);

  SSL_CTX* context_ = nullptr;
  std::unique_ptr<ConnectionHub> hub_;
  std::unique_ptr<Router> http_;
  std::vector<std::unique_ptr<Service>> services_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace server
