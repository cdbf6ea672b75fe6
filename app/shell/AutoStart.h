#pragma once
// Starting the program with the user's desktop session: an XDG autostart entry
// (<config home>/autostart/QarnTovin.desktop) whose Exec line names the launcher beside the program,
// as the menu entry does, so a session start brings up the local server the program logs in to.
#include <string>

class AutoStart {
public:
  // autostartDir: the folder of the user's autostart entries; launcherPath: what the entry runs;
  // programPath: the program file itself, which the entries of earlier builds ran.
  AutoStart(std::string autostartDir, std::string launcherPath, std::string programPath);
  // $XDG_CONFIG_HOME/autostart (or ~/.config/autostart), <program folder>/qarntovin and
  // <program folder>/QarnTovin.
  AutoStart();

  // True when the entry exists and starts this program, through its launcher or (an entry of an
  // earlier build) directly.
  bool IsSet() const;
  // Writes the entry unless it runs the launcher already; an earlier build's entry, which started
  // the program without its server, is rewritten. False when it could not be written.
  bool Set();
  // Points an earlier build's entry at the launcher, changing nothing else of it (the desktop's own
  // switch of the entry stays as the family left it), where the launcher is there to run; any other
  // entry is left alone. False when the entry needed it and could not be rewritten.
  bool MoveToLauncher();
  // Removes the entry, but only when it starts this program either way (another program's entry of
  // the same name is left alone); false when it could not be removed.
  bool Remove();

  const std::string& EntryPath() const { return entryPath_; }
  // The Exec value for a program file: quoted, with the characters the format reserves escaped.
  static std::string QuoteExec(const std::string& path);
  // The first argument of an Exec value, unquoted.
  static std::string FirstExecArgument(const std::string& exec);

private:
  // The file the entry's Exec line starts; empty when there is no entry or no Exec line.
  std::string Started() const;

  std::string dir_;
  std::string launcherPath_;
  std::string programPath_;
  std::string entryPath_;
};
