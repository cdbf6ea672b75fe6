#include "data/builder/Tsv.h"

#include <fstream>
#include <stdexcept>

#include "data/builder/Text.h"

namespace databuild {

TsvTable TsvTable::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  TsvTable table;
  table.path_ = path;
  std::string line;
  size_t lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto cells = Split(line, '\t');
    if (table.columns_.empty()) {
      table.columns_ = cells;
      for (size_t i = 0; i < cells.size(); ++i) table.index_[cells[i]] = i;
      continue;
    }
    // Trailing empty cells may be left off.
    while (cells.size() < table.columns_.size()) cells.emplace_back();
    if (cells.size() != table.columns_.size()) {
      throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": expected " +
                               std::to_string(table.columns_.size()) + " cells, found " +
                               std::to_string(cells.size()));
    }
    table.rows_.push_back(std::move(cells));
  }
  if (table.columns_.empty()) throw std::runtime_error(path + ": no header line");
  return table;
}

const std::string& TsvTable::Cell(size_t r, const std::string& column) const {
  const auto it = index_.find(column);
  if (it == index_.end()) throw std::runtime_error(path_ + ": no column " + column);
  return rows_.at(r)[it->second];
}

}  // namespace databuild
