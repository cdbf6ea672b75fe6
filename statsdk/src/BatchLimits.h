#pragma once
// What one upload batch may hold. The SDK builds its batches within these; the collector refuses a
// batch past them, so both read them from here.
namespace VHDataSDK {

// The rows a cache load brings, and so the rows of one batch ("ListMaxCount" is held to 1..this).
constexpr int kMaxBatchRows = 40;

}  // namespace VHDataSDK
