// The share dialogs as a family meets them: the publish dialog's picture, counter and empty-text
// warning, the type choice, and the binding page's one closing address.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>

#include "dialogs/tests/DialogTestApp.h"
#include "platform/http/HttpClient.h"
#include "server/ShareService.h"
#include "server/testing/LoopbackServer.h"
#include "share/ShareProtocol.h"
#include "share/gui/ShareDialogs.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"
#include "testing/TempDir.h"

namespace share {
namespace {

std::string WritePicture(const std::string& path, QSize size, QColor colour, const char* format) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QPainter p(&image);
  p.setPen(Qt::white);
  p.setFont(QFont(QStringLiteral("宋体"), 28));
  p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("宝宝取名 王思远 98分"));
  p.end();
  image.save(QString::fromStdString(path), format);
  return path;
}

TEST(PublishDialog, ShowsThePictureAndCountsTheText) {
  DialogApp();
  qtv::testing::TempDir dir;
  PublishRequest request;
  request.nick = "王家妈妈";
  request.shotPath = WritePicture(dir.Path() + "/shot.jpg", {740, 458}, QColor(150, 90, 40), "JPG");
  request.headPath = WritePicture(dir.Path() + "/head.png", {50, 50}, QColor(200, 120, 60), "PNG");
  request.text = "我在Qarn取名给宝宝取了个好名字：王思远，测名98分！";
  CWbPublishDlg dlg(request);
  dlg.show();
  EXPECT_EQ(dlg.Counter()->text().toStdString(), std::to_string(140 - Utf16Units(request.text)));
  SaveToBuild(Render(dlg), QStringLiteral("share-publish.png"));

  dlg.TextEdit()->setPlainText(QString(141, QChar(u'好')));
  EXPECT_EQ(dlg.Label()->text(), QStringLiteral("已超出"));
  EXPECT_EQ(dlg.Counter()->text(), QStringLiteral("1"));
  EXPECT_EQ(dlg.Counter()->TextColor(), 0x0000DEu);
  EXPECT_FALSE(dlg.PublishButton()->isEnabled());
  dlg.TextEdit()->setPlainText(QString(140, QChar(u'好')));
  EXPECT_EQ(dlg.Label()->text(), QStringLiteral("您还可以输入"));
  EXPECT_EQ(dlg.Counter()->text(), QStringLiteral("0"));
  EXPECT_TRUE(dlg.PublishButton()->isEnabled());

  dlg.TextEdit()->setPlainText(QStringLiteral("   \n "));
  dlg.OnBtnPublish();
  EXPECT_TRUE(dlg.EmptyWarning()->isVisibleTo(&dlg));
  EXPECT_TRUE(dlg.isVisible()) << "an empty text keeps the dialog open";
  dlg.TextEdit()->setPlainText(QStringLiteral("  好名字 "));
  EXPECT_FALSE(dlg.EmptyWarning()->isVisibleTo(&dlg));
  dlg.OnBtnPublish();
  EXPECT_EQ(dlg.result(), platform::IDOK);
  EXPECT_EQ(dlg.GetShareText(), "好名字");
}

TEST(PublishDialog, OpeningTextPastTheLimitShowsNegativeAndStaysPublishable) {
  DialogApp();
  PublishRequest request;
  request.text = std::string(150, 'a');
  CWbPublishDlg dlg(request);
  dlg.show();
  EXPECT_EQ(dlg.Counter()->text(), QStringLiteral("-10"));
  EXPECT_TRUE(dlg.PublishButton()->isEnabled());
}

TEST(TypeDialog, EachServiceButtonChoosesItsType) {
  DialogApp();
  for (auto [id, type] :
       {std::pair{CWbTypeSelect::kSinaId, kSina}, std::pair{CWbTypeSelect::kTencentId, kTencent}}) {
    CWbTypeSelect dlg;
    dlg.show();
    SaveToBuild(Render(dlg), QStringLiteral("share-type.png"));
    platform::SendMessage(&dlg, platform::WM_COMMAND, id, 0);
    EXPECT_EQ(dlg.result(), platform::IDOK);
    EXPECT_EQ(dlg.ChosenType(), type);
  }
}

TEST(OAuthDialog, ClosesOnlyOnTheConfiguredSuccessAddress) {
  DialogApp();
  const std::string success = "https://127.0.0.1:18443/share/oauthsuccess.php";
  for (const char* url : {"https://127.0.0.1:18443/share/bind.php?next=oauthsuccess.php",
                          "https://evil.example/share/oauthsuccess.php", "javascript:closeWindow()",
                          "https://127.0.0.1:18443/share/oauthsuccess.php.evil"}) {
    COAuthDlg dlg(kSina, "", success, "");
    dlg.OnNavigated(url);
    EXPECT_NE(dlg.result(), platform::IDOK) << url;
  }
  COAuthDlg dlg(kSina, "", success, "");
  dlg.OnNavigated(success + "?snstype=1");
  EXPECT_EQ(dlg.result(), platform::IDOK);
}

// The stand-in's head picture decodes as the publish dialog decodes it (a damaged one fails with
// "IDAT: incorrect data check").
TEST(HeadPicture, TheServiceServesOneThatDecodes) {
  DialogApp();
  qtv::testing::TempDir dir;
  std::string caFile, origin;
  auto server = server::testing::StartTestServer(
      dir, std::make_unique<server::ShareService>("3", "secret", nullptr), caFile, origin);
  ASSERT_TRUE(server);
  platform::http::Client http({.caFile = caFile});
  for (const char* path : {"/share/head/1", "/share/head/2/50"}) {
    const auto reply = http.Send({"GET", origin + path, {}, {}});
    ASSERT_EQ(reply.status, 200) << path;
    QImage head;
    EXPECT_TRUE(
        head.loadFromData(reinterpret_cast<const uchar*>(reply.body.data()), int(reply.body.size()), "PNG"));
    EXPECT_EQ(head.size(), QSize(50, 50)) << path;
  }
  server->Stop();
}

}  // namespace
}  // namespace share
