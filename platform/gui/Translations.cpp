#include "platform/gui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <vector>

namespace platform {

bool InstallQtTranslations(const QLocale& locale) {
  // Qt's widgets and QMimeType::comment go by the default locale; the desktop's (QLocale::system())
  // stays what it is, and Qt's file list reads that one for sizes and dates (FileDialogs.h).
  QLocale::setDefault(locale);
  // The translators of the process, owned by the application.
  static std::vector<QPointer<QTranslator>> installed;
  for (const QPointer<QTranslator>& translator : installed) {
    if (!translator) continue;
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  installed.clear();
  // "qt" gathers the texts of Qt's own modules (qtbase, ...); the web engine's are a catalogue of
  // their own.
  bool found = false;
  for (const char* catalogue : {"qt", "qtwebengine"}) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
      delete translator;
      continue;
    }
    installed.emplace_back(translator);
    found = true;
  }
  return found;
}

}  // namespace platform
