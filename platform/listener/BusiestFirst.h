#pragma once
// What clients hold (connections, sessions), in the order they give it up to make room for a
// newcomer: the key (a client address, a network) holding most first, and of keys holding as many
// the one whose oldest item is oldest (never by how the keys sort); each key its own oldest first.
// A flood from one key thus gives up its own before anyone else's, and among equals the one that has
// waited longest goes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace platform::listener {

template <class Item>
class BusiestFirst {
public:
  // `order`: when the item came, unique among the items (a counter); the items go lowest first, so a
  // caller may put some behind all others by a high bit (the server's sessions opened at a person's pace).
  void Add(const std::string& key, uint64_t order, Item item) {
    auto& mine = byKey_[key];
    if (!mine.empty()) ranks_.erase(RankOf(key, mine));
    mine.emplace(order, std::move(item));
    ranks_.insert(RankOf(key, mine));
  }
  void Remove(const std::string& key, uint64_t order) {
    auto held = byKey_.find(key);
    if (held == byKey_.end() || !held->second.count(order)) return;
    ranks_.erase(RankOf(key, held->second));
    held->second.erase(order);
    if (held->second.empty())
      byKey_.erase(held);
    else
      ranks_.insert(RankOf(key, held->second));
  }
  // The key that gives up first, or null when nothing is held.
  const std::string* Busiest() const { return ranks_.empty() ? nullptr : &std::get<2>(*ranks_.begin()); }
  size_t Held(const std::string& key) const {
    auto held = byKey_.find(key);
    return held == byKey_.end() ? 0 : held->second.size();
  }
  // The item `key` gives up first (its oldest); `key` must hold some.
  const Item& Oldest(const std::string& key) const { return byKey_.at(key).begin()->second; }
  // The item that goes first of all, or null when nothing is held.
  const Item* First() const {
    const std::string* key = Busiest();
    return key ? &Oldest(*key) : nullptr;
  }

private:
  using Items = std::map<uint64_t, Item>;  // by order: the oldest first
  // (how many, the order of its oldest, key)
  using Rank = std::tuple<size_t, uint64_t, std::string>;
  struct GivesUpFirst {
    bool operator()(const Rank& a, const Rank& b) const {
      if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) > std::get<0>(b);
      return std::tie(std::get<1>(a), std::get<2>(a)) < std::tie(std::get<1>(b), std::get<2>(b));
    }
  };
  static Rank RankOf(const std::string& key, const Items& items) {
    return {items.size(), items.begin()->first, key};
  }

  std::unordered_map<std::string, Items> byKey_;
  std::set<Rank, GivesUpFirst> ranks_;
};

}  // namespace platform::listener
