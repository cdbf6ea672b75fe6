#pragma once
// Qt's file dialog in the program's language all through. InstallQtTranslations gives its texts and
// the names of file kinds; its file list writes sizes and dates in the desktop's own locale
// (QLocale::system(), which a program cannot change once it runs): under a C or English desktop,
// "15 Dec 2026" and "1,012 bytes" beside "HTML 文档", and "Folder" for a folder. A dialog shown through
// these helpers lists them in the default locale, the program's, in columns wide enough for them. A
// dialog the desktop draws itself has no such list.
#include <QString>

class QFileDialog;
class QWidget;

namespace platform {

// Has the dialog's file list write sizes, dates and folders' kind in the default locale; call before
// showing it.
void ListInProgramLocale(QFileDialog& dialog);

// QFileDialog::getSaveFileName with the file list in the program's locale: `proposed` is a folder or
// a file in one; the empty text when the user cancels.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                        const QString& filter);

}  // namespace platform
