#include "data/builder/PersonNameFilter.h"

#include <stdexcept>

#include "data/builder/Text.h"
#include "data/builder/Tsv.h"

namespace databuild {
namespace {

// The kind of the names kept whatever the other rules say.
constexpr char kKept[] = "真名";

}  // namespace

PersonNameFilter PersonNameFilter::Load(const std::string& path) {
  const TsvTable table = TsvTable::Load(path);
  PersonNameFilter filter;
  struct Match {
    Rules* rules;
    size_t length;  // characters an entry has; 0 for any
  };
  const std::map<std::string, Match> matches = {
      {"name", {&filter.names_, 0}},       {"pair", {&filter.pairs_, 2}},   {"head", {&filter.heads_, 2}},
      {"surname", {&filter.surnames_, 1}}, {"first", {&filter.firsts_, 1}}, {"second", {&filter.seconds_, 1}},
  };
  for (size_t r = 0; r < table.Size(); ++r) {
    const std::string& kind = table.Cell(r, "kind");
    const std::string& how = table.Cell(r, "match");
    const std::string where = path + ": row " + std::to_string(r + 1) + " (" + kind + " " + how + ")";
    const auto match = matches.find(how);
    if (match == matches.end()) throw std::runtime_error(where + ": no match " + how);
    // An entry without its kind would read as a name people bear.
    if (kind.empty()) throw std::runtime_error(where + ": no kind");
    if (kind == kKept && how != "name") throw std::runtime_error(where + ": a kept name is matched by name");
    for (const std::string& entry : Split(table.Cell(r, "entries"), ' ')) {
      if (entry.empty()) continue;
      const size_t length = Codepoints(entry).size();
      if (match->second.length != 0 && length != match->second.length)
        throw std::runtime_error(where + ": " + entry + " is no entry of " +
                                 std::to_string(match->second.length) + " characters");
      const bool added = kind == kKept ? filter.kept_.insert(entry).second
                                       : match->second.rules->emplace(entry, kind).second;
      if (!added) throw std::runtime_error(where + ": " + entry + " is listed twice");
    }
  }
  return filter;
}

std::string PersonNameFilter::LeftOutAs(const std::string& name) const {
  if (kept_.count(name)) return "";
  const auto find = [](const Rules& rules, const std::string& key) -> const std::string* {
    const auto it = rules.find(key);
    return it == rules.end() ? nullptr : &it->second;
  };
  if (const std::string* kind = find(names_, name)) return *kind;
  const std::u32string cps = Codepoints(name);
  if (cps.size() != 3) return "";
  const std::string surname = Utf8(cps[0]), first = Utf8(cps[1]), second = Utf8(cps[2]);
  for (const auto& [rules, key] :
       {std::pair{&pairs_, first + second}, std::pair{&heads_, surname + first},
        std::pair{&surnames_, surname}, std::pair{&firsts_, first}, std::pair{&seconds_, second}})
    if (const std::string* kind = find(*rules, key)) return *kind;
  return "";
}

}  // namespace databuild
