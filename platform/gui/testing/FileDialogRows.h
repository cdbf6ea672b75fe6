#pragma once
// Test support: what a row of Qt's own file dialog (not a desktop's) lists for a file, and whether
// the system's mime database can name its kind in the program's language.
#include <QStringList>
#include <vector>

class QFileDialog;

namespace platform::testing {

// The texts of the row naming `name` in the dialog's file list, column by column (name, size, kind,
// date); empty while the list has no such row (the list fills in the background).
QStringList FileListRow(const QFileDialog& dialog, const QString& name);
// The columns after the name whose text that row shows cut: too narrow for it with the cell's margins,
// or reaching out of the list's view, so that it shows only when the list is scrolled.
std::vector<int> CutColumns(const QFileDialog& dialog, const QString& name);

// Whether the system's mime database names the type (text/html) in Chinese: shared-mime-info's
// translations, which scripts/deps.sh installs; a test of the names skips without them.
bool MimeDatabaseNamesInChinese(const char* type);

}  // namespace platform::testing
