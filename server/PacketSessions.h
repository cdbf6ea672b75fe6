#pragma once
// The packet login's sessions under way: an initialisation opens one (its DES key, its captcha) and
// the login after it ends it. Initialisations cost a client nothing, and one with no login after it
// holds its place for minutes, so the table is bounded twice: each client address holds only a few,
// and a full table makes room for a newcomer by dropping sessions still open (those of the address
// holding most, its oldest first) rather than refusing him. A flood of initialisations from one
// address or many then drops the flooders' own sessions, and a login from any other address goes on.
// Not locked: its owner holds its own lock around every call.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

namespace server {

class PacketSessions {
public:
  // Milliseconds on any steady scale; tests pass their own.
  using Clock = std::function<int64_t()>;

  // Long enough to read the captcha an initialisation brought, or to step away from it a while.
  static constexpr int64_t kLifeMs = 10 * 60000;
  // Logins under way at once across every client: far more than the program's users start at once,
  // and a few megabytes at most.
  static constexpr size_t kMaxSessions = 20000;
  // The program keeps one session open at a time and ends it within a login's seconds, or the minute
  // its user takes over a captcha. One address may be a provider's, shared by thousands of its
  // customers, and still has far fewer logins under way at once. Past this an address's oldest
  // session is dropped, which only that address can miss.
  static constexpr size_t kMaxPerAddress = 256;

  struct Session {
    std::string desKey;
    std::string captcha;  // empty: none asked
  };

  // `maxSessions`: tests fill a smaller table.
  explicit PacketSessions(Clock clock = {}, size_t maxSessions = kMaxSessions);

  // Opens the session `token` for the client address key `address`, making room as above; a session
  // already under that token is replaced.
  void Open(const std::string& token, const std::string& address, Session session);
  // The open session of `token`, or nullptr (never opened, ended, dropped or past its life). The
  // pointer holds until the next call.
  const Session* Find(const std::string& token);
  // Ends the session of `token`, if open.
  void End(const std::string& token);
  // Sessions open, and those of one address.
  size_t Size() const { return byToken_.size(); }
  size_t Held(const std::string& address) const;

private:
  struct Entry {
    Session session;
    std::string address;
    uint64_t order = 0;  // when it was opened, among all sessions
    int64_t openedMs = 0;
  };
  // An address with its sessions (their orders, the oldest first).
  using Orders = std::set<uint64_t>;
  // Which address gives up a session first: the one holding most, then the one whose oldest session
  // is oldest.
  using Rank = std::tuple<size_t, uint64_t, std::string>;
  struct RankOrder {
    bool operator()(const Rank& a, const Rank& b) const;
  };

  int64_t Now() const;
  static Rank RankOf(const std::string& address, const Orders& orders);
  void Drop(uint64_t order);
  void DropExpired(int64_t now);

  Clock clock_;
  const size_t maxSessions_;
  uint64_t nextOrder_ = 0;
  std::unordered_map<std::string, Entry> byToken_;
  std::map<uint64_t, std::string> byOrder_;  // token by order: the oldest first
  std::unordered_map<std::string, Orders> byAddress_;
  std::set<Rank, RankOrder> ranks_;
};

}  // namespace server
