#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QTest>
#include <functional>
#include <set>

#include "skinctl/SecureEdit.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SoftKeyBoard.h"
#include "skinctl/tests/TestApp.h"

namespace {

// Records every text the edit ever held.
struct TextLog {
  QStringList seen;
  explicit TextLog(QLineEdit& edit) {
    QObject::connect(&edit, &QLineEdit::textChanged, [this](const QString& t) { seen << t; });
  }
  bool OnlyAsterisks() const {
    for (const QString& t : seen)
      for (QChar c : t)
        if (c != QLatin1Char('*')) return false;
    return true;
  }
};

void ExpectInvariant(const CZirIreSecureEdit& edit, const std::string& typed) {
  std::string pwd = edit.GetPwd();
  EXPECT_EQ(pwd, typed);
  skinctl::Wipe(pwd);
  const QString plain = QString::fromStdString(typed);
  const std::u32string cps = plain.toStdU32String();
  ASSERT_EQ(edit.Store().Size(), cps.size());
  EXPECT_EQ(edit.text(), QString(static_cast<qsizetype>(cps.size()), QLatin1Char('*')));
  for (size_t i = 0; i < cps.size(); ++i) EXPECT_EQ(edit.Store().MaskedAt(i), cps[i] ^ edit.Store().PadAt(i));
}

// A password edit with its keyboard button, in a window of its own.
struct EditWithKeyboard {
  bool app = (SkinApp(), true);
  QWidget parent;
  CZirIreSecureEdit edit;
  CSoftKeyBoard* keyboard = nullptr;
  EditWithKeyboard() {
    edit.Create(true, QRect(0, 0, 150, 22), &parent, 1, 2);
    keyboard = edit.KeyboardButton()->Keyboard();
  }
};

void Commit(QWidget& w, const QString& preedit, const QString& commit) {
  QInputMethodEvent composing(preedit, {});
  QApplication::sendEvent(&w, &composing);
  QInputMethodEvent done;
  done.setCommitString(commit);
  QApplication::sendEvent(&w, &done);
}

}  // namespace

TEST(SecureEdit, SecretNeverReachesTheEditsText) {
  SkinApp();
  QWidget parent;
  CZirIreSecureEdit edit;
  ASSERT_EQ(edit.Create(true, QRect(10, 10, 150, 22), &parent, 1002, 1003), 1);
  EXPECT_EQ(edit.width(), 150 - 24);
  EXPECT_EQ(edit.GetBnID(), 1003);
  TextLog log(edit);

  QTest::keyClicks(&edit, "abc");
  ExpectInvariant(edit, "abc");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  ExpectInvariant(edit, "ab");
  QTest::keyClick(&edit, Qt::Key_Left);
  QTest::keyClicks(&edit, "X");
  ExpectInvariant(edit, "aXb");
  QTest::keyClick(&edit, Qt::Key_Delete);
  ExpectInvariant(edit, "aX");

  QApplication::clipboard()->setText("p@ss\n9");
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  ExpectInvariant(edit, "aXp@ss9");

  // An input method: the composition is never shown, the committed characters are stored.
  Commit(edit, "mi", "密");
  ExpectInvariant(edit, "aXp@ss9密");

  // Editing shortcuts do nothing to the secret.
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  ExpectInvariant(edit, "aXp@ss9密");
  EXPECT_TRUE(log.OnlyAsterisks());

  // Shift+Home empties it.
  QTest::keyClick(&edit, Qt::Key_Home, Qt::ShiftModifier);
  ExpectInvariant(edit, "");
}

TEST(SecureEdit, MouseAndShiftSelectionsCollapse) {
  SkinApp();
  CZirIreSecureEdit edit;
  edit.resize(120, 22);
  QTest::keyClicks(&edit, "secret");
  edit.setSelection(1, 3);
  QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);  // would extend a selection
  EXPECT_FALSE(edit.hasSelectedText());
  QTest::mouseDClick(&edit, Qt::LeftButton);
  EXPECT_FALSE(edit.hasSelectedText());
  edit.setCursorPosition(6);
  QTest::keyClicks(&edit, "!");
  ExpectInvariant(edit, "secret!");
  edit.SetPwd("");
  ExpectInvariant(edit, "");

  // Secure mode off: a plain edit.
  edit.EnableSecureMode(0);
  QTest::keyClicks(&edit, "plain");
  EXPECT_EQ(edit.text(), "plain");
  EXPECT_EQ(edit.GetPwd(), "plain");
}

