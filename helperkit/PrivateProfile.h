#pragma once
// Our reader and writer of "private profile" files: ini files of [section] headers and key=value
// lines, in UTF-8, read by the one ini reader's private-profile rules (platform/core/Ini.h):
// - section and key names compare without regard to (ASCII) case;
// - names and values are read without their surrounding blanks; lines starting with ";" or "#"
//   are comments; the first of two equal keys wins;
// - every call reads the file afresh (no caching), so several objects may share one file;
// - a write changes only its own line (or adds the section and the key) and rewrites the file
//   atomically (platform::WriteFileAtomically). The file is created when missing; its folder is
//   not.
#include <optional>
#include <string>
#include <string_view>

namespace helperkit {

// The value of `key` in `section`, or nothing when the file, the section or the key is missing.
std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key);

// Sets `key` in `section` to `value`. False when the file cannot be written, or when a name or
// the value would break the file's structure (a line break anywhere, "]" in a section name, "="
// in a key, an empty key, a key starting with "[", ";" or "#").
bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

// Reads an integer the way ini integers are read: leading blanks, an optional sign, then decimal
// digits, or digits after a "0x", "0o" or "0b" prefix, up to the first other character; no digits
// give 0; the value wraps to 32 bits. An empty value gives `fallback`.
int ParseProfileInt(std::string_view value, int fallback);

}  // namespace helperkit
