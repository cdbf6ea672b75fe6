#include "server/testing/LoopbackServer.h"

#include "testing/HttpsPeer.h"

namespace server::testing {

std::unique_ptr<TovinServer> MakeTestServer(const qtv::testing::TempDir& dir, std::string& caFile) {
  auto files = qtv::testing::MakeLoopbackCertificate(dir);
  caFile = files.certFile;
  return std::make_unique<TovinServer>(files.certFile, files.keyFile);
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
