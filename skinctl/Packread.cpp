#include "skinctl/Packread.h"

#include <sys/stat.h>
#include <zip.h>

#include <QByteArray>
#include <algorithm>
#include <optional>

#include "platform/core/FileText.h"
#include "platform/strings/StringHelpers.h"

namespace {
// A pack holds a few hundred small images; these bounds stop a hostile archive from exhausting memory.
constexpr zip_uint64_t kMaxEntryBytes = 16u << 20;
constexpr zip_uint64_t kMaxTotalBytes = 256u << 20;
}  // namespace

std::string CPackread::Key(const std::string& path) {
  std::string key = path;
  std::replace(key.begin(), key.end(), '\\', '/');
  while (!key.empty() && key.front() == '/') key.erase(key.begin());
  // ASCII letters only: the Chinese file names have no case.
  return platform::AsciiLower(key);
}

bool CPackread::CreateMemoryFile(const char* packFile, const char* /*sameName*/) {
  entries_.clear();
  if (!packFile || !*packFile) return false;
  // The pack is read in one go and unpacked from memory: read from the file, every one of the
  // several hundred entries costs its own seeks and reads. A file larger than all the images it may
  // hold is no pack of ours.
  struct stat file {};
  if (stat(packFile, &file) != 0 || static_cast<zip_uint64_t>(file.st_size) > kMaxTotalBytes) return false;
  const std::optional<std::string> archive = platform::ReadFileText(packFile);
  if (!archive) return false;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(archive->data(), archive->size(), 0, &error);
  zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  zip_error_fini(&error);
  if (!zip) {
    if (source) zip_source_free(source);
    return false;
  }
  zip_uint64_t total = 0;
  zip_int64_t n = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) != 0) continue;
    if (!(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) continue;
    std::string name = st.name;
    if (name.empty() || name.back() == '/') continue;
    if (st.size > kMaxEntryBytes || total + st.size > kMaxTotalBytes) continue;
    zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    if (!f) continue;
    std::vector<unsigned char> bytes(static_cast<size_t>(st.size));
    zip_int64_t got = bytes.empty() ? 0 : zip_fread(f, bytes.data(), bytes.size());
    zip_fclose(f);
    if (got != static_cast<zip_int64_t>(bytes.size())) continue;
    total += st.size;
    entries_[Key(name)] = std::move(bytes);
  }
  zip_close(zip);
  return !entries_.empty();
}

std::unique_ptr<QImage> CPackread::FromFile(const char* path) const {
  if (!path) return nullptr;
  auto it = entries_.find(Key(path));
  if (it == entries_.end()) return nullptr;
  auto image = std::make_unique<QImage>();
  if (!image->loadFromData(it->second.data(), static_cast<int>(it->second.size()))) return nullptr;
  return image;
}
