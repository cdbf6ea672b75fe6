#include "statsdk/src/Param.h"

#include <cstring>

#include "platform/json/JsonText.h"

namespace VHDataSDK {

void CParam::Set(const char* key, const char* value) {
  if (!key || !value || !*key) return;
  values_[key] = value;
}

void CParam::ToJson(char* buffer, int32_t size) {
  if (!buffer || size <= 0) return;
  buffer[0] = '\0';
  size_t written = 0;
  for (const auto& [key, value] : values_) {
    std::string pair = (written ? "," : "") + platform::json::Quote(key) + ":" + platform::json::Quote(value);
    if (written + pair.size() >= static_cast<size_t>(size)) break;
    std::memcpy(buffer + written, pair.data(), pair.size());
    written += pair.size();
    buffer[written] = '\0';
  }
}

}  // namespace VHDataSDK
