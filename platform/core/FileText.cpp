/*
 * Reads whole files and replaces files by staging each text in a new file and renaming it over the
 * target. StageFile writes and syncs one temporary file beside the resolved target.
 * WriteFilesAtomically stages every file first and only then renames them in order; on any failure
 * it removes the temporary files still pending and keeps errno.
 */
#include "platform/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace platform {

std::optional<std::string> ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An unreadable file gives nothing; an empty file gives an empty string.
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

// `text` written whole and flushed to a new file beside `path` (beside the file a link names): the
// new file's name and the target's, or nothing when a step failed (the new file is then gone).
std::optional<std::pair<std::string, std::string>> StageFile(const std::string& path, std::string_view text,
                                                             std::optional<mode_t> mode) {
  std::string target = path;
  // realpath fails when the file does not exist yet, and the path is then used as given.
  if (char* real = realpath(path.c_str(), nullptr)) {  // write through a link, not over it
    target = real;
    std::free(real);
  }
  struct stat st {};
  // With no mode given, an existing file keeps its permission bits.
  if (!mode && stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;
  static std::atomic<unsigned> counter{0};
  // The process id plus a per-process counter makes each name unique, e.g. "a.conf.tmp4321-0".
  std::string temp = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  // O_EXCL makes open fail, rather than reuse a file, if the name already exists.
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0644));
  if (fd < 0) return std::nullopt;
  // fchmod sets the exact mode because open's mode is reduced by the umask; with no mode known,
  // the umask applies to 0644.
  bool ok = !mode || fchmod(fd, *mode) == 0;
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    // An interrupted write is retried; a write that returns 0 counts as a failure.
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && fsync(fd) == 0;
  // close always runs, even when an earlier step failed.
  ok = close(fd) == 0 && ok;
  if (ok) return std::make_pair(std::move(temp), std::move(target));
  // errno is saved so that unlink cannot overwrite the reason for the failure.
  const int error = errno;
  unlink(temp.c_str());
  errno = error;
  return std::nullopt;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view text, std::optional<mode_t> mode) {
  return WriteFilesAtomically({{path, text, mode}});
}

bool WriteFilesAtomically(const std::vector<FileToWrite>& files, size_t* failed) {
  std::vector<std::pair<std::string, std::string>> staged;  // new file, target
  auto fail = [&](size_t at) {
    const int error = errno;
    for (const auto& [temp, target] : staged) unlink(temp.c_str());
    if (failed) *failed = at;
    errno = error;
    return false;
  };
  for (const auto& file : files) {
    auto written = StageFile(file.path, file.text, file.mode);
    // The number already staged is the index of the file that failed.
    if (!written) return fail(staged.size());
    staged.push_back(std::move(*written));
  }
  for (size_t i = 0; i < staged.size(); ++i) {
    if (std::rename(staged[i].first.c_str(), staged[i].second.c_str()) != 0) {
      // Files already renamed drop out of staged, so only the temporary files still pending are
      // removed: with three files and a failure at index 1, file 0 is new, temporaries 1 and 2 are
      // unlinked, and failed is 1.
      staged.erase(staged.begin(), staged.begin() + static_cast<std::ptrdiff_t>(i));
      return fail(i);
    }
  }
  return true;
}

}  // namespace platform
