#pragma once
// The network a client's address lies in, as a provider hands addresses out in one place: an IPv4
// /16, an IPv6 /32. What the stand-in server shares out by network (an account's captcha turns, the
// packet sessions a full table gives up) is shared by this one measure. A machine may have a whole
// /24 or /48 to ask from, but takes no more than one network's share from it; not a /48 for IPv6,
// since a /32 holds 65,536 of them and whoever holds one (a provider, or anyone registered as one)
// could tie every other network; few hold addresses in thousands of /32s. What it costs: others who
// share a network with a flood share its lot.
#include <string>

#include "platform/listener/ClientKeys.h"

namespace server {

inline constexpr int kProviderNetworkBitsIpv4 = 16;
inline constexpr int kProviderNetworkBitsIpv6 = 32;

// `client` is an address or its ClientAddressKey.
inline std::string ProviderNetworkOf(const std::string& client) {
  return platform::listener::ClientNetworkKey(client, kProviderNetworkBitsIpv4, kProviderNetworkBitsIpv6);
}

}  // namespace server
