#include "server/PacketSessions.h"

#include <algorithm>
#include <chrono>

namespace server {

bool PacketSessions::RankOrder::operator()(const Rank& a, const Rank& b) const {
  if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) > std::get<0>(b);
  return std::tie(std::get<1>(a), std::get<2>(a)) < std::tie(std::get<1>(b), std::get<2>(b));
}

PacketSessions::PacketSessions(Clock clock, size_t maxSessions)
    : clock_(std::move(clock)), maxSessions_(std::max<size_t>(maxSessions, 1)) {}

int64_t PacketSessions::Now() const {
  if (clock_) return clock_();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

PacketSessions::Rank PacketSessions::RankOf(const std::string& address, const Orders& orders) {
  return {orders.size(), *orders.begin(), address};
}

void PacketSessions::Drop(uint64_t order) {
  auto token = byOrder_.find(order);
  if (token == byOrder_.end()) return;
  auto entry = byToken_.find(token->second);
  auto held = byAddress_.find(entry->second.address);
  ranks_.erase(RankOf(held->first, held->second));
  held->second.erase(order);
  if (held->second.empty())
    byAddress_.erase(held);
  else
    ranks_.insert(RankOf(held->first, held->second));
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

void PacketSessions::Open(const std::string& token, const std::string& address, Session session) {
  const int64_t now = Now();
  DropExpired(now);
  End(token);
  if (auto held = byAddress_.find(address); held != byAddress_.end() && held->second.size() >= kMaxPerAddress)
    Drop(*held->second.begin());
  while (byToken_.size() >= maxSessions_) Drop(std::get<1>(*ranks_.begin()));
  const uint64_t order = nextOrder_++;
  Orders& orders = byAddress_[address];
  if (!orders.empty()) ranks_.erase(RankOf(address, orders));
  orders.insert(order);
  ranks_.insert(RankOf(address, orders));
  byOrder_.emplace(order, token);
  byToken_[token] = Entry{std::move(session), address, order, now};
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

size_t PacketSessions::Held(const std::string& address) const {
  auto held = byAddress_.find(address);
  return held == byAddress_.end() ? 0 : held->second.size();
}

}  // namespace server
