#include "platform/listener/ConnectionHub.h"

#include <fcntl.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <poll.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>

#include "platform/core/SteadyClock.h"
#include "platform/listener/BatchedSend.h"
#include "platform/listener/ClientKeys.h"
#include "platform/listener/Connection.h"

namespace platform::listener {

namespace {

constexpr size_t kReadChunk = 16 * 1024;
// What the reader takes of one connection at a wake-up before it turns to the others: a body sent in
// tiny records must not keep every other client's handshake waiting.
constexpr size_t kReadTurnBytes = 64 * 1024;
// Records go to the socket in writes of this size (BatchedSend).
constexpr size_t kSendBatchBytes = 64 * 1024;
// After a refusal the client's remaining bytes are thrown away (never kept) for a moment, so that
// closing does not reset the connection before the client has read the answer.
constexpr int kDrainMs = 2000;
constexpr int kSweepMs = 100;
constexpr int kCatchUpMs = 100;
constexpr char kBusy[] = "服务器繁忙，请稍后再试";

// Our threads write to sockets the peer may have closed: that must be an error, not a signal.
void BlockBrokenPipe() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

const char* Reason(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 413:
      return "Payload Too Large";
    case 415:
      return "Unsupported Media Type";
    case 431:
      return "Request Header Fields Too Large";
    case 501:
      return "Not Implemented";
    default:
      return "Service Unavailable";
  }
}

// The peer's address, and the key its connections are counted under.
bool PeerOf(int fd, std::string* text, int* port, std::string* key) {
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || !SocketAddressText(addr, text, port))
    return false;
  *key = ClientAddressKey(*text);
  return true;
}

}  // namespace

ConnectionHub::ConnectionHub(SSL_CTX* context, ConnectionLimits limits, Handler handler, Estimator estimator)
    : context_(context),
      limits_(limits),
      handler_(std::move(handler)),
      estimator_(std::move(estimator)),
      budget_(limits) {}

ConnectionHub::~ConnectionHub() {
  Stop();
}

void ConnectionHub::SetClock(Clock clock) {
  budget_.SetClock(clock);
  unread_.SetClock(clock);
  std::lock_guard lock(clockMutex_);
  clock_ = std::move(clock);
}

int64_t ConnectionHub::Now() const {
  std::lock_guard lock(clockMutex_);
  return clock_ ? clock_() : platform::SteadyMs();
}

void ConnectionHub::SetBodyLimit(const std::string& prefix, size_t bytes) {
  bodyLimits_.emplace_back(prefix, bytes);
}

void ConnectionHub::EstimateAnswers(const std::string& method, const std::string& path) {
  estimated_.insert(method + " " + path);
}

size_t ConnectionHub::BodyLimit(const std::string& path) const {
  size_t limit = limits_.defaultBodyLimit, matched = 0;
  for (const auto& [prefix, bytes] : bodyLimits_) {
    if (path.compare(0, prefix.size(), prefix) == 0 && prefix.size() >= matched) {
      matched = prefix.size();
      limit = bytes;
    }
  }
  return limit;
}

void ConnectionHub::Start() {
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = wake_;
  epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
  reader_ = std::thread([this] { ReaderLoop(); });
  int workers = limits_.workers;
  if (workers <= 0) workers = std::max(4, static_cast<int>(std::thread::hardware_concurrency()));
  const int heavyWorkers = limits_.heavyWorkers > 0 ? limits_.heavyWorkers : std::max(2, workers / 2);
  // An address keeps at most half of either kind busy, and a network of many addresses no more.
  plainJobs_.perAddress = plainJobs_.perNetwork =
      limits_.workersPerAddress > 0 ? limits_.workersPerAddress : std::max(1, workers / 2);
  heavyJobs_.perAddress = heavyJobs_.perNetwork =
      limits_.heavyWorkersPerAddress > 0 ? limits_.heavyWorkersPerAddress : std::max(1, heavyWorkers / 2);
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { WorkerLoop(plainJobs_); });
  for (int i = 0; i < heavyWorkers; ++i) workers_.emplace_back([this] { WorkerLoop(heavyJobs_); });
}

