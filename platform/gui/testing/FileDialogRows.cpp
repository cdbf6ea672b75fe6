#include "platform/gui/testing/FileDialogRows.h"

#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTreeView>

#include "platform/core/ProgramLanguage.h"

namespace platform::testing {

QStringList FileListRow(const QFileDialog& dialog, const QString& name) {
  // The detailed list is the tree view Qt names so; the plain list shows names only.
  const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view || !view->model()) return {};
  const QAbstractItemModel& model = *view->model();
  const QModelIndex folder = view->rootIndex();
  for (int row = 0; row < model.rowCount(folder); ++row) {
    if (model.index(row, 0, folder).data().toString() != name) continue;
    QStringList cells;
    for (int column = 0; column < model.columnCount(folder); ++column)
      cells << model.index(row, column, folder).data().toString();
    return cells;
  }
  return {};
}

bool MimeDatabaseNamesInChinese(const char* type) {
  // Each type's own file holds its names in every language the database has.
  const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                              QStringLiteral("mime/%1.xml").arg(QString::fromLatin1(type)));
  QFile file(path);
  const QByteArray language = QByteArray("xml:lang=\"") + kProgramLocale + '"';
  return !path.isEmpty() && file.open(QIODevice::ReadOnly) && file.readAll().contains(language);
}

}  // namespace platform::testing
