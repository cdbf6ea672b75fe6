// Qt's file dialog lists its files in the program's language: sizes, dates and file kinds, on a
// desktop whose own locale is C.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QTest>

#include "platform/gui/FileDialogs.h"
#include "platform/gui/Translations.h"
#include "platform/gui/testing/FileDialogRows.h"
#include "platform/gui/tests/GuiTestApp.h"
#include "testing/TempDir.h"

namespace {

TEST(FileDialogs, TheFileListWritesSizesDatesAndKindsInTheProgramsLocale) {
  if (!QCoreApplication::instance()) setenv("LC_ALL", "C", 1);  // a fresh machine's desktop
  GuiTestApp();
  ASSERT_TRUE(platform::InstallQtTranslations());
  qtv::testing::TempDir folder;
  const QString name = QStringLiteral("张明轩 姓名测试.html");
  QFile file(QString::fromStdString(folder.File(name.toStdString())));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(QByteArray(1012, 'x')), 1012);
  ASSERT_TRUE(file.flush());  // before the time is set, which a later write would move
  const QDateTime saved(QDate(2026, 12, 15), QTime(9, 5));
  ASSERT_TRUE(file.setFileTime(saved, QFileDevice::FileModificationTime));
  file.close();

  QFileDialog dialog(nullptr, QStringLiteral("保存"), QString::fromStdString(folder.Path()));
  dialog.setOption(QFileDialog::DontUseNativeDialog);  // the list is Qt's own
  platform::ListInProgramLocale(dialog);
  dialog.show();
  QStringList row;
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return (row = platform::testing::FileListRow(dialog, name)).size() >= 4; }));
  dialog.reject();
  platform::InstallQtTranslations(QLocale::c());
  EXPECT_EQ(row[1].toStdString(), "1,012 字节") << "size";
  EXPECT_EQ(row[3].toStdString(), "2026/12/15 09:05") << "date";
  if (!platform::testing::MimeDatabaseNamesInChinese("text/html"))
    GTEST_SKIP() << "the mime database names no file kind in Chinese: install shared-mime-info";
  EXPECT_EQ(row[2].toStdString(), "HTML 文档") << "kind";
}

}  // namespace
