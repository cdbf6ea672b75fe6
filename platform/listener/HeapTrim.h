#pragma once
// Hands freed heap back to the system after requests that grew the process. The allocator keeps
// what a worker's arena freed for that arena's next use, so a request that inflated and parsed a
// small body into many megabytes would leave them held. What a request really used shows in what
// the process holds afterwards, not in its size on the wire, so that is what is watched.
// Made with the system's trim, it also takes that work over from the allocator for the whole
// process: left to itself, the allocator serves large blocks from fresh mappings and hands an
// arena's free top back at a threshold it moves as it goes, so a worker making one 900 KB answer after
// another faults their pages in again and again, holding whatever lock it holds meanwhile (the
// account store's, for a people list: a fifth of what fast readers could take).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform::listener {

class HeapTrim {
public:
  // The bytes the process holds in memory; tests pass their own, with their own trim.
  using Resident = std::function<size_t()>;
  // Growth past what the process held after the last trim (or at its smallest since, or when made)
  // that calls for a trim: enough that a trim, which walks the whole heap, stays rare under steady traffic.
  static constexpr size_t kTrimAfterGrowth = 8u << 20;
  // Blocks up to this come from the arenas and are used again: the most the allocator would raise
  // its own threshold to.
  static constexpr size_t kArenaBlockBytes = 32u << 20;
  // What an arena keeps free at its top between trims; the growth rule above gives it back.
  static constexpr size_t kArenaKeepBytes = 64u << 20;

  explicit HeapTrim(Resident resident = {}, std::function<void()> trim = {});
  // After each request (any thread); true when it trimmed.
  bool AfterRequest();

private:
  Resident resident_;
  std::function<void()> trim_;
  std::atomic<size_t> floor_;
};

}  // namespace platform::listener
