#pragma once
// CParam: the extra-properties map handed to EventParam and EventValue.
#include <map>
#include <string>

#include "statsdk/include/statsdk/VHDataSdk.h"

namespace VHDataSDK {

class CParam : public IVHDataMAP {
public:
  void Set(const char* key, const char* value) override;
  // Keys and values are JSON-escaped here, where they become JSON text. A NUL always follows the
  // pairs (there is always room: writing stops before the size is reached).
  void ToJson(char* buffer, int32_t size) override;
  void Release() override { delete this; }

  virtual ~CParam() = default;

private:
  std::map<std::string, std::string> values_;
};

}  // namespace VHDataSDK
