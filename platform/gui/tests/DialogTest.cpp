/*
 * Tests CDialog on Qt: when OnInitDialog runs, what DoModal returns, how each key is offered to
 * PreTranslateMessage from the innermost dialog outwards before widgets see it, where Return goes,
 * and how commands and dialog units map to numbers. Probe counts initialisations, records every
 * key offered and every command, and swallows only the one key it was made with.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/gui/Dialog.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Gdi.h"
#include "platform/gui/tests/GuiTestApp.h"

using namespace platform;

namespace {

class Probe : public CDialog {
public:
  explicit Probe(int swallow = 0, QWidget* parent = nullptr) : CDialog(100, parent), swallow_(swallow) {}
  int inits = 0;
  std::vector<int> keys;
  std::vector<unsigned> commands;
  QLineEdit* edit = nullptr;

protected:
  bool OnInitDialog() override {
    ++inits;
    edit = new QLineEdit(this);  // made after construction: still watched
    return true;
  }
  bool PreTranslateMessage(QKeyEvent* key) override {
    keys.push_back(key->key());
    // True stops the key; with the default 0 no key pressed in these tests is swallowed.
    return key->key() == swallow_;
  }
  bool OnCommand(unsigned id, unsigned code, QWidget*) override {
    // Packs the id into the low 16 bits and the code into the high ones, as a WM_COMMAND wParam
    // holds them.
    commands.push_back(id | code << 16);
    return true;
  }

private:
  int swallow_;
};

// Delivers the press straight to `w` through sendEvent, so no focus or active window is needed.
void Press(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

}  // namespace

TEST(Dialog, InitialisesOnceBeforeItFirstShows) {
  GuiTestApp();
  Probe d;
  EXPECT_FALSE(d.IsInitialised());
  // Showing, hiding and showing again must not run OnInitDialog a second time.
  d.show();
  d.hide();
  d.show();
  EXPECT_EQ(d.inits, 1);

  QWidget host;
  Probe pane;
  // Creating a child pane runs OnInitDialog at once and leaves the pane hidden inside the host.
  EXPECT_TRUE(pane.Create(&host, true));
  EXPECT_EQ(pane.inits, 1);
  EXPECT_FALSE(pane.isWindow());
  EXPECT_EQ(pane.parentWidget(), &host);
  EXPECT_FALSE(pane.isVisible());

  Probe popup;
  // With false, the same parent yields a separate top-level window.
  popup.Create(&host, false);
  EXPECT_TRUE(popup.isWindow());
}

TEST(Dialog, DoModalAnswersTheEndCode) {
  GuiTestApp();
  Probe d;
  // A zero timer fires inside DoModal's own event loop, so EndDialog ends the running modal call
  // and its code comes back.
  QTimer::singleShot(0, &d, [&] { d.EndDialog(IDOK); });
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(d.inits, 1);
  QTimer::singleShot(0, &d, [&] { d.close(); });  // the window manager's close
  EXPECT_EQ(d.DoModal(), IDCANCEL);
}

TEST(Dialog, KeysPassTheDialogsFromTheInnermostOutwards) {
  GuiTestApp();
  Probe outer(Qt::Key_Escape);
  Probe inner(0);
  inner.Create(&outer, true);
  outer.show();

  // The inner pane is asked first and lets Escape pass; the outer dialog swallows it, so neither
  // QDialog's own Escape handling nor the edit ever sees it.
  Press(inner.edit, Qt::Key_Escape);
  // One offer per dialog: each records exactly one Escape.
  EXPECT_EQ(inner.keys, std::vector<int>{Qt::Key_Escape});
  EXPECT_EQ(outer.keys, std::vector<int>{Qt::Key_Escape});
  EXPECT_TRUE(outer.isVisible());
  EXPECT_TRUE(inner.isVisible());

  // A key no dialog swallows still reaches the edit, after both dialogs were offered it.
  Press(inner.edit, Qt::Key_A, "a");
  EXPECT_EQ(inner.edit->text(), "a");
  EXPECT_EQ(outer.keys.back(), Qt::Key_A);

  // Without a swallowing dialog Escape closes as a dialog does.
  Probe plain;
  plain.show();
  // Escape passes this Probe unswallowed, so QDialog's own handling hides the dialog with
  // IDCANCEL.
  Press(plain.edit, Qt::Key_Escape);
  EXPECT_FALSE(plain.isVisible());
  EXPECT_EQ(plain.result(), IDCANCEL);
}

// A page that keeps Escape and leaves every other key to CDialog's answer, as a page with a box for
// several lines does.
class BoxPage : public CDialog {
public:
  BoxPage() : CDialog(101) {}
  QPlainTextEdit* box = nullptr;
  QLineEdit* line = nullptr;

protected:
  bool OnInitDialog() override {
    box = new QPlainTextEdit(this);
    line = new QLineEdit(this);
    return true;
  }
  bool PreTranslateMessage(QKeyEvent* key) override {
    // Escape is kept here; any other key gets the base class's answer, which the Return cases
    // below depend on.
    return key->key() == Qt::Key_Escape || CDialog::PreTranslateMessage(key);
  }
};

TEST(Dialog, ReturnGoesToTheFocusedControlThatTakesItAndPassesOtherwise) {
  GuiTestApp();
  // Each case types a, then the key, then b, into the box or the one-line edit. The outer Probe
  // swallows that key, so a Return that reaches it leaves "ab" and the dialog open.
  const struct {
    const char* what;
    bool toBox, takes;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* typed;
    bool outerSawReturn;
  } cases[] = {
      {"a box taking Return", true, true, Qt::Key_Return, Qt::NoModifier, "a\nb", false},
      {"keypad Enter in it", true, true, Qt::Key_Enter, Qt::KeypadModifier, "a\nb", false},
      {"a box not marked", true, false, Qt::Key_Return, Qt::NoModifier, "ab", true},
      {"a one-line edit", false, true, Qt::Key_Return, Qt::NoModifier, "ab", true},
  };
  for (const auto& c : cases) {
    Probe outer(c.key);
    BoxPage page;
    page.Create(&outer, true);
    // Only the box is marked; in the one-line case it is marked too, but focus is on the line, so
    // Return goes outward.
    SetTakesReturn(page.box, c.takes);
    outer.show();
    page.show();
    QWidget* target = c.toBox ? static_cast<QWidget*>(page.box) : page.line;
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A);
    QTest::keyClick(target, c.key, c.modifiers);
    QTest::keyClick(target, Qt::Key_B);
    const QString typed = c.toBox ? page.box->toPlainText() : page.line->text();
    EXPECT_EQ(typed.toStdString(), c.typed) << c.what;
    const bool sawReturn = std::count(outer.keys.begin(), outer.keys.end(), c.key) > 0;
    EXPECT_EQ(sawReturn, c.outerSawReturn) << c.what;
    EXPECT_TRUE(outer.isVisible()) << c.what;
  }
}

TEST(Dialog, AWindowShownOverADialogKeepsItsKeys) {
  GuiTestApp();
  // A box of its own over a dialog that swallows Return and Escape, as a message box is.
  Probe owner(Qt::Key_Return);
  owner.show();
  QDialog box(&owner);
  auto* ok = new QPushButton(QStringLiteral("确定"), &box);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
  box.show();
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_EQ(box.result(), QDialog::Accepted);
  EXPECT_FALSE(box.isVisible());
  // The box is a window of its own, so its Return is never offered to the owner's
  // PreTranslateMessage, and the box's default button accepts it.
  EXPECT_TRUE(owner.keys.empty());
}

TEST(Dialog, CommandsFromChildrenCarryTheLow16Bits) {
  GuiTestApp();
  Probe d;
  d.Create(nullptr, false);
  SetControlId(d.edit, 3000001);
  NotifyCommand(d.edit, 0);
  SendMessage(&d, WM_COMMAND, MakeWParam(24594, 5), 0);
  // The id 3000001 reaches OnCommand as 3000001 − 45 × 65536 = 50881, with code 0; the sent wParam
  // keeps id 24594 and code 5 as given.
  EXPECT_EQ(d.commands, (std::vector<unsigned>{50881, 24594 | 5u << 16}));
}

TEST(DialogUnits, TemplateFontsMapAsTheyWereLaidOut) {
  // The expected values follow from a horizontal dialog unit being a quarter of cx and a vertical
  // one an eighth of cy.
  EXPECT_EQ(BaseUnitsOf("MS Shell Dlg", 8).cx, 6);
  EXPECT_EQ(BaseUnitsOf("MS Shell Dlg", 8).cy, 13);
  EXPECT_EQ(BaseUnitsOf("宋体", 9).cx, 6);
  EXPECT_EQ(BaseUnitsOf("宋体", 9).cy, 12);
  const struct {
    const char* face;
    int points;
    QRect units, pixels;
  } cases[] = {
      {"MS Shell Dlg", 8, QRect(0, 0, 441, 247), QRect(0, 0, 662, 401)},
      {"MS Shell Dlg", 8, QRect(7, 167, 133, 21), QRect(11, 271, 199, 35)},
      {"宋体", 9, QRect(0, 0, 146, 254), QRect(0, 0, 219, 381)},
      {"宋体", 9, QRect(3, 5, 1, 1), QRect(5, 8, 1, 1)},
  };
  // The expected pixels fit mapping each edge and rounding halves up. For (7,167,133,21), left
  // 7×6/4 = 10.5 gives 11 and right 140×6/4 = 210, so the width is 199; top 167×13/8 gives 271 and
  // bottom 188×13/8 = 305.5 gives 306, so the height is 35.
  for (const auto& c : cases)
    EXPECT_EQ(MapDialogRect(c.units, BaseUnitsOf(c.face, c.points)), c.pixels)
        << c.face << " " << c.units.x();
  // 320×6/4 = 480 and 200×12/8 = 300.
  EXPECT_EQ(MapDialogSize(QSize(320, 200), BaseUnitsOf("宋体", 9)), QSize(480, 300));
}

TEST(DialogUnits, PointSizesFollowTheScreensResolution) {
  GuiTestApp();
  // The offscreen screen has 96 dots per inch, as the windows were laid out for.
  EXPECT_EQ(PointFont(9, 400, "宋体").lfHeight, -12);
  EXPECT_EQ(PointFont(10, 400, "宋体").lfHeight, -13);
  EXPECT_EQ(PointFont(11, 900, "宋体").lfHeight, -15);
  // The weight passes through unchanged.
  EXPECT_EQ(PointFont(11, 900, "宋体").lfWeight, 900);
}
