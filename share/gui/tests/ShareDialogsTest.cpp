// The share dialogs as a family meets them: the publish dialog's picture, counter and empty-text
// warning, the type choice, and the binding page's one closing address.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>

#include "account/gui/Explorer1.h"
#include "dialogs/tests/DialogTestApp.h"
#include "platform/gui/Gdi.h"
#include "platform/http/HttpClient.h"
#include "server/ShareService.h"
#include "server/testing/LoopbackServer.h"
#include "share/ShareProtocol.h"
#include "share/gui/ShareDialogs.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"
#include "testing/TempDir.h"
#include "testing/TextContrast.h"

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
  // The counter starts from the opening text before any edit: it reads 140 less the text's UTF-16
  // units, so the nick and the pictures do not count toward it.
  EXPECT_EQ(dlg.Counter()->text().toStdString(), std::to_string(140 - Utf16Units(request.text)));
  SaveToBuild(Render(dlg), QStringLiteral("share-publish.png"));

  // 141 units is one past the limit: the label switches to "已超出", the counter shows the excess as
  // a positive 1, and publishing is disabled; at exactly 140 units the counter reads 0 and
  // publishing is allowed again, so the limit is inclusive.
  dlg.TextEdit()->setPlainText(QString(141, QChar(u'好')));
  EXPECT_EQ(dlg.Label()->text(), QStringLiteral("已超出"));
  EXPECT_EQ(dlg.Counter()->text(), QStringLiteral("1"));
  EXPECT_EQ(dlg.Counter()->TextColor(), 0x0000CCu);
  EXPECT_FALSE(dlg.PublishButton()->isEnabled());
  dlg.TextEdit()->setPlainText(QString(140, QChar(u'好')));
  EXPECT_EQ(dlg.Label()->text(), QStringLiteral("您还可以输入"));
  EXPECT_EQ(dlg.Counter()->text(), QStringLiteral("0"));
  EXPECT_TRUE(dlg.PublishButton()->isEnabled());

  // Text of only spaces and a newline trims to nothing: pressing publish shows the empty warning
  // and the dialog stays open rather than accepting.
  dlg.TextEdit()->setPlainText(QStringLiteral("   \n "));
  dlg.OnBtnPublish();
  EXPECT_TRUE(dlg.EmptyWarning()->isVisibleTo(&dlg));
  EXPECT_TRUE(dlg.isVisible()) << "an empty text keeps the dialog open";
  // Editing the text hides the warning again, and the accepted text is trimmed on both sides, so "
  // 好名字 " comes back as "好名字".
  dlg.TextEdit()->setPlainText(QStringLiteral("  好名字 "));
  EXPECT_FALSE(dlg.EmptyWarning()->isVisibleTo(&dlg));
  dlg.OnBtnPublish();
  EXPECT_EQ(dlg.result(), platform::IDOK);
  EXPECT_EQ(dlg.GetShareText(), "好名字");
}

TEST(PublishDialog, OpeningTextPastTheLimitShowsNegativeAndStaysPublishable) {
  DialogApp();
  PublishRequest request;
  // 150 one-byte characters give 140 - 150 = -10; unlike the 141-unit edit above, an opening text
  // over the limit leaves publishing enabled.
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
    // A fresh dialog for each button, so each result and type comes from that one command.
    CWbTypeSelect dlg;
    dlg.show();
    SaveToBuild(Render(dlg), QStringLiteral("share-type.png"));
    // A WM_COMMAND carrying the button's id plays the part of a click; it should end the dialog
    // with IDOK and leave that service's type in ChosenType.
    platform::SendMessage(&dlg, platform::WM_COMMAND, id, 0);
    EXPECT_EQ(dlg.result(), platform::IDOK);
    EXPECT_EQ(dlg.ChosenType(), type);
  }
}

TEST(OAuthDialog, ClosesOnlyOnTheConfiguredSuccessAddress) {
  DialogApp();
  const std::string success = "https://127.0.0.1:18443/share/oauthsuccess.php";
  // None of these may close the dialog: a query that only names the success page, another host
  // with the same path, a script address, and a longer path that begins with the success path.
  for (const char* url : {"https://127.0.0.1:18443/share/bind.php?next=oauthsuccess.php",
                          "https://evil.example/share/oauthsuccess.php", "javascript:closeWindow()",
                          "https://127.0.0.1:18443/share/oauthsuccess.php.evil"}) {
    COAuthDlg dlg(kSina, "", success, "");
    dlg.OnNavigated(url);
    EXPECT_NE(dlg.result(), platform::IDOK) << url;
  }
  COAuthDlg dlg(kSina, "", success, "");
  // The exact success address followed by a query string does close the dialog, so only what comes
  // before the query has to match.
  dlg.OnNavigated(success + "?snstype=1");
  EXPECT_EQ(dlg.result(), platform::IDOK);
}

