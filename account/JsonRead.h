#pragma once
// Type-checked reads of service replies: a member of another type than expected reads as absent.
// Replies are parsed, and bodies written, by platform/json/JsonText.h.
#include <json/value.h>

#include <string>

namespace account::json {

// The element's member, or null when the element is no object.
const Json::Value& Member(const Json::Value& object, const char* key);
std::string Text(const Json::Value& object, const char* key);
int Int(const Json::Value& object, const char* key);
// A number given as text or as a number: the leading decimal digits of the text, 0 when none.
int IntFromText(const Json::Value& object, const char* key);
// A flag given as a number or as true/false.
bool Flag(const Json::Value& object, const char* key);
// Element i of an array, or null when the value is no array or too short.
const Json::Value& Element(const Json::Value& array, Json::ArrayIndex i);

}  // namespace account::json
