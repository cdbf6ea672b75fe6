#include "platform/listener/TlsCertificate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <set>

#include "platform/core/FileText.h"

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
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free>>;

constexpr long kSecondsPerDay = 24L * 60 * 60;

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

// What `write` puts out as PEM, or "" when it fails.
std::string PemText(const std::function<int(BIO*)>& write) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  if (!bio || write(bio.get()) != 1) return {};
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return size > 0 ? std::string(data, static_cast<size_t>(size)) : std::string();
}

// A key file is never asked for a pass phrase: one that wants one is a key this program cannot use.
int NoPassPhrase(char*, int, int, void*) {
  return 0;
}

template <typename T>
T* ReadPem(const std::string& path, T* (*read)(FILE*, T**, pem_password_cb*, void*)) {
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return nullptr;
  T* value = read(f, nullptr, NoPassPhrase, nullptr);
  std::fclose(f);
  return value;
}

}  // namespace

bool MakeSelfSignedCertificate(const CertificateFiles& files, const std::vector<std::string>& names,
                               std::string* error, std::time_t now) {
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
  // An hour back: a client whose clock is a little behind the server's still takes it.
  if (!X509_time_adj_ex(X509_getm_notBefore(cert.get()), 0, -3600, &now) ||
      !X509_time_adj_ex(X509_getm_notAfter(cert.get()), static_cast<int>(kCertificateDays), 0, &now))
    return fail("certificate time failed");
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

  const std::string keyText = PemText([&](BIO* bio) {
    return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  const std::string certText = PemText([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()); });
  if (keyText.empty() || certText.empty()) return fail("PEM encoding failed");
  // Both written before either is renamed into place, the key first: a failure while writing (a
  // full disk, a file size limit, a certificate linked into a folder that cannot be written) leaves
  // the old pair whole, and the certificate, which the clients trust, names a key that is already
  // there. Only a rename failing between the two leaves the old certificate beside the new key,
  // which CheckCertificatePair finds.
  size_t failed = 0;
  if (!platform::WriteFilesAtomically({{files.keyFile, keyText, 0600}, {files.certFile, certText, 0644}},
                                      &failed)) {
    if (error)
      *error = std::string(failed == 0 ? "cannot write key file" : "cannot write certificate file") + ": " +
               std::strerror(errno);
    return false;
  }
  return true;
}

namespace {

// VouchesOnlyFor over a certificate read already.
bool CertificateVouchesOnlyFor(X509* cert, const std::vector<std::string>& names) {
  if (X509_check_ca(cert) != 0 || (X509_get_key_usage(cert) & KU_KEY_CERT_SIGN) != 0) return false;
  using NamesPtr = std::unique_ptr<GENERAL_NAMES, Deleter<GENERAL_NAMES_free>>;
  NamesPtr san(static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr)));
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

}  // namespace

bool VouchesOnlyFor(const std::string& certFile, const std::vector<std::string>& names) {
  X509Ptr cert(ReadPem(certFile, PEM_read_X509));
  return cert && CertificateVouchesOnlyFor(cert.get(), names);
}

PairFault CheckCertificatePair(const CertificateFiles& files, const std::vector<std::string>& names,
                               std::time_t now) {
  X509Ptr cert(ReadPem(files.certFile, PEM_read_X509));
  if (!cert) return access(files.certFile.c_str(), F_OK) == 0 ? PairFault::kOtherKind : PairFault::kMissing;
  if (!CertificateVouchesOnlyFor(cert.get(), names)) return PairFault::kOtherKind;
  // The key before the times: a pair whose key is not there cannot serve at all, and one that
  // expires soon may be served only whole.
  PkeyPtr key(ReadPem(files.keyFile, PEM_read_PrivateKey));
  if (!key) return PairFault::kKeyUnusable;
  if (X509_check_private_key(cert.get(), key.get()) != 1) return PairFault::kKeyMismatch;
  std::time_t soon = now + kRemakeDaysBefore * kSecondsPerDay;
  // X509_cmp_time: -1 when the certificate's time is before the given one, 0 when it cannot tell.
  if (X509_cmp_time(X509_get0_notAfter(cert.get()), &now) <= 0) return PairFault::kExpired;
  if (X509_cmp_time(X509_get0_notAfter(cert.get()), &soon) <= 0) return PairFault::kExpiring;
  if (X509_cmp_time(X509_get0_notBefore(cert.get()), &now) >= 0) return PairFault::kNotYetValid;
  return PairFault::kNone;
}

const char* PairFaultText(PairFault fault) {
  switch (fault) {
    case PairFault::kNone:
      return "sound";
    case PairFault::kMissing:
      return "missing";
    case PairFault::kOtherKind:
      return "not a certificate for this machine only";
    case PairFault::kExpired:
      return "expired";
    case PairFault::kExpiring:
      static_assert(kRemakeDaysBefore == 30, "the text names the margin");
      return "expires within 30 days";
    case PairFault::kNotYetValid:
      return "not valid yet (the clock was set back)";
    case PairFault::kKeyUnusable:
      return "its key cannot be read";
    case PairFault::kKeyMismatch:
      return "its key belongs to another certificate";
  }
  return "";
}

KeptPair KeepCertificatePair(const CertificateFiles& files, const std::vector<std::string>& names) {
  // The folder itself is the lock (no lock file is left behind); flock goes with the process
  // however it ends. Where the folder cannot be locked, each file is still written whole.
  const auto slash = files.certFile.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : files.certFile.substr(0, slash + 1);
  const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock >= 0)
    while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
  const std::time_t now = std::time(nullptr);
  KeptPair kept;
  kept.found = CheckCertificatePair(files, names, now);
  if (kept.found != PairFault::kNone) kept.made = MakeSelfSignedCertificate(files, names, &kept.error, now);
  // A pair that could not be made again serves while it is valid; looked at again, since a rename
  // failing between the two files leaves the old certificate beside a key not its own.
  kept.serves =
      kept.found == PairFault::kNone || kept.made ||
      (kept.found == PairFault::kExpiring && CheckCertificatePair(files, names, now) == PairFault::kExpiring);
  if (X509Ptr cert{ReadPem(files.certFile, PEM_read_X509)}; cert && kept.serves) {
    std::tm expires{};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(cert.get()), &expires) == 1) kept.expires = timegm(&expires);
  }
  if (lock >= 0) close(lock);
  return kept;
}

}  // namespace platform::listener