// Every caption a share dialog shows reads at 4.5:1 or better against what is behind it, measured on
// the dialog's picture: its title, its texts, and the captions of its enabled buttons (inside their
// edges, so a plaque's outline does not count for the caption).
// Answers how many captions besides the title it measured.
int ExpectCaptionsRead(CBaseDialog& dlg, const QString& picture) {
  const QImage shot = Render(dlg);
  SaveToBuild(shot, picture);
  // The title is measured in a 16-pixel-high box at (32, 7), as wide as the title's advance in
  // 12-pixel 宋体 of weight 600; the box relies on the title being drawn there in that font.
  const int titleWidth =
      QFontMetrics(platform::ToQFont(platform::MakeLogFont(-12, 600, "宋体"))).horizontalAdvance(dlg.Title());
  EXPECT_GE(qtv::testing::TextContrast(shot, QRect(32, 7, titleWidth, 16)), 4.5) << dlg.Title().toStdString();
  int captions = 0;
  for (QWidget* w : dlg.findChildren<QWidget*>()) {
    // Hidden or disabled widgets add nothing to the count, so a disabled publish button or a
    // hidden warning is not measured.
    if (!w->isVisibleTo(&dlg) || !w->isEnabled()) continue;
    QRect area;
    QString text;
    if (auto* label = dynamic_cast<CSkinStatic*>(w)) {
      area = label->geometry();
      text = label->text();
    } else if (auto* button = dynamic_cast<CSkinButton*>(w); button && !button->text().isEmpty()) {
      // Buttons are placed in dialog coordinates through mapTo and shrunk by 4 pixels on each side
      // to leave out the plaque's edge; statics use their geometry as it stands.
      area = QRect(button->mapTo(&dlg, QPoint(0, 0)), button->size()).adjusted(4, 4, -4, -4);
      text = button->text();
    }
    if (text.isEmpty()) continue;
    ++captions;
    EXPECT_GE(qtv::testing::TextContrast(shot, area), 4.5)
        << picture.toStdString() << ": " << text.toStdString();
  }
  return captions;
}

TEST(ShareDialogs, EveryCaptionReads) {
  DialogApp();
  CWbTypeSelect type;
  type.show();
  // The type dialog has one caption besides its title.
  EXPECT_EQ(ExpectCaptionsRead(type, QStringLiteral("share-type.png")), 1);

  PublishRequest request;
  request.nick = "王家妈妈";
  request.text = "我在Qarn取名给宝宝取了个好名字！";
  CWbPublishDlg publish(request);
  publish.show();
  EXPECT_EQ(ExpectCaptionsRead(publish, QStringLiteral("share-publish-captions.png")), 5);
  // The over-limit and empty-warning renders check only contrast, not how many captions there are.
  publish.TextEdit()->setPlainText(QString(141, QChar(u'好')));  // over: the counter turns red
  ExpectCaptionsRead(publish, QStringLiteral("share-publish-over.png"));
  publish.TextEdit()->setPlainText(QStringLiteral(" "));
  publish.OnBtnPublish();  // the empty-text warning
  ExpectCaptionsRead(publish, QStringLiteral("share-publish-empty.png"));

  // The binding page leaves the title and the frame showing.
  COAuthDlg oauth(kSina, "", "https://127.0.0.1/share/oauthsuccess.php", "");
  oauth.show();
  // The binding page has no caption but its title, and the browser must lie inside the frame:
  // below the top skin piece, right of the left piece, and above the bottom piece.
  EXPECT_EQ(ExpectCaptionsRead(oauth, QStringLiteral("share-oauth.png")), 0);
  EXPECT_GE(oauth.Browser()->y(), oauth.SkinPiece(CBaseDialog::kTopMiddle)->height());
  EXPECT_GE(oauth.Browser()->x(), oauth.SkinPiece(CBaseDialog::kLeftMiddle)->width());
  EXPECT_LE(oauth.Browser()->geometry().bottom(),
            oauth.height() - 1 - oauth.SkinPiece(CBaseDialog::kBottomMiddle)->height());

  for (int shareType : {kSina, kTencent}) {
    CWbFinishDlg finish(shareType, "https://127.0.0.1/weibo/u/1", "https://127.0.0.1/weibo/official");
    finish.show();
    // Each service type saves its own picture through arg, and each finish dialog has four
    // captions.
    EXPECT_EQ(ExpectCaptionsRead(finish, QStringLiteral("share-finish-%1.png").arg(shareType)), 4);
  }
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
  // Both head addresses, with and without a trailing size, must answer 200 with a PNG that Qt
  // decodes at 50×50.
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
