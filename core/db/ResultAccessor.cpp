/*
 * Builds contains-clauses with bound LIKE values. ContainsPattern escapes '%', '_' and '\' for the
 * clause's escape '\', so "a_b" becomes "%a\_b%".
 */
#include "core/db/ResultAccessor.h"

std::string ContainsPattern(const std::string& value) {
  std::string pattern = "%";
  for (char c : value) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

void AddMatchOrBlank(std::string& sql, DbParams& params, const std::string& column,
                     const std::string& value) {
  sql += " and ( " + column + " like ? escape '\\' or " + column + " = '' or " + column + " is null) ";
  params.emplace_back(ContainsPattern(value));
}
