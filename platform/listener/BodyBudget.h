#pragma once
// How a body being read is judged by its pace, and the memory the bodies being read may hold. Memory
// is booked as a body's bytes arrive, never by what its head declares, and shared so that no few
// clients can take it all: each client address may hold its share, each network a larger one, and
// the last part of the whole is kept for small bodies (logins, packet initialisations, reports),
// which large ones may not take. A body that cannot book what it needs does not simply wait for
// room: bodies that hold memory while idle (nothing lately at the minimum rate) or behind it since
// their head are ended to make room for it, those of the network holding most first, and there the
// largest. When those are not enough, bodies that keep pace give way too, by fair shares between
// addresses: those of an address holding more than the newcomer's would once booked, whatever either's
// network holds, the address holding most first and there the one moving slowest; so a few addresses
// whose bodies all keep the minimum pace cannot keep the memory from others either, while a network of
// many addresses each holding little (an office behind one /16) keeps what each holds. Only bodies
// that hold the share the newcomer is short of go (its address's, its network's, or the whole), never
// one of its own address that keeps pace, none when ending them all would not make room, and none for
// a body that is idle or behind itself. A body sent almost whole at once and then a byte at a time
// thus holds its memory for a few seconds, not until its deadline; one sending at the minimum rate
// keeps it while its address holds no more than the newcomer's.
// A whole body waiting for a worker stays among them (it has stopped sending, so it falls behind as it
// waits); only one a worker is handling is never ended. The answers waiting for their clients are
// booked the same way, as bodies of their size judged by the pace their clients acknowledge them at:
// a client that stops reading holds its answer's memory no longer than a body that stops sending. An
// answer its client takes at pace is ended for no one unless it is taken slowly: what its client reads
// past the window its system takes before its program reads, below twice the minimum rate for a few
// seconds. Such an answer gives way only to a large newcomer of an address not remembered as slow
// that holds less than the answer's address; an address whose answers were taken slowly or not at all
// lately is remembered, and neither ends another's answer nor goes before the others while they wait
// for room (Reserve). An address goes first only once it has shown it takes its answers promptly: a
// fresh one has shown nothing, and a flood from a new address on every connection, counted as prompt,
// went before an office's readers taking their lists at five times the minimum. An answer ended for
// another costs its
// route's work for nothing and brings its client back to ask again: answers taken slowly used to give
// way by fair shares, and a flood of them, each ended for the next, made the server begin twice the
// answers. A request is run only when its answer would find some room (Admit); one whose answer is
// expected to be large books that room before its route runs (Reserve), and waits while it cannot;
// its answer, once made, is kept whatever it finds (the route has run), so the shares may be passed by
// what the routes running at once answer beyond that room, and further requests of its address or
// network wait for what it holds.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/listener/ConnectionLimits.h"

namespace platform::listener {

// How a body being read stands when a newcomer at the connection cap needs a place: `received`
// bytes of it so far, `sinceHeadMs` since its head was whole, `quietMs` since its last byte. The
// displaceable go in the order Behind (with the unfinished heads), Young, Paused.
enum class BodyStanding {
  Kept,    // ahead of the minimum rate and sending: never displaced
  Behind,  // behind it once judged: holding a place, displaced like an unfinished head
  Young,   // behind it but sending, in its grace: too young to be judged
  Paused,  // quiet while ahead of it: an upload between two pieces that has shown its pace
};
BodyStanding JudgeBody(const ConnectionLimits& limits, uint64_t received, int64_t sinceHeadMs,
                       int64_t quietMs);

// Used from any thread.
class BodyBudget {
public:
  // Milliseconds on any steady scale; tests pass their own.
  using Clock = std::function<int64_t()>;
  using Id = int;  // the listener's: a connection's socket

  explicit BodyBudget(const ConnectionLimits& limits, Clock clock = {});
  // Judges the bodies by another clock from now on (a test drives its own).
  void SetClock(Clock clock);

