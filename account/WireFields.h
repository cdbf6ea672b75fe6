#pragma once
// The service wire's (key, member) tables. Each message the client and the stand-in server
// exchange is described once, as a table (account/WireMessages.h); Write and Read walk it.
// Reading follows the rules of replies (account/JsonRead.h): a member of another type than its
// field reads as empty or 0, so one odd value never loses the whole message.
#include <json/value.h>

#include <span>
#include <string>
#include <variant>

#include "account/JsonRead.h"
#include "platform/core/Guid.h"

namespace account::wire {

// How a field's value travels.
enum class Form {
  kPlain,       // text as text, a number as a number, a flag as true/false, a GUID as its text
  kNumberText,  // a number as decimal text; read from text or a number
  kZero,        // the number 0 whatever the member holds
};

template <class Message>
struct Field {
  const char* key;
  std::variant<std::string Message::*, int Message::*, bool Message::*, GUID Message::*> member;
  Form form = Form::kPlain;
};

template <class Message>
using Table = std::span<const Field<Message>>;

// The JSON object of a message: one member per field of the table. Flags are written as true/false,
// or as 1/0 when `flagsAsNumbers` (the service's downloads); they read back either way.
template <class Message>
Json::Value Write(const Message& message, Table<Message> table, bool flagsAsNumbers = false) {
  Json::Value out(Json::objectValue);
  for (const Field<Message>& field : table) {
    Json::Value& value = out[field.key];
    std::visit(
        [&](auto member) {
          const auto& v = message.*member;
          using T = std::decay_t<decltype(v)>;
          if (field.form == Form::kZero) {
            value = 0;
          } else if constexpr (std::is_same_v<T, GUID>) {
            value = platform::GuidToText(v);
          } else if constexpr (std::is_same_v<T, int>) {
            value = field.form == Form::kNumberText ? Json::Value(std::to_string(v)) : Json::Value(v);
          } else if constexpr (std::is_same_v<T, bool>) {
            value = flagsAsNumbers ? Json::Value(v ? 1 : 0) : Json::Value(v);
          } else {
            value = v;
          }
        },
        field.member);
  }
  return out;
}

// Reads every field of the table from `object` into `message`; a missing or odd value gives the
// empty text, 0 or false.
template <class Message>
void Read(const Json::Value& object, Message& message, Table<Message> table) {
  for (const Field<Message>& field : table) {
    std::visit(
        [&](auto member) {
          auto& v = message.*member;
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, GUID>) {
            v = platform::TextToGuid(json::Text(object, field.key));
          } else if constexpr (std::is_same_v<T, int>) {
            v = field.form == Form::kNumberText ? json::IntFromText(object, field.key)
                                                : json::Int(object, field.key);
          } else if constexpr (std::is_same_v<T, bool>) {
            v = json::Flag(object, field.key);
          } else {
            v = json::Text(object, field.key);
          }
        },
        field.member);
  }
}

}  // namespace account::wire
