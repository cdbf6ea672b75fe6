#pragma once
// Self-signed TLS certificates for the stand-in server: made by the build (for the default
// endpoint of a fresh install) and by tests. The certificate is its own trust anchor, so clients
// pass the certificate file as their CA file.
#include <string>
#include <vector>

namespace platform::listener {

struct CertificateFiles {
  std::string certFile;  // PEM certificate (give this to clients as CA file)
  std::string keyFile;   // PEM private key, written with mode 0600
};

// Makes a P-256 key and a self-signed certificate valid for the given names (IP addresses and
// DNS names) and writes both files. False (with error set) when anything fails.
bool MakeSelfSignedCertificate(const CertificateFiles& files, const std::vector<std::string>& names,
                               std::string* error);

}  // namespace platform::listener
