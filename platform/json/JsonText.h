#pragma once
// JSON values to and from text: compact UTF-8 out, strict parsing in.
#include <json/value.h>

#include <string>
#include <string_view>

namespace records {

// Compact text (no indentation), non-ASCII characters written as UTF-8, not as \u escapes.
std::string JsonToText(const Json::Value& value);
// Parses `text`; false (with the parser's message in `error` when given) for text that is not JSON.
bool JsonFromText(std::string_view text, Json::Value& out, std::string* error = nullptr);

}  // namespace records
