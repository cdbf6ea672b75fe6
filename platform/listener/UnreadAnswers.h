#pragma once
// The answers each client address and network left unread lately, and how long a new connection of
// theirs waits before its handshake for them. An answer dropped before its client acknowledged it,
// short of its last record (its client read nothing for the stall time, it was ended for a newcomer, or its
// client reset the connection) cost the server a handshake and a worker's making it, all for nobody; a client
// that opens its connection again as soon as it is reset, asks again and reads nothing again would otherwise
// have the server build answer after answer as fast as it resets them. So each such answer is remembered
// against its address and its network, one of them is forgiven every so often, and one that has as many
// unforgiven as it may begins no more until one is: its new connections wait, costing a socket and no
// processor time, until then (or until their head deadline, when they close). Clients that read their answers
// are never held: only answers their clients did not take count.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/listener/ConnectionLimits.h"

namespace platform::listener {

// Used from any thread.
class UnreadAnswers {
public:
  // Milliseconds on any steady scale; tests pass their own.
  using Clock = std::function<int64_t()>;

  explicit UnreadAnswers(const ConnectionLimits& limits, Clock clock = {});
  void SetClock(Clock clock);

  // An answer to `address` (a ClientAddressKey) in `network` was dropped before its client had
  // acknowledged it.
  void Dropped(const std::string& address, const std::string& network);
  // How long a new connection of `address` in `network` waits before its handshake: 0 when neither
  // has as many unread answers unforgiven as it may.
  int64_t WaitMs(const std::string& address, const std::string& network) const;
  // The addresses and networks remembered (those with an answer unforgiven, and a few more until the
  // next look makes room).
  size_t Remembered() const;

private:
  struct Policy {
    int unread;         // unforgiven unread answers at which new connections wait
    int64_t forgiveMs;  // one is forgiven every so often
  };
  // When each key's unread answers will all have been forgiven: an answer dropped adds forgiveMs to
  // it (counted from now when all were forgiven before), so `unread` of them fill
  // unread * forgiveMs, and a key waits while more than (unread - 1) * forgiveMs of it remain.
  struct Table {
    std::unordered_map<std::string, int64_t> clearAt;
    size_t pruneAt = 0;     // the size at which it is next looked through
    int64_t pruneAtMs = 0;  // and the time
  };

  int64_t Now() const;
  static void Add(Table& table, const std::string& key, const Policy& policy, int64_t now);
  static int64_t Wait(const Table& table, const std::string& key, const Policy& policy, int64_t now);
  // Forgets the keys whose answers have all been forgiven, once the table has grown to twice what
  // its last look left (and a few thousand), and once every key it held then has been forgiven: so it
  // holds no more than twice the keys with answers dropped lately, forgets those of a flood that has
  // ended, and looking through it costs each answer dropped little.
  static void Prune(Table& table, const Policy& policy, int64_t now);

  const Policy address_;
  const Policy network_;
  Clock clock_;
  mutable std::mutex mutex_;
  Table byAddress_, byNetwork_;
};

}  // namespace platform::listener
