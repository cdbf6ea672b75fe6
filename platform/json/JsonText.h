#pragma once
// JSON values to and from text: compact UTF-8 out; in, the rules the text's source calls for.
#include <json/value.h>

#include <string>
#include <string_view>

namespace platform::json {

// Compact text (no indentation), non-ASCII characters written as UTF-8, not as \u escapes.
std::string Write(const Json::Value& value);
// One string as JSON text, quoted and escaped as Write writes it: for a format that fixes the order
// of its members, which an object value (ordered by key) cannot keep.
std::string Quote(std::string_view text);

struct ReadRules {
  // JSON as the standard has it (no comments, no duplicate keys, nothing after the value), with
  // any value at the top: our own files and records. Otherwise the reader is lenient, as a client
  // of replies it does not control must be: comments are skipped, a repeated key keeps its last
  // value, and text after the value is ignored unless `wholeText`.
  bool strict = false;
  bool wholeText = false;  // nothing but blanks after the value (strict implies it)
  // Bounds for text from strangers, checked before anything is built (0: none). A parsed value
  // takes tens of times the memory of its text, so a body within its size limit could still cost
  // far more than its size.
  size_t maxValues = 0;  // values and members all together
  int maxDepth = 0;      // arrays and objects inside each other
};

// Parses `text`; false, never an exception (with the parser's message in `error` when given), for
// text that is not JSON under the rules or nests past the reader's limit. `out` changes only on
// success.
bool Read(std::string_view text, Json::Value& out, ReadRules rules = {}, std::string* error = nullptr);
// Whether `text` stays within the rules' bounds (maxValues, maxDepth); nothing is built. Counted as
// the lenient reader reads: what a comment holds counts nothing, what follows it counts.
bool WithinBounds(std::string_view text, const ReadRules& rules);

}  // namespace platform::json
