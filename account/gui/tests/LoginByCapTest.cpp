// The captcha entry: the picture the account platform sent, the code typed, and the two answers.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "account/gui/LoginByCap.h"
#include "account/gui/tests/AccountGuiTestApp.h"
#include "dialogs/tests/DialogTestApp.h"
#include "platform/gui/Message.h"
#include "server/testing/AccountLoopback.h"

namespace {

// Finds a button by its control id rather than its caption; returns nullptr when no button has
// that id.
QPushButton* ButtonOf(QWidget& dialog, int id) {
  for (auto* b : dialog.findChildren<QPushButton*>())
    if (platform::ControlId(b) == id) return b;
  return nullptr;
}

// Runs the dialog modally; `act` runs once it is up.
int RunWith(CLoginByCap& dialog, std::function<void()> act) {
  // A zero-delay timer fires only once DoModal's event loop is running, so `act` sees the dialog
  // already up. With the dialog as context, the call is dropped if the dialog goes first.
  QTimer::singleShot(0, &dialog, std::move(act));
  return dialog.DoModal();
}

class Captcha : public ::testing::Test {
protected:
  void SetUp() override {
    AccountGuiApp();
    ASSERT_TRUE(loopback.Started());
    // The account must exist so that a login gets as far as asking for a captcha.
    ASSERT_TRUE(loopback.RegisterUser("王芳", "wf-2024"));
    // Each test gets a fresh service client pointed at this loopback's program folder.
    GuiHost().UseProgramFolder(loopback.AppPath());
  }

  server::AccountOptions WithCaptcha() {
    server::AccountOptions options;
    options.captchaAlways = true;
    return options;
  }

  // captchaAlways makes every login ask for a code, including the first one in each test.
  server::testing::AccountLoopback loopback{WithCaptcha()};
};

}  // namespace

TEST_F(Captcha, ShowsTheClientsPictureAndAnswersWithTheTypedCode) {
  std::string error;
  int status = 0;
  // A login with no code must fail with status 1, which leaves the picture that the dialog then
  // shows.
  ASSERT_FALSE(GuiHost().client->Login("王芳", "wf-2024", "", false, &error, &status));
  ASSERT_EQ(status, 1) << error;

  CLoginByCap dialog;
  int answer = RunWith(dialog, [&] {
    const QImage picture = dialog.Picture();
    ASSERT_FALSE(picture.isNull());
    // Drawn at its own size, centred across, 5 pixels below the top.
    const QImage shot = Render(dialog);
    SaveToBuild(shot, QStringLiteral("captcha-dialog.png"));
    // Horizontal offset of the centred picture: for example, a 300-pixel dialog and a 120-pixel
    // picture give (300 − 120) / 2 = 90.
    const int left = (dialog.width() - picture.width()) / 2;
    bool same = true;
    // Samples every third pixel in both directions.
    for (int y = 0; y < picture.height(); y += 3)
      for (int x = 0; x < picture.width(); x += 3)
        same = same && shot.pixelColor(left + x, 5 + y) == picture.pixelColor(x, y);
    EXPECT_TRUE(same);
    QTest::keyClicks(dialog.findChild<QLineEdit*>(), loopback.Platform().LastCaptchaCode().c_str());
    ButtonOf(dialog, CLoginByCap::kLoginId)->click();
  });
  EXPECT_EQ(answer, platform::IDOK);
  EXPECT_EQ(dialog.CaptchaText().toStdString(), loopback.Platform().LastCaptchaCode());
  // The code read from the picture logs in.
  EXPECT_TRUE(
      GuiHost().client->Login("王芳", "wf-2024", dialog.CaptchaText().toStdString(), false, &error, &status))
      << error;
}

TEST_F(Captcha, AnEmptyCodeIsStillAnAnswerAndExitCancels) {
  CLoginByCap empty;
  EXPECT_EQ(RunWith(empty, [&] { ButtonOf(empty, CLoginByCap::kLoginId)->click(); }), platform::IDOK);
  EXPECT_TRUE(empty.CaptchaText().isEmpty());
  EXPECT_TRUE(empty.Picture().isNull()) << "no login asked for a picture";

  CLoginByCap cancelled;
  // Exit discards what was typed, so the text is empty even though "1234" was entered.
  EXPECT_EQ(RunWith(cancelled,
                    [&] {
                      QTest::keyClicks(cancelled.findChild<QLineEdit*>(), "1234");
                      ButtonOf(cancelled, CLoginByCap::kExitId)->click();
                    }),
            platform::IDCANCEL);
  EXPECT_TRUE(cancelled.CaptchaText().isEmpty());
}
