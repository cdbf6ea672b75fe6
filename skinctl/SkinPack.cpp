#include "skinctl/SkinPack.h"

#include <unistd.h>

#include <QSettings>
#include <QStringList>

#include "core/AppPaths.h"

namespace skinctl {

CPackread& PackReader() {
  static CPackread reader;
  return reader;
}

std::string ReadSkinPathSetting(const std::string& exeDir) {
  QString file = QString::fromStdString(exeDir + "/userprofile.ini");
  if (access(file.toLocal8Bit().constData(), R_OK) != 0) return kNoValue;
  QSettings ini(file, QSettings::IniFormat);
  QVariant v = ini.value(QStringLiteral("userprofile/skin_path"));
  if (!v.isValid()) return kNoValue;
  // An unquoted value with commas reads back as a list; the file name is the whole text.
  QString text =
      v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString();
  return text.toStdString();
}

std::string ChoosePackName(const std::string& setting, const std::string& exeFileName) {
  if (setting != kNoValue) return setting;
  return exeFileName == "QarnTovin" ? "ImageTovin.vh" : "Image.vh";
}

std::string ResolvePackFile(const std::string& packName, const std::string& exeDir) {
  if (packName.empty() || packName.front() == '/') return packName;
  return exeDir + "/" + packName;
}

std::string StartLibrary(const std::string& exeDir, const std::string& exeFileName) {
  std::string file = ResolvePackFile(ChoosePackName(ReadSkinPathSetting(exeDir), exeFileName), exeDir);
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
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string exe(buf, static_cast<size_t>(n));
  return exe.substr(exe.rfind('/') + 1);
}

// The library start: the pack is opened when skinctl is loaded, before any control exists.
struct LibraryStart {
  LibraryStart() { StartLibrary(platform::ProgramDir(), ExecutableName()); }
} const g_start;
}  // namespace

}  // namespace skinctl
