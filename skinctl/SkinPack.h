#pragma once
// The library-wide skin pack: which pack file is opened at load, the one reader every control asks
// for images, and the image path scheme ("Image/" + style + "/" + area + "/" + file).
#include <QImage>
#include <QString>
#include <memory>
#include <string>

#include "skinctl/Packread.h"

namespace skinctl {

using ImagePtr = std::unique_ptr<QImage>;

// The one reader of the process, opened when the library is loaded.
CPackread& PackReader();

// Profile value that stands for "no setting".
inline constexpr char kNoValue[] = "ERROR VALUE";

// "skin_path" of section "userprofile" in userprofile.ini of the user's config folder, or kNoValue.
std::string ReadSkinPathSetting();

// The pack name: the setting as stored, or the built-in name picked by the executable's file name
// ("QarnTovin" picks "ImageTovin.vh", anything else "Image.vh"; compared case-sensitively).
std::string ChoosePackName(const std::string& skinPathSetting, const std::string& exeFileName);

// A relative pack name is found in the executable's folder; an absolute one stays as it is.
std::string ResolvePackFile(const std::string& packName, const std::string& exeDir);

// Chooses the pack for this executable and opens it into PackReader(). Returns the file opened
// (whether or not it could be read). Runs once at load; callers may run it again to switch packs.
std::string StartLibrary(const std::string& exeDir, const std::string& exeFileName);

// A new image from the pack (null when missing).
ImagePtr LoadPackImage(const QString& packPath);
// "Image/" + style + relative, the preset controls' way of composing a pack path.
QString UnitePath(const QString& prefix, const QString& style, const QString& relative);

// The executable's folder with "/" separators and no trailing slash.
QString ProgramFolder();
// An image read from a file beside the program. Never null: a file that cannot be read gives an
// image that draws nothing (isNull()), as the contracts expect of file pictures.
ImagePtr LoadFileImage(const QString& absolutePath);

// True when the image exists and can be drawn.
inline bool Drawable(const ImagePtr& img) {
  return img && !img->isNull();
}
inline int Width(const ImagePtr& img) {
  return Drawable(img) ? img->width() : 0;
}
inline int Height(const ImagePtr& img) {
  return Drawable(img) ? img->height() : 0;
}

}  // namespace skinctl
