#pragma once
// The one JSON writer and reader of the records. Each record describes its fields once, as a table
// of (key, member) entries; Write and Read walk that table. What differs between records is data in
// the table: lists written through the record's shared working value, a list whose elements are
// written by a function of their own, a field listed twice, a field left out.
#include <json/value.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Guid.h"

namespace records::json {

// A value that cannot be read as its field's type. Raised only inside a reader; Read turns it
// into a false result, so it never leaves the records library.
struct TypeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The reading rules of one value (see JsonFields.cpp).
bool ReadBool(const Json::Value& value);
int ReadInt(const Json::Value& value);
std::string ReadText(const Json::Value& value);
// The member `key` of an object; null for a missing key or a null object.
const Json::Value& Member(const Json::Value& object, const char* key);

// How a list field gets its working value. A list starts from null and becomes an array at its
// first element, so an empty list is written as null; through the record's shared working value,
// which is emptied (but stays an array) after each list, an empty list after a non-empty one is
// written as an empty array.
enum class Via { kOwnValue, kSharedValue };

template <class Record, class T>
struct Field {
  const char* key;
  T Record::*member;
  Via via = Via::kOwnValue;
};

// A list whose elements are written by `write` instead of their own writer.
template <class Record, class T, class Element>
struct ListField {
  const char* key;
  T Record::*member;
  Json::Value (*write)(const Element&);
};

template <class Record, class T>
constexpr Field<Record, T> F(const char* key, T Record::*member) {
  return {key, member, Via::kOwnValue};
}
template <class Record, class T>
constexpr Field<Record, T> Shared(const char* key, T Record::*member) {
  return {key, member, Via::kSharedValue};
}
template <class Record, class T>
constexpr auto Each(const char* key, T Record::*member, Json::Value (*write)(const typename T::value_type&)) {
  return ListField<Record, T, typename T::value_type>{key, member, write};
}

namespace detail {

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T, std::size_t N>
struct IsList<std::array<T, N>> : std::true_type {};

template <class T>
Json::Value WriteValue(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, double> ||
                std::is_same_v<T, std::string>) {
    return Json::Value(value);
  } else if constexpr (std::is_same_v<T, GUID>) {
    return Json::Value(platform::GuidToText(value));
  } else if constexpr (IsList<T>::value) {
    Json::Value list;
    for (std::size_t i = 0; i < value.size(); ++i) list[Json::ArrayIndex(i)] = WriteValue(value[i]);
    return list;
  } else {
    return value.ToJson();  // a member record writes itself
  }
}

template <class List, class WriteElement>
void WriteList(Json::Value& out, Json::Value& work, const char* key, const List& list, WriteElement write) {
  for (std::size_t i = 0; i < list.size(); ++i) work[Json::ArrayIndex(i)] = write(list[i]);
  out[key] = work;
  work.clear();  // a null value stays null, an array stays an (empty) array
}

template <class Record, class T>
void WriteField(Json::Value& out, Json::Value& shared, const Record& record, const Field<Record, T>& field) {
  const T& value = record.*field.member;
  if constexpr (IsList<T>::value) {
    Json::Value own;
    WriteList(out, field.via == Via::kSharedValue ? shared : own, field.key, value,
              [](const auto& element) { return WriteValue(element); });
  } else {
    out[field.key] = WriteValue(value);
  }
}

template <class Record, class T, class Element>
void WriteField(Json::Value& out, Json::Value&, const Record& record,
                const ListField<Record, T, Element>& field) {
  Json::Value own;
  WriteList(out, own, field.key, record.*field.member, field.write);
}

template <class T>
void ReadValue(const Json::Value& value, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    out = ReadBool(value);
  } else if constexpr (std::is_same_v<T, int>) {
    out = ReadInt(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = ReadText(value);
  } else if constexpr (std::is_same_v<T, GUID>) {
    out = platform::TextToGuid(ReadText(value));
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    out.clear();
    if (value.isNull()) return;
    if (!value.isArray()) throw TypeError("a list is not an array");
    for (const Json::Value& element : value) out.push_back(ReadText(element));
  } else {
    static_assert(!sizeof(T), "no reading rule for this field type");
  }
}

}  // namespace detail

// The JSON object of a record: one member per entry of its field table.
template <class Record, class... Fields>
Json::Value Write(const Record& record, const std::tuple<Fields...>& fields) {
  Json::Value out(Json::objectValue);
  Json::Value shared;
  std::apply([&](const auto&... field) { (detail::WriteField(out, shared, record, field), ...); }, fields);
  return out;
}

// Reads every field of the table from `in` (null or an object) into a fresh record and, when all
// of them could be read, gives it to `out`. On a type error `out` stays as it was and the result
// is false.
template <class Record, class... Fields>
bool Read(const Json::Value& in, Record& out, const std::tuple<Fields...>& fields) {
  Record read;
  try {
    std::apply(
        [&](const auto&... field) { (detail::ReadValue(Member(in, field.key), read.*field.member), ...); },
        fields);
  } catch (const TypeError&) {
    return false;
  } catch (const Json::Exception&) {
    return false;
  }
  out = std::move(read);
  return true;
}

// The JSON constructors' form of Read: the result goes to *ok when it is given.
template <class Record, class... Fields>
void ReadReporting(const Json::Value& in, Record& record, const std::tuple<Fields...>& fields, bool* ok) {
  const bool read = Read(in, record, fields);
  if (ok != nullptr) *ok = read;
}

}  // namespace records::json
