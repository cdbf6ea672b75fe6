// The inviter's windows end to end: the e-mail way to a delivered invitation, the mailbox and QQ
// imports to a ticked friend list against the stand-in server, the input checks, a second start
// raising the first, and screenshots of the chooser, an account page and the send page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "account/gui/Explorer1.h"
#include "cmake/TestPaths.h"
#include "dialogs/tests/DialogTestApp.h"
#include "invite/core/Invite.h"
#include "invite/gui/AccountPages.h"
#include "invite/gui/ChooseDlg.h"
#include "invite/gui/FriendListDlg.h"
#include "invite/gui/InviterDlg.h"
#include "invite/gui/QQInviteDlg.h"
#include "invite/gui/SendDlg.h"
#include "invite/gui/SendingBox.h"
#include "invite/tests/HostileSmtpPeer.h"
#include "invite/tests/SmtpSink.h"
#include "platform/gui/SingleInstance.h"
#include "server/DownloadPage.h"
#include "server/InviteService.h"
#include "server/testing/LoopbackServer.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinStatic.h"
#include "skinctl/testing/DropListWalker.h"

namespace {

constexpr int kWaitMs = 30000;

class Inviter : public ::testing::Test {
protected:
  void SetUp() override {
    DialogApp();
    server_ = server::testing::MakeTestServer(dir_, caFile_);
    server_->AddService(std::make_unique<server::InviteService>(server::InviteData::Demo()));
    server_->AddService(std::make_unique<server::DownloadPage>(10203));
    ASSERT_TRUE(server_->Start("127.0.0.1", 0));
    ASSERT_TRUE(sink_.Started());
    const std::string origin = "https://127.0.0.1:" + std::to_string(server_->Port());
    settings_ = invite::InviteSettings::FromIni("[Invite]\norigin=" + origin + "\ncafile=" + caFile_ + "\n");
    settings_.smtp = sink_.Server();
    settings_.mailAccount = invite::testing::kSinkUser;
    settings_.mailPassword = invite::testing::kSinkPassword;
    settings_.fromAddress = "invite@sink.test";
    invite_ = std::make_unique<invite::CInvite>(settings_);
    frame_ = std::make_unique<CInviterDlg>();
    frame_->show();
  }

  template <typename Page>
  Page* Shown(CInviteChooseDlg::Way way, size_t index) {
    auto* page = dynamic_cast<Page*>(frame_->Chooser()->List(way).pages.at(index));
    return page && page->isVisible() ? page : nullptr;
  }
  bool Visible(int button) const { return frame_->Button(button)->isVisible(); }
  void Shot(const char* name) { EXPECT_FALSE(SaveToBuild(Render(*frame_), name).isEmpty()); }

  qtv::testing::TempDir dir_;
  std::string caFile_;
  std::unique_ptr<server::TovinServer> server_;
  invite::testing::SmtpSink sink_;
  invite::InviteSettings settings_;
  std::unique_ptr<invite::CInvite> invite_;
  std::unique_ptr<CInviterDlg> frame_;
  skinctl::ScopedMessageBoxAnswer boxes_{platform::IDOK};
};

// Every label of a page shows its text on the lines it was written in: a line too wide for its
// label would wrap wherever the width ends, even inside a word, or be cut off.
void ExpectLabelsFit(const QWidget& page) {
  for (const CSkinStatic* label : page.findChildren<CSkinStatic*>()) {
    if (!label->isVisible()) continue;
    SCOPED_TRACE(label->text().toStdString());
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
      EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width());
    // Each line after the first needs a line's spacing; the last needs the characters' own height.
    EXPECT_LE(metrics.lineSpacing() * (lines.size() - 1) + label->font().pixelSize(),
              label->contentsRect().height());
  }
}

