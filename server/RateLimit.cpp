#include "server/RateLimit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/SteadyClock.h"

namespace server {

RateLimit::RateLimit(double burst, double perSecond, Clock clock)
    : burst_(burst), perSecond_(perSecond), clock_(std::move(clock)) {}

int64_t RateLimit::Now() const {
  return clock_ ? clock_() : platform::SteadyMs();
}

void RateLimit::Fill(Bucket& bucket, int64_t now) const {
  bucket.level =
      std::min(burst_, bucket.level + static_cast<double>(now - bucket.lastMs) * perSecond_ / 1000);
  bucket.lastMs = now;
}

void RateLimit::MakeRoom(int64_t now) {
  // A bucket that has filled again is as good as a new one.
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    Fill(it->second, now);
    it = it->second.level >= burst_ ? buckets_.erase(it) : std::next(it);
  }
  if (buckets_.size() < kMaxKeys) return;
  // Still full of busy keys: forget the fullest tenth, which owes the least.
  std::vector<double> levels;
  levels.reserve(buckets_.size());
  for (const auto& [key, bucket] : buckets_) levels.push_back(bucket.level);
  auto cut = levels.end() - static_cast<std::ptrdiff_t>(levels.size() / 10) - 1;
  std::nth_element(levels.begin(), cut, levels.end());
  for (auto it = buckets_.begin(); it != buckets_.end();)
    it = it->second.level >= *cut ? buckets_.erase(it) : std::next(it);
}

int64_t RateLimit::Take(const std::string& key, double cost) {
  // A bucket never holds more than its burst: such a cost could only be let through untaken.
  if (cost > burst_) return kNever;
  std::lock_guard lock(mutex_);
  const int64_t now = Now();
  auto it = buckets_.find(key);
  if (it == buckets_.end()) {
    if (buckets_.size() >= kMaxKeys) MakeRoom(now);
    it = buckets_.emplace(key, Bucket{burst_, now}).first;
  }
  Bucket& bucket = it->second;
  Fill(bucket, now);
  if (bucket.level >= cost) {
    bucket.level -= cost;
    return 0;
  }
  if (perSecond_ <= 0) return kNever;
  return static_cast<int64_t>(std::ceil((cost - bucket.level) * 1000 / perSecond_));
}

}  // namespace server
