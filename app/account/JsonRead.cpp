#include "app/account/JsonRead.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace account::json {

namespace {
const Json::Value kNull;
}

bool Parse(std::string_view text, Json::Value& out) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  Json::Value parsed;
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &errors)) return false;
  } catch (const Json::Exception&) {  // nesting beyond the reader's stack limit
    return false;
  }
  out = std::move(parsed);
  return true;
}

std::string Write(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value);
}

const Json::Value& Member(const Json::Value& object, const char* key) {
  if (!object.isObject()) return kNull;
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
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return 0;
  return static_cast<int>(value);
}

bool Flag(const Json::Value& object, const char* key) {
  const Json::Value& v = Member(object, key);
  if (v.isBool()) return v.asBool();
  return v.isInt() && v.asInt() != 0;
}

const Json::Value& Element(const Json::Value& array, Json::ArrayIndex i) {
  if (!array.isArray() || i >= array.size()) return kNull;
  return array[i];
}

}  // namespace account::json
