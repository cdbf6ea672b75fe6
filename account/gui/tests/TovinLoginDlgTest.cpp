// The login dialog end to end against the stand-in server: the remembered account preselected, the
// account login with its captcha, the authorisation form in the hidden browser, the code exchange
// and the service login; and what the dialog refuses.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <utility>

#include "account/AccountConfig.h"
#include "account/EmailAddresses.h"
#include "account/RememberedAccounts.h"
#include "account/Transport.h"
#include "account/UserNames.h"
#include "account/gui/Explorer1.h"
#include "account/gui/LoginByCap.h"
#include "account/gui/RegisterPageDlg.h"
#include "account/gui/TovinLoginDlg.h"
#include "account/gui/tests/AccountGuiTestApp.h"
#include "dialogs/tests/DialogTestApp.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/Message.h"
#include "platform/html/testing/WebViewTesting.h"
#include "server/LoginThrottle.h"
#include "server/testing/AccountLoopback.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SecureEdit.h"
#include "skinctl/SkinButton.h"
#include "skinctl/testing/DropListWalker.h"
#include "testing/TempDir.h"

namespace {

namespace webtest = platform::html::webtest;

constexpr int kWaitMs = 30000;

server::AccountOptions Options(bool captcha) {
  server::AccountOptions options;
  options.captchaAlways = captcha;
  return options;
}

class LoginDialog : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    AccountGuiApp();
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    ASSERT_TRUE(loopback.Started());
    ASSERT_TRUE(loopback.RegisterUser("王芳", "wf-2024"));
    ASSERT_TRUE(loopback.RegisterUser("李雷", "ll-2023"));
    GuiHost().UseProgramFolder(loopback.AppPath());
    // Two remembered accounts; only 王芳's password was kept.
    platform::FileSettingsStore settings;
    account::RememberedAccounts accounts(settings);
    ASSERT_TRUE(accounts.Save({"李雷", "ll-2023", false, 0, 2}));
    ASSERT_TRUE(accounts.Save({"王芳", "wf-2024", true, 0, 2}));
  }
  void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

  // Shows the dialog and waits until its authorisation page is there.
  void Open(CTovinLoginDlg& dialog) {
    dialog.show();
    ASSERT_TRUE(webtest::WaitUntil(
        [&] {
          return dialog.Browser()->IsLoaded() &&
                 dialog.Browser()->LocationUrl().find("/Oauth2/Authorize") != std::string::npos;
        },
        kWaitMs));
  }

  // A code for the dialog's own request, as the page would hand it over.
  std::string CodeFor(const CTovinLoginDlg& dialog) {
    httplib::SSLClient form("127.0.0.1", loopback.Port());
    form.set_ca_cert_path(loopback.CaFile().c_str());
    form.enable_server_certificate_verification(true);
    httplib::Params fields = {{"client_id", "7310668"},
                              {"redirect_uri", loopback.Origin() + "/smaccess"},
                              {"state", dialog.LoginState()},
                              {"txtUserName", "李雷"},
                              {"txtPassword", "ll-2023"}};
    auto r = form.Post("/Oauth2/Authorize", fields);
    if (!r || r->status != 302) return "";
    const std::string location = r->get_header_value("Location");
    const size_t at = location.find("code=");
    return location.substr(at + 5, location.find('&', at) - at - 5);
  }

  // Clicks "登录", answering each captcha box that opens with the code read off the server (saving
  // the box's picture under `screenshot` when given); how many opened.
  int LogInAnsweringCaptchas(CTovinLoginDlg& dialog, const QString& screenshot = {}) {
    int captchas = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* box = dynamic_cast<CLoginByCap*>(QApplication::activeModalWidget());
      if (!box) return;
      ++captchas;
      EXPECT_FALSE(box->Picture().isNull());
      if (!screenshot.isEmpty()) SaveToBuild(Render(*box), screenshot);
      QTest::keyClicks(box->findChild<QLineEdit*>(), loopback.Platform().LastCaptchaCode().c_str());
      for (auto* b : box->findChildren<QPushButton*>())
        if (platform::ControlId(b) == CLoginByCap::kLoginId) b->click();
    });
    answer.start(50);
    dialog.LoginButton()->click();
    return captchas;
  }

  qtv::testing::TempDir config;
  server::testing::AccountLoopback loopback{Options(GetParam())};
};

