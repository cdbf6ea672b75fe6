#pragma once
// Whole files in and out. A rewrite never leaves a half-written file: the text goes to a new file
// beside the target (a name no other writer uses), is flushed to disk, then renamed over it.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileText(const std::string& path);

// Replaces the file's content with `text`. A link is written through, not replaced. The file gets
// `mode` when given; otherwise an existing file keeps its mode and a new one gets 0644 (less the
// umask). False, with the old file untouched, when any step fails; the folder is never created.
bool WriteFileAtomically(const std::string& path, std::string_view text,
                         std::optional<mode_t> mode = std::nullopt);

// One file of several rewritten together.
struct FileToWrite {
  std::string path;
  std::string_view text;
  std::optional<mode_t> mode;  // as for WriteFileAtomically
};
// Rewrites files that belong together (a certificate and its key): every text is written whole beside
// its target before any is renamed into place, in the order given, so a failure while writing (a full
// disk, a folder that cannot be written) leaves them all as they were; only a rename failing between
// two (the folder changed meanwhile) leaves the first ones new. False when any step fails, with the
// index of the file it failed on in `failed` and errno as that step left it.
bool WriteFilesAtomically(const std::vector<FileToWrite>& files, size_t* failed = nullptr);

}  // namespace platform
