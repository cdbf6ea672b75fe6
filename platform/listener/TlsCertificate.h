#pragma once
// Self-signed TLS certificates for the stand-in server: made at its first start (for the default
// endpoint) and by tests. The certificate is its own trust anchor, so clients pass the certificate
// file as their CA file; it is therefore a leaf that can vouch for its own names only and sign no
// other certificate (its key, were it ever taken, could not speak for another host).
#include <ctime>
#include <string>
#include <vector>

namespace platform::listener {

struct CertificateFiles {
  std::string certFile;  // PEM certificate (give this to clients as CA file)
  std::string keyFile;   // PEM private key, written with mode 0600
};

// How long a certificate made here is valid.
inline constexpr long kCertificateDays = 825;
// A certificate is made again this long before it expires: longer than one run of the server (it
// starts with the first program and stops with the last), so the certificate it serves does not run
// out while it serves; short beside kCertificateDays, and a new certificate costs the clients nothing
// (they read the file for each connection).
inline constexpr long kRemakeDaysBefore = 30;

// Makes a P-256 key and a self-signed certificate valid for the given names (IP addresses and
// DNS names) from an hour before `now` for kCertificateDays, and writes both files. Both are written
// whole to temporary files beside them before either is renamed into place, the key first: a reader
// meets either file whole, and the certificate clients trust is there only once its key is. False
// (with error set) when anything fails; the files are then as they were, unless a rename failed
// between the two and the key alone is new.
bool MakeSelfSignedCertificate(const CertificateFiles& files, const std::vector<std::string>& names,
                               std::string* error, std::time_t now = std::time(nullptr));

// True when the certificate file holds a certificate that can sign no other (no CA, no certificate
// signing) and names exactly these names: one MakeSelfSignedCertificate made for them.
bool VouchesOnlyFor(const std::string& certFile, const std::vector<std::string>& names);

// What keeps a certificate and key from serving these names at `now`.
enum class PairFault {
  kNone,
  kMissing,    // no certificate file
  kOtherKind,  // not a leaf for exactly these names (VouchesOnlyFor)
  kExpired,
  kExpiring,     // still valid, but expires within kRemakeDaysBefore
  kNotYetValid,  // made for a later time (the clock was set back since)
  kKeyUnusable,  // the key file is missing or holds no key this program can read
  kKeyMismatch,  // the key is not the certificate's
};
PairFault CheckCertificatePair(const CertificateFiles& files, const std::vector<std::string>& names,
                               std::time_t now);
// The fault in a few English words, for the server's log.
const char* PairFaultText(PairFault fault);

// What KeepCertificatePair found and did.
struct KeptPair {
  PairFault found = PairFault::kNone;  // what was wrong with the pair in place (kNone: sound, kept)
  bool made = false;                   // a new pair took its place
  std::string error;                   // why a new pair that was wanted could not be made
  // The pair in place can serve: sound, made anew, or, where no new one could be made (a folder that
  // cannot be written), one that expires within kRemakeDaysBefore but is valid still.
  bool serves = false;
  // When the certificate that serves expires (0 when none does): a server runs on past it unless
  // started again, and the clients refuse it from then on.
  std::time_t expires = 0;
};

// Keeps the pair when CheckCertificatePair finds it sound now, and makes a new one in its place
// otherwise. It holds a lock on the certificate's folder meanwhile, so that servers starting at the
// same time check and make one after the other: one makes the pair, the others keep it.
KeptPair KeepCertificatePair(const CertificateFiles& files, const std::vector<std::string>& names);

}  // namespace platform::listener