// Keys and clicks that come through the X server itself, as a keyboard's and a mouse's do.
bool XdoTool(const QStringList& args) {
  return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

bool WaitForPassword(const CZirIreSecureEdit& edit, const std::string& expected) {
  return webtest::WaitUntil(
      [&] {
        std::string shown = edit.GetPwd();
        const bool same = shown == expected;
        skinctl::Wipe(shown);
        return same;
      },
      kWaitMs);
}

}  // namespace

TEST_P(LoginDialog, LogsInWithTheRememberedAccountThroughTheAuthorisationPage) {
  CTovinLoginDlg dialog;
  ASSERT_NO_FATAL_FAILURE(Open(dialog));
  // The most recent account whose password was kept is preselected, its password filled in.
  EXPECT_EQ(dialog.UserCombo()->GetWindowText(), QStringLiteral("王芳"));
  EXPECT_EQ(dialog.UserCombo()->GetCount(), 2);
  EXPECT_EQ(dialog.PasswordEdit()->GetPwd(), "wf-2024");
  EXPECT_EQ(dialog.RememberBox()->GetCheck(), 1);
  EXPECT_EQ(dialog.Browser()->LocationUrl().find("state=" + dialog.LoginState()) != std::string::npos, true);
  SaveToBuild(Render(dialog), QStringLiteral("login-dialog.png"));
  EXPECT_FALSE(dialog.Browser()->isVisible()) << "the authorisation page works unseen";

  // With the captcha switch on, the platform asks for a code, which the test reads off the server.
  EXPECT_EQ(LogInAnsweringCaptchas(dialog), GetParam() ? 1 : 0);

  // The page is filled in and submitted; its redirect ends the dialog.
  ASSERT_TRUE(webtest::WaitUntil([&] { return !dialog.isVisible(); }, kWaitMs));
  EXPECT_EQ(dialog.result(), platform::IDOK);
  EXPECT_EQ(GuiHost().loginServiceCalls, 1);
  EXPECT_EQ(GuiHost().client->IsLogin(), 1);
  EXPECT_EQ(GuiHost().client->GetUserName(), "王芳");
  EXPECT_GT(GuiHost().client->GetServiceUid(), 0);
  EXPECT_EQ(GuiHost().login.user, "王芳");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutCaptcha, LoginDialog, ::testing::Bool());

// A parent clicks into the remembered password and types it again, then tries select all: what
// they typed is the password, and the login goes through.
class RememberedPassword : public LoginDialog {};
INSTANTIATE_TEST_SUITE_P(NoCaptcha, RememberedPassword, ::testing::Values(false));

TEST_P(RememberedPassword, TypedAgainOnTheKeyboardReplacesIt) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "types through an X server";
  CTovinLoginDlg dialog;
  ASSERT_NO_FATAL_FAILURE(Open(dialog));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  CZirIreSecureEdit* edit = dialog.PasswordEdit();
  ASSERT_EQ(edit->text(), QStringLiteral("*******"));
  // Where the window is, the X server knows before the toolkit hears of it: the click is placed
  // relative to the window.
  const QPoint field = edit->mapTo(&dialog, edit->rect().center());
  ASSERT_TRUE(XdoTool({"mousemove", "--window", QString::number(dialog.winId()), "--sync",
                       QString::number(field.x()), QString::number(field.y()), "click", "1"}))
      << "xdotool presses the keys";
  ASSERT_TRUE(webtest::WaitUntil([&] { return edit->hasFocus(); }, kWaitMs));

  ASSERT_TRUE(XdoTool({"type", "wf-2"}));
  ASSERT_TRUE(WaitForPassword(*edit, "wf-2")) << "the remembered password is replaced, not added to";
  ASSERT_TRUE(XdoTool({"key", "ctrl+a"}));
  ASSERT_TRUE(webtest::WaitUntil([&] { return edit->selectedText() == QStringLiteral("****"); }, kWaitMs));
  ASSERT_TRUE(XdoTool({"type", "wf-2024"}));
  ASSERT_TRUE(WaitForPassword(*edit, "wf-2024")) << "select all, then typing, replaces the selection";

  dialog.LoginButton()->click();
  ASSERT_TRUE(webtest::WaitUntil([&] { return !dialog.isVisible(); }, kWaitMs));
  EXPECT_TRUE(boxes.asked.empty()) << boxes.asked.front().text;
  EXPECT_EQ(dialog.result(), platform::IDOK);
  EXPECT_EQ(GuiHost().client->GetUserName(), "王芳");
}

