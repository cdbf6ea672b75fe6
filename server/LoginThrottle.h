#pragma once
// Slows password guessing on every login path. Failed logins are counted per account and client
// address together, per address, and per account; past a few free failures each further one makes
// the next attempt wait, twice as long each time, and enough of them lock for a while. The count of
// an account as a whole holds back only the addresses that have failed on it, so strangers guessing
// cannot lock the owner out of an address of their own. An attempt is counted as a failure when it
// is let through, in the same step, so parallel guesses cannot pass before any is counted; a good
// login takes its count back. A refused attempt checks no password, so guessing gains nothing from
// it. The captcha of the packet login stays as it is.
// Guessing spread over many addresses, one guess each, meets the account's count instead: once an
// account has failed often, an address new to it (one that has neither failed on it nor signed in to
// it) may try only one at a time, every few seconds. The addresses an account has signed in from are
// remembered, so its owner still gets in from home at once. An IPv6 address counts by its /64.
// Those two holds of an account under attack (the turns of new addresses, and its count over the
// addresses that failed on it) are what strangers can take from the owner, so the owner away from
// home has a way past them that guessing machines cannot race for: a try that carries a solved
// captcha goes ahead of the turns and takes one, still held by its own address's counts. A try the
// account's holds refuse costs its address a failure, so one address cannot sit polling for turns.
// Machines read captchas too, so those turns are shared out by network (an IPv4 /16, an IPv6 /32):
// each may take only a couple in a while, however fast it asks from however many of its addresses,
// and the owner's network finds one free unless a dozen others ask without pause.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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

  // One account from one address is a person at a keyboard; one address may be a whole household
  // or office, so it gets more; an account as a whole is guessed at from many addresses.
  static constexpr ThrottlePolicy kPairPolicy{3, 10, 1000, 60000, 15 * 60000, 15 * 60000};
  static constexpr ThrottlePolicy kAddressPolicy{10, 30, 1000, 60000, 15 * 60000, 15 * 60000};
  static constexpr ThrottlePolicy kAccountPolicy{10, 30, 1000, 60000, 15 * 60000, 15 * 60000};
  static constexpr size_t kMaxEntries = 100000;
  // Past this many failures of an account, addresses new to it are let through one at a time, at
  // most one in kNewAddressEveryMs: a thousand addresses then buy a guess each every few seconds, not
  // a thousand guesses at once. It is a wait, not a lock: the owner away from home still gets a turn.
  static constexpr int kNewAddressAfter = 10;
  static constexpr int64_t kNewAddressEveryMs = 5000;
  // A try with a solved captcha takes the next turn even before it is due, pushing the turns after
  // it back, so captchas add no guesses to the account's rate; but only while the turns already
  // taken reach no further than this ahead, or a machine that reads captchas could push the turns
  // away for good.
  static constexpr int64_t kCaptchaAheadMs = 120000;
  // How many of those captcha turns one network may take within kCaptchaAheadMs: the owner's try and
  // another after a typo. A network is what a provider hands out in one place (ProviderNetworkOf):
  // a machine that reads every captcha may have a whole /24 or /48 to ask from, and move on to the
  // next, but it takes no more than this from each network it reaches, so it needs
  // kCaptchaAheadMs / kNewAddressEveryMs / kCaptchaTurnsPerNetwork (12) of them asking without pause
  // to leave the owner none. The few people who sign in to one account seldom share a network with
  // someone attacking it. A try that signs in gives its network's turn back.
  static constexpr int kCaptchaTurnsPerNetwork = 2;
  // The addresses an account signed in from that let its owner past that wait: the latest few of
  // each account (home, work, a phone), for as long as a family goes without signing in.
  static constexpr size_t kKnownAddressesPerAccount = 8;
  static constexpr int64_t kKnownAddressMs = 90LL * 24 * 3600 * 1000;

  explicit LoginThrottle(Clock clock = {});
  void SetClock(Clock clock);

  struct Verdict {
    bool allowed = true;
    bool locked = false;  // refused for the whole lock time, not just a wait
    int64_t waitMs = 0;
    // Refused only by the holds of an account under attack, which a try with a solved captcha gets
    // past (unless captchas have taken the turns kCaptchaAheadMs ahead).
    bool underAttack = false;
  };
  // Asked before the password is checked, with the client's address: when the attempt is allowed,
  // it is counted as a failure at once. `solvedCaptcha`: the try carries a captcha its client read.
  Verdict Attempt(const std::string& account, const std::string& client, bool solvedCaptcha = false);
  // The verdict the next attempt would get, counting nothing.
  Verdict Check(const std::string& account, const std::string& client);
  // After an allowed attempt whose password was right: clears the count of the account from this
  // address and takes back the attempt's own count elsewhere; the address keeps the rest of its
  // count, or one good login of one's own would wipe the traces of guessing at everybody else's.
  // The address is remembered as one the account signs in from.
  void Succeeded(const std::string& account, const std::string& client);

  // What the user is told when an attempt is refused.
  static std::string Message(const Verdict& verdict);
  // Seconds to wait, rounded up, for a Retry-After header.
  static int64_t RetryAfterSeconds(const Verdict& verdict);

private:
  struct Entry {
    int failures = 0;
    int64_t lastMs = 0;
    int64_t blockedUntilMs = 0;
    int64_t newAddressAtMs = 0;  // of an account: when an address new to it may try next
  };
  using Table = std::unordered_map<std::string, Entry>;
  // Keys with when each was noted, the latest last: an account's addresses that signed in, the
  // networks that took its captcha turns.
  using Known = std::vector<std::pair<std::string, int64_t>>;

  int64_t Now() const;
  static void Refresh(Entry& entry, const ThrottlePolicy& policy, int64_t now);
  static void Count(Table& table, const std::string& key, const ThrottlePolicy& policy, int64_t now);
  static void MakeRoom(Table& table, const ThrottlePolicy& policy, int64_t now);
  static Verdict Look(Table& table, const std::string& key, const ThrottlePolicy& policy, int64_t now);
  static void TakeBack(Table& table, const std::string& key, const ThrottlePolicy& policy);
  // `aheadOfTurns` is set when a solved captcha let the try past the account's holds; `network` is
  // the client's, for the share of captcha turns.
  Verdict CheckLocked(const std::string& account, const std::string& address, const std::string& network,
                      int64_t now, bool solvedCaptcha, bool* aheadOfTurns = nullptr);
  // The captcha turns of `account` that `network` took within kCaptchaAheadMs.
  int CaptchaTurnsTaken(const std::string& account, const std::string& network, int64_t now);
  bool IsNewAddress(const std::string& account, const std::string& address, int64_t now);
  void Remember(const std::string& account, const std::string& address, int64_t now);
  using Record = std::unordered_map<std::string, Known>;
  // Adds `entry` to the list of `key`, the latest last, forgetting those noted more than `lifeMs`
  // before it and all but the latest `keep`; a full record forgets the keys whose latest entry is
  // oldest, a tenth at a time.
  static void Note(Record& record, const std::string& key, std::pair<std::string, int64_t> entry, size_t keep,
                   int64_t lifeMs);

  std::mutex mutex_;
  Clock clock_;
  Table pairs_;  // by account and address
  Table addresses_;
  Table accounts_;
  Record known_;  // by account
  // By account: the networks that took its captcha turns, with when, the latest last.
  Record captchaTurns_;
};

}  // namespace server
