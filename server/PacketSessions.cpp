#include "server/PacketSessions.h"

#include <algorithm>

#include "platform/core/SteadyClock.h"
#include "platform/listener/ConnectionHub.h"
#include "server/ProviderNetwork.h"

namespace server {

PacketSessions::PacketSessions(Clock clock, size_t maxSessions)
    : clock_(std::move(clock)), maxSessions_(std::max<size_t>(maxSessions, 1)) {}

int64_t PacketSessions::Now() const {
  return clock_ ? clock_() : platform::SteadyMs();
}

void PacketSessions::Drop(uint64_t order) {
  auto token = byOrder_.find(order);
  if (token == byOrder_.end()) return;
  auto entry = byToken_.find(token->second);
  const Entry& dropped = entry->second;
  byNetwork_.Remove(dropped.network, dropped.turn);
  auto inNetwork = byAddress_.find(dropped.network);
  inNetwork->second.Remove(dropped.address, dropped.turn);
  if (!inNetwork->second.Busiest()) byAddress_.erase(inNetwork);
  byToken_.erase(entry);
  byOrder_.erase(token);
}

void PacketSessions::DropExpired(int64_t now) {
  while (!byOrder_.empty()) {
    const auto oldest = byOrder_.begin();
    if (now - byToken_.at(oldest->second).openedMs <= kLifeMs) return;
    Drop(oldest->first);
  }
}

void PacketSessions::Open(const std::string& token, const std::string& client, Session session) {
  const int64_t now = Now();
  DropExpired(now);
  End(token);
  const std::string address = platform::listener::ClientAddressKey(client);
  const std::string network = ProviderNetworkOf(client);
  if (auto inNetwork = byAddress_.find(network);
      inNetwork != byAddress_.end() && inNetwork->second.Held(address) >= kMaxPerAddress)
    Drop(inNetwork->second.Oldest(address));
  while (byToken_.size() >= maxSessions_) {
    const Ranked& inNetwork = byAddress_.at(*byNetwork_.Busiest());
    Drop(*inNetwork.First());
  }
  const uint64_t order = nextOrder_++;
  const uint64_t turn = session.captcha.empty() ? order : kWaitingForCaptcha | order;
  byNetwork_.Add(network, turn, order);
  byAddress_[network].Add(address, turn, order);
  byOrder_.emplace(order, token);
  byToken_[token] = Entry{std::move(session), address, network, order, turn, now};
}

const PacketSessions::Session* PacketSessions::Find(const std::string& token) {
  auto entry = byToken_.find(token);
  if (entry == byToken_.end() || Now() - entry->second.openedMs > kLifeMs) return nullptr;
  return &entry->second.session;
}

void PacketSessions::End(const std::string& token) {
  auto entry = byToken_.find(token);
  if (entry != byToken_.end()) Drop(entry->second.order);
}

size_t PacketSessions::Held(const std::string& client) const {
  auto inNetwork = byAddress_.find(ProviderNetworkOf(client));
  return inNetwork == byAddress_.end() ? 0
                                       : inNetwork->second.Held(platform::listener::ClientAddressKey(client));
}

}  // namespace server
