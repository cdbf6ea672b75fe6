#pragma once
// The keys a client is counted and shared out under: its address (an IPv6 client by its /64, for one
// subscriber usually holds a whole /64; an IPv4 address written as IPv6 as IPv4) and the network the
// address lies in at any prefix length. Used by the listener for its caps and shares, and by the
// servers built on it for their own tables.
#include <sys/socket.h>

#include <string>

namespace platform::listener {

// The key a client address is counted under: the address itself, or for IPv6 its /64 network
// (one subscriber usually holds a whole /64); an IPv4 address written as IPv6 is counted as IPv4.
std::string ClientAddressKey(const std::string& address);
// The network a client address lies in, as "first address/bits": its first `ipv4Bits` bits for IPv4
// (also written as IPv6), its first `ipv6Bits` for IPv6. A ClientAddressKey is read as the address it
// names (ask for no more than its 64 bits); text that is no address is its own key.
std::string ClientNetworkKey(const std::string& address, int ipv4Bits, int ipv6Bits);
// A socket address as text (an IPv4-mapped address in its IPv4 form) and its port; false for a
// family that is neither IPv4 nor IPv6.
bool SocketAddressText(const sockaddr_storage& addr, std::string* text, int* port);

}  // namespace platform::listener
