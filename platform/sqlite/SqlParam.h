#pragma once
// Values bound to SQL statement parameters. Header-only, so that database interfaces can take
// parameters without linking the database library.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One value bound to a statement parameter. Texts are UTF-8.
class SqlParam {
public:
  enum class Kind { Null, Integer, Real, Text, Blob };

  SqlParam() = default;
  SqlParam(std::nullptr_t) {}
  SqlParam(int v) : kind_(Kind::Integer), int_(v) {}
  SqlParam(unsigned v) : kind_(Kind::Integer), int_(v) {}
  SqlParam(long v) : kind_(Kind::Integer), int_(v) {}
  SqlParam(long long v) : kind_(Kind::Integer), int_(v) {}
  SqlParam(bool v) : kind_(Kind::Integer), int_(v ? 1 : 0) {}
  SqlParam(double v) : kind_(Kind::Real), real_(v) {}
  SqlParam(const char* v) : kind_(v ? Kind::Text : Kind::Null), text_(v ? v : "") {}
  SqlParam(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}
  SqlParam(std::vector<unsigned char> v) : kind_(Kind::Blob), blob_(std::move(v)) {}

  Kind kind() const { return kind_; }
  std::int64_t integer() const { return int_; }
  double real() const { return real_; }
  const std::string& text() const { return text_; }
  const std::vector<unsigned char>& blob() const { return blob_; }

private:
  Kind kind_ = Kind::Null;
  std::int64_t int_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<unsigned char> blob_;
};

using SqlParams = std::vector<SqlParam>;

}  // namespace platform
