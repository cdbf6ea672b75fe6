/*
 * Checks which addresses OpenWebPage and OpenLocalFile hand to the desktop, with OpenedUrls
 * recording each handed-over address in place of a browser or viewer.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <vector>

#include "platform/gui/Browser.h"
#include "platform/gui/testing/OpenedUrls.h"
#include "platform/gui/tests/GuiTestApp.h"

TEST(Browser, OnlyWebAddressesAndExistingFilesAreHandedOver) {
  GuiTestApp();
  platform::testing::OpenedUrls opened;
  struct Case {
    const char* url;
    bool opens;
  };
  // Only http and https with a host are expected to open; other schemes, a scheme with no host, a
  // relative path and an empty string are refused and record nothing.
  const Case cases[] = {
      {"https://127.0.0.1:18443/Default.aspx?zukc=abc%3D", true},
      {"http://www.example.cn/", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.cn/x", false},
      {"https://", false},
      {"/Default.aspx", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const size_t before = opened.urls.size();
    EXPECT_EQ(platform::OpenWebPage(c.url), c.opens);
    EXPECT_EQ(opened.urls.size(), before + (c.opens ? 1 : 0));
  }
  // The escaped %3D must stay escaped in what was handed over.
  EXPECT_EQ(opened.urls.front().toString(QUrl::FullyEncoded),
            QStringLiteral("https://127.0.0.1:18443/Default.aspx?zukc=abc%3D"));

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Zell取名版本更新记录.txt"));
  // An empty file is enough; it has to exist to be handed over as a file URL.
  QFile(file).open(QIODevice::WriteOnly);
  EXPECT_TRUE(platform::OpenLocalFile(file.toStdString()));
  EXPECT_EQ(opened.urls.back(), QUrl::fromLocalFile(file));
  EXPECT_FALSE(platform::OpenLocalFile(dir.filePath(QStringLiteral("missing.txt")).toStdString()));
  EXPECT_FALSE(platform::OpenLocalFile(dir.path().toStdString())) << "a folder is not a file";
}
