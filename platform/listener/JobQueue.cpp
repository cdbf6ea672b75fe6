/*
 * Keeps waiting connections in nested round-robin order: networks in `turns_`, and within each
 * network its addresses in its own `turns`. Push appends new keys at the back, and Take moves what
 * it serves to the back. Every key in either turn list has at least one connection waiting, and
 * empty entries are dropped at once. Take raises the busy counts that cap workers per key. Done
 * lowers them again, so each Take that returns a connection must be matched by one Done with the
 * same keys.
 */
#include "platform/listener/JobQueue.h"

#include <algorithm>

#include "platform/listener/Connection.h"

namespace platform::listener {

JobQueue::JobQueue() = default;
JobQueue::~JobQueue() = default;

void JobQueue::Push(std::unique_ptr<Connection> conn) {
  // A network already waiting keeps its place in the turns, and only a new one joins at the back.
  auto [network, fresh] = waiting_.try_emplace(conn->networkKey);
  if (fresh) turns_.push_back(conn->networkKey);
  auto& mine = network->second.byAddress[conn->addressKey];
  if (mine.empty()) network->second.turns.push_back(conn->addressKey);
  mine.push_back(std::move(conn));
}

std::unique_ptr<Connection> JobQueue::Take() {
  auto busy = [](const std::map<std::string, int>& table, const std::string& key) {
    auto use = table.find(key);
    return use == table.end() ? 0 : use->second;
  };
  for (auto turn = turns_.begin(); turn != turns_.end(); ++turn) {
    if (busy(busyNetworks_, *turn) >= perNetwork) continue;
    // Copied because erasing `turn` below destroys the string it points at, while `waiting_.erase`
    // still needs the key.
    const std::string network = *turn;
    Network& waits = waiting_.at(network);
    for (auto next = waits.turns.begin(); next != waits.turns.end(); ++next) {
      if (busy(busyAddresses_, *next) >= perAddress) continue;
      // Copied for the same reason: `next` and `mine` are erased before `address` is pushed back.
      const std::string address = *next;
      auto mine = waits.byAddress.find(address);
      auto conn = std::move(mine->second.front());
      mine->second.pop_front();
      // Its next request, and its network's, after everyone else's.
      waits.turns.erase(next);
      if (mine->second.empty())
        waits.byAddress.erase(mine);
      else
        waits.turns.push_back(address);
      // With networks [N, M] and N served, the order becomes [M, N], so M goes first next time.
      turns_.erase(turn);
      if (waits.byAddress.empty())
        waiting_.erase(network);
      else
        turns_.push_back(network);
      ++busyAddresses_[address];
      ++busyNetworks_[network];
      return conn;
    }
  }
  return nullptr;
}

void JobQueue::Done(const std::string& address, const std::string& network) {
  // A key that is not counted is ignored, and a count that reaches zero is erased, so the busy
  // tables only hold keys still being served.
  for (auto [table, key] : {std::pair{&busyAddresses_, &address}, std::pair{&busyNetworks_, &network}})
    if (auto use = table->find(*key); use != table->end() && --use->second <= 0) table->erase(use);
}

// Searches every queue linearly, then drops an emptied address and network from their turn lists
// so the invariants hold.
std::unique_ptr<Connection> JobQueue::Remove(int fd) {
  for (auto network = waiting_.begin(); network != waiting_.end(); ++network) {
    Network& waits = network->second;
    for (auto mine = waits.byAddress.begin(); mine != waits.byAddress.end(); ++mine) {
      auto& queue = mine->second;
      auto it = std::find_if(queue.begin(), queue.end(), [fd](const auto& conn) { return conn->fd == fd; });
      if (it == queue.end()) continue;
      auto conn = std::move(*it);
      queue.erase(it);
      if (queue.empty()) {
        std::erase(waits.turns, mine->first);
        waits.byAddress.erase(mine);
      }
      if (waits.byAddress.empty()) {
        std::erase(turns_, network->first);
        waiting_.erase(network);
      }
      return conn;
    }
  }
  return nullptr;
}

std::vector<std::unique_ptr<Connection>> JobQueue::Clear() {
  std::vector<std::unique_ptr<Connection>> all;
  for (auto& [network, waits] : waiting_)
    for (auto& [address, queue] : waits.byAddress)
      for (auto& conn : queue) all.push_back(std::move(conn));
  // The busy counts are left alone, so workers still serving can call Done afterwards.
  waiting_.clear();
  turns_.clear();
  return all;
}

}  // namespace platform::listener
