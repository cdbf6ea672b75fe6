#pragma once
// Whole requests waiting for a worker, and answers waiting for their next turn at the socket, by
// network and then by client address: the networks take turns, and within one its addresses, so a
// flood from many addresses of one network waits its turn as one; one address keeps at most
// `perAddress` workers busy, one network `perNetwork`. Used under its hub's lock; workers wait on
// `ready`.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::listener {

struct Connection;

struct JobQueue {
  JobQueue();
  ~JobQueue();
  JobQueue(const JobQueue&) = delete;
  JobQueue& operator=(const JobQueue&) = delete;

  int perAddress = 1;
  int perNetwork = 1;
  std::condition_variable ready;

  void Push(std::unique_ptr<Connection> conn);
  // The next request a worker may take, or null; Done with its keys when it has been served.
  std::unique_ptr<Connection> Take();
  void Done(const std::string& address, const std::string& network);
  // The request of the connection on `fd` while it still waits, or null.
  std::unique_ptr<Connection> Remove(int fd);
  // Every connection still waiting, taken out.
  std::vector<std::unique_ptr<Connection>> Clear();

private:
  struct Network {
    std::deque<std::string> turns;  // its addresses with requests waiting, the next to be served first
    std::map<std::string, std::deque<std::unique_ptr<Connection>>> byAddress;
  };
  std::map<std::string, Network> waiting_;
  std::deque<std::string> turns_;  // the networks with requests waiting, the next to be served first
  std::map<std::string, int> busyAddresses_, busyNetworks_;  // workers serving each
};

}  // namespace platform::listener
