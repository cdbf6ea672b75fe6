/*
 * Implements escaping and the out-of-line Html builders; every result is escaped text, a formatted
 * number or pattern text with the given pieces filled in.
 */
#include "platform/html/Html.h"

#include <cmath>
#include <cstdio>

namespace platform::html {

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

Html Html::TextWithBreaks(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  // "<=" lets text ending in "\n" emit its empty last line, so "a\r\nb\n" becomes "a<br />b<br
  // />"; one '\r' before each break is dropped.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out += Escape(line);
    if (end == std::string_view::npos) break;
    out += "<br />";
    start = end + 1;
  }
  return Html(std::move(out));
}

Html Html::Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return Html();
  char buf[64];
  // Decimals are clamped to 0..12; NaN and infinities give an empty Html.
  std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? 0 : decimals > 12 ? 12 : decimals, value);
  return Html(buf);
}

std::string Html::Fill(std::string_view pattern, const std::string* parts, std::size_t count) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only "{}" is a placeholder; with parts a and b, "{}-{}-{}" gives "a-b-".
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      if (next < count) out += parts[next];
      ++next;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace platform::html
