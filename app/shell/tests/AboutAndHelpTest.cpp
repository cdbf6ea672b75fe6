// The about box (version, the rights lines and addresses from the settings, its two links) and the
// help pages built into the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "app/shell/AboutDlg.h"
#include "app/shell/HelpPages.h"
#include "app/shell/tests/ProgramFolder.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "cmake/TestPaths.h"
#include "platform/gui/testing/OpenedUrls.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"
#include "testing/TempDir.h"
#include "testing/TextContrast.h"

TEST(About, ShowsTheVersionAndTheMakersLinesAndOpensItsLinks) {
  shelltest::ProgramFolder program(
      {},
      "[ZukClient]\nserver=127.0.0.1\nport=18443\nurl=/\n"
      "[Account]\nportal=https://www.example.cn\nforum=https://bbs.example.cn\n"
      "[About]\nrights1=版权所有 © 2018 Zell取名开发团队\nrights2=保留所有权利\n");
  CAboutDlg about;
  about.show();
  QApplication::processEvents();
  EXPECT_EQ(about.size(), QSize(500, 280));
  ASSERT_NE(about.Picture(), nullptr);
  EXPECT_EQ(about.VersionLine()->text(), QStringLiteral("Zell取名 版本V3.0.0.Beta.552521"));
  EXPECT_EQ(about.RightsLine(1)->text(), QStringLiteral("版权所有 © 2018 Zell取名开发团队"));
  EXPECT_EQ(about.RightsLine(2)->text(), QStringLiteral("保留所有权利"));
  EXPECT_EQ(about.HomeLink()->text(), QStringLiteral("https://www.example.cn/Default.aspx"));
  const QImage picture = about.grab().toImage();
  picture.save(QTV_RUNTIME_DIR "/../about.png");
  // Every line on the paper reads as well as the version on the banner: the text's strongest
  // colour against the colour behind it, above 4.5:1.
  for (const QWidget* line :
       std::initializer_list<const QWidget*>{about.VersionLine(), about.RightsLine(1), about.RightsLine(2),
                                             about.HomeLink(), about.FeedbackLink()})
    EXPECT_GE(qtv::testing::TextContrast(picture, line->geometry()), 4.5)
        << line->objectName().toStdString() << " " << line->property("text").toString().toStdString();

  platform::testing::OpenedUrls opened;
  about.HomeLink()->click();
  about.FeedbackLink()->click();
  ASSERT_EQ(opened.urls.size(), 2u);
  EXPECT_EQ(opened.urls[0].toString(), QStringLiteral("https://www.example.cn/Default.aspx"));
  EXPECT_EQ(opened.urls[1].toString(), QStringLiteral("https://bbs.example.cn/board/33-110.html"));
}

TEST(Help, PagesAreWrittenOutOnceAndTheTopicPicksThePage) {
  shelltest::GuiApp();
  EXPECT_EQ(help::PageOfTopic(10000), "index.html");
  EXPECT_EQ(help::PageOfTopic(12345), "index.html");
  qtv::testing::TempDir cache;
  const std::string page = help::WritePages(cache.Path(), 10000);
  ASSERT_EQ(page, cache.Path() + "/help/index.html");
  const std::string text = shelltest::ReadText(page);
  EXPECT_NE(text.find("<title>Zell取名 使用帮助</title>"), std::string::npos);
  EXPECT_NE(text.find("href=\"help.css\""), std::string::npos);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(cache.Path() + "/help/help.css")));

  // A page changed on disk is put right; an unchanged one is left as it is.
  shelltest::WriteText(page, "damaged");
  const QDateTime cssTime = QFileInfo(QString::fromStdString(cache.Path() + "/help/help.css")).lastModified();
  ASSERT_EQ(help::WritePages(cache.Path(), 10000), page);
  EXPECT_EQ(shelltest::ReadText(page), text);
  EXPECT_EQ(QFileInfo(QString::fromStdString(cache.Path() + "/help/help.css")).lastModified(), cssTime);

  EXPECT_EQ(help::WritePages("/proc/no-such-folder", 10000), "") << "a folder that cannot be written";
}
