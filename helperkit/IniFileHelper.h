#pragma once
// One ini file in the program folder, read and written key by key. Getters and setters take the
// key first and the section second. A missing key reads as a fixed default (-9999, "ERROR VALUE")
// that callers compare with GetDefaultIntValue/GetDefaultStrValue; a present key whose value is
// "ERROR VALUE" reads exactly like a missing one.
#include <cstdint>
#include <string>

class CIniFileHelper {
public:
  // What GetKeytime_t gives for a missing key: -9999 read as an unsigned 32-bit number. Callers
  // that read times test for it before taking the value as a moment.
  static constexpr int64_t kMissingTime = 4294957297LL;

  // The file is "config.ini" in the program folder.
  CIniFileHelper();

  // The folder SetFilePath puts in front of a name; the program folder until this is called. Files
  // the program writes live in the user's folders, so their owners point the helper there.
  void SetBaseFolder(std::string folder) { m_strBaseFolder = std::move(folder); }

  // Makes <program folder>/<path> the file (kept even when this fails). Nonzero when the file
  // exists; otherwise, with `create` nonzero, creates it empty (never over an existing file) and
  // answers whether that worked; with `create` 0 answers 0 and creates nothing.
  int SetFilePath(std::string path, int create);

  // The value (cut to 254 GBK-width units, never inside a character), or "ERROR VALUE".
  std::string GetKeyString(std::string key, std::string section);
  // The value read as an ini integer, or -9999 when the key is missing or empty.
  int GetKeyInt(std::string key, std::string section);
  // GetKeyInt's 32 bits taken as unsigned: a missing key gives kMissingTime.
  int64_t GetKeytime_t(std::string key, std::string section);

  // Writes the key, creating the file, the section and the key as needed. Nonzero on success.
  long SetKeyValue(std::string key, std::string section, std::string value);
  long SetKeyValue(std::string key, std::string section, int value);

  int GetDefaultIntValue() const { return m_iDefaultInt; }
  std::string GetDefaultStrValue() const { return m_strDefaultStr; }

private:
  std::string m_strFilePath;
  std::string m_strBaseFolder;  // empty: the program folder
  int m_iLastResult = 0;        // what the last string read or write returned
  int m_iDefaultInt = -9999;
  std::string m_strDefaultStr = "ERROR VALUE";
};