class LoginRefusals : public LoginDialog {};
INSTANTIATE_TEST_SUITE_P(NoCaptcha, LoginRefusals, ::testing::Values(false));

TEST_P(LoginRefusals, RefusesTheGuestAWrongPasswordAndForeignRedirects) {
  CTovinLoginDlg dialog;
  ASSERT_NO_FATAL_FAILURE(Open(dialog));
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);

  dialog.UserCombo()->SetEditText(QStringLiteral("guest"));
  dialog.LoginButton()->click();
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_NE(boxes.asked[0].text.find("guest"), std::string::npos);

  dialog.UserCombo()->SetEditText(QStringLiteral("李雷"));
  dialog.PasswordEdit()->SetPwd("wrong");
  dialog.LoginButton()->click();
  ASSERT_EQ(boxes.asked.size(), 2u);
  EXPECT_FALSE(boxes.asked[1].text.empty());
  EXPECT_EQ(GuiHost().client->IsLogin(), 0);

  // Addresses that are not the access address with this dialog's state are passed by.
  const std::string access = loopback.Origin() + "/smaccess";
  for (const std::string& url :
       {access + "?code=ABCDEFGHIJKLMNOP&state=other", access + "?code=ABCDEFGHIJKLMNOP",
        loopback.Origin() + "/smaccess2?code=ABCDEFGHIJKLMNOP&state=" + dialog.LoginState()}) {
    dialog.Browser()->Navigate(url);
    ASSERT_TRUE(webtest::WaitUntil([&] { return dialog.Browser()->LocationUrl() == url; }, kWaitMs)) << url;
  }
  webtest::RunEventsFor(100);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(GuiHost().loginServiceCalls, 0);

  // A page that redirects with a code of its own (it was still signed in) logs that account in:
  // whose account it is comes from the service, and the user is told.
  dialog.Browser()->Navigate(access + "?code=" + CodeFor(dialog) + "&state=" + dialog.LoginState());
  ASSERT_TRUE(webtest::WaitUntil([&] { return !dialog.isVisible(); }, kWaitMs));
  EXPECT_EQ(dialog.result(), platform::IDOK);
  ASSERT_EQ(boxes.asked.size(), 3u);
  EXPECT_EQ(boxes.asked[2].text, "您己经登录，若要切换用户登录，请先退出软件！");
  EXPECT_EQ(GuiHost().client->GetUserName(), "李雷");
}

// Strangers at other addresses have guessed at 王芳's account, and this address has never signed in
// to it: the platform asks for a captcha, the dialog shows it, and the typed code lets the owner in
// through both logins.
TEST_P(LoginRefusals, TheOwnerOfAnAccountUnderAttackGetsInWithACaptcha) {
  loopback.Platform().Throttle().SetClock([] { return int64_t{1000000}; });  // the strangers' turn stays
  for (int i = 0; i <= server::LoginThrottle::kNewAddressAfter; ++i)
    ASSERT_TRUE(loopback.Platform().Throttle().Attempt("王芳", "127.0.5." + std::to_string(1 + i)).allowed);
  CTovinLoginDlg dialog;
  ASSERT_NO_FATAL_FAILURE(Open(dialog));
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  EXPECT_EQ(LogInAnsweringCaptchas(dialog, QStringLiteral("login-captcha-under-attack.png")), 1);
  EXPECT_TRUE(boxes.asked.empty()) << boxes.asked.front().text;
  ASSERT_TRUE(webtest::WaitUntil([&] { return !dialog.isVisible(); }, kWaitMs));
  EXPECT_EQ(dialog.result(), platform::IDOK);
  EXPECT_EQ(GuiHost().client->GetUserName(), "王芳");
}

