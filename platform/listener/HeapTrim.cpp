#include "platform/listener/HeapTrim.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace platform::listener {

namespace {

// The resident set from /proc/self/statm (its second field, in pages); 0 when unreadable.
size_t ProcessResident() {
  const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[128] = {};
  const ssize_t got = read(fd, text, sizeof text - 1);
  close(fd);
  unsigned long size = 0, resident = 0;
  if (got <= 0 || std::sscanf(text, "%lu %lu", &size, &resident) != 2) return 0;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

HeapTrim::HeapTrim(Resident resident, std::function<void()> trim)
    : resident_(resident ? std::move(resident) : Resident(ProcessResident)),
      trim_(trim ? std::move(trim) : [] { malloc_trim(0); }),
      floor_(resident_()) {
  if (trim) return;
  // Setting either also stops the allocator moving both.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kArenaBlockBytes));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kArenaKeepBytes));
}

bool HeapTrim::AfterRequest() {
  const size_t now = resident_();
  const size_t floor = floor_.load();
  if (now <= floor) {
    // Smaller than ever since the last trim: growth counts from here.
    floor_.store(now);
    return false;
  }
  if (now - floor < kTrimAfterGrowth) return false;
  trim_();
  floor_.store(resident_());
  return true;
}

}  // namespace platform::listener
