#pragma once
// The connections of an HTTPS listener. One reader thread does every TLS handshake and reads every
// request, head and body, without blocking, under deadlines, a share at a time; only a whole request
// goes to a worker, which runs the route and writes what the socket takes of its answer at once. The
// rest goes in turns as the socket has room, taken by the workers with the requests, each no longer
// than a share (answerTurnBytes), so a client that sends or reads slowly costs a socket and a few
// buffers, never a worker, and one that reads as fast as it can holds no thread for long. An answer
// has gone once its client has acknowledged it; one it acknowledges nothing of for a few seconds
// (answerStallMs) is dropped and the connection reset, as is any closed before its answer has gone,
// and the connection's next request is read only once its answer has gone. The reader also applies
// the caps on connections (overall and per client address) and the body limits, which it enforces
// while reading: a body that is declared too large is refused before any of it is read, a chunked
// one as soon as it goes past the limit; the answer is 413 and the connection closes.
// Body memory is booked by the bytes that have arrived, never by what a head declares, and shared out
// by BodyBudget, with the answers waiting for their clients: a body that cannot book its memory ends
// bodies (and answers) that hold theirs while idle or behind, whole ones waiting for a worker too. A
// request runs only when its answer would find room; the answer of one that has run is always sent.
// A request whose answer is expected to be large (its route says so, asked before it runs) waits for
// room before it runs, holding its connection and no worker, those of addresses that take their answers
// promptly first, each in the order it came, and is told the server is busy if it waits too long.
// A body must keep moving or the connection closes. An address or network whose clients left answers
// unread lately, more of them than it may have unforgiven (UnreadAnswers), begins no new connection
// until one is forgiven: its newcomers wait before their handshake.
// At the connection cap, a newcomer takes the place of a connection that has not sent a whole head
// or whose body has fallen behind the minimum rate (sent or not, a trickle is holding a place), or
// whose answer is read that slowly: one of the address that holds the most of them, so a flood of new
// or stalled connections displaces its own before anyone else's, and among equals the one that has
// waited longest. When there is none, a body still too young to be judged goes: so an upload in its
// first moments may give its place to a newcomer, for a client that opens its connections again
// within the grace must not hold the cap. A quiet body that is still ahead of the minimum rate (an
// honest slow upload between two pieces, which has shown its pace and has the most to lose) goes only
// after those, and a newcomer never makes room for itself. Requests wait for the workers by network
// and client address, which take turns and keep no more than their share busy; those that carry a
// body on the routes allowed large ones are handled by workers of their own, so they never hold up
// the others.
#include <openssl/ssl.h>
#include <sys/epoll.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/listener/BodyBudget.h"
#include "platform/listener/BusiestFirst.h"
#include "platform/listener/ConnectionLimits.h"
#include "platform/listener/HeapTrim.h"
#include "platform/listener/JobQueue.h"
#include "platform/listener/RequestFraming.h"
#include "platform/listener/UnreadAnswers.h"

namespace httplib {
class Stream;
}

namespace platform::listener {

struct Connection;

class ConnectionHub {
public:
  // Runs one request read from the stream and writes its answer to it (kept with the connection for
  // the reader to send); `lastRequest` asks the answer to close the connection. Returns false when the
  // connection must close once the answer has gone (the client asked).
  using Handler = std::function<bool(httplib::Stream& stream, bool lastRequest)>;
  // What the request read from the stream expects to answer, in bytes, as its route tells before it
  // runs (HttpsListener::ExpectAnswer); asked on a worker, for the requests EstimateAnswers names.
  using Estimator = std::function<size_t(httplib::Stream& stream)>;
  // Milliseconds on any steady scale; tests pass their own.
  using Clock = std::function<int64_t()>;

  // The context must outlive the hub.
  ConnectionHub(SSL_CTX* context, ConnectionLimits limits, Handler handler, Estimator estimator);
  ~ConnectionHub();
  ConnectionHub(const ConnectionHub&) = delete;
  ConnectionHub& operator=(const ConnectionHub&) = delete;