// "注册新用户" opens the registration page over the login dialog, on the skin's paper, in the
// program's own browser, which trusts the program's anchor (the stand-in server's own certificate).
// Return sends the form; the window closes once the account is made, and the dialog takes its name
// for the login.
TEST_P(LoginRefusals, RegistersInTheProgramsOwnWindowThenLogsIn) {
  CTovinLoginDlg dialog;
  ASSERT_NO_FATAL_FAILURE(Open(dialog));
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  bool closed = false;
  QTimer::singleShot(0, [&] {
    auto* page = dynamic_cast<CRegisterPageDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(page, nullptr);
    CExplorer1* browser = page->Browser();
    ASSERT_TRUE(
        webtest::WaitUntil([&] { return browser->IsLoaded() && browser->title() == "注册账号"; }, kWaitMs));
    ASSERT_TRUE(WaitForShown(*browser));
    EXPECT_TRUE(webtest::WaitUntil(
        [&] { return (page->geometry().center() - dialog.geometry().center()).manhattanLength() <= 2; },
        kWaitMs))
        << "over the login dialog " << page->geometry().x() << "," << page->geometry().y() << " "
        << page->width() << "x" << page->height() << " / " << dialog.geometry().x() << ","
        << dialog.geometry().y() << " " << dialog.width() << "x" << dialog.height();
    EXPECT_TRUE(page->screen()->availableGeometry().contains(page->frameGeometry()));
    // The page on the skin's paper. Looked at until it holds: on a busy display the dialog's first
    // pictures may still be on their way when the view says it is shown.
    const QColor paper = page->SkinPiece(CBaseDialog::kCentre)->pixelColor(0, 0);
    QImage shot;
    QColor shown;
    const auto onPaper = [&] {
      shot = Render(*page);
      shown = shot.pixelColor(browser->geometry().bottomRight() - QPoint(4, 4));
      return std::abs(shown.red() - paper.red()) + std::abs(shown.green() - paper.green()) +
                 std::abs(shown.blue() - paper.blue()) <=
             12;
    };
    EXPECT_TRUE(webtest::WaitUntil(onPaper, kWaitMs))
        << "the page on the skin's paper, not " << shown.name().toStdString();
    SaveToBuild(shot, QStringLiteral("register-page.png"));

    // Where the fields and the button stand, top to bottom: the same whether the platform's word
    // stands above them or not, so that a click aimed at a field never lands on another.
    auto fieldTops = [&] {
      return Evaluate(*browser,
                      QStringLiteral("Array.from(document.querySelectorAll('.fields input,.fields button'),"
                                     "e=>e.getBoundingClientRect().top).join(' ')"))
          .value_or(QVariant())
          .toString()
          .toStdString();
    };
    const std::string unsaidTops = fieldTops();
    ASSERT_FALSE(unsaidTops.empty());
    // The longest word the platform has for a form, wrapped at the window's width, fits its place.
    ASSERT_TRUE(Evaluate(*browser, QStringLiteral("document.getElementById('error').textContent='%1';true")
                                       .arg(QString::fromUtf8(account::EmailAddressFaultText(
                                           account::EmailAddressFault::kIncomplete)))));
    EXPECT_EQ(fieldTops(), unsaidTops);

    // Fills the form (the e-mail field told of its change, as typing tells it), marks the page as
    // the one sent and presses Return in its password field. The tab keeps what stood above the
    // form as it went: the platform's last refusal, or "nothing".
    auto submit = [&](const QString& name, const QString& email = QStringLiteral("hmm@example.cn")) {
      browser->setFocus();
      return Evaluate(*browser, QStringLiteral(
                                    "var f=document.forms[0];f.username.value='%1';"
                                    "f.email.value='%2';f.email.dispatchEvent(new Event('input'));"
                                    "f.password.value='hmm-2024';sessionStorage.removeItem('sentUnder');"
                                    "f.addEventListener('submit',()=>{var e=document.getElementById('error');"
                                    "sessionStorage.setItem('sentUnder',e.textContent||'nothing')});"
                                    "f.password.focus();document.body.dataset.sent='1';")
                                    .arg(name, email)) &&
             (QTest::keyClick(browser->focusProxy(), Qt::Key_Return), true);
    };
    auto sentUnder = [&] {
      return Evaluate(*browser, QStringLiteral("sessionStorage.getItem('sentUnder')"))
          .value_or(QVariant())
          .toString()
          .toStdString();
    };
    // The page that answered the form, once shown: its error line and what its name, e-mail and
    // password fields hold; empty when no answer came.
    auto answered = [&] {
      QStringList answer;
      for (QDeadlineTimer deadline(kWaitMs); answer.isEmpty() && !deadline.hasExpired();) {
        const auto read = Evaluate(
            *browser,
            QStringLiteral("var b=document.body,f=document.forms[0],e=document.getElementById('error');"
                           "!b||!f||!e||b.dataset.sent?[]:"
                           "[e.textContent,f.username.value,f.email.value,f.password.value]"));
        if (read) answer = read->toStringList();
      }
      return !answer.isEmpty() && WaitForShown(*browser) ? answer : QStringList();
    };
    auto refusal = [](account::UserNameFault fault) {
      return QString::fromUtf8(account::UserNameFaultText(fault));
    };
    // Names the platform refuses: the page says why and the window stays for another try; the form
    // keeps the name and the address as typed (quotes, angles and ampersands too), and only the
    // password is typed again. A form sent again takes the last refusal away as it goes.
    const struct {
      QString name;
      QString says;
    } refused[] = {
        {QStringLiteral("王芳"), QStringLiteral("该用户名已被注册")},
        // The input method's wide blank after the name, which also holds what the page must escape.
        {QStringLiteral("韩梅梅\"><b>&amp;\u3000"), refusal(account::UserNameFault::kOddBlank)},
        // A name that would look like another, with a character that shows nothing.
        {QStringLiteral("韩梅梅\u200B"), refusal(account::UserNameFault::kInvisible)},
    };
    for (const auto& r : refused) {
      SCOPED_TRACE(r.name.toStdString());
      ASSERT_TRUE(submit(r.name));
      // Joined, so that a failure reads as text.
      EXPECT_EQ(answered().join(u'|').toStdString(),
                (QStringList{r.says, r.name, QStringLiteral("hmm@example.cn"), QString()})
                    .join(u'|')
                    .toStdString());
      EXPECT_EQ(sentUnder(), "nothing");
      EXPECT_EQ(fieldTops(), unsaidTops);
      EXPECT_TRUE(page->isVisible());
    }
    EXPECT_TRUE(boxes.asked.empty()) << boxes.asked.front().text;
    SaveToBuild(Render(*page), QStringLiteral("register-page-refused.png"));

    // The browser's own check of an address without "@" takes the platform's last refusal away too,
    // so that its bubble is the one fault the page shows, and says it in Chinese whatever the
    // machine's locale.
    ASSERT_TRUE(Evaluate(*browser, QStringLiteral("var f=document.forms[0];f.email.value='hmm.example.cn';"
                                                  "f.email.dispatchEvent(new Event('input'));"
                                                  "f.password.value='hmm-2024';f.password.focus();true")));
    QTest::keyClick(browser->focusProxy(), Qt::Key_Return);
    QString checked;
    EXPECT_TRUE(webtest::WaitUntil(
        [&] {
          checked = Evaluate(*browser, QStringLiteral("document.getElementById('error').textContent?'':"
                                                      "document.forms[0].email.validationMessage"))
                        .value_or(QVariant())
                        .toString();
          return !checked.isEmpty();
        },
        kWaitMs))
        << "the refusal stands beside the check";
    EXPECT_EQ(fieldTops(), unsaidTops);
    EXPECT_EQ(checked.toStdString(), "请在电子邮件地址中包括“@”。“hmm.example.cn”中缺少“@”。");
    webtest::RunEventsFor(300);  // the bubble fades in
    SaveToBuild(Render(*page), QStringLiteral("register-page-checked-after-refusal.png"));

    // The browser's own check of a mistyped e-mail address: its bubble shows whole, under the field,
    // not cut off at the window's top, however long the address it quotes. Each look starts on a
    // fresh page: the answer to an address the browser lets through but no mail can reach, which the
    // platform refuses, saying why, with the name and the address kept; the check takes that error
    // line away, and the look takes it first, so that the page before the check and after it differ
    // by the bubble alone. Expectations only: the window must close at the end of this look,
    // whatever it finds.
    const QString tooLong = QString(301, u'w') + QStringLiteral("@example.cn");  // 312 characters
    const QString family = QStringLiteral("wangxiaohong1985.beijing.family");
    for (const QString& address :
         {family, (family + u'.').repeated(3).left(70), (family + u'.').repeated(7).left(198)}) {
      SCOPED_TRACE(address.size());
      EXPECT_TRUE(submit(QStringLiteral("韩梅梅"), tooLong));
      EXPECT_EQ(
          answered().join(u'|').toStdString(),
          (QStringList{QString::fromUtf8(account::EmailAddressFaultText(account::EmailAddressFault::kLength)),
                       QStringLiteral("韩梅梅"), tooLong, QString()})
              .join(u'|')
              .toStdString());
      const QString fieldRows =
          Evaluate(*browser, QStringLiteral("document.getElementById('error').textContent='';"
                                            "var f=document.forms[0];f.email.value='%1';"
                                            "f.email.dispatchEvent(new Event('input'));"
                                            "f.password.value='hmm-2024';f.password.focus();"
                                            "var r=f.email.getBoundingClientRect();r.top+' '+r.bottom")
                                 .arg(address))
              .value_or(QVariant())
              .toString();
      EXPECT_FALSE(fieldRows.isEmpty());
      EXPECT_TRUE(WaitForShown(*browser));
      const QRect view = browser->geometry();
      const int fieldTop = view.top() + static_cast<int>(fieldRows.section(' ', 0, 0).toDouble());
      const int fieldBottom = view.top() + static_cast<int>(fieldRows.section(' ', 1, 1).toDouble());
      // The page as typed, once it holds still.
      QImage typed = Render(*page);
      EXPECT_TRUE(webtest::WaitUntil(
          [&] {
            const QImage now = Render(*page);
            return std::exchange(typed, now) == now;
          },
          kWaitMs));
      // The first and the last row of the page that changed since it was typed.
      auto changedRows = [&](const QImage& shot) {
        std::pair<int, int> rows{-1, -1};
        for (int y = view.top(); y <= view.bottom(); ++y)
          for (int x = view.left(); x <= view.right(); ++x)
            if (shot.pixel(x, y) != typed.pixel(x, y)) {
              if (rows.first < 0) rows.first = y;
              rows.second = y;
              break;
            }
        return rows;
      };
      QTest::keyClick(browser->focusProxy(), Qt::Key_Return);
      // A bubble changes rows above the field or well below it; the field itself takes the focus.
      std::pair<int, int> rows;
      EXPECT_TRUE(webtest::WaitUntil(
          [&] {
            rows = changedRows(Render(*page));
            return (rows.first >= 0 && rows.first < fieldTop - 2) || rows.second > fieldBottom + 40;
          },
          kWaitMs))
          << "no bubble came";
      webtest::RunEventsFor(300);  // the bubble fades in
      const QImage checked = Render(*page);
      rows = changedRows(checked);
      EXPECT_GE(rows.first, fieldTop - 2) << "the bubble stands above the field";
      EXPECT_LT(rows.second, view.bottom()) << "the bubble runs out of the window";
      SaveToBuild(checked, QStringLiteral("register-page-email-check-%1.png").arg(address.size()));
    }

    ASSERT_TRUE(submit(QStringLiteral("韩梅梅")));
    closed = webtest::WaitUntil([&] { return !page->isVisible(); }, kWaitMs);
    if (!closed) page->EndDialog(platform::IDCANCEL);
  });
  dialog.RegisterLink()->click();
  EXPECT_TRUE(closed) << "the window closes once the account is made";
  EXPECT_TRUE(boxes.asked.empty());
  EXPECT_EQ(dialog.UserCombo()->GetWindowText(), QStringLiteral("韩梅梅"));
  EXPECT_EQ(dialog.PasswordEdit()->GetPwd(), "");
  EXPECT_EQ(dialog.RememberBox()->GetCheck(), 0);
  EXPECT_EQ(dialog.focusWidget(), dialog.PasswordEdit()) << "the password is what is left to type";
  SaveToBuild(Render(dialog), QStringLiteral("login-dialog-registered.png"));

  dialog.PasswordEdit()->SetPwd("hmm-2024");
  dialog.LoginButton()->click();
  ASSERT_TRUE(webtest::WaitUntil([&] { return !dialog.isVisible(); }, kWaitMs));
  EXPECT_EQ(GuiHost().client->GetUserName(), "韩梅梅");
}

