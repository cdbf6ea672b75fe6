#pragma once
// Test support: a loopback HTTPS peer for client tests. cpp-httplib on 127.0.0.1 at a free port,
// with a certificate made for this run; the test adds the routes, clients trust CaFile().
#include <string>
#include <utility>

#include "platform/listener/HttpsListener.h"
#include "platform/listener/TlsCertificate.h"
#include "testing/TempDir.h"

namespace qtv::testing {

// A self-signed certificate for 127.0.0.1 and localhost, written into `dir`; throws
// std::runtime_error when it cannot be made.
platform::listener::CertificateFiles MakeLoopbackCertificate(const TempDir& dir);

class HttpsPeer {
public:
  explicit HttpsPeer(platform::listener::ConnectionLimits limits = {});

  // Routes and hooks; add routes before Start.
  httplib::Server& Http() { return listener_.Http(); }
  void SetBodyLimit(const std::string& prefix, size_t bytes) { listener_.SetBodyLimit(prefix, bytes); }
  void ExpectAnswer(const std::string& method, const std::string& path,
                    platform::listener::HttpsListener::AnswerEstimate estimate) {
    listener_.ExpectAnswer(method, path, std::move(estimate));
  }
  // Serves on a thread of its own until the peer goes. False when it could not bind.
  bool Start() { return listener_.Start("127.0.0.1", 0); }
  // Stops serving before the peer goes (the requests being handled finish).
  void Stop() { listener_.Stop(); }
  int Port() const { return listener_.Port(); }
  // The listener's deadlines and body memory by a clock the test drives.
  void SetClock(platform::listener::ConnectionHub::Clock clock) { listener_.SetClock(std::move(clock)); }
  // What the bodies being read and the answers being sent hold.
  const platform::listener::BodyBudget& BodyMemory() { return listener_.BodyMemory(); }
  // "https://127.0.0.1:<port>"
  std::string Origin() const;
  const std::string& CaFile() const { return certificate_.certFile; }
  // The peer's own folder (it holds the certificate); a test may keep its files there too.
  const TempDir& Dir() const { return dir_; }

private:
  TempDir dir_;
  platform::listener::CertificateFiles certificate_;
  platform::listener::HttpsListener listener_;
};

}  // namespace qtv::testing
