#include "statsdk/src/DeviceFacts.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstdlib>

#include "statsdk/src/UserProfile.h"

namespace VHDataSDK {

namespace {
std::string Hex(const unsigned char* data, size_t size) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    out += digits[data[i] >> 4];
    out += digits[data[i] & 15];
  }
  return out;
}
}  // namespace

std::vector<NetAdapter> ReadAdapters() {
  std::vector<NetAdapter> adapters;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return adapters;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_addr || it->ifa_addr->sa_family != AF_PACKET || (it->ifa_flags & IFF_LOOPBACK)) continue;
    const auto* ll = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
    NetAdapter a;
    a.name = it->ifa_name;
    a.hardwareAddress.assign(reinterpret_cast<const char*>(ll->sll_addr), ll->sll_halen);
    a.ethernet = ll->sll_hatype == ARPHRD_ETHER && ll->sll_halen == 6;
    struct stat st {};
    a.physical = stat(("/sys/class/net/" + a.name + "/device").c_str(), &st) == 0;
    adapters.push_back(std::move(a));
  }
  freeifaddrs(list);
  return adapters;
}

std::string ChosenAdapterAddress(const std::vector<NetAdapter>& adapters) {
  std::string chosen;
  for (const auto& a : adapters) {
    if (!a.ethernet) continue;
    chosen = Hex(reinterpret_cast<const unsigned char*>(a.hardwareAddress.data()), a.hardwareAddress.size());
    if (chosen.size() > 254) chosen.resize(254);
    if (a.physical) break;
  }
  return chosen;
}

std::string KeyedDeviceId(const std::string& address, const std::string& key) {
  if (address.empty()) return {};
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(address.data()), address.size(), mac, &length))
    return {};
  return Hex(mac, length);
}

std::string DeviceKey(UserProfile& profile) {
  std::string key = profile.GetString("DeviceKey");
  if (key.size() == 64) return key;
  unsigned char bytes[32];
  if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
  key = Hex(bytes, sizeof bytes);
  profile.Set({{"DeviceKey", key}});
  return key;
}

void SystemVersion(int* major, int* minor) {
  *major = *minor = 0;
  utsname u{};
  if (uname(&u) != 0) return;
  std::sscanf(u.release, "%d.%d", major, minor);
}

}  // namespace VHDataSDK
