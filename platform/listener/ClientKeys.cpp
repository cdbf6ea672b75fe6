#include "platform/listener/ClientKeys.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>

namespace platform::listener {

namespace {

// An address (or a ClientAddressKey) cut to its first bits: `ipv4Bits` of an IPv4 address (also one
// written as IPv6), `ipv6Bits` of an IPv6 one. False when the text is no address.
struct CutAddress {
  std::string first;  // the first address of the network, as text
  int bits = 0;
  bool ipv4 = false;
};
bool Cut(const std::string& address, int ipv4Bits, int ipv6Bits, CutAddress* cut) {
  const std::string text = address.substr(0, address.find('/'));
  unsigned char bytes[16] = {};
  cut->ipv4 = inet_pton(AF_INET, text.c_str(), bytes) == 1;
  if (!cut->ipv4) {
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return false;
    // A listener on both families hands an IPv4 client over as ::ffff:a.b.c.d; cut to its /64, every
    // IPv4 client would be counted as one.
    cut->ipv4 = IN6_IS_ADDR_V4MAPPED(&v6);
    std::memcpy(bytes, cut->ipv4 ? v6.s6_addr + 12 : v6.s6_addr, cut->ipv4 ? 4 : 16);
  }
  const int width = cut->ipv4 ? 32 : 128;
  cut->bits = std::clamp(cut->ipv4 ? ipv4Bits : ipv6Bits, 0, width);
  for (int i = 0; i < width / 8; ++i)
    bytes[i] &= static_cast<unsigned char>(0xFF00 >> std::clamp(cut->bits - 8 * i, 0, 8));
  char buffer[INET6_ADDRSTRLEN] = {};
  inet_ntop(cut->ipv4 ? AF_INET : AF_INET6, bytes, buffer, sizeof buffer);
  cut->first = buffer;
  return true;
}

}  // namespace

std::string ClientAddressKey(const std::string& address) {
  CutAddress cut;
  if (!Cut(address, 32, 64, &cut)) return address;
  return cut.ipv4 ? cut.first : cut.first + "/64";
}

std::string ClientNetworkKey(const std::string& address, int ipv4Bits, int ipv6Bits) {
  CutAddress cut;
  if (!Cut(address, ipv4Bits, ipv6Bits, &cut)) return address;
  return cut.first + "/" + std::to_string(cut.bits);
}

bool SocketAddressText(const sockaddr_storage& addr, std::string* text, int* port) {
  char buffer[INET6_ADDRSTRLEN] = {};
  if (addr.ss_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&addr);
    inet_ntop(AF_INET, &v4->sin_addr, buffer, sizeof buffer);
    *port = ntohs(v4->sin_port);
  } else if (addr.ss_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&addr);
    if (IN6_IS_ADDR_V4MAPPED(&v6->sin6_addr))
      inet_ntop(AF_INET, &v6->sin6_addr.s6_addr[12], buffer, sizeof buffer);
    else
      inet_ntop(AF_INET6, &v6->sin6_addr, buffer, sizeof buffer);
    *port = ntohs(v6->sin6_port);
  } else {
    return false;
  }
  *text = buffer;
  return true;
}

}  // namespace platform::listener
