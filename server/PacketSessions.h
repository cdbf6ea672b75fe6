#pragma once
// The packet login's sessions under way: an initialisation opens one (its DES key, its captcha) and
// the login after it ends it. Initialisations cost a client nothing, and one with no login after it
// holds its place for minutes, so the table is bounded twice: each client address holds only a few,
// and a full table makes room for a newcomer by dropping sessions still open: of the network holding
// most, there of the address holding most, its oldest first (platform::listener::BusiestFirst at
// both steps), the newcomer counted with its own, so an address that holds as many as another gives
// up its own. A session opened at a person's pace (its address opens a few in a minute, as the
// program does for a try and a captcha) goes after every one opened faster, whatever its captcha: a
// picture is earned by failing logins, which a flood can do as well as anyone. A flood of
// initialisations from one address, or from many addresses of one network, then drops the flooders'
// own sessions, and a login from any other network goes on, as does one from the flooded network,
// its user reading a captcha or not; only a flood from a great many networks at once reaches other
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
  // captcha turns). What it costs: a flood of sessions from more addresses of a network than its
  // share of the table holds, each opening them at a person's pace (a whole /16 asking in turn), also
  // drops the sessions of others there, the oldest first; so does one whose addresses open them
  // faster, of others there opening them as fast (a shared address busy with many people's logins).
  // Their logins follow within a round trip, so only a flood that goes through the network's
  // sessions in that time reaches them. Each address's first few are opened at a person's pace, so
  // the moment a flood from more addresses than that share begins, it drops those of others there
  // too, the oldest first, until its addresses have opened their few.

  // A person's pace: the program opens a session for each try to sign in and one more when the
  // platform shows a picture, so a person who mistypes opens a few in a minute, where a flood opens
  // many a second from each of its addresses. An address opens them at a person's pace while it has
  // opened no more than kPaceBurst at once and one each kPaceEveryMs since.
  static constexpr int kPaceBurst = 4;
  static constexpr int64_t kPaceEveryMs = 15000;
  // Addresses whose pace is kept at once; a full table forgets those that have opened none for a
  // while, then the tenth that opened last the longest ago (such an address opens its next few at a
  // person's pace).
  static constexpr size_t kMaxPaces = kMaxSessions;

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
    uint64_t turn = 0;  // its place in giving up: its order, after every other when opened at a person's pace
    int64_t openedMs = 0;
  };
  // A session opened at a person's pace may wait for a person reading a captcha, who takes seconds to
  // a minute; one opened faster is a flood's, or of a busy shared address whose logins follow within
  // a round trip. Among holders of as many, those therefore go first, and the one that waited
  // longest of them.
  static constexpr uint64_t kAtPersonsPace = uint64_t{1} << 63;
  // Sessions by order, ranked by turn to give one up.
  using Ranked = platform::listener::BusiestFirst<uint64_t>;
  // How fast an address has opened sessions lately: a level, in thousandths of a session, that each
  // opening raises by one and that drains by one each kPaceEveryMs, as it stood at `atMs`.
  struct Pace {
    int64_t levelMilli = 0;
    int64_t atMs = 0;
  };

  int64_t Now() const;
  // Counts an opening of `address` now: whether it keeps a person's pace.
  bool AtPersonsPace(const std::string& address, int64_t now);
  // The session that goes first to make room.
  uint64_t FirstToGo() const;
  void Rank(const Entry& entry);
  void Unrank(const Entry& entry);
  void Drop(uint64_t order);
  void DropExpired(int64_t now);

  Clock clock_;
  const size_t maxSessions_;
  uint64_t nextOrder_ = 0;
  std::unordered_map<std::string, Entry> byToken_;
  std::map<uint64_t, std::string> byOrder_;  // token by order: the oldest first
  Ranked byNetwork_;
  std::unordered_map<std::string, Ranked> byAddress_;  // by network: its sessions by address
  std::unordered_map<std::string, Pace> paces_;        // by address key
};

}  // namespace server
