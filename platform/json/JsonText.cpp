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

namespace {

enum class Scan { Within, OutOfBounds, Comment };

// Walks the text as the reader will, building nothing: strings are skipped, and comments too unless
// `commentsAreErrors`; values (one per container, one more per separator) and nesting are counted
// against their bounds (0: none).
Scan ScanText(std::string_view text, size_t maxValues, int maxDepth, bool commentsAreErrors) {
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
      case '/':
        // Only a comment starts with one outside a string; the lenient reader skips it.
        if (commentsAreErrors) return Scan::Comment;
        if (i + 1 < text.size() && text[i + 1] == '*') {
          const size_t end = text.find("*/", i + 2);
          i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (i + 1 < text.size() && text[i + 1] == '/') {
          const size_t end = text.find_first_of("\r\n", i + 2);
          i = end == std::string_view::npos ? text.size() : end;
        }
        break;
      case '[':
      case '{':
        ++values;
        if (maxDepth > 0 && ++depth > maxDepth) return Scan::OutOfBounds;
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
    if (maxValues > 0 && values > maxValues) return Scan::OutOfBounds;
  }
  return Scan::Within;
}

}  // namespace

bool WithinBounds(std::string_view text, const ReadRules& rules) {
  return ScanText(text, rules.maxValues, rules.maxDepth, false) == Scan::Within;
}

bool Read(std::string_view text, Json::Value& out, ReadRules rules, std::string* error) {
  // The parser takes a comment before an object's key even in its strict mode: the scan refuses it.
  if (rules.maxValues > 0 || rules.maxDepth > 0 || rules.strict) {
    const Scan scan = ScanText(text, rules.maxValues, rules.maxDepth, rules.strict);
    if (scan != Scan::Within) {
      if (error != nullptr)
        *error = scan == Scan::Comment ? "a comment, which JSON does not have"
                                       : "too many values or nested too deeply";
      return false;
    }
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
