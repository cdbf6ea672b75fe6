#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>

#include "platform/http/CertificateCheck.h"
#include "platform/listener/TlsCertificate.h"
#include "testing/TempDir.h"

using platform::http::ChainTrustedBy;

namespace {

std::string DerOf(const std::string& pemFile) {
  FILE* f = std::fopen(pemFile.c_str(), "r");
  if (!f) return {};
  X509* cert = PEM_read_X509(f, nullptr, nullptr, nullptr);
  std::fclose(f);
  if (!cert) return {};
  unsigned char* der = nullptr;
  int n = i2d_X509(cert, &der);
  std::string out = n > 0 ? std::string(reinterpret_cast<char*>(der), static_cast<size_t>(n)) : std::string();
  OPENSSL_free(der);
  X509_free(cert);
  return out;
}

platform::listener::CertificateFiles Make(const qtv::testing::TempDir& dir, const std::string& name) {
  platform::listener::CertificateFiles files{dir.Path() + "/" + name + ".pem",
                                             dir.Path() + "/" + name + ".key"};
  std::string error;
  EXPECT_TRUE(platform::listener::MakeSelfSignedCertificate(files, {"127.0.0.1", "localhost"}, &error))
      << error;
  return files;
}

}  // namespace

TEST(CertificateCheck, OnlyAChainOfTheTrustAnchorNamingTheHostPasses) {
  qtv::testing::TempDir dir;
  auto ours = Make(dir, "ours");
  auto other = Make(dir, "other");
  const std::string der = DerOf(ours.certFile);
  ASSERT_FALSE(der.empty());
  EXPECT_TRUE(ChainTrustedBy({der}, ours.certFile, "127.0.0.1"));
  EXPECT_TRUE(ChainTrustedBy({der}, ours.certFile, "localhost"));
  EXPECT_FALSE(ChainTrustedBy({der}, ours.certFile, "127.0.0.2")) << "another address";
  EXPECT_FALSE(ChainTrustedBy({der}, ours.certFile, "evil.example")) << "another name";
  EXPECT_FALSE(ChainTrustedBy({der}, other.certFile, "127.0.0.1")) << "another trust anchor";
  EXPECT_FALSE(ChainTrustedBy({der}, dir.Path() + "/missing.pem", "127.0.0.1"));
  EXPECT_FALSE(ChainTrustedBy({}, ours.certFile, "127.0.0.1"));
  EXPECT_FALSE(ChainTrustedBy({"not a certificate"}, ours.certFile, "127.0.0.1"));
  EXPECT_FALSE(ChainTrustedBy({der}, ours.certFile, ""));
}
