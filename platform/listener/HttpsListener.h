#pragma once
// One HTTPS listener on a host and port, served on a thread of its own or on the caller's. cpp-httplib
// parses requests and routes them; the connections themselves (TLS, deadlines, caps, body limits)
// are the ConnectionHub's. The stand-in server carries its services on one; tests' peers answer on one.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/listener/ConnectionHub.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace platform::listener {

class HttpsListener {
public:
  // What a route expects to answer to a request, in bytes, read from the request as the route reads it
  // (and from whatever the route answers from); 0 or anything up to the limits' answerRoom: small.
  using AnswerEstimate = std::function<size_t(const httplib::Request& request)>;

  // A listener whose certificate comes later (LoadCertificate), once it has bound its port: a program
  // that finds its port taken then leaves its certificate files as they are.
  explicit HttpsListener(ConnectionLimits limits = {});
  // The same with the certificate loaded at once.
  HttpsListener(const std::string& certFile, const std::string& keyFile, ConnectionLimits limits = {});
  ~HttpsListener();
  HttpsListener(const HttpsListener&) = delete;
  HttpsListener& operator=(const HttpsListener&) = delete;

  // Loads the certificate chain and its key (PEM files); before Start or Run. False when either
  // cannot be loaded or the key is not the certificate's; the listener then serves nothing.
  bool LoadCertificate(const std::string& certFile, const std::string& keyFile);
  // True once a certificate and its key are loaded.
  bool IsValid() const;
  // Routes and settings; add routes before Start.
  httplib::Server& Http();
  // The largest body taken on paths that start with `prefix` (the longest matching prefix wins;
  // others get the limits' default). Set before Start.
  void SetBodyLimit(const std::string& prefix, size_t bytes);
  // A route that may answer more than the limits' answerRoom says what it expects to answer before it
  // runs: a request of `method` on `path` (the route's own path, no pattern) whose estimate is larger
  // waits, before its route runs, until that much memory is booked for it. A route that says nothing
  // is expected to answer within answerRoom; whatever it answers is booked once made. Set before Start.
  void ExpectAnswer(const std::string& method, const std::string& path, AnswerEstimate estimate);
  // Binds (port 0 picks a free port) without serving yet, so that a program can find its port taken
  // before it sets anything up. False when binding fails.
  bool Bind(const std::string& host, int port);
  // Serves the bound port on a background thread; Start(host, port) binds first. False when the
  // listener is not bound (binding failed) or has no certificate.
  bool Start();
  bool Start(const std::string& host, int port) { return Bind(host, port) && Start(); }
  // Serves on the calling thread until Stop is called from elsewhere.
  bool Run(const std::string& host, int port);
  void Stop();
  int Port() const { return port_; }
  // The memory of the bodies being read (tests read what it holds and drive its clock).
  BodyBudget& BodyMemory() { return hub_->BodyMemory(); }
  // Judges the connections' deadlines, their answers' progress and the body memory by another clock
  // (a test drives its own).
  void SetClock(ConnectionHub::Clock clock) { hub_->SetClock(std::move(clock)); }

private:
  class Router;
  class Estimates;

  SSL_CTX* context_ = nullptr;
  bool certified_ = false;
  std::unique_ptr<ConnectionHub> hub_;
  std::unique_ptr<Router> http_;
  std::unique_ptr<Estimates> estimates_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace platform::listener
