/*
 * Reads members and elements of parsed replies with type checks. Where a value is absent or of
 * another type, the functions return a shared null, empty text, 0 or false, so callers need no
 * type tests of their own.
 */
#include "account/JsonRead.h"

#include <cstdlib>
#include <limits>

namespace account::json {

namespace {
// One null that outlives every call, so the references returned for absent values stay valid.
const Json::Value kNull;
}

const Json::Value& Member(const Json::Value& object, const char* key) {
  if (!object.isObject()) return kNull;
  // find with an explicit end looks the key up without adding it, unlike operator[].
  const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
  return found ? *found : kNull;
}

std::string Text(const Json::Value& object, const char* key) {
  const Json::Value& v = Member(object, key);
  return v.isString() ? v.asString() : std::string();
}

int Int(const Json::Value& object, const char* key) {
  const Json::Value& v = Member(object, key);
  return v.isInt() ? v.asInt() : 0;
}

int IntFromText(const Json::Value& object, const char* key) {
  const Json::Value& v = Member(object, key);
  if (v.isInt()) return v.asInt();
  if (!v.isString()) return 0;
  std::string text = v.asString();
  // strtoll skips leading whitespace and takes an optional sign and digits: "12ab" gives 12, and
  // "abc" gives 0.
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  // A value outside int, such as "3000000000", reads as 0 instead of being cut.
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return 0;
  return static_cast<int>(value);
}

bool Flag(const Json::Value& object, const char* key) {
  const Json::Value& v = Member(object, key);
  if (v.isBool()) return v.asBool();
  // Strings, even "1" or "true", read as false.
  return v.isInt() && v.asInt() != 0;
}

const Json::Value& Element(const Json::Value& array, Json::ArrayIndex i) {
  if (!array.isArray() || i >= array.size()) return kNull;
  return array[i];
}

}  // namespace account::json
