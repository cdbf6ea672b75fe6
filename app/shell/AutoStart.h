#pragma once
// Starting the program with the user's desktop session: an XDG autostart entry
// (<config home>/autostart/QarnTovin.desktop) whose Exec line names the program file.
#include <string>

class AutoStart {
public:
  // autostartDir: the folder of the user's autostart entries; exePath: the program file.
  AutoStart(std::string autostartDir, std::string exePath);
  // $XDG_CONFIG_HOME/autostart (or ~/.config/autostart) and <program folder>/QarnTovin.
  AutoStart();

  // True when the entry exists and starts this program file.
  bool IsSet() const;
  // Writes the entry unless it is set already; false when it could not be written.
  bool Set();
  // Removes the entry, but only when it starts this program file (another program's entry of the
  // same name is left alone); false when it could not be removed.
  bool Remove();

  const std::string& EntryPath() const { return entryPath_; }
  // The Exec value for a program file: quoted, with the characters the format reserves escaped.
  static std::string QuoteExec(const std::string& path);
  // The first argument of an Exec value, unquoted.
  static std::string FirstExecArgument(const std::string& exec);

private:
  std::string dir_;
  std::string exePath_;
  std::string entryPath_;
};
