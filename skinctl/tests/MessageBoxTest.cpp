/*
 * Drives ExMessageBox through a message box hook. Ask installs a callback with SetMessageBoxHook,
 * the callback receives the built CExMessageBoxDlg to inspect or act on, and the earlier hook is
 * put back before the answer is returned. LayoutOf uses the same path to copy sizes, line counts,
 * visibility and control geometry out of the box while it still exists. The tests check sizing
 * against the message font, text colours per style, the answer each button, key or close gives per
 * box type, and the caption taken from the owner's title. They also cover wrapping and line
 * breaks, and ScopedMessageBoxAnswer, which answers and records calls.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <cmath>

#include "skinctl/CheckRadio.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/ExMessageBoxDlg.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;

namespace {

// Runs one box under a hook that acts on it and returns what ExMessageBox answered.
int Ask(unsigned type, const std::function<void(CExMessageBoxDlg&)>& act, const char* text = "确认删除？",
        QWidget* owner = nullptr, const char* caption = "提示") {
  // The hook in place before the call is put back afterwards, so later tests see whatever hook was
  // there; the first argument is the style, which StylesPickTheColours varies.
  skinctl::MessageBoxHook previous = skinctl::SetMessageBoxHook(act);
  const int answer = ExMessageBox(6, text, caption, type, owner);
  skinctl::SetMessageBoxHook(previous);
  return answer;
}

QAbstractButton* ButtonOf(CExMessageBoxDlg& box, int id) {
  return static_cast<QAbstractButton*>(box.Control(id));
}

// Captures the laid-out box of one call.
struct Layout {
  QSize size;
  int buttonWidth = 0, buttonHeight = 0, lines = 0, lineHeight = 0;
  // The order matches the loop in LayoutOf, so index 3 is the check box and index 4 the icon area.
  std::vector<bool> visible;  // first, second, third, check box, icon area
  QRect text;
  QRect first, second, check;
};
Layout LayoutOf(unsigned type, const QString& text) {
  Layout out;
  // The UTF-8 bytes are held here because only their raw pointer is passed to Ask, and it must
  // stay valid for the whole call.
  const QByteArray utf8 = text.toUtf8();
  Ask(
      type,
      [&](CExMessageBoxDlg& box) {
        out.size = box.size();
        out.buttonWidth = box.Control(CExMessageBoxDlg::kFirstButton)->width();
        out.buttonHeight = box.Control(CExMessageBoxDlg::kFirstButton)->height();
        out.lines = static_cast<int>(box.Lines().size());
        out.lineHeight = QFontMetrics(box.MessageFont()).height();
        for (int id :
             {CExMessageBoxDlg::kFirstButton, CExMessageBoxDlg::kSecondButton, CExMessageBoxDlg::kThirdButton,
              CExMessageBoxDlg::kCheckBox, CExMessageBoxDlg::kIconArea})
          out.visible.push_back(!box.Control(id)->isHidden());
        out.text = box.TextArea();
        out.first = box.Control(CExMessageBoxDlg::kFirstButton)->geometry();
        out.second = box.Control(CExMessageBoxDlg::kSecondButton)->geometry();
        out.check = box.Control(CExMessageBoxDlg::kCheckBox)->geometry();
      },
      utf8.constData());
  return out;
}

}  // namespace

TEST(ExMessageBox, SizesFollowTheMessage) {
  SkinApp();
  const Layout shortBox = LayoutOf(MB_OK, QStringLiteral("已保存。"));
  ASSERT_GT(shortBox.buttonWidth, 40);  // sized to the skin's button picture
  // The width is 250 unless two buttons plus 42 need more; with 80-wide buttons, 202 is less than
  // 250, so 250 is used.
  EXPECT_EQ(shortBox.size.width(), std::max(250, 2 * shortBox.buttonWidth + 42));
  // One text row plus 116 fixed pixels, with 120 as the floor; a 16-pixel line gives 132.
  EXPECT_EQ(shortBox.size.height(), std::max(120, shortBox.lineHeight + 116));
  EXPECT_EQ(shortBox.lines, 1);
  EXPECT_EQ(shortBox.visible, (std::vector<bool>{true, false, false, false, false}));
  // A lone button is centred: in a 250-wide box an 80-wide button starts at 85.
  EXPECT_EQ(shortBox.first.x(), (shortBox.size.width() - shortBox.buttonWidth) / 2);

  // A message too long for one row: the widest box, with ceil((extent + 36) / 962) rows of room.
  const QString longText = QString(120, QChar(0x5E74));
  const Layout wide = LayoutOf(MB_OK, longText);
  const int extent = QFontMetrics(ToQFont(MakeLogFont(13, 400, "宋体"))).horizontalAdvance(longText);
  // Ceiling division of the extent plus 36 over 962-pixel rows; an extent of 1560 gives (1596 +
  // 961) / 962 = 2 rows.
  const int rows = (extent + 36 + 961) / 962;
  ASSERT_GE(rows, 2);
  EXPECT_EQ(wide.size.width(), 962);
  EXPECT_EQ(wide.size.height(), rows * wide.lineHeight + 116);
  EXPECT_GE(wide.lines, rows);
  // The text area is inset 15 on each side and starts 42 down, and its height is the box height
  // less 92.
  EXPECT_EQ(wide.text, QRect(15, 42, 962 - 30, wide.size.height() - 92));

  // An icon code reserves the icon area and three rows; the text moves right of it.
  const Layout icon = LayoutOf(MB_ICONASTERISK, QStringLiteral("已保存。"));
  // The icon reserves three rows of room even though the message fits on one.
  EXPECT_EQ(icon.size.height(), 3 * icon.lineHeight + 116);
  EXPECT_TRUE(icon.visible[4]);
  EXPECT_GT(icon.text.left(), 15);

  // Two buttons side by side, 8 pixels apart, around the centre.
  const Layout yesNo = LayoutOf(MB_YESNO, QStringLiteral("确认删除？"));
  // With 4 pixels on each side of the centre, a 250-wide box with 80-wide buttons puts the first
  // at 41 and the second at 121 + 8 = 129.
  EXPECT_EQ(yesNo.first.x(), yesNo.size.width() / 2 - yesNo.buttonWidth - 4);
  EXPECT_EQ(yesNo.second.x(), yesNo.first.right() + 1 + 8);
  EXPECT_EQ(yesNo.first.bottom() + 1, yesNo.size.height() - 17);

  // The check box sits under the buttons and adds a row's room.
  const Layout all = LayoutOf(MB_YESNO_ALL, QStringLiteral("确认删除？"));
  // The check box adds one button height plus 30 pixels to the yes/no box's height.
  EXPECT_EQ(all.size.height(), yesNo.size.height() + all.buttonHeight + 30);
  EXPECT_TRUE(all.visible[3]);
  EXPECT_EQ(all.check.bottom() + 1, all.size.height() - 15);
  EXPECT_EQ(all.first.bottom() + 1, all.check.top() - 10);
  EXPECT_EQ(all.check.center().x(), all.size.width() / 2 - (all.size.width() % 2 == 0 ? 1 : 0));
}

TEST(ExMessageBox, StylesPickTheColours) {
  SkinApp();
  struct Row {
    int style;
    COLORREF text;
  } rows[] = {{1, 0x6B563A}, {6, 0x0B3461}, {3, 0x0B3461}};
  for (const Row& row : rows) {
    COLORREF seen = 0;
    skinctl::MessageBoxHook previous =
        skinctl::SetMessageBoxHook([&](CExMessageBoxDlg& box) { seen = box.TextColour(); });
    ExMessageBox(row.style, "文字", "提示", MB_OK);
    skinctl::SetMessageBoxHook(previous);
    EXPECT_EQ(seen, row.text) << "style " << row.style;
  }
}

TEST(ExMessageBox, ButtonsAnswerByTheirCode) {
  SkinApp();
  // kLeaveOpen does nothing in the hook; for MB_OK it is expected to give -1, the same as closing
  // or Escape.
  enum Act { kFirst, kSecond, kClose, kEscape, kReturn, kLeaveOpen };
  struct Row {
    unsigned type;
    Act act;
    bool ticked;
    int expected;
  } rows[] = {
      {MB_OK, kFirst, false, IDOK},
      {MB_OK, kClose, false, -1},
      {MB_OK, kEscape, false, -1},
      {MB_OK, kReturn, false, IDOK},
      {MB_OK, kLeaveOpen, false, -1},
      {MB_YESNO, kFirst, false, IDYES},
      {MB_YESNO, kSecond, false, IDNO},
      {MB_YESNO, kClose, false, IDNO},
      {MB_YESNO, kEscape, false, IDNO},
      {MB_YESNO_ALL, kFirst, false, IDYES},
      {MB_YESNO_ALL, kSecond, false, IDNO},
      {MB_YESNO_ALL, kFirst, true, IDYES_ALL},
      {MB_YESNO_ALL, kSecond, true, IDNO_ALL},
      {MB_YESNO_ALL, kReturn, true, IDYES_ALL},
      {MB_YESNO_ALL, kEscape, true, IDNO_ALL},
  };
  // Close and Escape give No on yes/no boxes and -1 on MB_OK; Return gives the first button's
  // answer; a ticked check box turns Yes and No into their _ALL forms.
  for (const Row& row : rows) {
    const int answer = Ask(row.type, [&](CExMessageBoxDlg& box) {
      // The box is ticked before the act, so the press or key already sees it checked.
      if (row.ticked) static_cast<CZirIreCheckButton*>(box.Control(CExMessageBoxDlg::kCheckBox))->SetCheck(1);
      switch (row.act) {
        case kFirst:
          ButtonOf(box, CExMessageBoxDlg::kFirstButton)->click();
          break;
        case kSecond:
          ButtonOf(box, CExMessageBoxDlg::kSecondButton)->click();
          break;
        case kClose:
          ButtonOf(box, CExMessageBoxDlg::kCloseButton)->click();
          break;
        case kEscape:
          QTest::keyClick(&box, Qt::Key_Escape);
          break;
        case kReturn:
          QTest::keyClick(&box, Qt::Key_Return);
          break;
        case kLeaveOpen:
          break;
      }
    });
    EXPECT_EQ(answer, row.expected) << "type " << row.type << " act " << row.act << " ticked " << row.ticked;
  }
}

TEST(ExMessageBox, ReturnPressesTheFocusedButton) {
  SkinApp();
  const int answer = Ask(MB_YESNO, [](CExMessageBoxDlg& box) {
    box.show();
    box.activateWindow();
    // The box is made the active window so that setFocus takes effect and Return reaches the
    // second button rather than the first.
    QApplication::setActiveWindow(&box);
    box.Control(CExMessageBoxDlg::kSecondButton)->setFocus();
    QTest::keyClick(&box, Qt::Key_Return);
  });
  EXPECT_EQ(answer, IDNO);
}

TEST(ExMessageBox, CaptionComesFromTheOwnerWhenNotGiven) {
  SkinApp();
  QWidget owner;
  struct Row {
    const char* title;
    const char* caption;
    QWidget* owner;
    const char* expected;
  } rows[] = {
      {"起名 软件", nullptr, &owner, "起名"}, {"起名软件", nullptr, &owner, "起名软件"},
      {" 起名", nullptr, &owner, " 起名"},    {"起名 软件", "提示", &owner, "提示"},
      {"", nullptr, nullptr, "ExMessageBox"},
  };
  // With no caption, the owner's title is cut at its first space, but a title that begins with a
  // space is kept whole; a given caption wins, and with no owner the caption falls back to
  // ExMessageBox.
  for (const Row& row : rows) {
    owner.setWindowTitle(QString::fromUtf8(row.title));
    QString seen;
    Ask(
        MB_OK, [&](CExMessageBoxDlg& box) { seen = box.Caption(); }, "文字", row.owner, row.caption);
    EXPECT_EQ(seen, QString::fromUtf8(row.expected)) << row.title;
  }
}

TEST(ExMessageBox, LinesAreLaidOutInTheTextArea) {
  SkinApp();
  Ask(
      MB_OK,
      [](CExMessageBoxDlg& box) {
        // An empty message still has its one (empty) row.
        ASSERT_EQ(box.Lines().size(), 1u);
      },
      "");
  // No text is passed, so Ask's default message is used, which fits on one row.
  Ask(MB_OK, [](CExMessageBoxDlg& box) {
    // One line without icon is centred; several start at the left edge, one row height apart.
    ASSERT_EQ(box.Lines().size(), 1u);
    const int width = QFontMetrics(box.MessageFont()).horizontalAdvance(box.Lines()[0]);
    EXPECT_EQ(box.LineOrigins()[0].x(), box.TextArea().left() + (box.TextArea().width() - width) / 2);
  });
  const std::string many(400, 'x');
  // 400 ASCII letters need more than one row, so each row starts at the area's left edge and the
  // rows share the area height evenly.
  Ask(
      MB_OK,
      [](CExMessageBoxDlg& box) {
        ASSERT_GE(box.Lines().size(), 2u);
        const auto origins = box.LineOrigins();
        EXPECT_EQ(origins[0].x(), box.TextArea().left());
        EXPECT_EQ(origins[1].y() - origins[0].y(),
                  box.TextArea().height() / static_cast<int>(box.Lines().size()));
        for (const QString& line : box.Lines())
          EXPECT_LT(QFontMetrics(box.MessageFont()).horizontalAdvance(line), box.TextArea().width());
      },
      many.c_str());
}

TEST(ExMessageBox, LineBreaksStartNewRows) {
  SkinApp();
  const QString longLine(120, QChar(0x5E74));  // wraps over two rows or more at the widest box
  struct Row {
    QString text;
    QStringList lines;  // as shown, the long line's wrapped rows left out
    int rows;           // rows of room: one per line, the long line's own
    bool wrapsLongLine;
  } rows[] = {
      {QStringLiteral("邀请邮件已发给：ann@example.com\n以下地址没有收到：nobody@example.com"),
       {QStringLiteral("邀请邮件已发给：ann@example.com"),
        QStringLiteral("以下地址没有收到：nobody@example.com")},
       2,
       false},
      {QStringLiteral("第一行\r\n\r\n第三行"),
       {QStringLiteral("第一行"), QString(), QStringLiteral("第三行")},
       3,
       false},
      {QStringLiteral("结尾换行\n"), {QStringLiteral("结尾换行")}, 1, false},
      {longLine + QStringLiteral("\n短"), {QStringLiteral("短")}, 1, true},
  };
  const QFontMetrics fm(ToQFont(MakeLogFont(13, 400, "宋体")));
  for (const Row& row : rows) {
    int expectedRows = row.rows;
    // The long line's wrapped rows are counted with the same ceiling division as the sizing test
    // and added to one row for each other line.
    if (row.wrapsLongLine) expectedRows += (fm.horizontalAdvance(longLine) + 36 + 961) / 962;
    const QByteArray utf8 = row.text.toUtf8();
    Ask(
        MB_OK,
        [&](CExMessageBoxDlg& box) {
          const std::vector<QString>& lines = box.Lines();
          QStringList shown(lines.begin(), lines.end());
          if (row.wrapsLongLine) {
            // The wrapped rows, joined back, must give the whole long line, so only the final
            // short line is compared as shown.
            EXPECT_EQ(shown.mid(0, shown.size() - 1).join(QString()), longLine);
            shown = shown.mid(shown.size() - 1);
          }
          EXPECT_EQ(shown.join('|').toStdString(), row.lines.join('|').toStdString());
          EXPECT_EQ(box.height(), std::max(120, expectedRows * fm.height() + 116));

          // Each line on a row of its own, one under another, whole inside the text area.
          const QRect area = box.TextArea();
          const auto origins = box.LineOrigins();
          for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_FALSE(lines[i].contains(QLatin1Char('\n')) || lines[i].contains(QLatin1Char('\r')));
            EXPECT_GE(origins[i].y(), area.top());
            // Each origin plus one font height must stay inside the area, so no row is cut off at
            // the bottom.
            EXPECT_LE(origins[i].y() + fm.height(), area.bottom() + 1) << "line " << i << " clipped";
            EXPECT_LE(origins[i].x() + fm.horizontalAdvance(lines[i]), area.right() + 1);
            if (i > 0) {
              EXPECT_GE(origins[i].y() - origins[i - 1].y(), fm.height());
            }
            if (lines.size() > 1) {
              EXPECT_EQ(origins[i].x(), area.left());
            }
          }
        },
        utf8.constData());
  }
}

TEST(ExMessageBox, ScopedAnswerRecordsWhatWasAsked) {
  SkinApp();
  {
    // While answer lives, ExMessageBox returns IDYES without showing a box and records each call's
    // text, caption and type in asked.
    skinctl::ScopedMessageBoxAnswer answer(IDYES);
    EXPECT_EQ(ExMessageBox(6, "清空历史记录？", "提示", MB_YESNO), IDYES);
    ASSERT_EQ(answer.asked.size(), 1u);
    EXPECT_EQ(answer.asked[0].text, "清空历史记录？");
    EXPECT_EQ(answer.asked[0].caption, "提示");
    EXPECT_EQ(answer.asked[0].type, MB_YESNO);
  }
  // Answers nest: the inner one wins while it lives.
  skinctl::ScopedMessageBoxAnswer outer(IDNO);
  {
    skinctl::ScopedMessageBoxAnswer inner(IDOK);
    EXPECT_EQ(ExMessageBox(6, "a", "提示", MB_OK), IDOK);
  }
  // Once inner has gone, outer answers again.
  EXPECT_EQ(ExMessageBox(6, "b", "提示", MB_YESNO), IDNO);
}
