#include "statsdk/src/Records.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace VHDataSDK {

namespace {

struct KindInfo {
  const char* businessType;
  int functionId;
};

constexpr KindInfo kKinds[] = {
    {"", 0},       {"login", 21},    {"login", 22}, {"custom_event_log", 0}, {"exception_log", 0},
    {"device", 0}, {"fullcatch", 0}, {"login", 15}, {"login", 16},
};

const KindInfo& Info(int kind) {
  return kKinds[kind >= 0 && kind <= 8 ? kind : 0];
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string out;
  if (n > 0) {
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<size_t>(n));
  }
  va_end(again);
  return out;
}

std::string TimeText(const UtcTime& t) {
  return Format("%d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day, t.hour, t.minute, t.second,
                t.millisecond);
}

std::string SessionText(const Record& r, const std::string& currentIp) {
  std::string suffix;
  if ((r.kind == kKindLogin || r.kind == kKindStart) && currentIp.size() >= 7)
    suffix = Format(",\"session_ip\":\"%s\"", JsonEscape(currentIp).c_str());
  return Format(
      "{\"bussiness_type\":\"%s\",\"properties\":{\"account_id\":\"%s\",\"function_id\":%d,"
      "\"create_time\":\"%s\",\"user_id\":%" PRId64
      ",\"app_ver\":\"%s\",\"flag\":1,\"device_id\":\"%s\","
      "\"session_id\":\"%s\",\"reason\":\"\"%s}}",
      Info(r.kind).businessType, JsonEscape(r.user.accountName).c_str(), Info(r.kind).functionId,
      TimeText(r.time).c_str(), r.user.userId, JsonEscape(r.user.appVersion).c_str(),
      JsonEscape(r.user.deviceId).c_str(), JsonEscape(r.sessionId).c_str(), suffix.c_str());
}

std::string EventText(const Record& r, int form, const std::string& ext) {
  const std::string device = JsonEscape(r.user.deviceId), tag = JsonEscape(r.tag),
                    version = JsonEscape(r.user.appVersion), time = TimeText(r.time);
  const char* type = Info(kKindEvent).businessType;
  if (form == kFormLabel)
    return Format("{\"bussiness_type\":\"%s\",\"properties\":{\"device_id\":\"%s\",\"user_id\":%" PRId64
                  ",\"event_tag\":\"%s\",\"event_label\":\"%s\",\"event_time\":\"%s\",\"app_ver\":\"%s\"}%s}",
                  type, device.c_str(), r.user.userId, tag.c_str(), JsonEscape(r.label).c_str(), time.c_str(),
                  version.c_str(), ext.c_str());
  if (form == kFormValue)
    return Format("{\"bussiness_type\":\"%s\",\"properties\":{\"device_id\":\"%s\",\"user_id\":%" PRId64
                  ",\"event_tag\":\"%s\",\"event_time\":\"%s\",\"event_value\":\"%d\",\"app_ver\":\"%s\"}%s}",
                  type, device.c_str(), r.user.userId, tag.c_str(), time.c_str(), r.value, version.c_str(),
                  ext.c_str());
  return Format("{\"bussiness_type\":\"%s\",\"properties\":{\"device_id\":\"%s\",\"user_id\":%" PRId64
                ",\"event_tag\":\"%s\",\"event_time\":\"%s\",\"app_ver\":\"%s\"}%s}",
                type, device.c_str(), r.user.userId, tag.c_str(), time.c_str(), version.c_str(), ext.c_str());
}

}  // namespace

std::string CutText(const std::string& text, size_t limit) {
  return text.size() > limit ? text.substr(0, limit - 1) : text;
}

std::string CutText(const char* text, size_t limit) {
  return text ? CutText(std::string(text), limit) : std::string();
}

std::string JsonEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

std::string RecordText(const Record& r, const std::string& currentIp) {
  switch (r.kind) {
    case kKindLogin:
    case kKindLogout:
    case kKindStart:
    case kKindExit:
      return SessionText(r, currentIp);
    case kKindEvent:
      return EventText(r, r.form, r.extProperties);
    case kKindException:
      return Format(
          "{\"bussiness_type\":\"%s\",\"properties\":{\"ex_type\":\"%s\",\"ex_level\":\"%d\",\"ex_time\":\"%"
          "s\","
          "\"ex_msg\":\"%s\",\"app_ver\":\"%s\"}}",
          Info(r.kind).businessType, JsonEscape(r.exType).c_str(), r.exLevel, TimeText(r.time).c_str(),
          JsonEscape(r.exMessage).c_str(), JsonEscape(r.user.appVersion).c_str());
    case kKindDevice:
      return Format(
          "{\"bussiness_type\":\"device\",\"properties\":{\"device_id\":\"%s\",\"model\":\"pc\","
          "\"os_system\":\"linux\",\"system_version\":\"%d.%d\",\"screen_height\":%d,\"screen_width\":%d,"
          "\"create_time\":\"%s\",\"channel_id\":\"%s\"}}",
          JsonEscape(r.deviceId).c_str(), r.osMajor, r.osMinor, r.screenHeight, r.screenWidth,
          TimeText(r.time).c_str(), JsonEscape(r.channel).c_str());
    case kKindFullCatch:
      // A comma-separated line of quoted fields; it becomes JSON only inside the batch.
      return Format("\"%s\",\"%" PRId64 "\",\"%" PRId64 "\",\"%s\",\"%s\",\"%s\",%s", r.user.deviceId.c_str(),
                    r.user.userId, r.wallMs, r.first.c_str(), r.third.c_str(), r.second.c_str(),
                    r.position.c_str());
    default:
      return {};
  }
}

std::string PlainEventText(const Record& r) {
  return EventText(r, kFormPlain, {});
}

std::string FullCatchPosition(int32_t x, int32_t y, const char* detail) {
  std::string escaped;
  if (detail && std::strlen(detail) <= 2048) {
    for (const char* p = detail; *p; ++p) {
      if (*p == '{' || *p == '}') continue;
      if (*p == '"') escaped += '\\';
      escaped += *p;
    }
  }
  std::string position = Format("\"{\\\"x\\\":%d,\\\"y\\\":%d", x, y);
  if (!escaped.empty()) position += "," + escaped;
  position += "}\"";
  return position;
}

std::string WrapBatch(const std::string& rows) {
  return "{\"data\":[" + rows + "]}";
}

std::string BatchPiece(const std::string& row, bool fullCatch) {
  return fullCatch ? "\"" + JsonEscape(row) + "\"" : row;
}

}  // namespace VHDataSDK