// A password the program shows (a remembered one) cannot be seen, so typing it again must not add
// to it: the first edit replaces it whole, wherever the caret was put, and editing goes on from
// there. Select all works on any password, and the next edit replaces the selection.
TEST(SecureEdit, AShownPasswordOrASelectionIsReplacedByTheNextEdit) {
  EditWithKeyboard w;
  CZirIreSecureEdit& edit = w.edit;
  CSoftKeyBoard* keyboard = w.keyboard;
  auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = {}) {
    return [&edit, k, m] { QTest::keyClick(&edit, k, m); };
  };
  auto type = [&](const char* text) { return [&edit, text] { QTest::keyClicks(&edit, text); }; };
  auto softKey = [&](char c) {
    return [keyboard, c] {
      for (int slot = 0; slot < CSoftKeyBoard::kKeyCount; ++slot)
        if (keyboard->ShownCharacter(slot) == QLatin1Char(c)) return keyboard->PressKey(slot);
      ADD_FAILURE() << "no key shows " << c;
    };
  };
  auto none = [] {};
  struct Case {
    const char* what;
    std::function<void()> before;  // moves the caret or selects; leaves the text as it is
    std::function<void()> edit;
    std::string shown, typed;  // the password after the edit: from a shown one, from a typed one
  };
  const Case cases[] = {
      {"typing at the end", none, type("wf"), "wf", "secretwf"},
      {"typing at the start", key(Qt::Key_Home), type("wf"), "wf", "wfsecret"},
      {"typing after a click", [&] { QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(3, 11)); },
       type("wf"), "wf", "wfsecret"},
      {"typing over select all", key(Qt::Key_A, Qt::ControlModifier), type("wf"), "wf", "wf"},
      {"typing over a selection", [&] { edit.setSelection(1, 4); }, type("wf"), "wf", "swft"},
      {"Backspace", none, key(Qt::Key_Backspace), "", "secre"},
      {"Delete at the start", key(Qt::Key_Home), key(Qt::Key_Delete), "", "ecret"},
      {"Backspace over select all", key(Qt::Key_A, Qt::ControlModifier), key(Qt::Key_Backspace), "", ""},
      {"pasting", none,
       [&] {
         QApplication::clipboard()->setText("p@ss");
         QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
       },
       "p@ss", "secretp@ss"},
      {"an input method", none, [&] { Commit(edit, "mi", "密"); }, "密", "secret密"},
      {"the on-screen keyboard", none, softKey('q'), "q", "secretq"},
      {"the on-screen keyboard over select all", key(Qt::Key_A, Qt::ControlModifier), softKey('q'), "q", "q"},
      {"the on-screen Backspace", none, [&] { keyboard->PressKey(12); }, "", "secre"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keyboard->show();  // a fresh layout each time
    edit.SetPwd("secret");
    EXPECT_TRUE(edit.ShowsSetPassword());
    c.before();
    ExpectInvariant(edit, "secret");
    c.edit();
    ExpectInvariant(edit, c.shown);
    EXPECT_FALSE(edit.ShowsSetPassword());
    QTest::keyClicks(&edit, "9");  // editing then goes on as usual
    ExpectInvariant(edit, c.shown + "9");

    edit.SetPwd("");
    QTest::keyClicks(&edit, "secret");
    EXPECT_FALSE(edit.ShowsSetPassword());
    c.before();
    c.edit();
    ExpectInvariant(edit, c.typed);
    keyboard->hide();
  }

  // Select all selects every asterisk; the keys that only move the caret leave a shown password
  // whole, and Shift+Home still empties it.
  edit.SetPwd("secret");
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(edit.selectedText(), QStringLiteral("******"));
  QTest::keyClick(&edit, Qt::Key_Left);
  QTest::keyClick(&edit, Qt::Key_End);
  EXPECT_TRUE(edit.ShowsSetPassword());
  QTest::keyClick(&edit, Qt::Key_Home, Qt::ShiftModifier);
  ExpectInvariant(edit, "");
  EXPECT_FALSE(edit.ShowsSetPassword());
}