  // A body limit for every path that starts with `prefix` (the longest matching prefix wins).
  // Set before Start.
  void SetBodyLimit(const std::string& prefix, size_t bytes);
  size_t BodyLimit(const std::string& path) const;
  // The requests of `method` on `path` (as the router reads it) have their answers estimated before
  // they run; the others are expected to answer within answerRoom. Set before Start.
  void EstimateAnswers(const std::string& method, const std::string& path);

  void Start();
  // Closes every connection and ends the threads; requests being handled finish first, and the
  // answers not yet sent go out as far as the system takes them at once.
  void Stop();
  // Takes over an accepted socket (any thread). Over a cap the socket is closed at once.
  void Adopt(int fd);

  const ConnectionLimits& Limits() const { return limits_; }
  // The memory of the bodies being read and the answers being sent (tests read what it holds and
  // drive its clock).
  BodyBudget& BodyMemory() { return budget_; }
  // Judges the deadlines, the answers' progress and the body memory by another clock from now on (a
  // test drives its own); a connection keeps the deadlines it was given.
  void SetClock(Clock clock);

private:
  enum class Step { Wait, Ready, Closed };
  // What a connection waiting for room for its answer, or for its client to acknowledge one, is woken
  // by when only its client's reset or close can tell the reader anything (epoll reports a hang-up
  // whatever is asked).
  static constexpr uint32_t kResetOnly = EPOLLHUP;
  // Who ends a connection: its answer counts as left unread when its client did (it took nothing for
  // the stall time, reset or closed the connection), not when the server ended it or displaced it for
  // another's memory or place, unless its client had taken none of it.
  enum class EndedBy { Client, Server };

  void ReaderLoop();
  void WorkerLoop(JobQueue& jobs);
  int64_t Now() const;
  std::unique_ptr<Connection> Forget(Connection* conn);  // out of the reader's set
  void Watch(Connection* conn, uint32_t events);
  // Waits for what the TLS call that returned `result` wants, or Closed when it failed.
  Step WaitFor(Connection* conn, int result);
  void TakeInbox();
  // Goes on from where Pump or Flush left the connection.
  void Settle(Connection* conn, Step step);
  Step Pump(Connection* conn);
  Step Advance(Connection* conn);
  void Refuse(Connection* conn, int status, const char* message);
  void Dispatch(Connection* conn);
  // The request's route expects a large answer: it waits for that room to be booked before it runs.
  void WaitForRoom(Connection* conn);
  // A worker's: what the route of the connection's request expects to answer (the estimator's).
  size_t EstimateAnswer(Connection& conn);
  // The workers a whole request waits for.
  JobQueue& JobsFor(const Connection& conn);
  // Runs the requests waiting for room for their answers that now find it (prompt addresses' first,
  // each in the order it came).
  void AdmitWaiting();
  // The connection of `fd` while it still waits for room for its answer; null once gone or running.
  Connection* StillAdmitting(int fd) const;
  // Out of the reader's set, to wait for a worker with the others' requests.
  void Queue(JobQueue& jobs, Connection* conn);
  // A worker's: runs the request, or takes a turn at sending its answer.
  void Serve(std::unique_ptr<Connection> conn);
  void Return(std::unique_ptr<Connection> conn);  // to the reader, from a worker
  // A turn at sending the connection's answer, on the thread that holds the connection: writes up to
  // `share` bytes of it, as far as the socket takes them, then flushes.
  void Send(Connection& conn, size_t share);
  // The whole answer has been written and has reached the system.
  static bool Written(const Connection& conn);
  // What the client has acknowledged of what the socket took of the answer.
  static uint64_t AcknowledgedBytes(const Connection& conn);
  // The answer being sent, closed now by `by`, was left unread by its client: with more than a
  // record's worth of it unacknowledged (see EndedBy).
  bool LeftUnread(const Connection& conn, EndedBy by) const;
  // The connection read an answer whole, or closed: the places it took when it began are free.
  void Settled(Connection& conn);
  // Counts what the client has acknowledged of the answer since the last look.
  void NoteAcknowledged(Connection& conn, int64_t now);
  // The reader's, once a worker has had the connection's answer: books it (after its first turn),
  // then waits for room, queues its next turn, or waits for its client to acknowledge it.
  Step Answered(Connection* conn);
  // Once the client has acknowledged the whole answer, the connection closes or reads its next
  // request; until then it waits. `woken`: the events the socket woke the reader with, if it did.
  Step Acknowledged(Connection* conn, uint32_t woken);
  // Once every thread has ended: as much of the connection's answer as the system takes at once.
  void SendWhatFits(Connection& conn);
  void Finish(std::unique_ptr<Connection> conn, EndedBy by);  // any thread
  void Drain(Connection* conn);
  void SweepDeadlines();
  // Books the memory of the body's bytes so far, ending what BodyBudget gives up to make room.
  bool Hold(Connection* conn, size_t received);
  // Ends the bodies and answers BodyBudget gave up: a body is told the server is busy, as a newcomer
  // would be (one waiting for a worker too), an answer's connection closes.
  void End(const std::vector<int>& ended);
  // The connections a newcomer at the connection cap may displace, in the order it does: those of
  // the address that holds the most of them first, and among those of equal addresses the one that
  // became displaceable first.
  class Displaceable {
  public:
    void Add(Connection* conn);
    void Remove(Connection* conn);
    Connection* First() const;

