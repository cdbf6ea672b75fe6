#include "skin/PackBuilder.h"

#include <zip.h>

#include <cstdio>
#include <cstring>

namespace skin {

bool WritePack(const std::string& file, const std::map<QString, QByteArray>& images, std::string* error) {
  std::remove(file.c_str());
  int err = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!zip) {
    if (error) *error = "cannot create " + file;
    return false;
  }
  for (const auto& [path, bytes] : images) {
    // libzip keeps the pointer until zip_close; the map outlives that.
    zip_source_t* src = zip_source_buffer(zip, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
    QByteArray name = path.toUtf8();
    if (!src || zip_file_add(zip, name.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      if (src) zip_source_free(src);
      if (error) *error = std::string("cannot add ") + name.constData() + ": " + zip_strerror(zip);
      zip_discard(zip);
      return false;
    }
  }
  if (zip_close(zip) != 0) {
    if (error) *error = std::string("cannot write ") + file + ": " + zip_strerror(zip);
    zip_discard(zip);
    return false;
  }
  return true;
}

}  // namespace skin
