/*
 * Returns the result-database key that the build supplies; a build without it fails.
 */
#include "core/db/ResultDbKey.h"

#ifndef QTV_RESULT_DB_KEY
#error "QTV_RESULT_DB_KEY must be set by the build"
#endif

const std::string& ResultDbKey() {
  static const std::string key = QTV_RESULT_DB_KEY;
  return key;
}
