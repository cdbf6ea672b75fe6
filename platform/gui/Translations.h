#pragma once
// Qt's own texts (the file, print and message dialogs, the standard buttons, the web engine's menus
// and dialogs) in the program's language, Chinese whatever the desktop's locale
// (platform/core/ProgramLanguage.h), from Qt's translations as the system installs them (Debian's
// qt6-translations-l10n); and the program's locale the same language, so that what Qt writes by
// locale is Chinese too (dates, numbers, the names of file kinds, which the system's shared-mime-info
// names in every language). Every program calls InstallQtTranslations once its QApplication exists.
#include <QLocale>
#include <QString>

#include "platform/core/ProgramLanguage.h"

namespace platform {

// Gives the running application Qt's translations for `locale` (the program's language by default),
// in place of those an earlier call gave it, and makes `locale` the default QLocale. False when Qt
// has no texts for that locale: its texts are then its own English ones.
bool InstallQtTranslations(const QLocale& locale = QLocale(QString::fromLatin1(kProgramLocale)));

}  // namespace platform
