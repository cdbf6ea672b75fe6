// The inviter's frame on its own dialog base: its outline, title, title buttons and drag band, and
// which keys reach which control. Run offscreen and again on a real X display, where the keys are
// typed through the X server and the screen is looked at as it shows the window.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWebEngineView>
#include <initializer_list>

#include "dialogs/tests/DialogTestApp.h"
#include "invite/core/Invite.h"
#include "invite/gui/BaseDialog.h"
#include "invite/gui/ChooseDlg.h"
#include "invite/gui/InviterDlg.h"
#include "invite/gui/SendDlg.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"

namespace {

constexpr int kFrameWaitMs = 30000;

bool OnX() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A key as xdotool names it and as Qt sees it.
struct Key {
  const char* x;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
constexpr Key kA{"a", Qt::Key_A, Qt::NoModifier};
constexpr Key kB{"b", Qt::Key_B, Qt::NoModifier};
constexpr Key kReturn{"Return", Qt::Key_Return, Qt::NoModifier};
constexpr Key kKeypadEnter{"KP_Enter", Qt::Key_Enter, Qt::KeypadModifier};
constexpr Key kEscape{"Escape", Qt::Key_Escape, Qt::NoModifier};

// Types as the family does: through the X server (XTest) to the focused window on a real display,
// as key events to the focused widget offscreen.
void Type(std::initializer_list<Key> keys) {
  if (OnX()) {
    QStringList args{QStringLiteral("key")};
    for (const Key& k : keys) args << QString::fromLatin1(k.x);
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << "xdotool could not type";
    return;
  }
  for (const Key& k : keys) {
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
  }
}

// The pixels of exactly one colour in an image: their bounding box (empty when there are none).
QRect Where(const QImage& image, const QColor& colour) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) box |= QRect(x, y, 1, 1);
  return box;
}

class InviterFrame : public ::testing::Test {
protected:
  void SetUp() override {
    DialogApp();
    frame_.show();
    frame_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame_, kFrameWaitMs));
  }

  // Puts the focus on a control of the frame, as a click or Tab would.
  void Focus(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); }, kFrameWaitMs));
  }

  invite::CInvite invite_{invite::InviteSettings{}};
  CInviterDlg frame_;
  skinctl::ScopedMessageBoxAnswer boxes_{platform::IDOK};
};

