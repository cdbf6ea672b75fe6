#pragma once
// Event records and the JSON texts the statistics service reads. Values are JSON-escaped exactly
// once, where they become JSON text: object rows when their text is built, full-catch rows (plain
// comma-separated lines) when the batch wraps them into JSON strings.
#include <cstdint>
#include <memory>
#include <string>

#include "statsdk/src/Clock.h"

namespace VHDataSDK {

enum RecordKind : int {
  kKindNone = 0,
  kKindLogin = 1,
  kKindLogout = 2,
  kKindEvent = 3,
  kKindException = 4,
  kKindDevice = 5,
  kKindFullCatch = 6,
  kKindStart = 7,
  kKindExit = 8,
};

enum EventForm : int { kFormPlain = 0, kFormLabel = 1, kFormParam = 2, kFormValue = 3 };

// The user block every record (but the device record) copies when it is made.
struct UserInfo {
  std::string appKey;  // carried, never written into a text
  std::string accountName;
  int64_t userId = 0;
  std::string appVersion;
  std::string deviceId;
  std::string ip;
};

struct Record {
  int kind = kKindNone;
  UtcTime time;
  UserInfo user;
  std::string sessionId;  // session records
  // event records
  int form = kFormPlain;
  std::string tag, label;
  int32_t value = 0;
  std::string extProperties;  // ,"ext_properties":{...} or empty
  // exception records
  std::string exType, exMessage;
  int32_t exLevel = 0;
  // device records
  std::string deviceId, channel;
  int screenWidth = 0, screenHeight = 0, osMajor = 0, osMinor = 0;
  // full-catch records
  int64_t wallMs = 0;
  std::string first, second, third, position;
};

using RecordPtr = std::unique_ptr<Record>;

// Copies a caller's text, cut to its first (limit - 1) characters when longer than limit
// (255 gives 254, 2048 gives 2047); a null pointer gives the empty text.
std::string CutText(const char* text, size_t limit);
std::string CutText(const std::string& text, size_t limit);

// The text of a queued record; empty for a kind that has no text. currentIp is the SDK object's
// address when the text is built (login texts carry it).
std::string RecordText(const Record& record, const std::string& currentIp);
// The text of an event sent at once: the plain form, without label, value or properties.
std::string PlainEventText(const Record& record);

// The position field of a full-catch row: "{\"x\":X,\"y\":Y[,detail]}" with the detail's quotes
// backslash-escaped and its braces dropped; a detail over 2048 characters is left out.
std::string FullCatchPosition(int32_t x, int32_t y, const char* detail);

// {"data":[ ... ]} around the already joined rows.
std::string WrapBatch(const std::string& rows);
// How a cached row is placed in a batch: as it is, or (full-catch objects) as a JSON string.
std::string BatchPiece(const std::string& row, bool fullCatch);

}  // namespace VHDataSDK
