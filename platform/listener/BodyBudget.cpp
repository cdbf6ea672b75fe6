#include "platform/listener/BodyBudget.h"

#include <algorithm>
#include <tuple>

#include "platform/core/SteadyClock.h"

namespace platform::listener {

namespace {

// An address that took an answer slowly is remembered as slow this long after, unless it takes one
// promptly meanwhile: longer than a slow answer lasts (a 900 KB list at 17 KB/s takes 50 s), so a flood
// of them is known for what it is while it goes on.
constexpr int64_t kSlowRememberedMs = 60000;
// One that took an answer promptly is remembered as prompt this long after: longer than a reader waits
// between its answers (an office's readers ask again within seconds), not so long that an address a
// provider hands to someone else keeps its first place for the day.
constexpr int64_t kPromptRememberedMs = 60000;
// Below this many addresses those remembered are never looked through for those forgotten.
constexpr size_t kStandingsPruneAbove = 4096;

}  // namespace

BodyStanding JudgeBody(const ConnectionLimits& limits, uint64_t received, int64_t sinceHeadMs,
                       int64_t quietMs) {
  const bool behind =
      static_cast<int64_t>(received) * 1000 < std::max<int64_t>(sinceHeadMs, 0) * limits.minBodyRate;
  const bool quiet = quietMs >= limits.bodyQuietMs;
  if (behind) return quiet || sinceHeadMs >= limits.bodyGraceMs ? BodyStanding::Behind : BodyStanding::Young;
  return quiet ? BodyStanding::Paused : BodyStanding::Kept;
}

BodyBudget::BodyBudget(const ConnectionLimits& limits, Clock clock)
    : limits_(limits), clock_(std::move(clock)) {}

void BodyBudget::SetClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

int64_t BodyBudget::Now() const {
  return clock_ ? clock_() : platform::SteadyMs();
}

BodyBudget::Body BodyBudget::Fresh(const std::string& address, const std::string& network, uint64_t declared,
                                   int64_t now) const {
  Body body;
  body.address = address;
  body.network = network;
  body.declared = declared;
  body.startMs = body.lastByteMs = body.bankedAtMs = now;
  body.bankedMilli = limits_.minBodyRate * limits_.bodyPaceWindowMs;
  return body;
}

void BodyBudget::Begin(Id id, const std::string& address, const std::string& network, uint64_t declared) {
  std::lock_guard lock(mutex_);
  if (auto old = bodies_.find(id); old != bodies_.end()) Drop(old);
  bodies_[id] = Fresh(address, network, declared, Now());
}

int64_t BodyBudget::BankedMilli(const Body& body, int64_t now) const {
  return std::max<int64_t>(
      0, body.bankedMilli - limits_.minBodyRate * std::max<int64_t>(0, now - body.bankedAtMs));
}

void BodyBudget::Bank(Body& body, uint64_t bytes, int64_t now) const {
  body.bankedMilli = std::min(BankedMilli(body, now) + static_cast<int64_t>(bytes) * 1000,
                              limits_.minBodyRate * limits_.bodyPaceWindowMs);
  body.bankedAtMs = body.lastByteMs = now;
}

bool BodyBudget::IdleOrBehind(const Body& body, int64_t now) const {
  return BankedMilli(body, now) == 0 ||
         JudgeBody(limits_, body.moved, now - body.startMs, now - body.lastByteMs) == BodyStanding::Behind;
}

bool BodyBudget::Hold(Id id, uint64_t received, std::vector<Id>* ended) {
  std::lock_guard lock(mutex_);
  auto it = bodies_.find(id);
  if (it == bodies_.end() || received <= it->second.held) return true;
  Body& body = it->second;
  const int64_t now = Now();
  // Judged before these bytes count, or a byte now and then would always look like a body sending.
  const bool idle = IdleOrBehind(body, now);
  const size_t need = received - body.held;
  Bank(body, need, now);
  body.moved = received;
  return Book(body, need, idle, now, ended);
}

BodyBudget::Short BodyBudget::Room(const Body& body, size_t need, bool idle, int64_t now,
                                   std::vector<Id>* chosen) const {
  Freed freed;
  const bool slowAnswers = !idle && MayEndSlowAnswers(body, need, now);
  // A small newcomer (a login, a report, a small answer) whose address's or network's share is held
  // by what may not end for it is booked past that share, within the whole: answers taken at pace by
  // an office's readers used to give way to every small request of the office that came while its
  // share was full, and not ending them, their neighbours were told the server was busy.
  const bool small = Small(body, need);
  Short passed = Short::None;
  for (Short share; (share = ShortOf(body, need, freed, passed)) != Short::None;) {
    const auto* victim = idle ? nullptr : Victim(body, need, share, slowAnswers, *chosen, freed, now);
    if (!victim && small && !idle && share != Short::Budget) {
      passed = share;
      continue;
    }
    if (!victim) return share;
    const Body& gives = victim->second;
    chosen->push_back(victim->first);
    freed.total += gives.held;
    freed.byNetwork[gives.network] += gives.held;
    freed.byAddress[gives.address] += gives.held;
  }
  return Short::None;
}

bool BodyBudget::Book(Body& body, size_t need, bool idle, int64_t now, std::vector<Id>* ended) {
  std::vector<Id> chosen;
  if (Room(body, need, idle, now, &chosen) != Short::None) return false;
  for (Id gone : chosen) {
    Drop(bodies_.find(gone));
    ended->push_back(gone);
  }
  Take(body, need);
  return true;
}

void BodyBudget::Take(Body& body, size_t need) {
  body.held += need;
  total_ += need;
  byAddress_[body.address] += need;
  byNetwork_[body.network] += need;
}

bool BodyBudget::Admit(Id id, const std::string& address, const std::string& network, uint64_t room) const {
  std::lock_guard lock(mutex_);
  const int64_t now = Now();
  auto it = bodies_.find(id);
  // The answer takes the body's place: what the body holds is room already.
  const Body probe = it != bodies_.end() ? it->second : Fresh(address, network, room, now);
  if (probe.held >= room) return true;
  std::vector<Id> chosen;
  if (it != bodies_.end()) chosen.push_back(id);  // not a body to end for its own answer
  return Room(probe, room - probe.held, false, now, &chosen) == Short::None;
}

BodyBudget::Reserved BodyBudget::Reserve(Id id, const std::string& address, const std::string& network,
                                         uint64_t bytes, std::vector<Id>* ended) {
  std::lock_guard lock(mutex_);
  const int64_t now = Now();
  auto it = bodies_.find(id);
  Body probe = it != bodies_.end() ? it->second : Fresh(address, network, bytes, now);
  probe.declared = std::max<uint64_t>(probe.declared, bytes);
  if (probe.held < bytes) {
    std::vector<Id> chosen;
    if (it != bodies_.end()) chosen.push_back(id);  // its own body becomes the answer's room
    switch (Room(probe, bytes - probe.held, false, now, &chosen)) {
      case Short::None:
        break;
      case Short::Address:
        return Reserved::AddressFull;
      case Short::Network:
        return Reserved::NetworkFull;
      case Short::Budget:
        return Reserved::Full;
    }
    for (Id gone : chosen) {
      if (gone == id) continue;
      Drop(bodies_.find(gone));
      ended->push_back(gone);
    }
  }
  Body& booked = it != bodies_.end() ? it->second : (bodies_[id] = probe);
  booked.declared = probe.declared;
  booked.stage = Stage::Handling;
  if (booked.held < bytes) Take(booked, bytes - booked.held);
  return Reserved::Booked;
}

void BodyBudget::Answer(Id id, const std::string& address, const std::string& network, uint64_t bytes,
                        std::vector<Id>* ended) {
  std::lock_guard lock(mutex_);
  if (auto old = bodies_.find(id); old != bodies_.end()) Drop(old);
  const int64_t now = Now();
  Body& answer = bodies_[id] = Fresh(address, network, bytes, now);
  answer.stage = Stage::Answering;
  if (!Book(answer, bytes, false, now, ended)) Take(answer, bytes);
}

void BodyBudget::Sent(Id id, uint64_t bytes) {
  std::lock_guard lock(mutex_);
  auto it = bodies_.find(id);
  if (it == bodies_.end() || bytes == 0) return;
  const int64_t now = Now();
  Bank(it->second, bytes, now);
  it->second.moved += bytes;
  // A slow address is known for what it is as soon as it shows it, not only once the answer has gone;
  // a prompt one earns its standing with an answer taken whole.
  if (HowTaken(it->second, now) == Taking::Slowly) Mark(it->second.address, Taking::Slowly, now);
}

void BodyBudget::Window(Id id, uint64_t bytes) {
  std::lock_guard lock(mutex_);
  if (auto it = bodies_.find(id); it != bodies_.end()) it->second.window = bytes;
}

uint64_t BodyBudget::Read(const Body& body) {
  return body.moved > body.window ? body.moved - body.window : 0;
}

BodyBudget::Taking BodyBudget::HowTaken(const Body& body, int64_t now) const {
  if (body.stage != Stage::Answering) return Taking::Unknown;
  // Prompt once its client has read past its first window what the prompt rate asks of the pace window
  // at least, and at that rate since it began: a small answer its system took whole says nothing of its
  // reader (a fresh address that asked for a page first would otherwise be prompt for its lists).
  const int64_t since = now - body.startMs;
  const int64_t read = static_cast<int64_t>(Read(body)) * 1000;
  if (read >= limits_.promptAnswerRate * std::max<int64_t>(since, limits_.bodyPaceWindowMs))
    return Taking::Promptly;
  // Slow once its client has had the pace window: a client that reads takes a few records past its
  // first window in that time, one that does not takes none.
  return since < limits_.bodyPaceWindowMs ? Taking::Unknown : Taking::Slowly;
}

BodyBudget::Standing BodyBudget::StandingOf(const std::string& address) const {
  std::lock_guard lock(mutex_);
  const auto it = standings_.find(address);
  return it != standings_.end() && it->second.untilMs > Now() ? it->second.standing : Standing::Unproven;
}

bool BodyBudget::Small(const Body& body, size_t need) const {
  return std::max<uint64_t>(body.declared, body.held + need) <= limits_.smallBodyBytes;
}

bool BodyBudget::MayEndSlowAnswers(const Body& body, size_t need, int64_t now) const {
  const auto known = standings_.find(body.address);
  return !Small(body, need) && (known == standings_.end() || known->second.untilMs <= now ||
                                known->second.standing != Standing::Slow);
}

size_t BodyBudget::HeldBy(const std::unordered_map<std::string, size_t>& table,
                          const std::unordered_map<std::string, size_t>& freed, const std::string& key) {
  auto held = table.find(key);
  auto gone = freed.find(key);
  return (held == table.end() ? 0 : held->second) - (gone == freed.end() ? 0 : gone->second);
}

BodyBudget::Short BodyBudget::ShortOf(const Body& body, size_t need, const Freed& freed, Short passed) const {
  if (passed < Short::Address &&
      HeldBy(byAddress_, freed.byAddress, body.address) + need > limits_.bodyMemoryPerAddress)
    return Short::Address;
  if (passed < Short::Network &&
      HeldBy(byNetwork_, freed.byNetwork, body.network) + need > limits_.bodyMemoryPerNetwork)
    return Short::Network;
  const bool small = Small(body, need);
  const size_t room =
      small ? limits_.bodyMemoryBudget
            : limits_.bodyMemoryBudget - std::min(limits_.smallBodyRoom, limits_.bodyMemoryBudget);
  return total_ - freed.total + need > room ? Short::Budget : Short::None;
}

const std::pair<const BodyBudget::Id, BodyBudget::Body>* BodyBudget::Victim(const Body& body, size_t need,
                                                                            Short share, bool slowAnswers,
                                                                            const std::vector<Id>& chosen,
                                                                            const Freed& freed,
                                                                            int64_t now) const {
  auto network = [&](const Body& b) { return HeldBy(byNetwork_, freed.byNetwork, b.network); };
  auto address = [&](const Body& b) { return HeldBy(byAddress_, freed.byAddress, b.address); };
  // A body keeping pace gives way only to a newcomer whose address would hold less than its own
  // address does, whatever their networks hold: a network of many clients each holding little (an
  // office or a campus behind one /16) keeps what each of them holds, however much that makes. An
  // answer taken at pace gives way to no one unless it is taken slowly, and then only to a newcomer
  // that may end such answers, of an address holding less than the answer's does.
  const size_t mine = address(body), after = mine + need;
  const std::pair<const Id, Body>* best = nullptr;
  // Idle or behind first, of the network holding most; then, of those keeping pace, the address
  // holding most, and there the one moving slowest (an answer taken at five times the minimum rate is
  // soon whole; one taken at just above it holds its memory five times as long): a body since it
  // began, an answer past its first window. Then the largest body; then the oldest.
  using Rank = std::tuple<bool, size_t, double, size_t, int64_t>;
  Rank bestRank{};
  for (const auto& entry : bodies_) {
    const Body& other = entry.second;
    if (&other == &body || other.stage == Stage::Handling || other.stage == Stage::Admitting ||
        other.held == 0)
      continue;
    if (share == Short::Address && other.address != body.address) continue;
    if (share == Short::Network && other.network != body.network) continue;
    if (std::find(chosen.begin(), chosen.end(), entry.first) != chosen.end()) continue;
    const bool idle = IdleOrBehind(other, now);
    const bool answer = other.stage == Stage::Answering;
    if (!idle && share == Short::Address) continue;
    if (!idle && !answer && address(other) <= after) continue;
    if (!idle && answer && (!slowAnswers || address(other) <= mine || HowTaken(other, now) != Taking::Slowly))
      continue;
    const double pace =
        static_cast<double>(Read(other)) / static_cast<double>(std::max<int64_t>(1, now - other.startMs));
    const Rank rank{idle, idle ? network(other) : address(other), idle ? 0.0 : -pace, other.held,
                    -other.startMs};
    if (!best || rank > bestRank) {
      best = &entry;
      bestRank = rank;
    }
  }
  return best;
}

void BodyBudget::Whole(Id id) {
  std::lock_guard lock(mutex_);
  if (auto it = bodies_.find(id); it != bodies_.end()) it->second.stage = Stage::Waiting;
}

void BodyBudget::Admitting(Id id) {
  std::lock_guard lock(mutex_);
  if (auto it = bodies_.find(id); it != bodies_.end()) it->second.stage = Stage::Admitting;
}

bool BodyBudget::Handle(Id id) {
  std::lock_guard lock(mutex_);
  auto it = bodies_.find(id);
  if (it == bodies_.end()) return false;
  it->second.stage = Stage::Handling;
  return true;
}

bool BodyBudget::Release(Id id) {
  std::lock_guard lock(mutex_);
  auto it = bodies_.find(id);
  if (it == bodies_.end()) return false;
  const bool held = it->second.held > 0;
  Drop(it);
  return held;
}

void BodyBudget::Drop(std::unordered_map<Id, Body>::iterator it) {
  const Body& body = it->second;
  if (body.stage == Stage::Answering) Remember(body, Now());
  total_ -= body.held;
  for (auto* table : {&byAddress_, &byNetwork_}) {
    const std::string& key = table == &byAddress_ ? body.address : body.network;
    auto held = table->find(key);
    if (held != table->end() && (held->second -= body.held) == 0) table->erase(held);
  }
  bodies_.erase(it);
}

void BodyBudget::Remember(const Body& answer, int64_t now) {
  const Taking taking = IdleOrBehind(answer, now) ? Taking::Slowly : HowTaken(answer, now);
  const bool whole = answer.moved >= answer.held;
  // Prompt only for one taken promptly and whole; one taken promptly and left, or whole without showing
  // its pace (a small answer, soon read), clears a slow standing and earns no prompt one. One taken
  // whole but slowly is slow: it held its memory as long as a slow reader's does.
  if (taking == Taking::Slowly || (taking == Taking::Promptly && whole))
    Mark(answer.address, taking, now);
  else if (taking == Taking::Promptly || whole)
    Mark(answer.address, Taking::Unknown, now);
}

void BodyBudget::Mark(const std::string& address, Taking taking, int64_t now) {
  if (taking == Taking::Unknown) {
    const auto it = standings_.find(address);
    if (it != standings_.end() && it->second.standing == Standing::Slow) standings_.erase(it);
    return;
  }
  if (standings_.size() >= std::max(standingsPruneAt_, kStandingsPruneAbove)) {
    std::erase_if(standings_, [now](const auto& entry) { return entry.second.untilMs <= now; });
    standingsPruneAt_ = 2 * standings_.size();
  }
  standings_[address] = taking == Taking::Slowly ? Remembered{Standing::Slow, now + kSlowRememberedMs}
                                                 : Remembered{Standing::Prompt, now + kPromptRememberedMs};
}

size_t BodyBudget::Held() const {
  std::lock_guard lock(mutex_);
  return total_;
}

}  // namespace platform::listener
