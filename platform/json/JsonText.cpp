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

bool Read(std::string_view text, Json::Value& out, ReadRules rules, std::string* error) {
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
