/*
 * Reads back what Qt's non-native file dialog shows in its detailed list, for tests: the texts of
 * one file's row, which of that row's columns show their text clipped, and whether the installed
 * mime database has names in the program's locale. Both row functions find the list, then the row,
 * and give an empty result when either is missing.
 */
#include "platform/gui/testing/FileDialogRows.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTreeView>

#include "platform/core/ProgramLanguage.h"

namespace platform::testing {

namespace {

// The detailed list is the tree view Qt names so; the plain list shows names only.
const QTreeView* DetailedList(const QFileDialog& dialog) {
  // Looked up by object name; null when absent or while the view has no model yet.
  const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  return view && view->model() ? view : nullptr;
}

// The first cell of the row naming `name`; invalid while there is none.
QModelIndex RowOf(const QTreeView& view, const QString& name) {
  const QAbstractItemModel& model = *view.model();
  // Only the rows directly under the shown folder are searched, by exact match of the first
  // column's display text, and the first match wins.
  for (int row = 0; row < model.rowCount(view.rootIndex()); ++row) {
    const QModelIndex first = model.index(row, 0, view.rootIndex());
    if (first.data().toString() == name) return first;
  }
  return {};
}

}  // namespace

QStringList FileListRow(const QFileDialog& dialog, const QString& name) {
  const QTreeView* view = DetailedList(dialog);
  const QModelIndex first = view ? RowOf(*view, name) : QModelIndex();
  if (!first.isValid()) return {};
  QStringList cells;
  for (int column = 0; column < view->model()->columnCount(view->rootIndex()); ++column)
    cells << first.siblingAtColumn(column).data().toString();
  return cells;
}

std::vector<int> CutColumns(const QFileDialog& dialog, const QString& name) {
  const QTreeView* view = DetailedList(dialog);
  const QModelIndex first = view ? RowOf(*view, name) : QModelIndex();
  if (!first.isValid()) return {};
  QStyleOptionViewItem option;
  // The view's font and palette give the delegate's size hint the sizes the list would paint with.
  option.initFrom(view);
  std::vector<int> cut;
  const QHeaderView& header = *view->header();
  // Column 0, the name, is not checked.
  for (int column = 1; column < view->model()->columnCount(view->rootIndex()); ++column) {
    const QModelIndex cell = first.siblingAtColumn(column);
    const bool narrow =
        view->itemDelegateForIndex(cell)->sizeHint(option, cell).width() > header.sectionSize(column);
    // A column whose right edge lies past the viewport's width counts as cut even when the section
    // is wide enough, since it shows only after scrolling.
    const bool outside =
        header.sectionViewportPosition(column) + header.sectionSize(column) > view->viewport()->width();
    if (narrow || outside) cut.push_back(column);
  }
  return cut;
}

bool MimeDatabaseNamesInChinese(const char* type) {
  // Each type's own file holds its names in every language the database has.
  const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                              QStringLiteral("mime/%1.xml").arg(QString::fromLatin1(type)));
  QFile file(path);
  // A plain byte search: any occurrence of this attribute with the program's locale anywhere in
  // the type's file counts, and a missing file or a failed open gives false before anything is
  // read.
  const QByteArray language = QByteArray("xml:lang=\"") + kProgramLocale + '"';
  return !path.isEmpty() && file.open(QIODevice::ReadOnly) && file.readAll().contains(language);
}

}  // namespace platform::testing