  private:
    BusiestFirst<Connection*> byAddress_;  // by order of arrival
  };
  // In the order they go: those still waiting for their whole head and bodies (or answers) behind the
  // minimum rate, bodies in their grace, bodies paused ahead of the rate (answers alike).
  enum Tier { kWaiting, kYoung, kPaused, kTiers };
  void MayDisplace(Connection* conn, Tier tier);
  void MayNotDisplace(Connection* conn);
  // Places a body being read, or an answer being sent, by JudgeBody.
  void Judge(Connection* conn, int64_t now);
  // Makes the room owed to the newcomers admitted past the cap; `newcomers` (just taken over) are
  // displaced only when nothing else can be, and join the displaceable afterwards.
  void Displace(const std::vector<Connection*>& newcomers);

  SSL_CTX* context_;
  const ConnectionLimits limits_;
  Handler handler_;
  Estimator estimator_;
  std::unordered_set<std::string> estimated_;  // "METHOD path" of the requests whose answers it estimates
  mutable std::mutex clockMutex_;
  Clock clock_;
  std::vector<std::pair<std::string, size_t>> bodyLimits_;

  int epoll_ = -1;
  int wake_ = -1;  // eventfd: inbox, returns, stop
  std::atomic<bool> stopping_{false};
  std::thread reader_;
  std::vector<std::thread> workers_;

  // Owned by the reader thread (and by Stop once it has ended).
  std::unordered_map<int, std::unique_ptr<Connection>> open_;
  // Connections whose memory BodyBudget gave up while a worker had them: an answer is closed once
  // back, a request has been refused by its worker.
  std::unordered_set<int> endedAway_;
  Displaceable displaceable_[kTiers];
  uint64_t arrivals_ = 0;
  int64_t lastSweepMs_ = 0;
  // Requests waiting for room for their answers, by network, each network's by descriptor in the order
  // they came (some may have gone meanwhile); the networks take turns. And whether room may have been
  // made since they were last looked at.
  std::unordered_map<std::string, std::deque<int>> admitting_;
  std::deque<std::string> admitTurns_;
  std::atomic<bool> admitDue_{false};
  // Hand-over between threads.
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> inbox_;  // adopted or returned by a worker
  JobQueue plainJobs_;
  JobQueue heavyJobs_;                     // requests with a body on the routes allowed large ones
  std::condition_variable roomMade_;       // the reader has displaced what newcomers were owed
  std::map<std::string, int> perAddress_;  // connections
  int connections_ = 0;
  int displacementsOwed_ = 0;  // newcomers admitted past the cap, each owed a place

  BodyBudget budget_;
  UnreadAnswers unread_;  // what each address and network left unread lately
  HeapTrim heapTrim_;     // after each request, on the worker that served it
};

}  // namespace platform::listener