TEST_F(Inviter, TheEmailWayDeliversTheInvitation) {
  Shot("inviter-chooser.png");
  EXPECT_FALSE(frame_->Button(CInviterDlg::kIdPrev)->isEnabled());
  frame_->OnBtnNext();  // 下一步 on the chooser enters the direct e-mail way
  auto* send = Shown<CSendDlg>(CInviteChooseDlg::kDirect, 0);
  ASSERT_TRUE(send);
  EXPECT_TRUE(Visible(CInviterDlg::kIdFinish));
  EXPECT_FALSE(Visible(CInviterDlg::kIdNext));
  EXPECT_EQ(send->SubjectEdit()->text(), "体验一下Qarn算命吧");
  ExpectLabelsFit(*send);

  frame_->OnBtnFinish();
  ASSERT_EQ(boxes_.asked.size(), 1u);
  EXPECT_EQ(boxes_.asked[0].text, "收件人不能为空");
  send->RecipientsBox()->setPlainText("ann@example.com,nobody@example.com,bad\r\nx@evil.test");
  send->PostscriptBox()->setPlainText("有空一起看看。");
  Shot("inviter-send.png");
  frame_->OnBtnFinish();
  const auto mail = sink_.Mail(1);
  ASSERT_TRUE(mail);
  EXPECT_NE(mail->content.find("有空一起看看。"), std::string::npos);
  EXPECT_EQ(mail->envelope, R"({"from": "invite@sink.test", "to": ["ann@example.com"]})");
  ASSERT_EQ(boxes_.asked.size(), 2u);
  EXPECT_EQ(boxes_.asked[1].text.rfind("邀请邮件已发给：ann@example.com\n以下地址没有收到：", 0), 0u)
      << boxes_.asked[1].text;
  EXPECT_NE(boxes_.asked[1].text.find("nobody@example.com"), std::string::npos);
  EXPECT_FALSE(frame_->isVisible());  // the frame ends after a send
}

// A mail server that dribbles its greeting: the sending runs behind its box while the window's
// thread keeps running, 取消发送 ends it, the family is told the mail did not go, and the page
// stays for another try.
TEST_F(Inviter, ASlowMailServerCanBeCancelled) {
  invite::testing::HostileSmtpPeer peer(invite::testing::HostileSmtpPeer::Mode::kTrickle);
  ASSERT_TRUE(peer.Started());
  invite_.reset();
  settings_.smtp = peer.Server();
  invite_ = std::make_unique<invite::CInvite>(settings_);
  frame_->OnBtnNext();
  auto* send = Shown<CSendDlg>(CInviteChooseDlg::kDirect, 0);
  ASSERT_TRUE(send);
  send->RecipientsBox()->setPlainText("ann@example.com");

  // Ticks of the window's thread while the box is up; the third one cancels.
  int ticks = 0;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = dynamic_cast<CSendingBox*>(QApplication::activeModalWidget());
    if (!box || peer.Connections() == 0 || ++ticks != 3) return;
    EXPECT_EQ(box->TextStatic()->text(), CSendingBox::kSendingText);
    EXPECT_FALSE(SaveToBuild(Render(*box), "inviter-sending.png").isEmpty());
    QTest::mouseClick(box->CancelButton(), Qt::LeftButton);
  });
  timer.start();
  frame_->OnBtnFinish();
  timer.stop();
  EXPECT_GE(ticks, 3);
  ASSERT_EQ(boxes_.asked.size(), 1u);
  EXPECT_EQ(boxes_.asked[0].text, "邀请邮件没有发出：您取消了发送");
  EXPECT_TRUE(frame_->isVisible());
  EXPECT_TRUE(send->isVisible());
  EXPECT_FALSE(sink_.Mail(1));
}

TEST_F(Inviter, TheMailboxImportFillsTheFriendList) {
  frame_->Chooser()->Choose(CInviteChooseDlg::kMailbox);
  auto* account = Shown<CEmailInfoDlg>(CInviteChooseDlg::kMailbox, 0);
  ASSERT_TRUE(account);
  EXPECT_TRUE(frame_->Button(CInviterDlg::kIdPrev)->isEnabled());
  account->UserEdit()->setText("demo");
  frame_->OnBtnNext();
  account->ProviderBox()->setCurrentText("163.com");
  frame_->OnBtnNext();
  account->PasswordEdit()->setText("wrong");
  frame_->OnBtnNext();
  ASSERT_EQ(boxes_.asked.size(), 3u);
  EXPECT_EQ(boxes_.asked[0].text, "请选择邮箱");
  EXPECT_EQ(boxes_.asked[1].text, "请输入密码");
  EXPECT_EQ(boxes_.asked[2].text, "没有在邮箱内查到联系人");
  EXPECT_TRUE(account->PasswordEdit()->text().isEmpty()) << "the password is not kept after use";

  account->PasswordEdit()->setText("demo123");
  Shot("inviter-account.png");
  frame_->OnBtnNext();
  auto* friends = Shown<CFriendListDlg>(CInviteChooseDlg::kMailbox, 1);
  ASSERT_TRUE(friends);
  ASSERT_EQ(friends->List()->topLevelItemCount(), 3);
  EXPECT_EQ(friends->List()->topLevelItem(0)->text(1), "王芳");
  frame_->OnBtnNext();
  EXPECT_EQ(boxes_.asked.back().text, "请先选择好友");
  friends->OnBtnSelectAll();
  EXPECT_EQ(friends->SelectAllButton()->text(), "全不选");
  emit friends->List()->itemClicked(friends->List()->topLevelItem(1), 1);  // unticks 李军
  Shot("inviter-friends.png");
  frame_->OnBtnNext();
  auto* send = Shown<CSendDlg>(CInviteChooseDlg::kMailbox, 2);
  ASSERT_TRUE(send);
  EXPECT_EQ(send->RecipientsBox()->toPlainText(), "wangfang@example.com,zhaomin@example.com");
  EXPECT_FALSE(send->RecipientsBox()->isEnabled());
  frame_->OnBtnFinish();
  ASSERT_TRUE(sink_.Mail(1));
  EXPECT_EQ(sink_.Mail(1)->envelope,
            R"({"from": "invite@sink.test", "to": ["wangfang@example.com", "zhaomin@example.com"]})");
}

