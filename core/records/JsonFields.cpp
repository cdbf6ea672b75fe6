/*
 * Holds the coercion rules the field tables use to read one JSON value as a bool, an int or a
 * text, plus the lookup of one member. Each rule either returns a value, with null giving false,
 * zero or empty text, or throws TypeError. Read in JsonFields.h turns that error into a false
 * result.
 */
#include "core/records/JsonFields.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace records::json {

namespace {

// The leading decimal number of a text, as the C library's atoi reads it: blanks, an optional
// sign, digits. A number beyond the int range stops at the nearest end of the range.
int LeadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long magnitude = 0;
  // The limit is one larger for a negative number, so "-2147483648" reads as INT_MIN while
  // "99999999999" stops at INT_MAX.
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  // Text with no digits after the optional sign, such as "abc", gives 0.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    // Clamping at each digit keeps magnitude at most the limit, so magnitude * 10 never overflows,
    // and digits after the limit is reached change nothing.
    magnitude = std::min(limit, magnitude * 10 + (text[i] - '0'));
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace

bool ReadBool(const Json::Value& value) {
  switch (value.type()) {
    case Json::nullValue:
      return false;
    case Json::intValue:
      return value.asLargestInt() != 0;
    case Json::uintValue:
      return value.asLargestUInt() != 0;
    case Json::realValue:
      return value.asDouble() != 0.0;
    case Json::stringValue:
      // Any non-empty text is true, so "false" and "0" both read as true.
      return !value.asString().empty();
    case Json::booleanValue:
      return value.asBool();
    case Json::arrayValue:
    case Json::objectValue:
      return !value.empty();
  }
  return false;
}

int ReadInt(const Json::Value& value) {
  switch (value.type()) {
    case Json::nullValue:
      return 0;
    case Json::intValue: {
      const Json::LargestInt n = value.asLargestInt();
      if (n < INT_MIN || n > INT_MAX) throw TypeError("integer out of range");
      return static_cast<int>(n);
    }
    case Json::uintValue: {
      const Json::LargestUInt n = value.asLargestUInt();
      if (n > static_cast<Json::LargestUInt>(INT_MAX)) throw TypeError("integer out of range");
      return static_cast<int>(n);
    }
    case Json::realValue: {
      // Truncation goes toward zero, so 2.9 gives 2 and -2.9 gives -2.
      const double d = std::trunc(value.asDouble());
      // The range test is negated so that NaN, which fails both comparisons, also throws.
      if (!(d >= static_cast<double>(INT_MIN) && d <= static_cast<double>(INT_MAX))) {
        throw TypeError("real out of the integer range");
      }
      return static_cast<int>(d);
    }
    case Json::stringValue:
      return LeadingNumber(value.asString());
    case Json::booleanValue:
      return value.asBool() ? 1 : 0;
    case Json::arrayValue:
    case Json::objectValue:
      break;
  }
  throw TypeError("not an integer");
}

std::string ReadText(const Json::Value& value) {
  switch (value.type()) {
    case Json::nullValue:
      return {};
    case Json::stringValue:
      return value.asString();
    case Json::booleanValue:
      // A boolean becomes the text "true" or "false"; numbers, arrays and objects throw.
      return value.asBool() ? "true" : "false";
    default:
      throw TypeError("not a text");
  }
}

const Json::Value& Member(const Json::Value& object, const char* key) {
  if (object.isNull()) return Json::Value::nullSingleton();
  if (!object.isObject()) throw TypeError("not an object");
  // On a const object, jsoncpp gives its null value for a missing key, so an absent key reads the
  // same as an explicit null.
  return object[key];
}

}  // namespace records::json
