#pragma once
// A rate per key (an account, a client address): each key has a bucket that holds `burst` and fills
// again at `perSecond`; what a request costs is taken from it. The table of keys is bounded, so
// many keys cost memory, never more than that.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimit {
public:
  // Milliseconds on any steady scale; tests pass their own.
  using Clock = std::function<int64_t()>;
  static constexpr size_t kMaxKeys = 100000;

  RateLimit(double burst, double perSecond, Clock clock = {});

  // What Take answers for a cost no bucket ever holds (above the burst, or no refill at all).
  static constexpr int64_t kNever = INT64_MAX;

  // Takes `cost` from the key's bucket: 0 when it was there, otherwise the milliseconds until it
  // will be, or kNever when it never will (and nothing is taken).
  int64_t Take(const std::string& key, double cost = 1);
  // Seconds to wait, rounded up, for a Retry-After header (at most a day: kNever is no time to wait).
  static int64_t RetryAfterSeconds(int64_t waitMs) {
    constexpr int64_t kDayMs = 86400 * 1000;
    return (std::min(waitMs, kDayMs) + 999) / 1000;
  }

private:
  struct Bucket {
    double level = 0;
    int64_t lastMs = 0;
  };
  int64_t Now() const;
  void Fill(Bucket& bucket, int64_t now) const;
  void MakeRoom(int64_t now);

  const double burst_;
  const double perSecond_;
  Clock clock_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace server
