#pragma once
// Reader of a skin pack: a zip archive of PNG and JPEG images addressed by pack-relative paths
// ("Image/Normal/Dialog/huakuai-1.png"). The pack is read into memory once; every lookup makes a
// new image the caller owns. Lookups ignore letter case: callers spell folders differently.
#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CPackread {
public:
  CPackread() = default;
  virtual ~CPackread() = default;
  CPackread(const CPackread&) = delete;
  CPackread& operator=(const CPackread&) = delete;

  // Opens the pack file and keeps its images in memory, replacing what was held.
  // The second name is accepted for the callers' sake and must equal the first.
  bool CreateMemoryFile(const char* packFile, const char* sameName);

  // A new image for a pack path (UTF-8, "/" separators), or null when the pack has no such path
  // or its bytes are not an image.
  virtual std::unique_ptr<QImage> FromFile(const char* path) const;

  bool IsOpen() const { return !entries_.empty(); }
  size_t Count() const { return entries_.size(); }

private:
  static std::string Key(const std::string& path);
  std::map<std::string, std::vector<unsigned char>> entries_;
};