  // A body whose head has just been read, from the client address `address` (a ClientAddressKey) in
  // `network`, declaring `declared` bytes (0 when chunked: it is then as large as what arrives).
  void Begin(Id id, const std::string& address, const std::string& network, uint64_t declared);
  // The body has `received` bytes now: books the memory for those not booked yet. When a share is
  // full, bodies holding memory idle or behind, then those of addresses holding more than its own
  // would, are ended to make room: their memory is taken back and their ids added to `ended`
  // (the caller closes them). False when no room can be made: the body is to be refused.
  bool Hold(Id id, uint64_t received, std::vector<Id>* ended);
  // The body is whole and waits for a worker: it keeps its memory, and may still be ended (above).
  void Whole(Id id);
  // The body is whole and waits for room for its request's answer (Reserve): it keeps its memory and is
  // not ended, for the wait is the server's and bounded (a request that waits too long is refused).
  void Admitting(Id id);
  // A worker takes the body: it keeps its memory until Answer or Release and is not ended. False when
  // it was ended while it waited (the caller refuses its request).
  bool Handle(Id id);
  // Whether the request of `id` (from `address` in `network`) may run: true when its answer would find
  // `room` bytes beside what its body holds, counting what Hold would end to make room (nothing is
  // ended here: Answer does that once the answer is made). False: the request is refused unrun.
  bool Admit(Id id, const std::string& address, const std::string& network, uint64_t room) const;
  // Where a reservation found no room: none (it is booked), or the narrowest share it could not take.
  enum class Reserved { Booked, AddressFull, NetworkFull, Full };
  // Books `bytes` for the answer to the request of `id` (from `address` in `network`) before its route
  // runs, in place of what its body holds, making room as for an answer of that size (the ids ended
  // for it in `ended`); it is then handled (never ended) until Answer books what was made. Otherwise
  // nothing is booked or ended, and the request waits.
  Reserved Reserve(Id id, const std::string& address, const std::string& network, uint64_t bytes,
                   std::vector<Id>* ended);
  // The answer of `bytes` to the request of `id` waits for its client: it takes the place of the
  // request's body, if any, booked as a body whose bytes all came just now and making room as Hold
  // does, and is kept (booked past the shares) when no room can be made, for its route has run; from
  // here on it is judged by the pace its client acknowledges it at (Sent).
  void Answer(Id id, const std::string& address, const std::string& network, uint64_t bytes,
              std::vector<Id>* ended);
  // `bytes` more of the answer of `id` have been acknowledged by its client.
  void Sent(Id id, uint64_t bytes);
  // The client of the answer of `id` takes `bytes` of it before its program reads a byte (its system's
  // window): the answer's pace is what its client reads beyond them.
  void Window(Id id, uint64_t bytes);
  // What `address` has shown lately of how it takes its answers: Prompt once it took one at twice the
  // minimum rate past its first window, over what that rate asks of the pace window at least; Slow once
  // it took one below that rate, or none at all; Unproven with no such answer lately (a new address,
  // or one whose last answers were all within its window), which is no sign of either.
  enum class Standing { Prompt, Unproven, Slow };
  Standing StandingOf(const std::string& address) const;
  // The body's memory back (handled, refused, closed; or its answer gone); it is forgotten. Any id may
  // be released. Whether it held any.
  bool Release(Id id);

  size_t Held() const;  // all the bodies' together

private:
  // A body is read, then waits for a worker (or for room for its answer first), is handled, and its
  // answer waits for its client.
  enum class Stage { Reading, Admitting, Waiting, Handling, Answering };
  struct Body {
    std::string address, network;
    uint64_t declared = 0;
    size_t held = 0;     // booked: every byte arrived so far, or the whole answer
    uint64_t moved = 0;  // what its pace is judged by: the bytes arrived, or of an answer those sent
    int64_t startMs = 0, lastByteMs = 0;
    // The pace credit, in thousandths of a byte, as it stood at bankedAtMs: bytes moved add to it up
    // to what minBodyRate asks of bodyPaceWindowMs, time spends it at minBodyRate.
    int64_t bankedMilli = 0, bankedAtMs = 0;
    Stage stage = Stage::Reading;
    uint64_t window = 0;  // an answer: what its client's system takes before its program reads
  };
  // How an answer is being taken, by what its client read past its first window.
  enum class Taking { Unknown, Promptly, Slowly };
  // How long an address's standing is remembered after the answer that showed it.
  struct Remembered {
    Standing standing = Standing::Unproven;
    int64_t untilMs = 0;
  };
  // What a body's booking would be past, the narrowest first.
  enum class Short { None, Address, Network, Budget };
  // Memory already promised back by the bodies chosen to end, counted against each share.
  struct Freed {
    size_t total = 0;
    std::unordered_map<std::string, size_t> byNetwork, byAddress;
  };
  // What `key` holds in `table`, less what it has been promised back.
  static size_t HeldBy(const std::unordered_map<std::string, size_t>& table,
                       const std::unordered_map<std::string, size_t>& freed, const std::string& key);

