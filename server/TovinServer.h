#pragma once
// The stand-in server: one HTTPS listener carrying every service, each with its body limits, the
// types its routes read their bodies as and what its large answers are expected to be.
// Runs on its own thread; tests make one on loopback with port 0 and read back what it stored.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/listener/HttpsListener.h"
#include "server/Service.h"

namespace server {

class TovinServer {
public:
  // A server whose certificate comes later (LoadCertificate), once it has bound its port.
  explicit TovinServer(platform::listener::ConnectionLimits limits = {});
  TovinServer(const std::string& certFile, const std::string& keyFile,
              platform::listener::ConnectionLimits limits = {});
  ~TovinServer();
  TovinServer(const TovinServer&) = delete;
  TovinServer& operator=(const TovinServer&) = delete;

  // Loads the certificate and its key; before Start or Run. False when they cannot serve.
  bool LoadCertificate(const std::string& certFile, const std::string& keyFile) {
    return listener_.LoadCertificate(certFile, keyFile);
  }
  // False when the certificate or key could not be loaded.
  bool IsValid() const { return listener_.IsValid(); }
  // Services must be added before Start (binding may come first).
  void AddService(std::unique_ptr<Service> service);
  // Binds (port 0 picks a free port) without serving yet: a program binds before it opens its data,
  // so a second one on a taken port leaves no trace. False when binding fails.
  bool Bind(const std::string& host, int port) { return listener_.Bind(host, port); }
  // Serves the bound port on a background thread; Start(host, port) binds first. False when binding
  // fails.
  bool Start() { return listener_.Start(); }
  bool Start(const std::string& host, int port) { return listener_.Start(host, port); }
  // Serves on the calling thread until Stop is called from elsewhere.
  bool Run(const std::string& host, int port) { return listener_.Run(host, port); }
  void Stop() { listener_.Stop(); }
  int Port() const { return listener_.Port(); }
  httplib::Server& Http() { return listener_.Http(); }
  // The memory of the bodies being read (tests read what it holds and drive its clock).
  platform::listener::BodyBudget& BodyMemory() { return listener_.BodyMemory(); }
  // Judges the connections' deadlines, their answers' progress and the body memory by another clock
  // (a test drives its own).
  void SetClock(platform::listener::ConnectionHub::Clock clock) { listener_.SetClock(std::move(clock)); }

private:
  platform::listener::HttpsListener listener_;
  std::vector<std::unique_ptr<Service>> services_;
  std::map<std::string, std::string> bodyTypes_;  // path -> media type; fixed before Start
};

}  // namespace server
