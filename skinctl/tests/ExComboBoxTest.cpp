#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>

#include "skinctl/ExComboBox.h"
#include "skinctl/tests/TestApp.h"

using namespace platform;

namespace {
void Fill(CExComboBox& combo, std::initializer_list<const char*> items) {
  for (const char* t : items) combo.AddString(QString::fromUtf8(t));
}
}  // namespace

TEST(ExComboBox, SetCurSelShowsTheItemOrEmptiesTheField) {
  SkinApp();
  MessageSink parent;
  CExComboBox combo;
  combo.Create(CBS_DROPDOWNLIST | CBS_HASSTRINGS, QRect(5, 5, 120, 200), &parent, 1001);
  EXPECT_EQ(combo.height(), 15 + 6);  // the field is one item high, whatever rect's height
  Fill(combo, {"1900", "1901", "1902"});
  combo.SetItmHight(15);

  struct Row {
    int index;
    int result;
    const char* shown;
    int selection;
  } rows[] = {{1, 1, "1901", 1}, {-1, 0, "", -1}, {2, 2, "1902", 2}, {7, -1, "", -1}};
  for (const Row& row : rows) {
    EXPECT_EQ(combo.SetCurSel(row.index), row.result) << row.index;
    EXPECT_EQ(combo.ShownText(), QString::fromUtf8(row.shown)) << row.index;
    EXPECT_EQ(combo.GetCurSel(), row.selection) << row.index;
  }
  EXPECT_EQ(parent.Count(WM_COMMAND), 0u);  // only the user's choices are told
}

TEST(ExComboBox, SelectStringSearchesAfterTheStartAndWraps) {
  SkinApp();
  CExComboBox combo;
  Fill(combo, {"北京", "上海", "北海", "天津"});
  combo.SetCurSel(3);
  EXPECT_EQ(combo.SelectString(-1, "北"), -1);  // not a whole-list search: nothing changes
  EXPECT_EQ(combo.ShownText(), "天津");
  EXPECT_EQ(combo.SelectString(0, "北"), 2);  // the search starts after 0
  EXPECT_EQ(combo.SelectString(2, "北"), 0);  // and wraps
  EXPECT_EQ(combo.ShownText(), "北京");
  EXPECT_EQ(combo.SelectString(0, "广州"), -1);  // a miss empties the field, keeps the selection
  EXPECT_EQ(combo.ShownText(), "");
  EXPECT_EQ(combo.GetCurSel(), 0);
  CExComboBox empty;
  EXPECT_EQ(empty.SelectString(0, "北"), -1);
}

TEST(ExComboBox, UsersChoiceIsShownAndTold) {
  SkinApp();
  MessageSink parent;
  CExComboBox combo;
  combo.Create(CBS_DROPDOWNLIST, QRect(0, 0, 100, 120), &parent, 2001);
  Fill(combo, {"公历", "农历"});
  combo.SetCurSel(0);
  combo.setCurrentIndex(1);
  emit combo.activated(1);
  EXPECT_EQ(combo.ShownText(), "农历");
  ASSERT_EQ(parent.Count(WM_COMMAND), 1u);
  EXPECT_EQ(LoWord(parent.seen[0].wParam), 2001u);
  EXPECT_EQ(HiWord(parent.seen[0].wParam), CBN_SELCHANGE);
  EXPECT_EQ(LParamToWidget(parent.seen[0].lParam), &combo);
}

TEST(ExComboBox, EnableWindowLooksAndSortedLists) {
  SkinApp();
  CExComboBox combo;
  combo.resize(100, 21);
  Fill(combo, {"甲"});
  combo.SetCurSel(0);
  const QImage enabled = Render(combo);
  combo.EnableWindow(2);  // enabled, with the disabled look
  EXPECT_TRUE(combo.isEnabled());
  const QImage looksDisabled = Render(combo);
  EXPECT_NE(enabled.pixelColor(40, 10), looksDisabled.pixelColor(40, 10));
  combo.EnableWindow(0);
  EXPECT_FALSE(combo.isEnabled());
  combo.EnableWindow(1);
  EXPECT_EQ(Render(combo), enabled);

  QWidget parent;
  CExComboBox sorted;
  sorted.Create(CBS_DROPDOWN | CBS_SORT, QRect(0, 0, 100, 100), &parent, 1);
  EXPECT_TRUE(sorted.isEditable());
  for (const char* t : {"wang", "Li", "zhao", "chen"}) sorted.AddString(t);
  EXPECT_EQ(sorted.GetLBText(0), "chen");
  EXPECT_EQ(sorted.GetLBText(1), "Li");
  EXPECT_EQ(sorted.GetLBText(3), "zhao");
  sorted.SetEditText("liu");
  EXPECT_EQ(sorted.GetWindowText(), "liu");
}

// The dropped list opens under its field as tall as its entries, up to the most rows a drop list
// shows; with less room below it stays there, shorter, while the fewest rows fit, and opens above
// only when they do not.
TEST(ExComboBox, TheListOpensUnderItsFieldAsTallAsItsEntries) {
  SkinApp();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const int item = CExComboBox::kItemHeight;
  struct Row {
    int entries;
    int roomRows;  // whole rows between the field's foot and the screen's (with a few pixels over)
    int rows;      // rows in sight
    bool below;
  } rows[] = {
      {3, 34, 3, true},
      {19, 34, 19, true},
      {102, 34, CExComboBox::kMostRows, true},
      {102, 12, 12, true},
      {102, 9, CExComboBox::kMostRows, false},
      {5, 4, 5, false},
  };
  for (const Row& row : rows) {
    QWidget host;
    CExComboBox combo;
    combo.Create(CBS_DROPDOWNLIST | CBS_HASSTRINGS, QRect(0, 0, 120, 21), &host, 3441);
    for (int i = 0; i < row.entries; ++i) combo.AddString(QStringLiteral("副名%1").arg(i));
    combo.SetItmHight(item);
    combo.SetCurSel(0);
    host.setGeometry(screen.left() + 40, screen.bottom() - 21 - row.roomRows * item - 4, 200, 21);
    host.show();
    combo.showPopup();
    const QWidget* popup = combo.view()->window();
    ASSERT_TRUE(popup->isVisible()) << row.entries;
    const QRect field(combo.mapToGlobal(QPoint(0, 0)), combo.size());
    if (row.below) {
      EXPECT_EQ(popup->geometry().top(), field.bottom())
          << row.entries << " in " << row.roomRows;  // on its frame
    } else {
      EXPECT_LE(popup->geometry().bottom(), field.top()) << row.entries << " in " << row.roomRows;
    }
    EXPECT_EQ(combo.view()->viewport()->height() / item, row.rows) << row.entries << " in " << row.roomRows;
    EXPECT_EQ(popup->geometry().left(), field.left());
    combo.hidePopup();
  }
}