  int64_t Now() const;
  // A body that starts now with a full window's credit: its first moments say little of its pace.
  Body Fresh(const std::string& address, const std::string& network, uint64_t declared, int64_t now) const;
  int64_t BankedMilli(const Body& body, int64_t now) const;
  void Bank(Body& body, uint64_t bytes, int64_t now) const;
  // The bodies to end so that `body` can book `need` more bytes (none when it is `idle` itself): None,
  // or the share where no room can be made.
  Short Room(const Body& body, size_t need, bool idle, int64_t now, std::vector<Id>* chosen) const;
  // Books `need` more bytes for the body, ending others to make room (none when it is `idle` itself).
  bool Book(Body& body, size_t need, bool idle, int64_t now, std::vector<Id>* ended);
  // Counts `need` more bytes as the body's, whatever the shares.
  void Take(Body& body, size_t need);
  bool IdleOrBehind(const Body& body, int64_t now) const;
  // An answer: how its client takes it, once its pace past its first window can be told.
  Taking HowTaken(const Body& body, int64_t now) const;
  // What the body has moved: a body's bytes arrived, an answer's read by its client's program.
  static uint64_t Read(const Body& body);
  // Whether `body`, booking `need` more, is small (smallBodyBytes): a login, a report, a small answer.
  bool Small(const Body& body, size_t need) const;
  // A newcomer booking `need` more for `body` that may end answers taken slowly: a large one, of an
  // address not remembered as slow (one with no past may, or an honest family's first download would
  // wait for a slow flood's answers to end).
  bool MayEndSlowAnswers(const Body& body, size_t need, int64_t now) const;
  // `passed`: the shares up to that one (the address's, then the network's) are not asked.
  Short ShortOf(const Body& body, size_t need, const Freed& freed, Short passed = Short::None) const;
  // The body to end for `body`'s booking of `need` past `share`, or null: one idle or behind of the
  // network holding most, and there the largest; when there is none, a body keeping pace of an address
  // holding more than `body`'s would once booked, or (`slowAnswers`) an answer taken slowly of an
  // address holding more than `body`'s does, of the address holding most, and there the slowest.
  const std::pair<const Id, Body>* Victim(const Body& body, size_t need, Short share, bool slowAnswers,
                                          const std::vector<Id>& chosen, const Freed& freed,
                                          int64_t now) const;
  // Forgets the body, remembering how an answer's client took it.
  void Drop(std::unordered_map<Id, Body>::iterator body);
  void Remember(const Body& answer, int64_t now);
  // Remembers `address` as having taken an answer so (Promptly or Slowly); Unknown forgets it as slow.
  void Mark(const std::string& address, Taking taking, int64_t now);

  const ConnectionLimits limits_;
  Clock clock_;
  mutable std::mutex mutex_;
  std::unordered_map<Id, Body> bodies_;
  std::unordered_map<std::string, size_t> byAddress_, byNetwork_;
  size_t total_ = 0;
  // The addresses that took an answer promptly or slowly lately, until when; looked through for those
  // forgotten once it has grown to twice what the last look left.
  std::unordered_map<std::string, Remembered> standings_;
  size_t standingsPruneAt_ = 0;
};

}  // namespace platform::listener
