/*
 * Tests the report list CZirIreListCtrl. ReportFixture builds a list with id 4001, three columns
 * 120, 200 and 150 pixels wide, and two rows inside a shown parent, and Recorder captures each
 * Operate call. The tests check that command pictures are placed in the selected row's operation
 * column and that clicks on them reach the operator. They also check how text is cut to a width,
 * the header's height and alignment, column images and check boxes.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "skinctl/ReportList.h"
#include "skinctl/tests/TestApp.h"

namespace {

struct Recorder : IOperaterEntity {
  std::vector<std::pair<int, QString>> calls;
  void Operate(int id, const QString& command) override { calls.emplace_back(id, command); }
};

struct ReportFixture {
  // Members initialise in declaration order, so this first member creates the application before
  // the QWidget parent is constructed.
  QApplication& app = SkinApp();
  QWidget parent;
  CZirIreListCtrl* list;
  ReportFixture() {
    parent.resize(500, 300);
    list = new CZirIreListCtrl(&parent);
    list->Create(QRect(0, 0, 480, 260), &parent, 4001);
    list->InsertColumn(0, "姓名", LVCFMT_LEFT, 120);
    list->InsertColumn(1, "出生日期", LVCFMT_CENTER, 200);
    list->InsertColumn(2, "操作", LVCFMT_CENTER, 150);
    for (const char* name : {"张三", "李四"}) list->InsertItem(list->GetItemCount(), name);
    list->SetItemText(0, 1, "1990年1月1日");
    parent.show();
  }
};

}  // namespace

TEST(ZirIreListCtrl, CommandsShowInTheSelectedRowAndReachTheOperator) {
  ReportFixture f;
  Recorder rec;
  f.list->SetOperaterEntity(&rec);
  f.list->AddCommand("Image/Normal/PeopleList/修改-1.png", "修改");
  f.list->AddCommand("Image/Normal/PeopleList/删除-1.png", "删除");
  QPushButton extra;
  f.list->AddOperationButtion(&extra);
  // Adding a button does not change the command count.
  EXPECT_EQ(f.list->CommandCount(), 2u);  // buttons are kept apart from command pictures
  EXPECT_EQ(f.list->ButtonCount(), 1u);

  f.list->SetSelectedRow(1);
  Render(*f.list);
  // Before an operation column is set no command rectangle exists, and a click in a cell simply
  // selects that row.
  EXPECT_TRUE(f.list->CommandRect(0).isEmpty());  // no operation column yet: no commands
  QTest::mouseClick(f.list, Qt::LeftButton, {}, f.list->CellRect(0, 0).center());
  EXPECT_EQ(f.list->GetSelectedRow(), 0);

  // The value 3 puts the commands in the column at index 2, as the CellRect(1, 2) containment
  // check below shows.
  f.list->SetOperationColumn(3);
  f.list->SetSelectedRow(1);
  Render(*f.list);
  QRect second = f.list->CommandRect(1);
  ASSERT_FALSE(second.isEmpty());
  EXPECT_TRUE(f.list->CellRect(1, 2).contains(second));
  QTest::mouseClick(f.list, Qt::LeftButton, {}, second.center());
  ASSERT_EQ(rec.calls.size(), 1u);
  // The operator receives the list's id 4001 and the text of the clicked command, and the click
  // leaves the selection where it was.
  EXPECT_EQ(rec.calls[0], std::make_pair(4001, QString("删除")));
  EXPECT_EQ(f.list->GetSelectedRow(), 1);  // the click went to the command only
}

// FitText keeps a whole-character prefix and adds "...". At width 120, the kept part measures at
// most 100 pixels in the 14-point, weight-600 font. Text that fits, including an empty string, is
// returned as it is, and a width of 10 leaves only "...".
TEST(ZirIreListCtrl, TextIsCutByCharactersWithAnEllipsis) {
  ReportFixture f;
  QString mixed = QString::fromUtf8("王Amy小明的英文名字Elizabeth与中文名");
  QString shown = f.list->FitText(mixed, 120);
  ASSERT_TRUE(shown.endsWith("..."));
  QString kept = shown.chopped(3);
  EXPECT_TRUE(mixed.startsWith(kept));
  EXPECT_LE(QFontMetrics(platform::ToQFont(platform::MakeLogFont(14, 600, "黑体"))).horizontalAdvance(kept),
            100);
  EXPECT_EQ(f.list->FitText("短", 120), "短");
  EXPECT_EQ(f.list->FitText("", 120), "");
  EXPECT_EQ(f.list->FitText("很长的名字", 10), "...");
}

TEST(ZirIreListCtrl, HeaderHeightAndColumnImages) {
  ReportFixture f;
  f.list->SetHeaderHeight(26.9f);
  // 26.9 becomes 26, so the fractional part is dropped rather than rounded.
  EXPECT_EQ(f.list->Header()->height(), 26);
  // The header reports each column's alignment as a digit character: '0' for the left-aligned
  // column 0 and '1' for the centred column 1.
  EXPECT_EQ(f.list->Header()->Alignment(0), '0');
  EXPECT_EQ(f.list->Header()->Alignment(1), '1');
  QImage sel(10, 10, QImage::Format_ARGB32);
  sel.fill(Qt::red);
  // FindColImage returns the very address stored here, so the image must outlive the list's use of
  // it. A null second image stays null, and a column with no images gives false.
  f.list->SetColImage(1, &sel, nullptr);
  const QImage *a = nullptr, *b = nullptr;
  EXPECT_TRUE(f.list->FindColImage(1, a, b));
  EXPECT_EQ(a, &sel);
  EXPECT_EQ(b, nullptr);
  EXPECT_FALSE(f.list->FindColImage(0, a, b));
  f.list->EnableCheck(true);
  f.list->SetCheck(0, true);
  EXPECT_TRUE(f.list->GetCheck(0));
  // Rendering after SetDrawHeadBk only checks that painting with a header background completes.
  f.list->SetDrawHeadBk();
  Render(*f.list);
}
