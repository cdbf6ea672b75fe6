#pragma once
// Facts about the machine that device records carry: a stable device id and the system version.
#include <string>
#include <vector>

namespace VHDataSDK {

class UserProfile;

struct NetAdapter {
  std::string name;
  std::string hardwareAddress;  // raw bytes
  bool ethernet = false;
  bool physical = false;  // backed by a device, not a bridge, tunnel or virtual link
};

// The machine's network adapters in the system's order.
std::vector<NetAdapter> ReadAdapters();

// The address the device id stands for: the first physical Ethernet adapter's, else the last
// Ethernet adapter's, as upper-case hex digits; empty when there is no Ethernet adapter.
std::string ChosenAdapterAddress(const std::vector<NetAdapter>& adapters);

// The device id: HMAC-SHA256 of the chosen address under a random per-install key, as 64
// upper-case hex digits, so the raw hardware address never leaves the machine. Empty when there
// is no address.
std::string KeyedDeviceId(const std::string& address, const std::string& key);

// The per-install key kept in the user's SDK settings, made on first use.
std::string DeviceKey(UserProfile& profile);

// Major and minor version of the running kernel (0, 0 when unknown).
void SystemVersion(int* major, int* minor);

}  // namespace VHDataSDK
