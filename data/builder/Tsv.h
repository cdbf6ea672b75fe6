#pragma once
// Reader of the builder's UTF-8 TSV tables: lines starting with '#' are comments (the source note),
// the first other line names the columns, blank lines are skipped.
#include <map>
#include <string>
#include <vector>

namespace databuild {

class TsvTable {
public:
  // Throws std::runtime_error when the file cannot be read or a row has the wrong number of cells.
  static TsvTable Load(const std::string& path);

  const std::vector<std::string>& Columns() const { return columns_; }
  size_t Size() const { return rows_.size(); }
  // The cell of row r in the named column; throws when the column does not exist.
  const std::string& Cell(size_t r, const std::string& column) const;
  const std::vector<std::string>& Row(size_t r) const { return rows_[r]; }
  const std::string& Path() const { return path_; }

private:
  std::string path_;
  std::vector<std::string> columns_;
  std::map<std::string, size_t> index_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace databuild
