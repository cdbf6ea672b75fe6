#pragma once
// The packet login's sessions under way: an initialisation opens one (its DES key, its captcha) and
// the login after it ends it. Initialisations cost a client nothing, and one with no login after it
// holds its place for minutes, so the table is bounded twice: each client address holds only a few,
// and a full table makes room for a newcomer by dropping sessions still open: of the network holding
// most, there of the address holding most, its oldest first (platform::listener::BusiestFirst at
// both steps), where a session waiting for its captcha goes after every one that is not. A flood of
// initialisations from one address, or from many addresses of one network, then drops the flooders'
// own sessions, and a login from any other network goes on, as does one from the flooded network
// whose user is reading a captcha; only a flood from a great many networks at once reaches other
// people's sessions, the oldest first.
// Not locked: its owner holds its own lock around every call.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/listener/BusiestFirst.h"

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
  // A full table gives up sessions by network first (ProviderNetworkOf, as LoginThrottle shares out
  // captcha turns). What it costs: a flood of one session from each of many addresses of a network
  // also drops the sessions of others there that wait for no captcha (their login follows within a
  // round trip, so only a flood that goes through the network's sessions in that time reaches
  // them), and one whose own sessions wait for captchas (each of its addresses failed logins first)
  // those of others there that wait for one too, the oldest first.

  struct Session {
    std::string desKey;
    std::string captcha;  // empty: none asked
  };

  // `maxSessions`: tests fill a smaller table.
  explicit PacketSessions(Clock clock = {}, size_t maxSessions = kMaxSessions);

  // Opens the session `token` for the client at `client` (its address, or its ClientAddressKey),
  // making room as above; a session already under that token is replaced.
  void Open(const std::string& token, const std::string& client, Session session);
  // The open session of `token`, or nullptr (never opened, ended, dropped or past its life). The
  // pointer holds until the next call.
  const Session* Find(const std::string& token);
  // Ends the session of `token`, if open.
  void End(const std::string& token);
  // Sessions open, and those of one client address (counted by its key).
  size_t Size() const { return byToken_.size(); }
  size_t Held(const std::string& client) const;

private:
  struct Entry {
    Session session;
    std::string address;  // its key
    std::string network;
    uint64_t order = 0;  // when it was opened, among all sessions
    uint64_t turn = 0;   // its place in giving up: its order, after every other while it waits for a captcha
    int64_t openedMs = 0;
  };
  // A session waiting for its captcha waits for a person, who takes seconds to a minute to read it;
  // one without is followed by its login within a round trip, or was opened by a flood. Among
  // holders of as many, the flood's therefore go first, and the one that waited longest of them.
  static constexpr uint64_t kWaitingForCaptcha = uint64_t{1} << 63;
  // Sessions by order, ranked by turn to give one up.
  using Ranked = platform::listener::BusiestFirst<uint64_t>;

  int64_t Now() const;
  void Drop(uint64_t order);
  void DropExpired(int64_t now);

  Clock clock_;
  const size_t maxSessions_;
  uint64_t nextOrder_ = 0;
  std::unordered_map<std::string, Entry> byToken_;
  std::map<uint64_t, std::string> byOrder_;  // token by order: the oldest first
  Ranked byNetwork_;
  std::unordered_map<std::string, Ranked> byAddress_;  // by network: its sessions by address
};

}  // namespace server
