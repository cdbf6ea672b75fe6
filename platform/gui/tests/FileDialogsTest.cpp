// Qt's file dialog lists its files in the program's language: sizes, dates and file kinds, on a
// desktop whose own locale is C.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTest>

#include "platform/gui/FileDialogs.h"
#include "platform/gui/Translations.h"
#include "platform/gui/testing/FileDialogRows.h"
#include "platform/gui/tests/GuiTestApp.h"
#include "testing/TempDir.h"

namespace {

// Writes a file of `size` bytes last changed at `time`.
void MakeFile(const QString& path, int size, const QDateTime& time) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(QByteArray(size, 'x')), size);
  ASSERT_TRUE(file.flush());  // before the time is set, which a later write would move
  ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

TEST(FileDialogs, TheFileListWritesSizesDatesAndKindsInTheProgramsLocale) {
  if (!QCoreApplication::instance()) setenv("LC_ALL", "C", 1);  // a fresh machine's desktop
  GuiTestApp();
  ASSERT_TRUE(platform::InstallQtTranslations());
  qtv::testing::TempDir folder;
  const QString report = QStringLiteral("张明轩 姓名测试.html"), older = QStringLiteral("旧报告");
  MakeFile(QString::fromStdString(folder.File(report.toStdString())), 1012,
           QDateTime(QDate(2026, 12, 15), QTime(9, 5)));
  ASSERT_TRUE(QDir(QString::fromStdString(folder.Path())).mkdir(older));

  QFileDialog dialog(nullptr, QStringLiteral("保存"), QString::fromStdString(folder.Path()));
  dialog.setOption(QFileDialog::DontUseNativeDialog);  // the list is Qt's own
  platform::ListInProgramLocale(dialog);
  dialog.show();
  QStringList file, subfolder;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    file = platform::testing::FileListRow(dialog, report);
    subfolder = platform::testing::FileListRow(dialog, older);
    return file.size() >= 4 && subfolder.size() >= 4;
  }));
  EXPECT_EQ(platform::testing::CutColumns(dialog, report), std::vector<int>{}) << "every text whole";
  dialog.reject();
  platform::InstallQtTranslations(QLocale::c());

  EXPECT_EQ(file[1].toStdString(), "1,012 字节") << "size";
  EXPECT_EQ(file[3].toStdString(), "2026/12/15 09:05") << "date";
  EXPECT_EQ(subfolder[1].toStdString(), "") << "a folder has no size";
  if (!platform::testing::MimeDatabaseNamesInChinese("text/html"))
    GTEST_SKIP() << "the mime database names no file kind in Chinese: install shared-mime-info";
  EXPECT_EQ(file[2].toStdString(), "HTML 文档") << "kind";
  EXPECT_EQ(subfolder[2].toStdString(), "文件夹") << "kind";
}

}  // namespace
