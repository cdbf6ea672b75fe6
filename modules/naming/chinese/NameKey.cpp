#include "modules/naming/chinese/NameKey.h"

namespace naming {

namespace {

// A positive decimal of at most six digits (no group or name list comes near that).
std::optional<int> Positive(std::string_view digits) {
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1) return std::nullopt;
  return value;
}

}  // namespace

std::optional<NameKey> ParseNameKey(std::string_view text) {
  const size_t cut = text.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  const auto group = Positive(text.substr(0, cut));
  const auto name = Positive(text.substr(cut + 1));
  if (!group || !name) return std::nullopt;
  return NameKey{*group, *name};
}

std::string FormatNameKey(int group, int name) {
  return std::to_string(group) + "_" + std::to_string(name);
}

int PagingMoveOf(std::string_view word) {
  for (int move = 0; move < 4; ++move)
    if (word == kPagingWords[move]) return move;
  return -1;
}

}  // namespace naming
