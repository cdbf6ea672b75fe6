#pragma once
// Checks a server's certificate chain against the program's trust anchor file, as the HTTP
// client does for its own requests: the chain must lead to a certificate of the file and the
// first certificate must name the host. Used where another component (the web view) meets a
// certificate that the system's store does not know.
#include <string>
#include <vector>

namespace platform::http {

// chain: DER certificates, the server's own first. host: a DNS name or an IP address.
bool ChainTrustedBy(const std::vector<std::string>& derChain, const std::string& caFile,
                    const std::string& host);

}  // namespace platform::http
