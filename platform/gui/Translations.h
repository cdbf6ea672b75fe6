#pragma once
// Qt's own texts (the file, print and message dialogs, the standard buttons) in the user's language,
// from Qt's translations as the system installs them (Debian's qt6-translations-l10n). Every
// program calls InstallQtTranslations once its QApplication exists.
#include <QLocale>

namespace platform {

// Gives the running application Qt's translations for `locale` (the user's, from the environment,
// by default), in place of those an earlier call gave it. False when none are installed for that
// locale: Qt's texts are then its own English ones.
bool InstallQtTranslations(const QLocale& locale = QLocale::system());

}  // namespace platform