TEST_F(InviterFrame, RoundedOutlineTitleAndTitleButtons) {
  using Base = invite::gui::CBaseDialog;
  EXPECT_TRUE(frame_.windowFlags() & Qt::FramelessWindowHint);
  const int w = frame_.width(), h = frame_.height();

  // Corners rounded by 13 x 13 ellipses; the edges between them straight.
  const QRegion outline = frame_.mask();
  for (QPoint out : {QPoint(0, 0), QPoint(1, 1), QPoint(w - 1, 0), QPoint(w - 2, 1), QPoint(0, h - 1),
                     QPoint(w - 1, h - 1)})
    EXPECT_FALSE(outline.contains(out)) << out.x() << "," << out.y();
  for (QPoint in : {QPoint(7, 0), QPoint(0, 7), QPoint(w / 2, 0), QPoint(w - 1, h / 2), QPoint(w - 8, h - 1)})
    EXPECT_TRUE(outline.contains(in)) << in.x() << "," << in.y();

  // The title "Qarn算命好友邀请" at (32, 7) of the window image, in its own colour; none without one.
  ASSERT_TRUE(frame_.WindowImage());
  const QColor titleColour = platform::ToQColor(Base::kTitleColour);
  const QRect title = Where(frame_.WindowImage()->copy(0, 0, w, 30), titleColour);
  ASSERT_FALSE(title.isEmpty());
  EXPECT_GE(title.left(), 32);
  EXPECT_LE(title.left(), 34);
  EXPECT_GE(title.top(), 7);
  EXPECT_LE(title.top(), 10);
  EXPECT_GT(title.width(), 80);  // the whole title, not a stray pixel
  Base bare;
  bare.resize(300, 200);
  bare.show();
  ASSERT_TRUE(bare.WindowImage());
  EXPECT_TRUE(Where(*bare.WindowImage(), titleColour).isEmpty());

  // The title buttons in the top-right corner: close 5 pixels in and 3 down, the others 2 apart.
  CZirIreButton* close = frame_.CloseButton();
  const QSize size = close->size();
  EXPECT_EQ(size, close->Picture(1)->size());
  EXPECT_EQ(close->geometry(), QRect(QPoint(w - 5 - size.width(), 3), size));
  EXPECT_EQ(frame_.MinimizeButton()->geometry(), QRect(QPoint(close->x() - 2 - size.width(), 3), size));
  EXPECT_EQ(frame_.HelpButton()->geometry(),
            QRect(QPoint(frame_.MinimizeButton()->x() - 2 - size.width(), 3), size));
  EXPECT_FALSE(frame_.MinimizeButton()->isEnabled());
  EXPECT_EQ(frame_.MinimizeButton()->toolTip(), "最小化");
  frame_.HelpButton()->click();
  ASSERT_EQ(boxes_.asked.size(), 1u);
  EXPECT_EQ(boxes_.asked[0].text, "欢迎使用Qarn算命软件");
  EXPECT_EQ(boxes_.asked[0].caption, "Qarn提示");

  if (OnX()) {
    // The screen shows the window image where the window says it is (pop-ups and message boxes are
    // placed by that), inside the outline, and what lies under it outside.
    QScreen* screen = frame_.screen();
    const QPoint at = frame_.mapToGlobal(QPoint(0, 0));
    const auto shownAt = [&](const QPoint& place) {
      const QImage shown = screen->grabWindow(0, place.x(), place.y(), w, h).toImage();
      return shown.pixelColor(w / 2, 1) == frame_.WindowImage()->pixelColor(w / 2, 1) &&
             Where(shown.copy(0, 0, w, 30), titleColour) == title;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAt(at); }, kFrameWaitMs))
        << "the window is not shown at " << at.x() << "," << at.y();
    const QImage around = screen->grabWindow(0, at.x() - 1, at.y() - 1, w + 2, h + 2).toImage();
    EXPECT_EQ(around.pixelColor(1, 1), around.pixelColor(0, 0)) << "the top-left corner is not cut away";
    EXPECT_EQ(around.pixelColor(w, h), around.pixelColor(w + 1, h + 1)) << "the bottom-right corner neither";
    SaveToBuild(around, QStringLiteral("inviter-frame-on-x.png"));

    // The first web page it shows (the QQ page) joins a window composed for web pages from the
    // start: the window the desktop mapped stays, where it was, rather than vanishing to be made again.
    const WId before = frame_.winId();
    frame_.Chooser()->Choose(CInviteChooseDlg::kQQ);
    // A web view's drawing child is its focus proxy once the page has one; joining is when a window
    // not composed for it is made again.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          const auto* browser = frame_.findChild<QWebEngineView*>();
          return browser && browser->isVisible() && browser->focusProxy();
        },
        kFrameWaitMs))
        << "the QQ page's browser never drew";
    EXPECT_EQ(frame_.winId(), before) << "the window was made again for the web page";
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return frame_.mapToGlobal(QPoint(0, 0)) == at && shownAt(at); }, kFrameWaitMs))
        << "the window left " << at.x() << "," << at.y() << " for " << frame_.mapToGlobal(QPoint(0, 0)).x()
        << "," << frame_.mapToGlobal(QPoint(0, 0)).y();
  }

  // A new size outlines and composes the window anew.
  frame_.resize(w + 40, h + 20);
  ASSERT_TRUE(frame_.WindowImage());
  EXPECT_EQ(frame_.WindowImage()->size(), QSize(w + 40, h + 20));
  EXPECT_EQ(close->x(), w + 40 - 5 - size.width());
  EXPECT_TRUE(frame_.mask().contains(QPoint(w + 40 - 1, h / 2)));
  EXPECT_FALSE(frame_.mask().contains(QPoint(w + 40 - 1, h + 20 - 1)));

  // The close button ends the frame as 取消 does.
  close->click();
  EXPECT_FALSE(frame_.isVisible());
  EXPECT_EQ(frame_.result(), platform::IDCANCEL);
}

