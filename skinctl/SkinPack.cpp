/*
 * Holds the process's single pack reader and, at library load, decides which pack file it opens: a
 * "skin_path" setting from the user's profile wins, otherwise a built-in name picked by the
 * executable's name, found in the executable's folder when relative. The remaining helpers compose
 * image paths and load images from the pack or from loose files.
 */
#include "skinctl/SkinPack.h"

#include <unistd.h>

#include "helperkit/IniFileHelper.h"
#include "platform/core/AppPaths.h"

namespace skinctl {

CPackread& PackReader() {
  static CPackread reader;
  return reader;
}

std::string ReadSkinPathSetting() {
  // The profile is the user's own file, written by the main program into the user's config folder.
  CIniFileHelper ini;
  ini.SetBaseFolder(platform::UserConfigDir());
  ini.SetFilePath("userprofile.ini", 0);
  return ini.GetKeyString("skin_path", "userprofile");
}

std::string ChoosePackName(const std::string& setting, const std::string& exeFileName) {
  // Any stored setting, even an empty one, wins over the built-in names.
  if (setting != kNoValue) return setting;
  return exeFileName == "QarnTovin" ? "ImageTovin.vh" : "Image.vh";
}

std::string ResolvePackFile(const std::string& packName, const std::string& exeDir) {
  // An empty name stays empty rather than becoming the bare folder path.
  if (packName.empty() || packName.front() == '/') return packName;
  return exeDir + "/" + packName;
}

std::string StartLibrary(const std::string& exeDir, const std::string& exeFileName) {
  std::string file = ResolvePackFile(ChoosePackName(ReadSkinPathSetting(), exeFileName), exeDir);
  PackReader().CreateMemoryFile(file.c_str(), file.c_str());
  return file;
}

ImagePtr LoadPackImage(const QString& packPath) {
  return PackReader().FromFile(packPath.toUtf8().constData());
}

QString UnitePath(const QString& prefix, const QString& style, const QString& relative) {
  return prefix + style + relative;
}

QString ProgramFolder() {
  return QString::fromStdString(platform::ProgramDir());
}

ImagePtr LoadFileImage(const QString& absolutePath) {
  auto img = std::make_unique<QImage>();
  img->load(absolutePath);
  return img;
}

namespace {
std::string ExecutableName() {
  char buf[4096];
  // readlink writes no terminating NUL, so the string is built from the returned length; one byte
  // is kept spare.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string exe(buf, static_cast<size_t>(n));
  // With no '/' present, rfind gives npos and npos + 1 wraps to 0, so the whole string is kept.
  return exe.substr(exe.rfind('/') + 1);
}

// The library start: the pack is opened when skinctl is loaded, before any control exists.
struct LibraryStart {
  // A namespace-scope object, so this runs during static initialisation of the library.
  LibraryStart() { StartLibrary(platform::ProgramDir(), ExecutableName()); }
} const g_start;
}  // namespace

}  // namespace skinctl
