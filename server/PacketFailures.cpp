/*
 * Counts the failed packet logins of each client address key, with the time of the last one.
 * NeedsCaptcha compares the live count with beforeCaptcha_, and Clear forgets a client after a
 * good login. The table is capped by forgetting stale entries, then the oldest tenth.
 */
#include "server/PacketFailures.h"

#include <algorithm>

#include "platform/core/SteadyClock.h"
#include "platform/listener/ClientKeys.h"
#include "server/DropOldestTenth.h"

namespace server {

// maxClients is kept at least 1.
PacketFailures::PacketFailures(int beforeCaptcha, Clock clock, size_t maxClients)
    : beforeCaptcha_(beforeCaptcha), clock_(std::move(clock)), maxClients_(std::max<size_t>(maxClients, 1)) {}

int64_t PacketFailures::Now() const {
  return clock_ ? clock_() : platform::SteadyMs();
}

void PacketFailures::Count(const std::string& client, bool askCaptcha) {
  const std::string key = platform::listener::ClientAddressKey(client);
  const int64_t now = Now();
  auto it = counts_.find(key);
  if (it == counts_.end()) {
    if (counts_.size() >= maxClients_) {
      std::erase_if(counts_, [&](const auto& entry) { return now - entry.second.lastMs > kForgetMs; });
      if (counts_.size() >= maxClients_)
        DropOldestTenth(counts_, [](const auto& entry) { return entry.second.lastMs; });
    }
    it = counts_.emplace(key, Entry{0, now}).first;
  }
  Entry& entry = it->second;
  // Failures older than kForgetMs start the count again from zero.
  if (now - entry.lastMs > kForgetMs) entry.failures = 0;
  // askCaptcha lifts the count straight to the threshold: with beforeCaptcha 3, a fresh client
  // gets max(1, 3) = 3 and needs a captcha at once.
  entry.failures = std::max(entry.failures + 1, askCaptcha ? beforeCaptcha_ : 0);
  entry.lastMs = now;
}

bool PacketFailures::NeedsCaptcha(const std::string& client) {
  auto it = counts_.find(platform::listener::ClientAddressKey(client));
  if (it == counts_.end()) return false;
  // An expired entry is erased on reading and asks no captcha.
  if (Now() - it->second.lastMs > kForgetMs) {
    counts_.erase(it);
    return false;
  }
  return it->second.failures >= beforeCaptcha_;
}

void PacketFailures::Clear(const std::string& client) {
  counts_.erase(platform::listener::ClientAddressKey(client));
}

}  // namespace server
