// Qt's own dialogs (the file and print dialogs, the standard buttons) speak the program's language,
// whatever the desktop's locale.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/gui/Translations.h"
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
