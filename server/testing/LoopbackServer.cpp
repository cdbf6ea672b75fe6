#include "server/testing/LoopbackServer.h"

#include "testing/HttpsPeer.h"

namespace server::testing {

std::unique_ptr<TovinServer> MakeTestServer(const qtv::testing::TempDir& dir, std::string& caFile,
                                            platform::listener::ConnectionLimits limits) {
  auto files = qtv::testing::MakeLoopbackCertificate(dir);
  caFile = files.certFile;
  return std::make_unique<TovinServer>(files.certFile, files.keyFile, limits);
}

std::unique_ptr<TovinServer> StartTestServer(const qtv::testing::TempDir& dir,
                                             std::unique_ptr<Service> service, std::string& caFile,
                                             std::string& baseUrl) {
  auto server = MakeTestServer(dir, caFile);
  server->AddService(std::move(service));
  // Port 0 lets the system choose; the port is known only after Start, so baseUrl is built
  // afterwards.
  if (!server->Start("127.0.0.1", 0)) return nullptr;
  baseUrl = "https://127.0.0.1:" + std::to_string(server->Port());
  return server;
}

LoopbackServer::LoopbackServer() : store_(std::make_shared<StatsRowStore>()) {
  server_ = MakeTestServer(dir_, caFile_);
  server_->AddService(std::make_unique<StatsCollector>(store_));
  started_ = server_->Start("127.0.0.1", 0);
}

LoopbackServer::~LoopbackServer() {
  server_->Stop();
}

std::string LoopbackServer::BaseUrl() const {
  return "https://127.0.0.1:" + std::to_string(Port());
}

std::string LoopbackServer::CollectUrl(const std::string& appKey) const {
  return BaseUrl() + StatsCollector::kPathPrefix + appKey;
}

}  // namespace server::testing
