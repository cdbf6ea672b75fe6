#pragma once
// Self-signed TLS certificates for the stand-in server: made at its first start (for the default
// endpoint) and by tests. The certificate is its own trust anchor, so clients pass the certificate
// file as their CA file; it is therefore a leaf that can vouch for its own names only and sign no
// other certificate (its key, were it ever taken, could not speak for another host).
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

// True when the certificate file holds a certificate that can sign no other (no CA, no certificate
// signing) and names exactly these names: one MakeSelfSignedCertificate made for them.
bool VouchesOnlyFor(const std::string& certFile, const std::vector<std::string>& names);

}  // namespace platform::listener