// A registration page the program's browser cannot open is said, not passed over in silence.
TEST_P(LoginRefusals, SaysWhenTheRegistrationPageCannotOpen) {
  qtv::testing::TempDir other;
  auto config = account::AccountConfig::Load(loopback.AppPath());
  ASSERT_TRUE(config);
  config->caFile = other.Path() + "/none.pem";  // trusts nothing the server shows
  CRegisterPageDlg page(*config);
  skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
  page.show();
  ASSERT_TRUE(webtest::WaitUntil([&] { return !boxes.asked.empty(); }, kWaitMs));
  EXPECT_EQ(boxes.asked[0].text.rfind(std::string(CRegisterPageDlg::kCannotOpen) + config->RegisterUrl(), 0),
            0u)
      << boxes.asked[0].text;
  EXPECT_FALSE(page.isVisible());
}

TEST_P(LoginRefusals, ChoosingAndTypingAccountsFillsAndForgetsThePassword) {
  CTovinLoginDlg dialog;
  dialog.show();
  CExComboBox* combo = dialog.UserCombo();
  const int lilei = combo->findText(QStringLiteral("李雷"));
  ASSERT_GE(lilei, 0);
  combo->SetCurSel(lilei);
  platform::NotifyCommand(combo, platform::CBN_SELCHANGE);
  EXPECT_EQ(dialog.PasswordEdit()->GetPwd(), "") << "李雷's password was not kept";
  EXPECT_EQ(dialog.RememberBox()->GetCheck(), 0);

  combo->SetCurSel(combo->findText(QStringLiteral("王芳")));
  platform::NotifyCommand(combo, platform::CBN_SELCHANGE);
  EXPECT_EQ(dialog.PasswordEdit()->GetPwd(), "wf-2024");
  EXPECT_EQ(dialog.RememberBox()->GetCheck(), 1);

  platform::NotifyCommand(combo, platform::CBN_EDITCHANGE);
  EXPECT_EQ(dialog.PasswordEdit()->GetPwd(), "");
  EXPECT_EQ(dialog.RememberBox()->GetCheck(), 0);
}

// A household's remembered accounts (twelve here) in the user list: it opens under its field on the
// first click of its arrow, every account in sight.
class AccountList : public LoginDialog {};
INSTANTIATE_TEST_SUITE_P(NoCaptcha, AccountList, ::testing::Values(false));

TEST_P(AccountList, OpensUnderItsFieldWithEveryAccount) {
  platform::FileSettingsStore settings;
  account::RememberedAccounts accounts(settings);
  accounts.Load();
  for (int i = 1; i <= 10; ++i) ASSERT_TRUE(accounts.Save({"家人" + std::to_string(i), "", false, 0, 2}));
  CTovinLoginDlg dialog;
  dialog.show();
  ASSERT_EQ(dialog.UserCombo()->GetCount(), 12);
  EXPECT_TRUE(skinctl::testing::EveryDropListOpensWhole(&dialog, 1));
}
