#pragma once
// A member that holds a record of any IAstroData class by value: copying copies the held record
// with its own class, and the JSON form is whatever that class writes (null while empty).
#include <concepts>
#include <memory>
#include <utility>

#include "interfaces/records/IAstroData.h"

class AnyAstroData {
public:
  AnyAstroData() = default;
  template <class Record>
  requires std::derived_from<Record, IAstroData> AnyAstroData(
      Record record)  // NOLINT(google-explicit-constructor): holds any record by value
      : record_(std::make_unique<Record>(std::move(record))), clone_(&Clone<Record>) {}

  AnyAstroData(const AnyAstroData& other)
      : record_(other.record_ ? other.clone_(*other.record_) : nullptr), clone_(other.clone_) {}
  AnyAstroData& operator=(const AnyAstroData& other) {
    if (this != &other) *this = AnyAstroData(other);
    return *this;
  }
  AnyAstroData(AnyAstroData&&) noexcept = default;
  AnyAstroData& operator=(AnyAstroData&&) noexcept = default;

  const IAstroData* get() const { return record_.get(); }
  IAstroData* get() { return record_.get(); }
  Json::Value ToJson() const { return record_ ? record_->ToJson() : Json::Value(); }

private:
  template <class Record>
  static std::unique_ptr<IAstroData> Clone(const IAstroData& from) {
    return std::make_unique<Record>(static_cast<const Record&>(from));
  }

  std::unique_ptr<IAstroData> record_;
  std::unique_ptr<IAstroData> (*clone_)(const IAstroData&) = nullptr;
};
