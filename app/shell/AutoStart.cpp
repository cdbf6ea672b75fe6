/*
 * Keeps one XDG autostart desktop entry, written and read as the "Desktop Entry" section through
 * profile-style calls. Every decision goes through Started, which reads the Exec value and takes
 * its first argument. IsSet, Set, MoveToLauncher and Remove each compare that file against the
 * launcher path or the program path.
 */
#include "app/shell/AutoStart.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "helperkit/PrivateProfile.h"
#include "platform/core/AppPaths.h"

namespace {

constexpr char kSection[] = "Desktop Entry";

std::string DefaultAutostartDir() {
  // XDG_CONFIG_HOME counts only when it is absolute; otherwise the folder falls back to
  // $HOME/.config, or to /tmp/.config when HOME is unset or empty.
  if (const char* v = std::getenv("XDG_CONFIG_HOME"); v && *v == '/') return std::string(v) + "/autostart";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.config/autostart";
}

}  // namespace

AutoStart::AutoStart(std::string autostartDir, std::string launcherPath, std::string programPath)
    : dir_(std::move(autostartDir)),
      launcherPath_(std::move(launcherPath)),
      programPath_(std::move(programPath)),
      entryPath_(dir_ + "/QarnTovin.desktop") {}

AutoStart::AutoStart()
    : AutoStart(DefaultAutostartDir(), platform::ProgramDir() + "/qarntovin",
                platform::ProgramDir() + "/QarnTovin") {}

// For example, /opt/x$y becomes "/opt/x\$y", quotes included.
std::string AutoStart::QuoteExec(const std::string& path) {
  std::string out = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// An unquoted first argument ends at the first space. A quoted one has its backslash escapes
// undone, so "\"/a b/c\" --x" gives /a b/c; an unterminated quote takes the rest of the value.
std::string AutoStart::FirstExecArgument(const std::string& exec) {
  size_t i = exec.find_first_not_of(' ');
  if (i == std::string::npos) return "";
  std::string out;
  if (exec[i] != '"') {
    size_t end = exec.find(' ', i);
    return exec.substr(i, end == std::string::npos ? std::string::npos : end - i);
  }
  for (++i; i < exec.size() && exec[i] != '"'; ++i) {
    if (exec[i] == '\\' && i + 1 < exec.size()) ++i;
    out += exec[i];
  }
  return out;
}

std::string AutoStart::Started() const {
  const auto exec = helperkit::ReadProfileString(entryPath_, kSection, "Exec");
  return exec ? FirstExecArgument(*exec) : std::string();
}

bool AutoStart::IsSet() const {
  const std::string started = Started();
  return started == launcherPath_ || started == programPath_;
}

bool AutoStart::Set() {
  // An entry that already runs the launcher is left as it is, including its enabled flag.
  if (Started() == launcherPath_) return true;
  if (!platform::MakeDirs(dir_)) return false;
  // Exec goes last: an entry cut short by a failed write never starts anything.
  const std::pair<const char*, std::string> lines[] = {
      {"Type", "Application"},
      {"Name", "Zell取名"},
      {"Icon", "qarntovin"},
      {"X-GNOME-Autostart-enabled", "true"},
      {"Exec", QuoteExec(launcherPath_)},
  };
  for (const auto& [key, value] : lines)
    if (!helperkit::WriteProfileString(entryPath_, kSection, key, value)) return false;
  return true;
}

bool AutoStart::MoveToLauncher() {
  // The entry is rewritten only when it runs the program directly and the launcher is executable;
  // every other case counts as success.
  if (Started() != programPath_ || access(launcherPath_.c_str(), X_OK) != 0) return true;
  return helperkit::WriteProfileString(entryPath_, kSection, "Exec", QuoteExec(launcherPath_));
}

bool AutoStart::Remove() {
  if (!IsSet()) return true;
  // A file that is already gone counts as removed.
  return unlink(entryPath_.c_str()) == 0 || errno == ENOENT;
}