TEST(SecretText, MasksWithAFreshPadAndWipes) {
  skinctl::SecretText a, b;
  EXPECT_NE(a.PadAt(0) ^ a.PadAt(1) ^ a.PadAt(2) ^ a.PadAt(3),
            b.PadAt(0) ^ b.PadAt(1) ^ b.PadAt(2) ^ b.PadAt(3));
  EXPECT_TRUE(a.Insert(0, QStringLiteral("ab𠀀c")));  // a character outside the basic plane counts once
  EXPECT_EQ(a.Size(), 4u);
  EXPECT_FALSE(a.Insert(9, QStringLiteral("x")));
  EXPECT_FALSE(a.Remove(3, 2));
  EXPECT_TRUE(a.Remove(1, 2));
  EXPECT_EQ(a.Utf8(), "ac");
  std::string copy = a.Utf8();
  skinctl::Wipe(copy);
  EXPECT_TRUE(copy.empty());
}

TEST(SoftKeyBoard, KeysTypeWhatTheyShowAcrossReshuffles) {
  EditWithKeyboard w;
  CZirIreSecureEdit& edit = w.edit;
  CSoftKeyBoard* keyboard = w.keyboard;
  ASSERT_NE(keyboard, nullptr);
  EXPECT_EQ(keyboard->size(), QSize(480, 140));

  auto typeAll = [&] {
    std::string expected;
    for (int slot = 0; slot < CSoftKeyBoard::kKeyCount; ++slot) {
      const QChar shown = keyboard->ShownCharacter(slot);
      if (shown.isNull()) continue;
      keyboard->PressKey(slot);
      expected += static_cast<char>(shown.unicode());
    }
    return expected;
  };
  std::set<std::string> layouts;
  for (int showing = 0; showing < 6; ++showing) {
    keyboard->show();
    edit.SetPwd("");
    const std::string expected = typeAll();
    ASSERT_EQ(expected.size(), 47u);
    ExpectInvariant(edit, expected);
    // Each group shows every one of its characters exactly once.
    EXPECT_EQ(std::set<char>(expected.begin(), expected.end()).size(), 47u);
    layouts.insert(expected);
    keyboard->hide();
  }
  EXPECT_GT(layouts.size(), 1u);  // the layout changes between showings

  // Shift turns rows 1 and 2 and the letters; with Caps Lock too the letters are lower case again.
  auto slotShowing = [&](char c) {
    for (int slot = 0; slot < CSoftKeyBoard::kKeyCount; ++slot)
      if (keyboard->ShownCharacter(slot) == QLatin1Char(c)) return slot;
    return -1;
  };
  keyboard->PressKey(0);  // Shift
  EXPECT_TRUE(keyboard->ShiftOn());
  EXPECT_NE(slotShowing('!'), -1);
  EXPECT_NE(slotShowing('Q'), -1);
  keyboard->PressKey(13);  // Caps Lock
  EXPECT_NE(slotShowing('q'), -1);
  EXPECT_NE(slotShowing('!'), -1);
  edit.SetPwd("");
  keyboard->PressKey(slotShowing('q'));
  keyboard->PressKey(slotShowing('!'));
  ExpectInvariant(edit, "q!");

  // Backspace deletes before the caret; at the start it does nothing.
  keyboard->PressKey(12);
  ExpectInvariant(edit, "q");
  edit.setCursorPosition(0);
  keyboard->PressKey(12);
  ExpectInvariant(edit, "q");

  // OK hides the keyboard; the button shows it under the edit and hides it again.
  edit.KeyboardButton()->Toggle();
  EXPECT_TRUE(keyboard->isVisible());
  keyboard->PressKey(24);
  EXPECT_FALSE(keyboard->isVisible());
}

// The login dialog is modal: the keyboard it opens must take clicks (delivered as the window system
// delivers them) and type into its edit.
TEST(SoftKeyBoard, TypesIntoTheEditOfAModalDialog) {
  SkinApp();
  QDialog dialog;
  dialog.resize(300, 120);
  CZirIreSecureEdit edit;
  edit.Create(true, QRect(20, 20, 150, 22), &dialog, 1, 2);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  edit.KeyboardButton()->Toggle();
  CSoftKeyBoard* keyboard = edit.KeyboardButton()->Keyboard();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(keyboard));
  int slot = 0;
  while (keyboard->ShownCharacter(slot).isNull()) ++slot;
  const QChar shown = keyboard->ShownCharacter(slot);
  QTest::mouseClick(keyboard->windowHandle(), Qt::LeftButton, {}, keyboard->Key(slot)->geometry().center());
  ExpectInvariant(edit, std::string(1, static_cast<char>(shown.unicode())));
  EXPECT_TRUE(keyboard->isVisible());
}
