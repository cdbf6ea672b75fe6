#pragma once
// gzip bodies (zlib with the gzip wrapper), as the statistics uploads travel.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::http {

// Compresses the whole input in one finishing deflate (level 6, window 15 + gzip header, memory
// level 8). Empty optional on any zlib failure.
std::optional<std::string> GzipCompress(std::string_view input);

// Inflates a gzip (or zlib) stream; empty optional when the stream is damaged, truncated, followed
// by anything or would inflate beyond maxOutput bytes.
std::optional<std::string> GzipDecompress(std::string_view input, size_t maxOutput);

}  // namespace platform::http
