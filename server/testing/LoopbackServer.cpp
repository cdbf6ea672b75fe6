#include "server/testing/LoopbackServer.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "server/TlsCertificate.h"

namespace server::testing {

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/qtv-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::unique_ptr<TovinServer> MakeTestServer(const TempDir& dir, std::string& caFile,
                                            ConnectionLimits limits) {
  CertificateFiles files{dir.Path() + "/server.pem", dir.Path() + "/server.key"};
  std::string error;
  if (!MakeSelfSignedCertificate(files, {"127.0.0.1", "localhost"}, &error))
    throw std::runtime_error("certificate: " + error);
  caFile = files.certFile;
  return std::make_unique<TovinServer>(files.certFile, files.keyFile, limits);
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