TEST_F(InviterFrame, ReturnStartsANewLineInTheBoxesAndDoesNothingElsewhere) {
  // On the chooser, Return presses the frame's own button that has the focus.
  Focus(frame_.Button(CInviterDlg::kIdNext));
  Type({kReturn});
  auto* send = dynamic_cast<CSendDlg*>(frame_.Chooser()->List(CInviteChooseDlg::kDirect).pages.at(0));
  ASSERT_TRUE(send);
  ASSERT_TRUE(QTest::qWaitFor([&] { return send->isVisible(); }, kFrameWaitMs));

  // In both boxes for several lines, Return and keypad Enter start a new line.
  for (QPlainTextEdit* box : {send->RecipientsBox(), send->PostscriptBox()}) {
    for (const Key& newLine : {kReturn, kKeypadEnter}) {
      box->clear();
      Focus(box);
      Type({kA, newLine, kB});
      EXPECT_TRUE(QTest::qWaitFor([&] { return box->toPlainText() == "a\nb"; }, kFrameWaitMs))
          << newLine.x << ": " << box->toPlainText().toStdString();
    }
  }

  // In the one-line subject Return does nothing: no new line, no button pressed, no message.
  CZirIreEdit* subject = send->SubjectEdit();
  subject->clear();
  Focus(subject);
  Type({kA, kReturn, kKeypadEnter, kEscape, kB});
  EXPECT_TRUE(QTest::qWaitFor([&] { return subject->text() == "ab"; }, kFrameWaitMs))
      << subject->text().toStdString();
  EXPECT_TRUE(boxes_.asked.empty());
  EXPECT_TRUE(send->isVisible());
  EXPECT_TRUE(frame_.isVisible());

  // Escape in a box neither reaches it nor closes the frame.
  Focus(send->PostscriptBox());
  Type({kEscape, kB});
  EXPECT_TRUE(QTest::qWaitFor([&] { return send->PostscriptBox()->toPlainText() == "a\nbb"; }, kFrameWaitMs));
  EXPECT_TRUE(frame_.isVisible());
  EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(InviterFrame, PressesNearTheTopDragTheWindow) {
  if (OnX()) GTEST_SKIP() << "made-up presses would start the window manager's own move";
  // The base drags by its top 20 pixels; the frame by its top 30.
  invite::gui::CBaseDialog bare;
  bare.resize(300, 200);
  bare.show();
  const auto drag = [](QWidget& w, int y) {
    const QPoint start = w.pos();
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
      QMouseEvent e(type, at, w.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    buttons, Qt::NoModifier);
      QApplication::sendEvent(&w, &e);
    };
    send(QEvent::MouseButtonPress, QPoint(100, y), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(130, y + 20), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(130, y + 20), Qt::NoButton);
    return w.pos() - start;
  };
  const struct {
    QWidget* window;
    int y;
    bool moves;
  } cases[] = {{&bare, 10, true},   {&bare, 19, true},   {&bare, 20, false},   {&bare, 25, false},
               {&frame_, 25, true}, {&frame_, 29, true}, {&frame_, 30, false}, {&frame_, 35, false}};
  for (const auto& c : cases)
    EXPECT_EQ(drag(*c.window, c.y), c.moves ? QPoint(30, 20) : QPoint()) << c.window << " at " << c.y;
}

}  // namespace
