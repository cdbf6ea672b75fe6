#pragma once
// The answers each client address and network left unread lately, and how long a new connection of
// theirs waits before its handshake for them. An answer its client left short of its last record (it
// read nothing for the stall time, or reset or closed the connection) cost the server a handshake and
// a worker's making it, all for nobody; a client that opens its connection again as soon as it is
// reset, asks again and reads nothing again would otherwise have the server build answer after answer
// as fast as it resets them. So each such answer is remembered against its address and its network,
// one of them is forgiven every so often, and one that has as many unforgiven as it may begins no more
// until one is: its new connections wait, costing a socket and no processor time, until then (or until
// their head deadline, when they close). Answers the server ended itself (for a newcomer's memory, or
// displaced at the connection cap) are not the client's doing and do not count, unless their clients
// were taking none of them (UnreadAnswers::LeftUnread).
// What the bounds keep from honest clients: a wait for answers left unread lasts half a minute past
// the last of them at most; an address counts in its network's tally for one answer at most, so a few
// clients that drop their answers do not hold the households, offices and campuses that share their
// network; and while a network waits, its addresses that left nothing unread go on, each a connection
// at a time, six of the network's at once. An address that has answers unforgiven begins only as many
// connections at once as it may still leave unread: each owes an answer read whole (or its close)
// before its place is free, so once a wait ends its connections go one at a time, not all it holds at
// once; a connection beyond those waits for one of them to settle, which each does within its
// deadlines (its head's, or its answer's stall time) unless it is reading its answer. Clients that
// read their answers are never held but for that: only answers their clients did not take count.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace platform::listener {

struct UnreadPolicy {
  int unread;             // unforgiven unread answers at which new connections wait
  int64_t forgiveMs;      // one is forgiven every so often
  int64_t longestWaitMs;  // a wait lasts no longer, however many answers were left unread
};

// The places a connection took when it began, given back once it has read an answer whole or closed.
struct UnreadPlace {
  bool owing = false;  // one of those its address may begin while it has answers unforgiven, or while
                       // its network waits
  bool turn = false;   // one of its network's turns, while it waits, for addresses that left none
};

// An answer closed before its client acknowledged it whole, as the listener saw it then.
struct ClosedAnswer {
  uint64_t bytes = 0;         // its size
  uint64_t acknowledged = 0;  // what its client acknowledged of it
  uint64_t window = 0;        // what its client's system takes before its program reads a byte
  // Whether its client's window was seen shut (its system took all it would), and what had been
  // acknowledged by then.
  bool windowShut = false;
  uint64_t acknowledgedWhenShut = 0;
  int64_t ageMs = 0;      // since it began
  bool owing = false;     // its connection began owing (UnreadPlace)
  bool byClient = false;  // its client ended it: took nothing for the stall time, reset or closed it
};

// Used from any thread.
class UnreadAnswers {
public:
  // Milliseconds on any steady scale; tests pass their own.
  using Clock = std::function<int64_t()>;

  // An honest address leaves an answer unread now and then (a program closed in the middle of a
  // download, a link lost), seldom four within a minute; once held it may begin again after 15 s, a
  // sustained four a minute, where 128 addresses that reset theirs as fast as they could made the
  // server build 250 to 430 a second. Half a minute is the longest wait: an address shared by a
  // household and a client that reset 32 connections at once used to wait eight minutes, each answer
  // moving the wait 15 s further; what an address that goes on leaving answers costs is bounded by
  // its connections owing (one at a time, one every 15 s), not by the length of its wait.
  static constexpr UnreadPolicy kAddressPolicy{4, 15000, 30000};
  // A network (ClientNetworkKey) holds many households, so it may leave sixteen addresses' worth
  // before its addresses wait, and one with many addresses (every /64 of a /48) gets no more than that
  // unless its addresses are clean (below). A network's wait is half a minute at most too.
  static constexpr UnreadPolicy kNetworkPolicy{16, 3750, 30000};
  // What one address counts for in its network's tally: one answer, while it has none unforgiven of
  // its own, however many it leaves. One client that reset 32 connections at once used to hold every
  // address of its /16 for a minute, eight such clients for eight minutes; now it takes sixteen
  // addresses that began leaving answers unread within a minute.
  static constexpr int kAddressShareOfNetwork = 1;
  // While its network waits, an address that has nothing unforgiven of its own (a household that
  // shares a provider's pool or a campus with the clients that left them) begins its connections one
  // at a time, each owing an answer read whole or its close, and the network's such addresses six at
  // once: a family's requests go one after another, each well within the program's 3 s. A turn is
  // given back when its connection settles; one whose address leaves its first answer unread (a client
  // holding thousands of the network's addresses, a fresh one for each answer it drops) is given back
  // only half a second later, so such a client makes the server begin two answers a second there. A
  // turn used to be spent by every connection that began, given back each half second whatever the
  // connection did: one fresh address every two seconds, dropping an answer, kept its network waiting
  // while honest neighbours, asking four at a time, waited for turns past the program's time-out.
  static constexpr int kCleanTurns = 6;
  static constexpr int64_t kCleanTurnMs = 500;
  // An address whose answers have all been forgiven still waits with its network for a minute after:
  // a client that leaves an answer every twenty seconds or so (a reader below the least pace the server
  // keeps answers for) is forgiven between its answers, and taking the turns meant for households, its
  // answers holding them for seconds each, kept them waiting past the program's time-out.
  static constexpr int64_t kLeftLatelyMs = 60000;

