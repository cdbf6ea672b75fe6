#pragma once
// Slows password guessing on every login path. Failed logins are counted per account and per client
// address; past a few free failures each further one makes the next attempt wait, twice as long each
// time, and enough of them lock the account (or the address) for a while. A refused attempt checks
// no password, so guessing gains nothing from it. The captcha of the packet login stays as it is.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

struct ThrottlePolicy {
  int freeFailures;      // failures before any wait
  int lockAfter;         // failures that lock
  int64_t firstDelayMs;  // the wait after the first failure past the free ones; doubles
  int64_t maxDelayMs;
  int64_t lockMs;
  int64_t forgetMs;  // failures this old no longer count
};

class LoginThrottle {
public:
  // Milliseconds on any steady scale; tests pass their own.
  using Clock = std::function<int64_t()>;

  // One account is a person; one address may be a whole household or office, so it gets more.
  static constexpr ThrottlePolicy kAccountPolicy{3, 10, 1000, 60000, 15 * 60000, 15 * 60000};
  static constexpr ThrottlePolicy kAddressPolicy{10, 30, 1000, 60000, 15 * 60000, 15 * 60000};
  static constexpr size_t kMaxEntries = 100000;

  explicit LoginThrottle(Clock clock = {});
  void SetClock(Clock clock);

  struct Verdict {
    bool allowed = true;
    bool locked = false;  // refused for the whole lock time, not just a wait
    int64_t waitMs = 0;
  };
  // Asked before the password is checked.
  Verdict Check(const std::string& account, const std::string& address);
  void Failed(const std::string& account, const std::string& address);
  // Clears the account's count; the address keeps its count, or one good login of one's own would
  // wipe the traces of guessing at everybody else's.
  void Succeeded(const std::string& account);

  // What the user is told when an attempt is refused.
  static std::string Message(const Verdict& verdict);
  // Seconds to wait, rounded up, for a Retry-After header.
  static int64_t RetryAfterSeconds(const Verdict& verdict);

private:
  struct Entry {
    int failures = 0;
    int64_t lastMs = 0;
    int64_t blockedUntilMs = 0;
  };
  using Table = std::unordered_map<std::string, Entry>;

  int64_t Now() const;
  static void Refresh(Entry& entry, const ThrottlePolicy& policy, int64_t now);
  static void Count(Table& table, const std::string& key, const ThrottlePolicy& policy, int64_t now);
  static void MakeRoom(Table& table, const ThrottlePolicy& policy, int64_t now);
  static Verdict Look(Table& table, const std::string& key, const ThrottlePolicy& policy, int64_t now);

  std::mutex mutex_;
  Clock clock_;
  Table accounts_;
  Table addresses_;
};

}  // namespace server
