#pragma once
// The one ini reader: "[section]" headers and "key=value" lines. How a line reads follows a set of
// rules, because two file families read differently and both keep their rules:
// - PrivateProfile(): config.ini, userprofile.ini and every ini of the program, read as the
//   private-profile functions read them. Names compare without regard to (ASCII) case; a UTF-8 BOM
//   is skipped; ";" and "#" lines are comments; a header without "]" names its section by the rest
//   of the line and text after "]" is ignored; a line without "=" is a key with an empty value.
// - Sdk(): the statistics SDK's CloudServer.ini and libVhDataSdk.ini. Names compare exactly; "//"
//   lines are comments; a header without "]" is ignored (the section before it goes on) and the
//   text after "]" is read as a line of its own; a line without "=" is skipped.
// Both trim names and values of blanks, and the first of two equal keys wins.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::ini {

struct Rules {
  bool ignoreCase;                 // names compare without regard to ASCII case
  std::string_view blanks;         // trimmed from lines, names and values
  std::string_view commentStarts;  // ";#": a line starting with one of these characters; "//": with that pair
  bool skipBom;                    // a UTF-8 byte order mark at the start is not text
  bool unclosedHeaderIsSection;    // "[name" without "]" opens section "name" (else the line is ignored)
  bool readAfterHeader;            // the text after a header's "]" reads as a line of its own
  bool keyNeedsEquals;             // a line without "=" is skipped (else it is a key with an empty value)

  static const Rules& PrivateProfile();
  static const Rules& Sdk();
};

// One line read by the rules: nothing of interest (blank, comment, ignored), a section header, or a
// key with its value. `rest` is what follows a header when the rules read on after it.
struct Line {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  std::string_view name;
  std::string_view value;
  std::string_view rest;
};
Line ReadLine(std::string_view line, const Rules& rules);

bool SameName(std::string_view a, std::string_view b, const Rules& rules);
// `s` without the rules' blanks at either end.
std::string_view Trim(std::string_view s, const Rules& rules);

struct Section {
  std::string name;
  std::vector<std::pair<std::string, std::string>> keys;  // in file order
};
// Every section of `text` with its keys, in file order; keys before the first section are dropped.
std::vector<Section> ReadSections(std::string_view text, const Rules& rules);

// The value of the first `key`, in file order, under a header named `section` (a name may head
// several sections); nothing when there is none.
std::optional<std::string> Find(std::string_view text, std::string_view section, std::string_view key,
                                const Rules& rules);

}  // namespace platform::ini
