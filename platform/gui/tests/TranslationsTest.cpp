// Qt's own dialogs (the file and print dialogs, the standard buttons) speak the program's language,
// whatever the desktop's locale, and what Qt writes by locale (dates, the names of file kinds) too.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QMimeDatabase>

#include "platform/gui/Translations.h"
#include "platform/gui/testing/FileDialogRows.h"
#include "platform/gui/tests/GuiTestApp.h"

TEST(QtTranslations, QtsTextsAreChineseUnlessAskedForAnotherLocale) {
  GuiTestApp();
  struct Case {
    const char* context;
    const char* english;
    const char* chinese;
  } cases[] = {
      {"QFileDialog", "Look in:", "查找范围："},
      {"QFileDialog", "File &name:", "文件名称(&N)："},
      {"QPrintDialog", "Print to File (PDF)", "打印到文件(PDF)"},
      {"QPlatformTheme", "Cancel", "取消"},
  };
  ASSERT_TRUE(platform::InstallQtTranslations());
  for (const Case& c : cases)
    EXPECT_EQ(QCoreApplication::translate(c.context, c.english), QString::fromUtf8(c.chinese)) << c.english;

  // A locale Qt has no texts for takes the Chinese ones away again.
  EXPECT_FALSE(platform::InstallQtTranslations(QLocale::c()));
  for (const Case& c : cases)
    EXPECT_EQ(QCoreApplication::translate(c.context, c.english), QString::fromUtf8(c.english));
}

TEST(QtTranslations, TheProgramsLocaleIsChineseWhateverTheDesktopsIs) {
  if (!QCoreApplication::instance()) setenv("LC_ALL", "C", 1);  // a fresh machine's desktop
  GuiTestApp();
  ASSERT_TRUE(platform::InstallQtTranslations());
  EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"))
      << "desktop: " << QLocale::system().name().toStdString();
  const QDate day(2026, 12, 15);
  const auto written = [&](QLocale::FormatType format) {
    return QLocale().toString(day, format).toStdString();
  };
  EXPECT_EQ(written(QLocale::LongFormat), "2026年12月15日星期二");
  EXPECT_EQ(written(QLocale::ShortFormat), "2026/12/15");
  EXPECT_EQ(QLocale().monthName(12).toStdString(), "十二月");
  const bool chineseKinds = platform::testing::MimeDatabaseNamesInChinese("text/html");
  if (chineseKinds) {
    EXPECT_EQ(QMimeDatabase().mimeTypeForName("text/html").comment().toStdString(), "HTML 文档");
  }

  // Another locale given takes its place again.
  platform::InstallQtTranslations(QLocale::c());
  EXPECT_EQ(written(QLocale::LongFormat), QLocale::c().toString(day, QLocale::LongFormat).toStdString());
  if (!chineseKinds)
    GTEST_SKIP() << "the mime database names no file kind in Chinese: install shared-mime-info";
}
