#include "platform/listener/TlsCertificate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>

namespace platform::listener {

namespace {

template <auto Fn>
struct Deleter {
  template <typename T>
  void operator()(T* p) const {
    Fn(p);
  }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, Deleter<X509_free>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION_free>>;

bool IsIpAddress(const std::string& name) {
  unsigned char buf[16];
  return inet_pton(AF_INET, name.c_str(), buf) == 1 || inet_pton(AF_INET6, name.c_str(), buf) == 1;
}

bool AddExtension(X509* cert, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  ExtPtr ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str()));
  return ext && X509_add_ext(cert, ext.get(), -1) == 1;
}

// Writes through a file created with mode 0600 (a private key must never be readable by others).
bool WritePem(const std::string& path, bool privateFile, const std::function<int(FILE*)>& write) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, privateFile ? 0600 : 0644);
  if (fd < 0) return false;
  FILE* f = fdopen(fd, "w");
  if (!f) {
    close(fd);
    return false;
  }
  bool ok = write(f) == 1;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

bool MakeSelfSignedCertificate(const CertificateFiles& files, const std::vector<std::string>& names,
                               std::string* error) {
  auto fail = [error](const char* what) {
    if (error) *error = what;
    return false;
  };
  PkeyPtr key(EVP_EC_gen("P-256"));
  if (!key) return fail("key generation failed");
  X509Ptr cert(X509_new());
  if (!cert) return fail("out of memory");
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  if (std::FILE* r = std::fopen("/dev/urandom", "rb")) {
    if (std::fread(serial, 1, sizeof serial, r) != sizeof serial) serial[0] = 1;
    std::fclose(r);
  }
  serial[0] &= 0x7f;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
  BN_free(bn);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60L * 60 * 24 * 825);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* subject = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("TovinServer local"), -1, -1, 0);
  X509_set_issuer_name(cert.get(), subject);

  std::string san;
  for (const auto& name : names) {
    if (!san.empty()) san += ",";
    san += (IsIpAddress(name) ? "IP:" : "DNS:") + name;
  }
  if (san.empty()) return fail("no names");
  // A leaf: what the clients trust is this one certificate, never what its key might sign.
  if (!AddExtension(cert.get(), NID_basic_constraints, "critical,CA:FALSE") ||
      !AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature") ||
      !AddExtension(cert.get(), NID_ext_key_usage, "serverAuth") ||
      !AddExtension(cert.get(), NID_subject_key_identifier, "hash") ||
      !AddExtension(cert.get(), NID_subject_alt_name, san))
    return fail("certificate extension failed");
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return fail("signing failed");

  if (!WritePem(files.keyFile, true, [&](FILE* f) {
        return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
      }))
    return fail("cannot write key file");
  if (!WritePem(files.certFile, false, [&](FILE* f) { return PEM_write_X509(f, cert.get()); }))
    return fail("cannot write certificate file");
  return true;
}

bool VouchesOnlyFor(const std::string& certFile, const std::vector<std::string>& names) {
  std::FILE* f = std::fopen(certFile.c_str(), "r");
  if (!f) return false;
  X509Ptr cert(PEM_read_X509(f, nullptr, nullptr, nullptr));
  std::fclose(f);
  if (!cert || X509_check_ca(cert.get()) != 0 || (X509_get_key_usage(cert.get()) & KU_KEY_CERT_SIGN) != 0)
    return false;
  using NamesPtr = std::unique_ptr<GENERAL_NAMES, Deleter<GENERAL_NAMES_free>>;
  NamesPtr san(
      static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert.get(), NID_subject_alt_name, nullptr, nullptr)));
  if (!san) return false;
  std::set<std::string> have, want;
  for (int i = 0; i < sk_GENERAL_NAME_num(san.get()); ++i) {
    const GENERAL_NAME* name = sk_GENERAL_NAME_value(san.get(), i);
    int type = 0;
    const auto* value = static_cast<const ASN1_STRING*>(GENERAL_NAME_get0_value(name, &type));
    if (type != GEN_IPADD && type != GEN_DNS) return false;
    have.insert((type == GEN_IPADD ? "IP:" : "DNS:") +
                std::string(reinterpret_cast<const char*>(ASN1_STRING_get0_data(value)),
                            static_cast<size_t>(ASN1_STRING_length(value))));
  }
  for (const auto& name : names) {
    unsigned char ip[16];
    if (inet_pton(AF_INET, name.c_str(), ip) == 1)
      want.insert("IP:" + std::string(reinterpret_cast<char*>(ip), 4));
    else if (inet_pton(AF_INET6, name.c_str(), ip) == 1)
      want.insert("IP:" + std::string(reinterpret_cast<char*>(ip), 16));
    else
      want.insert("DNS:" + name);
  }
  return have == want;
}

}  // namespace platform::listener
