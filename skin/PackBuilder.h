#pragma once
// Writes a skin pack: a zip archive of images under their pack paths.
#include <QByteArray>
#include <QString>
#include <map>
#include <string>

namespace skin {

// path → encoded image bytes; false with a message when the archive cannot be written.
bool WritePack(const std::string& file, const std::map<QString, QByteArray>& images, std::string* error);

}  // namespace skin