  // A client has taken some of its answer once it has acknowledged a record's worth more: a system
  // lets in a few bytes now and then for a client that reads nothing, as it packs what it holds, which
  // is no reading. A client must so take 16 KB every answer stall time (5 s), about 3 KB a second; and
  // one that acknowledged all but a record's worth (the close_notify after its answer) left nothing.
  static constexpr uint64_t kTakenBytes = 16 * 1024;
  // A client that reads has read past its first window within a couple of round trips of a slow link;
  // one that has not in this long is taking none of its answer.
  static constexpr int64_t kFirstTakeMs = 500;
  // What a client's system takes before its program reads is known only as about twice the window it
  // offered as the answer began, and one that reads nothing may take a little more as it packs what it
  // holds (over 64 KB windows, up to 1.3 KB more for one answer in a hundred or so): its program read
  // past its window once it acknowledged this much more. Far less than the 8 to 16 KB readers at 4 and
  // 8 KB/s read past theirs before a full memory ends their answers.
  static constexpr uint64_t kPackedBytes = 4 * 1024;

  // Whether `answer` was left unread by its client, and counts against its address and network
  // (Dropped). One its client ended with more than a record's worth unacknowledged was. One the server
  // ended for another's memory or place was only when its client was taking none of it: nothing past
  // its window, nor past what it had acknowledged when its window was seen shut (but for what its system
  // packs), for then it would have stalled had the memory not been short, while a client taking it,
  // however slowly, would not. Without that, clients that never read and open again once reset have
  // their answers ended for their own newcomers, most within a second, never stalling, for ever; judged
  // by all they acknowledged, those whose systems take a few hundred KB at once were never counted.
  // Readers at 4 and 8 KB/s, whose answers a full memory ends after two seconds, used to count: asked
  // for a record's worth past their windows, those over small windows had read less; and a reader's
  // system holds about the window it offers, not twice it as one that reads nothing, so over the
  // system's own 64 KB one would have had to read 64 KB to be seen reading. Their own addresses were
  // held. A connection begun owing has no first moments to wait for: judged by them alone, an address
  // that had left answers unread could go on opening connections whose answers newcomers end before
  // they are half a second old.
  static bool LeftUnread(const ClosedAnswer& answer);

  explicit UnreadAnswers(Clock clock = {});
  void SetClock(Clock clock);

  // Whether a new connection of `address` (a ClientAddressKey) in `network` may begin its handshake:
  // 0 when it may, and then it has taken its places in `place`, which stay until the connection has
  // read an answer whole or closed (Settled). Otherwise how long it waits at least (it may go sooner
  // when a connection of its address, or of its network, settles).
  int64_t Begin(const std::string& address, const std::string& network, UnreadPlace* place);
  // The connection that took `place` has read an answer whole, or closed: its places are free again.
  void Settled(const std::string& address, const std::string& network, UnreadPlace* place);
  // An answer to `address` in `network` was left unread by its client.
  void Dropped(const std::string& address, const std::string& network);
  // The addresses and networks remembered (those with an answer unforgiven or a turn spent, and a few
  // more until the next look makes room), and those with places taken.
  size_t Remembered() const;

private:
  // When each key's unread answers will all have been forgiven (or its turns regained): an answer
  // dropped adds forgiveMs to it (counted from now when all were forgiven before), so `unread` of them
  // fill unread * forgiveMs, and a key waits while more than (unread - 1) * forgiveMs of it remain; it
  // is never more than longestWaitMs past that.
  struct Table {
    std::unordered_map<std::string, int64_t> clearAt;
    int64_t keptMs = 0;     // how long a key is remembered once all its answers are forgiven
    size_t pruneAt = 0;     // the size at which it is next looked through
    int64_t pruneAtMs = 0;  // and the time
  };

  int64_t Now() const;
  static void Add(Table& table, const std::string& key, const UnreadPolicy& policy, int64_t now);
  // `owed`: that many more count as unforgiven.
  static int64_t Wait(const Table& table, const std::string& key, const UnreadPolicy& policy, int64_t now,
                      int owed = 0);
  // How many of the key's answers are unforgiven.
  static int Unforgiven(const Table& table, const std::string& key, const UnreadPolicy& policy, int64_t now);
  // Whether the key left an answer unread lately: one is unforgiven, or was forgiven within keptMs.
  static bool LeftLately(const Table& table, const std::string& key, int64_t now);
  // Forgets the keys whose answers have all been forgiven, once the table has grown to twice what
  // its last look left (and a few thousand), and once every key it held then has been forgiven: so it
  // holds no more than twice the keys with answers dropped lately, forgets those of a flood that has
  // ended, and looking through it costs each answer dropped little.
  static void Prune(Table& table, const UnreadPolicy& policy, int64_t now);

  Clock clock_;
  mutable std::mutex mutex_;
  Table byAddress_, byNetwork_;
  Table cleanTurns_;  // by network: the turns spent by its clean addresses' first answers left unread
  std::unordered_map<std::string, int> owing_;  // by address: its connections that owe
  std::unordered_map<std::string, int> turns_;  // by network: its clean addresses' connections that hold
                                                // a turn
};

}  // namespace platform::listener