void ConnectionHub::Stop() {
  if (!reader_.joinable()) return;
  {
    // Under the lock, so a worker between testing for work and waiting cannot miss the wake-up.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  const uint64_t one = 1;
  [[maybe_unused]] auto ignored = write(wake_, &one, sizeof one);
  plainJobs_.ready.notify_all();
  heavyJobs_.ready.notify_all();
  roomMade_.notify_all();
  reader_.join();
  for (auto& worker : workers_) worker.join();
  workers_.clear();
  // Every thread has ended. The answers of the requests that were being handled, and those their
  // clients were still taking (waiting for their turns too), go out as far as the system takes them
  // at once: a request being handled finishes with its answer.
  std::vector<std::unique_ptr<Connection>> left;
  {
    std::lock_guard lock(mutex_);
    left.swap(inbox_);
    for (JobQueue* jobs : {&plainJobs_, &heavyJobs_})
      for (auto& conn : jobs->Clear()) left.push_back(std::move(conn));
  }
  for (auto& [fd, conn] : open_) SendWhatFits(*conn);
  for (auto& conn : left) SendWhatFits(*conn);
  open_.clear();
  left.clear();
  endedAway_.clear();
  close(epoll_);
  close(wake_);
  epoll_ = wake_ = -1;
}

void ConnectionHub::Adopt(int fd) {
  auto conn = std::make_unique<Connection>();
  conn->fd = fd;
  if (!PeerOf(fd, &conn->peer, &conn->peerPort, &conn->addressKey)) return;
  conn->networkKey = ClientNetworkKey(conn->peer, limits_.networkIpv4Bits, limits_.networkIpv6Bits);
  {
    std::unique_lock lock(mutex_);
    if (stopping_) return;
    auto use = perAddress_.find(conn->addressKey);
    if (use != perAddress_.end() && use->second >= limits_.maxPerAddress) return;
    if (connections_ >= limits_.maxConnections) {
      // Full: admitted in place of a connection that has not sent a whole head, which the reader
      // picks; when none other has, the newcomer itself goes. When the reader is behind a flood,
      // accepting waits for it a moment rather than hold a socket for each newcomer.
      roomMade_.wait_for(lock, std::chrono::milliseconds(kCatchUpMs),
                         [&] { return stopping_ || displacementsOwed_ < limits_.maxConnections; });
      if (stopping_ || displacementsOwed_ >= limits_.maxConnections) return;
      ++displacementsOwed_;
    }
    ++perAddress_[conn->addressKey];
    ++connections_;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &limits_.sendBufferBytes, sizeof limits_.sendBufferBytes);
  conn->ssl = SSL_new(context_);
  BIO* reading = BIO_new_socket(fd, BIO_NOCLOSE);
  conn->sending = NewBatchedSend(fd, kSendBatchBytes);
  if (!conn->ssl || !reading || !conn->sending) {
    BIO_free(reading);
    BIO_free(conn->sending);
    Finish(std::move(conn), EndedBy::Server);
    return;
  }
  SSL_set_bio(conn->ssl, reading, conn->sending);
  conn->deadline = Now() + limits_.headDeadlineMs;
  Return(std::move(conn));
}

// ---- the reader thread

void ConnectionHub::ReaderLoop() {
  BlockBrokenPipe();
  epoll_event events[256];
  while (!stopping_) {
    const int n = epoll_wait(epoll_, events, 256, kSweepMs);
    for (int i = 0; i < n && !stopping_; ++i) {
      const int fd = events[i].data.fd;
      if (fd == wake_) {
        uint64_t count;
        [[maybe_unused]] auto ignored = read(wake_, &count, sizeof count);
        continue;
      }
      auto it = open_.find(fd);
      if (it == open_.end()) continue;
      Connection* conn = it->second.get();
      if (conn->phase == Phase::Draining)
        Drain(conn);
      else if (conn->phase == Phase::Admission)
        Finish(Forget(conn), EndedBy::Client);  // only a hang-up wakes it: its client is gone
      else if (conn->phase != Phase::Answering)
        Settle(conn, Pump(conn));
      else if (Written(*conn))
        Settle(conn, Acknowledged(conn, events[i].events));
      else
        Queue(plainJobs_, conn);  // the socket has room for its next turn
    }
    TakeInbox();
    SweepDeadlines();
    if (admitDue_.exchange(false)) AdmitWaiting();
  }
  // Stopping: connections close now, but for answers under way, which are sent what fits once the
  // workers have ended (Stop).
  std::erase_if(open_, [](const auto& entry) { return entry.second->phase != Phase::Answering; });
}

std::unique_ptr<Connection> ConnectionHub::Forget(Connection* conn) {
  MayNotDisplace(conn);
  if (conn->watching) epoll_ctl(epoll_, EPOLL_CTL_DEL, conn->fd, nullptr);
  conn->watching = 0;
  auto it = open_.find(conn->fd);
  auto owned = std::move(it->second);
  open_.erase(it);
  return owned;
}

void ConnectionHub::Watch(Connection* conn, uint32_t events) {
  if (conn->watching == events) return;
  epoll_event event{};
  event.events = events;
  event.data.fd = conn->fd;
  epoll_ctl(epoll_, conn->watching ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, conn->fd, &event);
  conn->watching = events;
}

ConnectionHub::Step ConnectionHub::WaitFor(Connection* conn, int result) {
  const int error = SSL_get_error(conn->ssl, result);
  if (error == SSL_ERROR_WANT_READ)
    Watch(conn, EPOLLIN);
  else if (error == SSL_ERROR_WANT_WRITE)
    Watch(conn, EPOLLOUT);
  else
    return Step::Closed;
  return Step::Wait;
}

void ConnectionHub::TakeInbox() {
  std::vector<std::unique_ptr<Connection>> arrived;
  {
    std::lock_guard lock(mutex_);
    arrived.swap(inbox_);
  }
  std::vector<Connection*> newcomers;
  for (auto& owned : arrived) {
    Connection* conn = owned.get();
    open_[conn->fd] = std::move(owned);
    // Its memory given up for a newcomer's while a worker had it (a request refused then was refused).
    const bool ended = endedAway_.erase(conn->fd) > 0;
    if (conn->refused) {
      Refuse(conn, 503, kBusy);
    } else if (conn->phase == Phase::Answering) {
      if (ended)
        Finish(Forget(conn), EndedBy::Server);
      else
        Settle(conn, Answered(conn));
    } else if (conn->phase == Phase::Admission) {
      WaitForRoom(conn);
    } else if (conn->phase == Phase::Handshake &&
               unread_.Begin(conn->addressKey, conn->networkKey, &conn->place) > 0) {
      // Its address or network left answers unread lately: it waits before its handshake, costing
      // nothing but its socket, until the sweep finds one forgiven. Not watched meanwhile: what its
      // client sends waits in the socket.
      conn->held = true;
      newcomers.push_back(conn);
    } else {
      const Step step = Pump(conn);
      Settle(conn, step);
      if (step == Step::Wait) newcomers.push_back(conn);
    }
  }
  Displace(newcomers);
}

void ConnectionHub::Settle(Connection* conn, Step step) {
  if (step == Step::Ready) Dispatch(conn);
  // A connection closes of itself when a TLS call fails: its client reset or closed it.
  if (step == Step::Closed) Finish(Forget(conn), EndedBy::Client);
}

void ConnectionHub::Displaceable::Add(Connection* conn) {
  byAddress_.Add(conn->addressKey, conn->arrival, conn);
}

void ConnectionHub::Displaceable::Remove(Connection* conn) {
  byAddress_.Remove(conn->addressKey, conn->arrival);
}

Connection* ConnectionHub::Displaceable::First() const {
  Connection* const* first = byAddress_.First();
  return first ? *first : nullptr;
}

void ConnectionHub::MayDisplace(Connection* conn, Tier tier) {
  if (conn->arrival && conn->tier == tier) return;
  if (conn->arrival)
    displaceable_[conn->tier].Remove(conn);  // keeps its place in the order of arrival
  else
    conn->arrival = ++arrivals_;
  conn->tier = tier;
  displaceable_[tier].Add(conn);
}

void ConnectionHub::MayNotDisplace(Connection* conn) {
  if (!conn->arrival) return;
  displaceable_[conn->tier].Remove(conn);
  conn->arrival = 0;
}

void ConnectionHub::Judge(Connection* conn, int64_t now) {
  // An answer is judged by the pace its client acknowledges it at, as a body by the pace it is sent at.
  const uint64_t moved =
      conn->phase == Phase::Answering ? conn->acked : conn->in.size() - conn->head.headBytes;
  switch (JudgeBody(limits_, moved, now - conn->bodyStartMs, now - conn->lastByteMs)) {
    case BodyStanding::Kept:
      MayNotDisplace(conn);
      break;
    case BodyStanding::Young:
      MayDisplace(conn, kYoung);
      break;
    case BodyStanding::Paused:
      MayDisplace(conn, kPaused);
      break;
    case BodyStanding::Behind:
      MayDisplace(conn, kWaiting);
      break;
  }
}

void ConnectionHub::Displace(const std::vector<Connection*>& newcomers) {
  int owed = 0;
  {
    // Connections that closed since their newcomers came in have made room already.
    std::lock_guard lock(mutex_);
    owed = std::min(displacementsOwed_, connections_ - limits_.maxConnections);
    displacementsOwed_ = 0;
  }
  roomMade_.notify_all();
  size_t keep = newcomers.size();
  for (; owed > 0; --owed) {
    Connection* victim = nullptr;
    for (int tier = 0; tier < kTiers && !victim; ++tier) victim = displaceable_[tier].First();
    // With no other to take the place of, the latest newcomer goes.
    if (!victim && keep > 0) victim = newcomers[--keep];
    if (!victim) break;
    Finish(Forget(victim), EndedBy::Server);
  }
  for (size_t i = 0; i < keep; ++i)
    if (newcomers[i]->phase == Phase::Handshake || newcomers[i]->phase == Phase::Head)
      MayDisplace(newcomers[i], kWaiting);
}

ConnectionHub::Step ConnectionHub::Pump(Connection* conn) {
  if (conn->phase == Phase::Handshake) {
    ERR_clear_error();
    const int result = SSL_accept(conn->ssl);
    if (result != 1) return WaitFor(conn, result);
    conn->phase = Phase::Head;
  }
  for (size_t taken = 0;;) {
    const Step step = Advance(conn);
    if (step != Step::Wait || conn->phase == Phase::Draining) return step;
    if (taken >= kReadTurnBytes && SSL_pending(conn->ssl) == 0) {
      // The rest waits in the socket, which wakes the reader again once the others have had a turn.
      Watch(conn, EPOLLIN);
      return Step::Wait;
    }
    char buffer[kReadChunk];
    ERR_clear_error();
    const int n = SSL_read(conn->ssl, buffer, sizeof buffer);
    if (n <= 0) return WaitFor(conn, n);
    taken += static_cast<size_t>(n);
    conn->in.append(buffer, static_cast<size_t>(n));
    conn->lastByteMs = Now();
    if (conn->phase == Phase::Body) Judge(conn, conn->lastByteMs);
  }
}

ConnectionHub::Step ConnectionHub::Advance(Connection* conn) {
  if (conn->phase == Phase::Head) {
    if (conn->in.empty()) return Step::Wait;
    RequestHead head;
    switch (ParseRequestHead(conn->in, limits_.maxHeadBytes, &head)) {
      case HeadStatus::NeedMore:
        return Step::Wait;
      case HeadStatus::TooLarge:
        Refuse(conn, 431, "请求头过大");
        return Step::Wait;
      case HeadStatus::Malformed:
        Refuse(conn, 400, "请求格式错误");
        return Step::Wait;
      case HeadStatus::UnknownEncoding:
        Refuse(conn, 501, "不支持的传输编码");
        return Step::Wait;
      case HeadStatus::ContentCoded:
        Refuse(conn, 415, "不支持的内容编码");
        return Step::Wait;
      case HeadStatus::Complete:
        break;
    }
    conn->bodyLimit = BodyLimit(head.path);
    if (!head.chunked && head.contentLength > conn->bodyLimit) {
      Refuse(conn, 413, "请求内容过大");
      return Step::Wait;
    }
    MayNotDisplace(conn);
    const size_t expected = head.chunked ? conn->bodyLimit : static_cast<size_t>(head.contentLength);
    if (head.expectBytes) {
      // The client waits for this before it sends the body; the server proper must not ask again.
      conn->in.erase(head.expectOffset, head.expectBytes);
      head.headBytes -= head.expectBytes;
      static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
      ERR_clear_error();
      // The socket is empty (the last answer has been acknowledged): it takes these few bytes at once.
      if (SSL_write(conn->ssl, kContinue, sizeof kContinue - 1) != static_cast<int>(sizeof kContinue - 1) ||
          BIO_flush(conn->sending) != 1)
        return Step::Closed;
    }
    if (head.chunked || head.contentLength > 0)
      budget_.Begin(conn->fd, conn->addressKey, conn->networkKey, head.chunked ? 0 : head.contentLength);
    conn->head = std::move(head);
    conn->chunks = ChunkScanner();
    conn->phase = Phase::Body;
    conn->bodyStartMs = conn->lastByteMs = Now();
    conn->deadline += static_cast<int64_t>(expected) * 1000 / std::max<int64_t>(limits_.minBodyRate, 1);
  }

  std::string_view body = std::string_view(conn->in).substr(conn->head.headBytes);
  // Memory is booked as the body arrives: a head that declares a large body holds none of it.
  if (!Hold(conn, body.size())) {
    Refuse(conn, 503, kBusy);
    return Step::Wait;
  }
  size_t end = 0;
  if (conn->head.chunked) {
    switch (conn->chunks.Scan(body, conn->bodyLimit)) {
      case ChunkScanner::Status::NeedMore:
        return Step::Wait;
      case ChunkScanner::Status::TooLarge:
        Refuse(conn, 413, "请求内容过大");
        return Step::Wait;
      case ChunkScanner::Status::Malformed:
        Refuse(conn, 400, "请求格式错误");
        return Step::Wait;
      case ChunkScanner::Status::Complete:
        end = conn->chunks.End();
        break;
    }
  } else {
    if (body.size() < conn->head.contentLength) return Step::Wait;
    end = static_cast<size_t>(conn->head.contentLength);
  }
  const size_t total = conn->head.headBytes + end;
  conn->request = conn->in.substr(0, total);
  conn->in.erase(0, total);
  return Step::Ready;
}

void ConnectionHub::Refuse(Connection* conn, int status, const char* message) {
  const std::string body = std::string("{\"msg\":\"") + message + "\"}";
  const std::string text =
      "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
      "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
      // A refused content coding names the one taken.
      (status == 415 ? "\r\nAccept-Encoding: identity" : "") + "\r\nConnection: close\r\n\r\n" + body;
  ERR_clear_error();
  if (SSL_write(conn->ssl, text.data(), static_cast<int>(text.size())) > 0 && BIO_flush(conn->sending) == 1) {
    ERR_clear_error();
    SSL_shutdown(conn->ssl);
  }
  shutdown(conn->fd, SHUT_WR);
  budget_.Release(conn->fd);
  MayNotDisplace(conn);
  conn->phase = Phase::Draining;
  conn->in.clear();
  conn->in.shrink_to_fit();
  conn->deadline = Now() + kDrainMs;
  Watch(conn, EPOLLIN);
}

void ConnectionHub::Drain(Connection* conn) {
  char buffer[kReadChunk];
  for (;;) {
    const ssize_t n = recv(conn->fd, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n <= 0) break;
  }
  Finish(Forget(conn), EndedBy::Server);
}

void ConnectionHub::SweepDeadlines() {
  // Swept every so often in real time, judged by the hub's clock (which a test may drive).
  const int64_t real = platform::SteadyMs();
  if (real - lastSweepMs_ < kSweepMs) return;
  lastSweepMs_ = real;
  const int64_t now = Now();
  std::vector<Connection*> expired;
  // By descriptor: the next request read on one of them may end the memory, and the connection, of
  // another.
  std::vector<int> acknowledged, letGo, refused;
  for (const auto& [fd, conn] : open_) {
    const bool answering = conn->phase == Phase::Answering;
    if (conn->phase == Phase::Admission) {
      // Waited as long as a request may for room for its answer: told the server is busy.
      if (now >= conn->deadline) refused.push_back(fd);
      continue;
    }
    // What its client acknowledged is seen here: the system wakes nobody for an acknowledgement.
    if (answering) NoteAcknowledged(*conn, now);
    const bool moving = answering || conn->phase == Phase::Body;
    const int64_t quiet = moving ? now - conn->lastByteMs : 0;
    if (now >= conn->deadline || quiet >= (answering ? limits_.answerStallMs : limits_.bodyStallMs))
      expired.push_back(conn.get());
    else if (answering && Written(*conn) && UnacknowledgedBytes(conn->fd) == 0)
      acknowledged.push_back(fd);
    else if (moving)
      Judge(conn.get(), now);
    else if (conn->held && unread_.Begin(conn->addressKey, conn->networkKey, &conn->place) == 0)
      letGo.push_back(fd);
  }
  // Too slow, or an answer its client took nothing of for the stall time.
  for (Connection* conn : expired) Finish(Forget(conn), EndedBy::Client);
  for (int fd : refused)
    if (auto it = open_.find(fd); it != open_.end()) Refuse(it->second.get(), 503, kBusy);
  for (int fd : letGo) {
    auto it = open_.find(fd);
    if (it == open_.end()) continue;
    // Its handshake and head have their whole time from now: the wait was the server's.
    Connection* conn = it->second.get();
    conn->held = false;
    conn->deadline = now + limits_.headDeadlineMs;
    Settle(conn, Pump(conn));
  }
  for (int fd : acknowledged)
    if (auto it = open_.find(fd); it != open_.end())
      Settle(it->second.get(), Acknowledged(it->second.get(), 0));
  // Answers taken slowly or idle may have become room for those waiting since the last look.
  AdmitWaiting();
}

JobQueue& ConnectionHub::JobsFor(const Connection& conn) {
  // What a route may carry is what it may cost: a body on the routes allowed bodies larger than the
  // default waits for workers of their own. A request without one (the share pages' GETs) costs no
  // more than any other.
  return conn.HasBody() && conn.bodyLimit > limits_.defaultBodyLimit ? heavyJobs_ : plainJobs_;
}

void ConnectionHub::Dispatch(Connection* conn) {
  budget_.Whole(conn->fd);
  conn->expected = 0;
  conn->reserved = false;
  Queue(JobsFor(*conn), conn);
}

void ConnectionHub::WaitForRoom(Connection* conn) {
  // Its route expects a large answer: it runs once that much is booked for it, and waits for room
  // meanwhile, behind those that came before it, holding a place as an unfinished head does. Only its
  // client's hang-up wakes the reader for it: what else it sends waits in the socket.
  budget_.Admitting(conn->fd);
  conn->deadline = Now() + limits_.answerWaitMs;
  Watch(conn, kResetOnly);
  MayDisplace(conn, kWaiting);
  auto [waiting, fresh] = admitting_.try_emplace(conn->networkKey);
  if (fresh) admitTurns_.push_back(conn->networkKey);
  waiting->second.push_back(conn->fd);
  admitDue_ = true;
}

Connection* ConnectionHub::StillAdmitting(int fd) const {
  const auto it = open_.find(fd);
  return it == open_.end() || it->second->phase != Phase::Admission ? nullptr : it->second.get();
}

void ConnectionHub::AdmitWaiting() {
  // Those of addresses that take their answers promptly first, then the others. The networks take
  // turns, the first of each kind in each network in the order they came, and a network that found
  // room goes to the back; a share that has no room is asked no more. Those of slow addresses end no
  // answer taken at pace, so once one of them finds no room in the whole, none after it would.
  std::unordered_map<std::string, bool> slowAddresses;
  auto slowAddress = [&](const std::string& address) {
    auto known = slowAddresses.find(address);
    if (known == slowAddresses.end()) known = slowAddresses.emplace(address, budget_.Slow(address)).first;
    return known->second;
  };
  std::unordered_set<std::string> fullAddresses;
  std::vector<int> admitted;
  for (const bool slow : {false, true}) {
    const std::vector<std::string> turns(admitTurns_.begin(), admitTurns_.end());
    for (const std::string& network : turns) {
      auto& waiting = admitting_[network];
      std::erase_if(waiting, [this](int fd) { return !StillAdmitting(fd); });
      BodyBudget::Reserved reserved = BodyBudget::Reserved::AddressFull;
      for (const int fd : waiting) {
        Connection* conn = StillAdmitting(fd);
        if (!conn) continue;
        if (slowAddress(conn->addressKey) != slow || fullAddresses.count(conn->addressKey)) continue;
        std::vector<int> ended;
        reserved = budget_.Reserve(fd, conn->addressKey, conn->networkKey, conn->expected, &ended);
        if (reserved == BodyBudget::Reserved::AddressFull) {
          fullAddresses.insert(conn->addressKey);
          continue;
        }
        if (reserved == BodyBudget::Reserved::Booked) {
          conn->reserved = true;
          conn->phase = Phase::Body;
          admitted.push_back(fd);
          End(ended);
          std::erase(admitTurns_, network);
          admitTurns_.push_back(network);
        }
        break;
      }
      if (slow && reserved == BodyBudget::Reserved::Full) break;
    }
  }
  for (const int fd : admitted)
    if (auto it = open_.find(fd); it != open_.end() && it->second->reserved)
      Queue(JobsFor(*it->second), it->second.get());
  // A network that found room may find more for its next.
  if (!admitted.empty()) admitDue_ = true;
  std::erase_if(admitTurns_, [this](const std::string& network) {
    auto waiting = admitting_.find(network);
    std::erase_if(waiting->second, [this](int fd) { return !StillAdmitting(fd); });
    if (!waiting->second.empty()) return false;
    admitting_.erase(waiting);
    return true;
  });
}

void ConnectionHub::Queue(JobQueue& jobs, Connection* conn) {
  auto owned = Forget(conn);
  {
    std::lock_guard lock(mutex_);
    jobs.Push(std::move(owned));
  }
  jobs.ready.notify_one();
}

// ---- workers

void ConnectionHub::WorkerLoop(JobQueue& jobs) {
  BlockBrokenPipe();
  for (;;) {
    std::unique_ptr<Connection> conn;
    {
      std::unique_lock lock(mutex_);
      jobs.ready.wait(lock, [&] { return stopping_ || (conn = jobs.Take()) != nullptr; });
      if (stopping_) return;
    }
    const std::string address = conn->addressKey, network = conn->networkKey;
    Serve(std::move(conn));
    {
      std::lock_guard lock(mutex_);
      jobs.Done(address, network);
    }
    // A request held back by its address's or network's share may be taken now.
    jobs.ready.notify_one();
  }
}

void ConnectionHub::Return(std::unique_ptr<Connection> conn) {
  {
    std::lock_guard lock(mutex_);
    inbox_.push_back(std::move(conn));
  }
  const uint64_t one = 1;
  [[maybe_unused]] auto ignored = write(wake_, &one, sizeof one);
}

// ---- accounting

void ConnectionHub::Finish(std::unique_ptr<Connection> conn, EndedBy by) {
  // An answer its client has not acknowledged whole is dropped with the connection at once: closed
  // plainly, the system would go on offering what it holds of it for as long as the client keeps its
  // end open, outside every limit here.
  if (conn->phase == Phase::Answering) {
    const linger drop{1, 0};
    setsockopt(conn->fd, SOL_SOCKET, SO_LINGER, &drop, sizeof drop);
    // Made for nobody, by its client's doing: its address and network begin fewer new connections
    // for it. One the server ended for another's memory or place is not the client's to pay for,
    // unless its client took none of it.
    if (LeftUnread(*conn, by)) unread_.Dropped(conn->addressKey, conn->networkKey);
  }
  Settled(*conn);
  if (budget_.Release(conn->fd)) admitDue_ = true;
  std::lock_guard lock(mutex_);
  --connections_;
  auto it = perAddress_.find(conn->addressKey);
  if (it != perAddress_.end() && --it->second <= 0) perAddress_.erase(it);
}

bool ConnectionHub::Hold(Connection* conn, size_t received) {
  std::vector<int> ended;
  if (!budget_.Hold(conn->fd, received, &ended)) return false;
  End(ended);
  return true;
}

void ConnectionHub::End(const std::vector<int>& ended) {
  for (int fd : ended) {
    if (auto it = open_.find(fd); it != open_.end()) {
      Connection* conn = it->second.get();
      if (conn->phase == Phase::Answering)
        Finish(Forget(conn), EndedBy::Server);
      else
        Refuse(conn, 503, kBusy);
      continue;
    }
    // Whole and waiting for a worker (once a worker has it, Handle tells it it was ended), or an
    // answer waiting for its turn or having it (closed once it is back).
    std::unique_ptr<Connection> waiting;
    {
      std::lock_guard lock(mutex_);
      waiting = plainJobs_.Remove(fd);
      if (!waiting) waiting = heavyJobs_.Remove(fd);
    }
    if (!waiting) {
      endedAway_.insert(fd);
      continue;
    }
    if (waiting->phase == Phase::Answering) {
      Finish(std::move(waiting), EndedBy::Server);
      continue;
    }
    Connection* conn = waiting.get();
    conn->request.clear();
    conn->request.shrink_to_fit();
    open_[fd] = std::move(waiting);
    Refuse(conn, 503, kBusy);
  }
}

}  // namespace platform::listener
