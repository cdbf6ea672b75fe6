#pragma once
// Upload settings read once per SDK object from CloudServer.ini beside the library, and the
// channel-name rule of the "ChannelId" label.
#include <string>

#include "statsdk/src/BatchLimits.h"

namespace VHDataSDK {

struct UploadSettings {
  std::string url;        // the collector's address with the app key in place; empty = none
  std::string caFile;     // extra trust anchor for the collector's certificate; empty = system
  int port = 80;          // read and kept; the URL carries the port used
  int intervalMs = 5000;  // at least 100
  int listMaxCount = 20;  // rows per cache load, 1 to kMaxBatchRows
  bool debug = false;
  bool doNothing = false;
  bool compress = true;
  bool loaded = false;  // the file was read
};

// Reads the section ("Server", or "FullCatch_Server" for a full-catch object) of the file and
// applies the bounds. The URL of the environment's key must hold a "?" (not first) where the app
// key goes, and must be https; otherwise there is no URL and the reason is logged.
UploadSettings LoadUploadSettings(const std::string& path, bool fullCatch, int environment,
                                  const std::string& appKey, const std::string& libraryDir);

// The environment's URL key: IP_PRODUCE, IP_INTEGRATION or IP_PRE_PRODUCE.
const char* UrlKeyOf(int environment);

// Builds a channel name from a "ChannelId" label: outer spaces dropped, inner ones kept, cut to 200
// characters. Rejects an empty result, digits only, and names starting with "unknown" or
// "app store" in any case.
bool ParseChannelId(const char* label, std::string* channel);

// The app key as it may appear in a file name, an ini key or a URL path segment: unchanged when it
// holds only letters, digits, '-', '_' and '.', otherwise those others are written as %XX.
std::string SafeKey(const std::string& appKey);

}  // namespace VHDataSDK
