#include "statsdk/src/Records.h"

#include <cinttypes>
#include <cstring>

#include "platform/json/JsonText.h"
#include "platform/strings/StringHelpers.h"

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

// Values become JSON strings through platform/json; the members stay in the order the service's
// format lists them.
using platform::json::Quote;

std::string TimeText(const UtcTime& t) {
  return FormatStr("%d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day, t.hour, t.minute, t.second,
                   t.millisecond);
}

std::string SessionText(const Record& r, const std::string& currentIp) {
  std::string suffix;
  if ((r.kind == kKindLogin || r.kind == kKindStart) && currentIp.size() >= 7)
    suffix = ",\"session_ip\":" + Quote(currentIp);
  return FormatStr(
      "{\"bussiness_type\":\"%s\",\"properties\":{\"account_id\":%s,\"function_id\":%d,"
      "\"create_time\":\"%s\",\"user_id\":%" PRId64
      ",\"app_ver\":%s,\"flag\":1,\"device_id\":%s,"
      "\"session_id\":%s,\"reason\":\"\"%s}}",
      Info(r.kind).businessType, Quote(r.user.accountName).c_str(), Info(r.kind).functionId,
      TimeText(r.time).c_str(), r.user.userId, Quote(r.user.appVersion).c_str(),
      Quote(r.user.deviceId).c_str(), Quote(r.sessionId).c_str(), suffix.c_str());
}

std::string EventText(const Record& r, int form, const std::string& ext) {
  const std::string device = Quote(r.user.deviceId), tag = Quote(r.tag), version = Quote(r.user.appVersion),
                    time = TimeText(r.time);
  const char* type = Info(kKindEvent).businessType;
  if (form == kFormLabel)
    return FormatStr("{\"bussiness_type\":\"%s\",\"properties\":{\"device_id\":%s,\"user_id\":%" PRId64
                     ",\"event_tag\":%s,\"event_label\":%s,\"event_time\":\"%s\",\"app_ver\":%s}%s}",
                     type, device.c_str(), r.user.userId, tag.c_str(), Quote(r.label).c_str(), time.c_str(),
                     version.c_str(), ext.c_str());
  if (form == kFormValue)
    return FormatStr("{\"bussiness_type\":\"%s\",\"properties\":{\"device_id\":%s,\"user_id\":%" PRId64
                     ",\"event_tag\":%s,\"event_time\":\"%s\",\"event_value\":\"%d\",\"app_ver\":%s}%s}",
                     type, device.c_str(), r.user.userId, tag.c_str(), time.c_str(), r.value, version.c_str(),
                     ext.c_str());
  return FormatStr("{\"bussiness_type\":\"%s\",\"properties\":{\"device_id\":%s,\"user_id\":%" PRId64
                   ",\"event_tag\":%s,\"event_time\":\"%s\",\"app_ver\":%s}%s}",
                   type, device.c_str(), r.user.userId, tag.c_str(), time.c_str(), version.c_str(),
                   ext.c_str());
}

}  // namespace

std::string CutText(const std::string& text, size_t limit) {
  return text.size() > limit ? text.substr(0, limit - 1) : text;
}

std::string CutText(const char* text, size_t limit) {
  return text ? CutText(std::string(text), limit) : std::string();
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
      return FormatStr(
          "{\"bussiness_type\":\"%s\",\"properties\":{\"ex_type\":%s,\"ex_level\":\"%d\",\"ex_time\":\"%s\","
          "\"ex_msg\":%s,\"app_ver\":%s}}",
          Info(r.kind).businessType, Quote(r.exType).c_str(), r.exLevel, TimeText(r.time).c_str(),
          Quote(r.exMessage).c_str(), Quote(r.user.appVersion).c_str());
    case kKindDevice:
      return FormatStr(
          "{\"bussiness_type\":\"device\",\"properties\":{\"device_id\":%s,\"model\":\"pc\","
          "\"os_system\":\"linux\",\"system_version\":\"%d.%d\",\"screen_height\":%d,\"screen_width\":%d,"
          "\"create_time\":\"%s\",\"channel_id\":%s}}",
          Quote(r.deviceId).c_str(), r.osMajor, r.osMinor, r.screenHeight, r.screenWidth,
          TimeText(r.time).c_str(), Quote(r.channel).c_str());
    case kKindFullCatch:
      // A comma-separated line of quoted fields; it becomes JSON only inside the batch.
      return FormatStr("\"%s\",\"%" PRId64 "\",\"%" PRId64 "\",\"%s\",\"%s\",\"%s\",%s",
                       r.user.deviceId.c_str(), r.user.userId, r.wallMs, r.first.c_str(), r.third.c_str(),
                       r.second.c_str(), r.position.c_str());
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
  std::string position = FormatStr("\"{\\\"x\\\":%d,\\\"y\\\":%d", x, y);
  if (!escaped.empty()) position += "," + escaped;
  position += "}\"";
  return position;
}

std::string WrapBatch(const std::string& rows) {
  return "{\"data\":[" + rows + "]}";
}

std::string BatchPiece(const std::string& row, bool fullCatch) {
  return fullCatch ? Quote(row) : row;
}

}  // namespace VHDataSDK
