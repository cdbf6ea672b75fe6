#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <fstream>

#include "platform/http/CertificateCheck.h"
#include "platform/listener/TlsCertificate.h"
#include "testing/TempDir.h"

using platform::http::ChainTrustedBy;

namespace {

// Only the first certificate in the file is read; an empty result on any failure lets callers
// assert on emptiness.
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

// A failed creation is recorded as a test failure; the paths are returned either way.
platform::listener::CertificateFiles Make(const qtv::testing::TempDir& dir, const std::string& name) {
  platform::listener::CertificateFiles files{dir.Path() + "/" + name + ".pem",
                                             dir.Path() + "/" + name + ".key"};
  std::string error;
  EXPECT_TRUE(platform::listener::MakeSelfSignedCertificate(files, {"127.0.0.1", "localhost"}, &error))
      << error;
  return files;
}

// A certificate for `san` that the key of `anchor` signs, as whoever held that key could make one.
std::string SignedWithKeyOf(const platform::listener::CertificateFiles& anchor, const std::string& san) {
  FILE* f = std::fopen(anchor.keyFile.c_str(), "r");
  if (!f) return {};
  EVP_PKEY* key = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
  std::fclose(f);
  f = std::fopen(anchor.certFile.c_str(), "r");
  X509* issuer = f ? PEM_read_X509(f, nullptr, nullptr, nullptr) : nullptr;
  if (f) std::fclose(f);
  X509* cert = X509_new();
  std::string der;
  if (key && issuer && cert) {
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 2);
    // A window from one minute back to an hour ahead keeps the certificate valid throughout the
    // test, so expiry plays no part in the refusals.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // The issuer name equals the anchor's subject, so chain building pairs the new certificate
    // with the anchor.
    X509_set_issuer_name(cert, X509_get_subject_name(issuer));
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, san.c_str())) {
      X509_add_ext(cert, ext, -1);
      X509_EXTENSION_free(ext);
    }
    unsigned char* out = nullptr;
    // Serialization happens only after a successful signature; otherwise der stays empty and the
    // caller's ASSERT fails.
    const int n = X509_sign(cert, key, EVP_sha256()) > 0 ? i2d_X509(cert, &out) : 0;
    if (n > 0) der.assign(reinterpret_cast<char*>(out), static_cast<size_t>(n));
    OPENSSL_free(out);
  }
  X509_free(cert);
  X509_free(issuer);
  EVP_PKEY_free(key);
  return der;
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
  // A missing anchor file fails at loading, an empty chain and an empty host fail at the first
  // check, and undecodable bytes fail when the leaf is parsed.
  EXPECT_FALSE(ChainTrustedBy({der}, dir.Path() + "/missing.pem", "127.0.0.1"));
  EXPECT_FALSE(ChainTrustedBy({}, ours.certFile, "127.0.0.1"));
  EXPECT_FALSE(ChainTrustedBy({"not a certificate"}, ours.certFile, "127.0.0.1"));
  EXPECT_FALSE(ChainTrustedBy({der}, ours.certFile, ""));
}

// The trust anchor is the server's own certificate: its key vouches for the server and for nothing
// it might sign, whatever the host.
TEST(CertificateCheck, TheAnchorsKeySignsForNoOtherHost) {
  qtv::testing::TempDir dir;
  auto ours = Make(dir, "ours");
  const std::string anchor = DerOf(ours.certFile);
  // The last pair names the anchor's own address, so a refusal there cannot come from a host
  // mismatch.
  for (const auto& [host, san] : {std::pair<std::string, std::string>{"evil.example", "DNS:evil.example"},
                                  {"127.0.0.2", "IP:127.0.0.2"},
                                  {"127.0.0.1", "IP:127.0.0.1"}}) {
    SCOPED_TRACE(host);
    const std::string forged = SignedWithKeyOf(ours, san);
    ASSERT_FALSE(forged.empty());
    // Each forged certificate is tried both with the anchor appended as an intermediate and alone;
    // both must fail.
    EXPECT_FALSE(ChainTrustedBy({forged, anchor}, ours.certFile, host));
    EXPECT_FALSE(ChainTrustedBy({forged}, ours.certFile, host));
  }
}

TEST(CertificateCheck, TellsACertificateThatVouchesOnlyForItsNames) {
  qtv::testing::TempDir dir;
  auto ours = Make(dir, "ours");
  // What an earlier version made: a certificate that could sign others.
  const std::string signer = dir.Path() + "/signer.pem";
  std::ofstream(signer) << "-----BEGIN CERTIFICATE-----\n"
                           "MIIBvjCCAWOgAwIBAgIQDnOMaopffMHg/Vnc+qTEzjAKBggqhkjOPQQDAjAcMRow\n"
                           "GAYDVQQDDBFUb3ZpblNlcnZlciBsb2NhbDAeFw0yNjEyMTQxNjMyMjZaFw0yOTAz\n"
                           "MTgxNzMyMjZaMBwxGjAYBgNVBAMMEVRvdmluU2VydmVyIGxvY2FsMFkwEwYHKoZI\n"
                           "zj0CAQYIKoZIzj0DAQcDQgAEQWZxNmElkSji5XYjlnGRla9X27DvxF0PaCKEJrNM\n"
                           "Bpx73R66AYvOZemi6JUX7DRMhwMJHx7U2y7oG3FrZz6de6OBhjCBgzAPBgNVHRMB\n"
                           "Af8EBTADAQH/MA4GA1UdDwEB/wQEAwIChDATBgNVHSUEDDAKBggrBgEFBQcDATAd\n"
                           "BgNVHQ4EFgQU475iSr8YfKmDuWksEa5T/z8k7+cwLAYDVR0RBCUwI4cEfwAAAYcQ\n"
                           "AAAAAAAAAAAAAAAAAAAAAYIJbG9jYWxob3N0MAoGCCqGSM49BAMCA0kAMEYCIQDv\n"
                           "5q6s3xS9byPAQU5iTz7LSNhxLC2qGwmiA5l/JvM1JgIhALU79S9pteFZoC1pjUGu\n"
                           "UbxzsLkm4j7/4LzgZoVYi/uc\n"
                           "-----END CERTIFICATE-----\n";
  using platform::listener::VouchesOnlyFor;
  // The names are matched as a set: the order here differs from Make's list and still passes.
  EXPECT_TRUE(VouchesOnlyFor(ours.certFile, {"localhost", "127.0.0.1"}));
  // Equality is needed both ways: a list short of the certificate's names fails, and so does one
  // with an extra name.
  EXPECT_FALSE(VouchesOnlyFor(ours.certFile, {"127.0.0.1"})) << "names more";
  EXPECT_FALSE(VouchesOnlyFor(ours.certFile, {"127.0.0.1", "localhost", "::1"})) << "names fewer";
  EXPECT_FALSE(VouchesOnlyFor(signer, {"127.0.0.1", "::1", "localhost"})) << "signs others";
  EXPECT_FALSE(VouchesOnlyFor(dir.Path() + "/missing.pem", {"127.0.0.1"}));
}
