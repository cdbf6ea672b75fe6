#pragma once
// The failed packet logins of each client, which decide when its initialisations bring a captcha: a
// few within a while, or one the throttle refused because strangers are guessing at the account.
// Counted by client address key, so an IPv6 client that takes a new address of its /64 for each try
// still meets the captcha. Not locked: its owner holds its own lock around every call.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace server {

class PacketFailures {
public:
  // Milliseconds on any steady scale; tests pass their own.
  using Clock = std::function<int64_t()>;

  // A client's failures count this long after its last one, as the throttle's do.
  static constexpr int64_t kForgetMs = 15 * 60000;
  // Clients counted at once. A full table forgets those whose failures no longer count, then, still
  // full, the tenth that failed longest ago: a client forgotten early only loses its captcha until it
  // fails again, for LoginThrottle still counts its guesses.
  static constexpr size_t kMaxClients = 20000;

  // `beforeCaptcha`: the failures after which a client's initialisations bring a captcha.
  // `maxClients`: tests fill a smaller table.
  explicit PacketFailures(int beforeCaptcha, Clock clock = {}, size_t maxClients = kMaxClients);

  // Counts a failed login of `client` (its address, or its ClientAddressKey); `askCaptcha` makes its
  // next initialisations bring a captcha at once.
  void Count(const std::string& client, bool askCaptcha = false);
  bool NeedsCaptcha(const std::string& client);
  // After a good login of `client`.
  void Clear(const std::string& client);
  // Clients counted.
  size_t Size() const { return counts_.size(); }

private:
  struct Entry {
    int failures = 0;
    int64_t lastMs = 0;
  };

  int64_t Now() const;

  const int beforeCaptcha_;
  Clock clock_;
  const size_t maxClients_;
  std::unordered_map<std::string, Entry> counts_;  // by client address key
};

}  // namespace server
