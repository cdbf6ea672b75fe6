#include "testing/HttpsPeer.h"

#include <stdexcept>

namespace qtv::testing {

platform::listener::CertificateFiles MakeLoopbackCertificate(const TempDir& dir) {
  platform::listener::CertificateFiles files{dir.File("server.pem"), dir.File("server.key")};
  std::string error;
  // Any failure becomes an exception, so a test never runs without a certificate.
  if (!platform::listener::MakeSelfSignedCertificate(files, {"127.0.0.1", "localhost"}, &error))
    throw std::runtime_error("certificate: " + error);
  return files;
}

// Members are built in declaration order (folder, then certificate, then listener), so the files
// exist before the listener reads them.
HttpsPeer::HttpsPeer(platform::listener::ConnectionLimits limits)
    : certificate_(MakeLoopbackCertificate(dir_)),
      listener_(certificate_.certFile, certificate_.keyFile, limits) {}

std::string HttpsPeer::Origin() const {
  return "https://127.0.0.1:" + std::to_string(Port());
}

}  // namespace qtv::testing
