#include "platform/gui/FileDialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace platform {

namespace {

// The columns of Qt's file list (QFileSystemModel) this model writes again.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Qt's file list as it is, with its sizes and dates written in the default locale.
class ProgramLocaleFiles : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    switch (index.column()) {
      case kSizeColumn:  // a folder has no size
        return files->isDir(file) ? QIdentityProxyModel::data(index, role)
                                  : QVariant(QLocale().formattedDataSize(files->size(file)));
      case kDateColumn:
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
      default:
        return QIdentityProxyModel::data(index, role);
    }
  }
};

}  // namespace

void ListInProgramLocale(QFileDialog& dialog) {
  dialog.setProxyModel(new ProgramLocaleFiles(&dialog));  // the dialog owns it
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                        const QString& filter) {
  QFileDialog dialog(parent, caption, proposed, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  ListInProgramLocale(dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

}  // namespace platform
