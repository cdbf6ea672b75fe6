/*
 * Holds packet login sessions by token, numbered in order of opening in byOrder_. Each session is
 * also ranked in byNetwork_ and, within its network, in byAddress_. Open drops expired sessions
 * and any old session of the same token. It caps the sessions of one address, then drops by
 * FirstToGo while the total exceeds maxSessions_. Find refuses expired sessions without erasing
 * them; they go at a later Open.
 */
#include "server/PacketSessions.h"

#include <algorithm>

#include "platform/core/SteadyClock.h"
#include "platform/listener/ClientKeys.h"
#include "server/DropOldestTenth.h"
#include "server/ProviderNetwork.h"

namespace server {

PacketSessions::PacketSessions(Clock clock, size_t maxSessions)
    : clock_(std::move(clock)), maxSessions_(std::max<size_t>(maxSessions, 1)) {}

int64_t PacketSessions::Now() const {
  return clock_ ? clock_() : platform::SteadyMs();
}

// A leaking bucket per address, in thousandths: each open adds 1000, and the level drains 1000 per
// kPaceEveryMs. Two opens kPaceEveryMs apart leave the level at 1000. Opens are at a person's pace
// while the level stays within kPaceBurst opens.
bool PacketSessions::AtPersonsPace(const std::string& address, int64_t now) {
  auto drained = [now](const Pace& pace) {
    return std::max<int64_t>(0, pace.levelMilli - (now - pace.atMs) * 1000 / kPaceEveryMs);
  };
  if (paces_.size() >= kMaxPaces && !paces_.count(address)) {
    // A full table first forgets addresses whose bucket has drained, then the tenth quiet longest.
    std::erase_if(paces_, [&](const auto& entry) { return drained(entry.second) == 0; });
    if (paces_.size() >= kMaxPaces)
      DropOldestTenth(paces_, [](const auto& entry) { return entry.second.atMs; });
  }
  Pace& pace = paces_[address];
  pace.levelMilli = drained(pace) + 1000;
  pace.atMs = now;
  return pace.levelMilli <= kPaceBurst * 1000;
}

// Takes the busiest network from byNetwork_, then the first entry of that network's address
// ranking.
uint64_t PacketSessions::FirstToGo() const {
  return *byAddress_.at(*byNetwork_.Busiest()).First();
}

void PacketSessions::Rank(const Entry& entry) {
  byNetwork_.Add(entry.network, entry.turn, entry.order);
  byAddress_[entry.network].Add(entry.address, entry.turn, entry.order);
}

void PacketSessions::Unrank(const Entry& entry) {
  byNetwork_.Remove(entry.network, entry.turn);
  auto inNetwork = byAddress_.find(entry.network);
  inNetwork->second.Remove(entry.address, entry.turn);
  // A network left with no sessions is removed from byAddress_.
  if (!inNetwork->second.Busiest()) byAddress_.erase(inNetwork);
}

void PacketSessions::Drop(uint64_t order) {
  auto token = byOrder_.find(order);
  if (token == byOrder_.end()) return;
  auto entry = byToken_.find(token->second);
  Unrank(entry->second);
  byToken_.erase(entry);
  byOrder_.erase(token);
}

// byOrder_ ascends with opening order, so the scan stops at the first session still within
// kLifeMs.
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
  // Ending a reused token first keeps the old session from being counted beside the new one.
  End(token);
  const std::string address = platform::listener::ClientAddressKey(client);
  const std::string network = ProviderNetworkOf(client);
  if (auto inNetwork = byAddress_.find(network);
      inNetwork != byAddress_.end() && inNetwork->second.Held(address) >= kMaxPerAddress)
    Drop(inNetwork->second.Oldest(address));
  const uint64_t order = nextOrder_++;
  // Opens at a person's pace carry kAtPersonsPace in their turn, which ranks them after faster
  // opens when a session must go.
  const uint64_t turn = AtPersonsPace(address, now) ? kAtPersonsPace | order : order;
  const Entry& opened = byToken_[token] = Entry{std::move(session), address, network, order, turn, now};
  byOrder_.emplace(order, token);
  // Room is made with the newcomer counted. When it is the first to go itself (opened faster than a
  // person, in the network holding most, where no other address holds more and every other session
  // of those holding as many was opened at a person's pace), it goes at once: its login finds none.
  Rank(opened);
  while (byToken_.size() > maxSessions_) Drop(FirstToGo());
}

// An expired session is refused here but stays until a later Open drops it.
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
