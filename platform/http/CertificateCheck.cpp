/*
 * Verifies a server's DER certificate chain with OpenSSL. The first element is the leaf, the rest
 * form an untrusted stack of intermediates, and the trust anchors come only from the given PEM
 * file. The host is set on the verify parameters, so X509_verify_cert checks both the path to an
 * anchor and the leaf's name. Any parse, allocation, load or verify failure yields false.
 */
#include "platform/http/CertificateCheck.h"

#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <memory>

namespace platform::http {

namespace {

// One deleter serves all four OpenSSL types, so each unique_ptr frees its object on every early
// return; the stack overload also frees the certificates the stack holds.
struct Free {
  void operator()(X509* x) const { X509_free(x); }
  void operator()(X509_STORE* s) const { X509_STORE_free(s); }
  void operator()(X509_STORE_CTX* c) const { X509_STORE_CTX_free(c); }
  void operator()(STACK_OF(X509) * s) const { sk_X509_pop_free(s, X509_free); }
};

X509* FromDer(const std::string& der) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
  return d2i_X509(nullptr, &p, static_cast<long>(der.size()));
}

}  // namespace

bool ChainTrustedBy(const std::vector<std::string>& derChain, const std::string& caFile,
                    const std::string& host) {
  if (derChain.empty() || caFile.empty() || host.empty()) return false;
  std::unique_ptr<X509, Free> leaf(FromDer(derChain.front()));
  std::unique_ptr<STACK_OF(X509), Free> untrusted(sk_X509_new_null());
  std::unique_ptr<X509_STORE, Free> store(X509_STORE_new());
  std::unique_ptr<X509_STORE_CTX, Free> ctx(X509_STORE_CTX_new());
  if (!leaf || !untrusted || !store || !ctx) return false;
  for (size_t i = 1; i < derChain.size(); ++i) {
    X509* cert = FromDer(derChain[i]);
    if (!cert || !sk_X509_push(untrusted.get(), cert)) {
      // A certificate that failed to push is not yet owned by the stack, so it is freed here;
      // X509_free does nothing with null.
      X509_free(cert);
      return false;
    }
  }
  if (X509_STORE_load_file(store.get(), caFile.c_str()) != 1) return false;
  if (X509_STORE_CTX_init(ctx.get(), store.get(), leaf.get(), untrusted.get()) != 1) return false;
  X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx.get());
  // Brackets around an IPv6 literal are stripped, so "[::1]" becomes "::1" and the IP parser can
  // read it.
  const std::string bare = host.size() > 2 && host.front() == '[' ? host.substr(1, host.size() - 2) : host;
  // An address is matched against the certificate's IP entries, a name against its DNS names.
  if (X509_VERIFY_PARAM_set1_ip_asc(param, bare.c_str()) != 1 &&
      X509_VERIFY_PARAM_set1_host(param, bare.c_str(), bare.size()) != 1)
    return false;
  return X509_verify_cert(ctx.get()) == 1;
}

}  // namespace platform::http
