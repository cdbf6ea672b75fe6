/*
 * Turns the text of database cells into numbers.
 */
#include "core/db/DbText.h"

#include <cctype>
#include <climits>
#include <cstdlib>

int LeadingInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Stopping just past INT_MAX + 1 keeps value from overflowing, yet lets -(INT_MAX + 1) come
    // back as INT_MIN exactly; "  -12abc" gives -12.
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double LeadingDouble(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}
