#pragma once
// Scratch folders and fixture databases for the database tests.
#include <filesystem>
#include <string>

#include "interfaces/db/IDbAccess.h"

// A fresh folder under the system temp folder, removed when the object goes.
class ScratchDir {
public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
  std::filesystem::path path_;
};

// Creates (or extends) a database file by running SQL text, keyed or not.
void MakeDb(const std::string& path, const std::string& sql, const std::string& key = {});

// All rows of a query of `columns` columns as one text: cells joined by '|', rows by ';'.
std::string Dump(IDbAccess& db, const std::string& sql, int columns);
