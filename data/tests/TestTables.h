#pragma once
// The tables the data checks read: the source tree's (tables/, tests/) and the builder's listings,
// read as the builder reads its tables.
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cmake/TestPaths.h"
#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/core/FileText.h"

namespace datacheck {

// Where the tables lie: the source tree's data folder (tables/, tests/) and the build tree's data
// folder, where the builder writes its listings beside its summary.
inline const std::string kSourceDir = std::string(QTV_TEST_SOURCE_DIR) + "/";
inline const std::string kListingDir = std::string(QTV_RUNTIME_DIR) + "/../data/";
inline const std::string kDataDir = std::string(QTV_RUNTIME_DIR) + "/data";

// The rows of a TSV table, each by its header's column names (comments and blank lines skipped);
// throws when the file cannot be read.
inline std::vector<std::map<std::string, std::string>> ReadTable(const std::string& path) {
  const auto table = databuild::TsvTable::Load(path);
  std::vector<std::map<std::string, std::string>> rows(table.Size());
  for (size_t r = 0; r < table.Size(); ++r)
    for (size_t c = 0; c < table.Columns().size(); ++c) rows[r][table.Columns()[c]] = table.Row(r)[c];
  return rows;
}

// How many rows a TSV table holds, counted from its lines apart from the reader (lines neither
// comments nor blank, less the header), so a test can show it judged every row.
inline size_t CountedRows(const std::string& path) {
  std::istringstream text(platform::ReadFileText(path).value_or(""));
  size_t lines = 0;
  for (std::string line; std::getline(text, line);) lines += !line.empty() && line[0] != '#';
  return lines > 0 ? lines - 1 : 0;
}

// The words of a cell that lists them apart by spaces (a row of names, a row of characters).
inline std::vector<std::string> Words(const std::string& cell) {
  std::vector<std::string> words;
  for (auto& w : databuild::Split(cell, ' '))
    if (!w.empty()) words.push_back(std::move(w));
  return words;
}

// Pasted into a failure: the first entries and how many there are.
inline std::string Shown(const std::vector<std::string>& items) {
  std::string out = std::to_string(items.size()) + ":";
  for (size_t i = 0; i < items.size() && i < 40; ++i) out += " " + items[i];
  return out;
}

// Whether a word the program tells is the word a table of verdicts heard: the word itself, or the
// longer saying or word it is heard within (胡言 as 胡言乱语, 断子 as 断子绝孙), or the word within the
// table's longer one (无子 of 无子孙, 祸国 of 祸国殃民), as the name says only part of it.
inline bool TellsTheWord(const std::string& told, const std::string& word) {
  return told.find(word) != std::string::npos || word.find(told) != std::string::npos;
}

}  // namespace datacheck
