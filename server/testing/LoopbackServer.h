#pragma once
// Test support: a TovinServer with the statistics collector on 127.0.0.1 (free port), with a
// certificate made for this run in a temporary folder. Clients trust CaFile().
#include <memory>
#include <string>

#include "server/StatsCollector.h"
#include "server/TovinServer.h"
#include "testing/TempDir.h"

namespace server::testing {

// A TovinServer with no services yet, serving a certificate for 127.0.0.1 made in `dir`; the
// certificate file, which clients trust, goes to `caFile`.
std::unique_ptr<TovinServer> MakeTestServer(const qtv::testing::TempDir& dir, std::string& caFile,
                                            platform::listener::ConnectionLimits limits = {});
// The same with one service, started on a free port (null when it could not start). The base URL
// "https://127.0.0.1:<port>" goes to `baseUrl`.
std::unique_ptr<TovinServer> StartTestServer(const qtv::testing::TempDir& dir,
                                             std::unique_ptr<Service> service, std::string& caFile,
                                             std::string& baseUrl);

class LoopbackServer {
public:
  LoopbackServer();
  ~LoopbackServer();

  bool Started() const { return started_; }
  int Port() const { return server_->Port(); }
  std::string BaseUrl() const;
  // The collector's upload URL for an app key.
  std::string CollectUrl(const std::string& appKey) const;
  const std::string& CaFile() const { return caFile_; }
  StatsRowStore& Store() { return *store_; }
  TovinServer& Server() { return *server_; }

private:
  qtv::testing::TempDir dir_;
  std::string caFile_;
  std::shared_ptr<StatsRowStore> store_;
  std::unique_ptr<TovinServer> server_;
  bool started_ = false;
};

}  // namespace server::testing
