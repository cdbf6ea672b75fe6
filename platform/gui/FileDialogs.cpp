#include "platform/gui/FileDialogs.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace platform {

namespace {

// The columns of Qt's file list (QFileSystemModel) this model writes again.
constexpr int kSizeColumn = 1;
constexpr int kKindColumn = 2;
constexpr int kDateColumn = 3;

// A folder's kind as the mime database names it in the default locale ("文件夹"): Qt's own word,
// "Folder", has no Chinese in Qt's translations.
QString FolderKind() {
  return QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
}

// Qt's file list as it is, with its sizes, dates and folders' kind written in the default locale.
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
      case kKindColumn:  // a file's is the mime database's already
        return files->isDir(file) ? QVariant(FolderKind()) : QIdentityProxyModel::data(index, role);
      case kDateColumn:
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
      default:
        return QIdentityProxyModel::data(index, role);
    }
  }
};

// Qt gives the columns the width of English texts ("10/29/81 02:02PM"), where the program's were cut
// to "2026/1… 01:37", and its dialog shows the last column only when the list is scrolled. When the
// dialog is about to show (laid out, not yet on the screen), the columns narrower than a long text of
// the program's are widened, and the dialog by what the list lacks to show them all, as far as the
// screen allows.
class FitListOnShow : public QObject {
public:
  FitListOnShow(QFileDialog& dialog, QTreeView& view) : QObject(&dialog), dialog_(dialog), view_(view) {
    dialog.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show && !fitted_) {
      fitted_ = true;
      Fit();
    }
    return false;
  }

private:
  void Fit() {
    QHeaderView& header = *view_.header();
    const QFontMetrics metrics(view_.font());
    const QString longest[] = {
        {},
        QLocale().formattedDataSize(1023 * 1024 * 1024 + 1000),
        QStringLiteral("HTML 文档"),
        QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(22, 22)), QLocale::ShortFormat),
    };
    constexpr int kPadding = 16;  // the cell's margins and the sort arrow's room
    for (int column : {kSizeColumn, kKindColumn, kDateColumn}) {
      const int wanted = metrics.horizontalAdvance(longest[column]) + kPadding;
      if (header.sectionSize(column) < wanted) header.resizeSection(column, wanted);
    }
    int lacking = header.length() - view_.viewport()->width();
    if (const QScreen* screen = dialog_.screen())
      lacking = std::min(lacking, screen->availableGeometry().width() - dialog_.frameGeometry().width());
    if (lacking <= 0) return;
    dialog_.resize(dialog_.width() + lacking, dialog_.height());  // not moved: the desktop places it
  }

  QFileDialog& dialog_;
  QTreeView& view_;
  bool fitted_ = false;
};

}  // namespace

void ListInProgramLocale(QFileDialog& dialog) {
  dialog.setProxyModel(new ProgramLocaleFiles(&dialog));  // the dialog owns it
  if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) new FitListOnShow(dialog, *view);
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
