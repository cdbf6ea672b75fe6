#include "platform/json/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace platform::json {

std::string Write(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value);
}

std::string Quote(std::string_view text) {
  return Write(Json::Value(text.data(), text.data() + text.size()));
}

// Counts values (one per container, one more per separator) and nesting, skipping strings.
bool WithinBounds(std::string_view text, const ReadRules& rules) {
  const size_t maxValues = rules.maxValues;
  const int maxDepth = rules.maxDepth;
  size_t values = 1;
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        ++values;
        if (maxDepth > 0 && ++depth > maxDepth) return false;
        break;
      case ']':
      case '}':
        --depth;
        break;
      case ',':
        ++values;
        break;
      default:
        break;
    }
    if (maxValues > 0 && values > maxValues) return false;
  }
  return true;
}

bool Read(std::string_view text, Json::Value& out, ReadRules rules, std::string* error) {
  if ((rules.maxValues > 0 || rules.maxDepth > 0) && !WithinBounds(text, rules)) {
    if (error != nullptr) *error = "too many values or nested too deeply";
    return false;
  }
  Json::CharReaderBuilder builder;
  if (rules.strict) {
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder["strictRoot"] = false;  // any value may stand at the top
  } else {
    builder["collectComments"] = false;
    builder["failIfExtra"] = rules.wholeText;
  }
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string message;
  Json::Value parsed;
  bool parsedOk = false;
  try {
    parsedOk = reader->parse(text.data(), text.data() + text.size(), &parsed, &message);
  } catch (const Json::Exception& e) {  // nesting beyond the reader's stack limit
    message = e.what();
  }
  if (!parsedOk) {
    if (error != nullptr) *error = message;
    return false;
  }
  out = std::move(parsed);
  return true;
}

}  // namespace platform::json
