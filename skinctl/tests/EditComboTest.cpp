/*
 * Tests the skinned edit and combo box controls, each inside the shared test application that
 * SkinApp() sets up. The edit tests check default and preset colours and border drawing on a
 * rendered image. They also check how CZirIreULEdit fills a blank in word mode and sentence mode,
 * driven by key events. The combo test builds a CZirIreComboBox inside a parent widget, fills it
 * and selects by index. It then opens the drop list by pressing the drop button and picks a row by
 * clicking at a computed height.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "skinctl/SkinComboBox.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;

namespace {
// Types text one character at a time (QTest's key tables know only ASCII).
void Type(QWidget* w, const QString& text) {
  // Each QChar, a UTF-16 unit, is sent as its own press and release with Qt::Key_unknown, so the
  // widget acts only on the event's text.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
  }
}
}  // namespace

TEST(SkinEdit, DefaultsAndSetters) {
  SkinApp();
  CSkinEdit plain;
  EXPECT_EQ(plain.BkColour(), 0x00FF00u);
  EXPECT_EQ(plain.TextColour(), 0xFF00FFu);
  EXPECT_FALSE(plain.DrawsBorder());
  CZirIreEdit preset;
  EXPECT_EQ(preset.BkColour(), 0x4F4F4Fu);
  EXPECT_EQ(preset.palette().color(QPalette::Text), QColor(255, 255, 255));
  // The border value is read with its low byte as red, which is why the pixel at x=0 is expected
  // to be QColor(255, 0, 0).
  preset.SetBorderColor(0x0000FF);
  EXPECT_TRUE(preset.DrawsBorder());
  preset.resize(100, 24);
  QImage img = Render(preset);
  EXPECT_EQ(img.pixelColor(0, 12), QColor(255, 0, 0));  // the one-pixel red border
  EXPECT_EQ(img.pixelColor(50, 12).red(), 0x4F);
}

TEST(ZirIreULEdit, WordModeFillsTheBlankFromTheLeft) {
  SkinApp();
  CZirIreULEdit edit;
  EXPECT_EQ(edit.SetWordMode(""), -1);
  ASSERT_EQ(edit.SetWordMode("cat"), 0);
  EXPECT_EQ(edit.text(), "___");
  edit.show();
  edit.setFocus();
  QTest::keyClicks(&edit, "ca");
  EXPECT_EQ(edit.text(), "ca_");
  QTest::keyClick(&edit, Qt::Key_Left);  // the caret does not move
  QTest::keyClicks(&edit, "t");
  EXPECT_EQ(edit.text(), "cat");
  EXPECT_EQ(edit.Check(), 0);
  QTest::keyClicks(&edit, "s");  // a fourth letter is cut off again
  EXPECT_EQ(edit.text(), "cat");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "ca_");
  EXPECT_EQ(edit.Check(), -1);
}

TEST(ZirIreULEdit, SentenceModeBlanksTheFirstOccurrenceByCharacters) {
  SkinApp();
  CZirIreULEdit edit;
  edit.setText("原文");
  // The blank word does not occur in the sentence, so -1 comes back and the text set before is
  // left unchanged.
  EXPECT_EQ(edit.SetSentenceMode("龙", "望子成才"), -1);
  EXPECT_EQ(edit.text(), "原文");
  ASSERT_EQ(edit.SetSentenceMode("成龙", "望子成龙，望子成龙"), 0);
  EXPECT_EQ(edit.text(), "望子__，望子成龙");  // two characters, two underscores
  edit.show();
  edit.setFocus();
  Type(&edit, "成");
  EXPECT_EQ(edit.text(), "望子成_，望子成龙");
  Type(&edit, "龙A");
  EXPECT_EQ(edit.text(), "望子成龙，望子成龙");
  EXPECT_EQ(edit.Check(), -1);  // only word mode checks
}

TEST(SkinComboBox, ListChoicesReachTheEdit) {
  SkinApp();
  QWidget dialog;
  dialog.resize(300, 200);
  auto* combo = new CZirIreComboBox(&dialog);
  combo->Create(QRect(10, 10, 160, 24), &dialog, 1201);
  for (const char* s : {"子时", "丑时", "寅时"}) combo->AddString(s);
  EXPECT_EQ(combo->GetCount(), 3);
  EXPECT_FALSE(combo->SetCurSel(5));
  EXPECT_EQ(combo->GetWindowText(), "");
  EXPECT_TRUE(combo->SetCurSel(1));
  EXPECT_EQ(combo->GetWindowText(), "丑时");
  EXPECT_EQ(combo->GetCurSel(), 1);
  dialog.show();

  // The drop button is sized to its picture and opens the list under the edit.
  EXPECT_EQ(combo->DropButton()->size(), combo->DropButton()->Picture(1)->size());
  QTest::mousePress(combo->DropButton(), Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_TRUE(combo->Drop()->isVisible());
  CZirIreListBox* list = combo->Drop()->List();
  // Clicking two row heights plus two pixels down lands inside the third row, index 2.
  QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(10, list->RowHeight() * 2 + 2));
  EXPECT_EQ(combo->GetWindowText(), "寅时");
  EXPECT_FALSE(combo->Drop()->isVisible());

  // The edit takes no clicks or keys of its own.
  QTest::keyClicks(combo->Edit(), "x");
  EXPECT_EQ(combo->GetWindowText(), "寅时");
}
