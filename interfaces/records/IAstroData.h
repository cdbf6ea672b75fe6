#pragma once
// Base of every record that crosses a module boundary: it tells its family by a type code and
// writes itself into a JSON object whose keys are the field names.
// Each family's code (GetType, ToJson, the JSON constructors) is in core/records, one file each.
#include <json/value.h>

struct IAstroData {
  virtual ~IAstroData() = default;
  virtual int GetType() const = 0;
  virtual Json::Value ToJson() const = 0;
};

// Several classes share one type code, so a receiver that writes into a record it was handed checks
// the class as well: the record when both the code and the class are the expected ones, else null.
template <class Record>
Record* RecordCast(IAstroData* data) {
  if (data == nullptr || data->GetType() != Record::kType) return nullptr;
  return dynamic_cast<Record*>(data);
}
template <class Record>
const Record* RecordCast(const IAstroData* data) {
  if (data == nullptr || data->GetType() != Record::kType) return nullptr;
  return dynamic_cast<const Record*>(data);
}

// Declares the type code and the two operations of a record; the writer is defined beside the
// record's field table in the records library.
#define QTV_ASTRO_RECORD(code)       \
  static constexpr int kType = code; \
  int GetType() const override {     \
    return kType;                    \
  }                                  \
  Json::Value ToJson() const override

// A record without a type code that still has a JSON form of the same kind.
#define QTV_PLAIN_RECORD() Json::Value ToJson() const