TEST_F(Inviter, TheQQImportTicksFriendsFromTheSignedInPage) {
  frame_->Chooser()->Choose(CInviteChooseDlg::kQQ);
  auto* qq = Shown<CQQInviteDlg>(CInviteChooseDlg::kQQ, 0);
  ASSERT_TRUE(qq);
  int loads = 0;
  QObject::connect(qq->Browser(), &QWebEngineView::loadFinished, [&](bool) { ++loads; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return loads == 1; }, kWaitMs));
  frame_->OnBtnNext();  // not signed in yet: the page says so and loads the friend page again
  ASSERT_FALSE(boxes_.asked.empty());
  EXPECT_EQ(boxes_.asked.back().text, "请先登录");
  ASSERT_TRUE(QTest::qWaitFor([&] { return loads == 2; }, kWaitMs));
  // The user signs in on the friend page once its form is there.
  bool form = false;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        qq->Browser()->RunScript("document.querySelector('[name=qq]') !== null",
                                 [&](const QVariant& found) { form = found.toBool(); });
        return form;
      },
      kWaitMs));
  qq->Browser()->RunScript(
      "document.querySelector('[name=qq]').value='10000';"
      "document.querySelector('[name=pwd]').value='demo123';document.forms[0].submit();");
  auto* friends = frame_->Chooser()->List(CInviteChooseDlg::kQQ).pages.at(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return friends->isVisible(); }, kWaitMs));
  auto* list = static_cast<CFriendListDlg*>(friends)->List();
  ASSERT_EQ(list->topLevelItemCount(), 3);
  EXPECT_EQ(list->topLevelItem(0)->text(2), "10001@qq.com");
  EXPECT_EQ(list->topLevelItem(0)->text(1), "小明");
  emit list->itemClicked(list->topLevelItem(2), 2);
  EXPECT_EQ(list->topLevelItem(2)->checkState(0), Qt::Checked);
  frame_->OnBtnNext();
  auto* send = Shown<CSendDlg>(CInviteChooseDlg::kQQ, 2);
  ASSERT_TRUE(send);
  EXPECT_EQ(send->RecipientsBox()->toPlainText(), "10003@qq.com");
}

// The mailbox page's provider list is the inviter's one drop list: it opens under its field, every
// provider in sight, on the first click.
TEST_F(Inviter, TheProviderListOpensUnderItsField) {
  frame_->Chooser()->Choose(CInviteChooseDlg::kMailbox);
  ASSERT_TRUE(Shown<CEmailInfoDlg>(CInviteChooseDlg::kMailbox, 0));
  EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(frame_.get(), 1));
}

TEST(InviterProgram, ASecondStartRaisesTheFirst) {
  DialogApp();
  qtv::testing::TempDir runtime;
  const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime.Path().c_str());
  {
    platform::SingleInstance first(platform::SingleInstance::DefaultFolder(), "QarnDivineInviter");
    ASSERT_TRUE(first.Claim());
    bool raised = false;
    first.SetRaiseHandler([&] { raised = true; });
    QProcess second;
    second.setProgram(QTV_RUNTIME_DIR "/inviter");
    second.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, kWaitMs));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return raised; }, kWaitMs));
  }
  qputenv("XDG_RUNTIME_DIR", previous);
}

}  // namespace
