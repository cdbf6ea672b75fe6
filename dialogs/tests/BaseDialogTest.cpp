/*
 * These gtest cases drive Sample, a CBaseDialog with an edit box and a default button that counts
 * its clicks, through the test application from DialogApp and Host. They check the title buttons'
 * geometry and tooltips, the corner mask, when the memory background is rebuilt, dragging by the
 * top strip, key handling, and the title buttons' commands.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/BaseDialog.h"
#include "dialogs/tests/DialogTestApp.h"
#include "skinctl/SkinButton.h"

namespace {

class Sample : public CBaseDialog {
public:
  // The 360 by 240 size is what every coordinate expected below assumes.
  explicit Sample(const QString& title = QStringLiteral("算命软件设置")) : CBaseDialog(1000), title(title) {
    resize(360, 240);
  }
  QString title;
  QLineEdit* edit = nullptr;
  QPushButton* ok = nullptr;
  int okClicks = 0;
  using CBaseDialog::OnLButtonDown;

protected:
  bool OnInitDialog() override {
    CBaseDialog::OnInitDialog();
    SetTitle(title);
    edit = new QLineEdit(this);
    edit->setGeometry(40, 80, 200, 24);
    ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setGeometry(250, 190, 80, 28);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
    return true;
  }
};

// The global position is derived from the local one, and a move carries only the buttons held,
// with no button of its own.
void MouseAt(QWidget& w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
  const QPoint global = w.mapToGlobal(local);
  QMouseEvent e(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

}  // namespace

TEST(BaseDialog, TitleButtonsOutlineAndBackground) {
  DialogApp();
  Sample d;
  EXPECT_EQ(d.MemoryBackground(), nullptr);  // nothing composed before the first size change
  // Showing the dialog gives it its first size, which composes the background.
  d.show();
  ASSERT_NE(d.MemoryBackground(), nullptr);
  EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);

  CZirIreButton* close = d.CloseButton();
  CZirIreButton* minimize = d.MinimizeButton();
  CZirIreButton* help = d.HelpButton();
  ASSERT_TRUE(close && minimize && help);
  const QSize size = close->size();
  EXPECT_EQ(size, QSize(close->Picture(1)->size()));  // sized to the skin's picture
  // The close button's right edge is 5 pixels from the right and its top is at y 3; each further
  // button sits 2 pixels to the left of the previous one.
  EXPECT_EQ(close->geometry(), QRect(QPoint(360 - 5 - size.width(), 3), size));
  EXPECT_EQ(minimize->geometry(), QRect(QPoint(close->x() - 2 - size.width(), 3), size));
  EXPECT_EQ(help->geometry(), QRect(QPoint(minimize->x() - 2 - size.width(), 3), size));
  EXPECT_EQ(close->toolTip(), "关闭");
  EXPECT_EQ(help->toolTip(), "帮助");
  EXPECT_EQ(minimize->toolTip(), "最小化");

  // Corners cut 3 by 3 at the top and 4 by 4 at the bottom.
  const QRegion mask = d.mask();
  // Each point lies inside a cut corner: (1,1) falls in the 3 by 3 top-left cut, and (1,239) in
  // the 4 by 4 bottom-left cut.
  for (QPoint out :
       {QPoint(0, 0), QPoint(359, 0), QPoint(1, 1), QPoint(0, 239), QPoint(359, 239), QPoint(1, 239)})
    EXPECT_FALSE(mask.contains(out)) << out.x() << "," << out.y();
  // (3,0) and (0,3) are just outside the 3 by 3 cut, and (4,239) and (359,235) are just outside
  // the 4 by 4 ones.
  for (QPoint in : {QPoint(3, 0), QPoint(0, 3), QPoint(180, 120), QPoint(4, 239), QPoint(359, 235)})
    EXPECT_TRUE(mask.contains(in)) << in.x() << "," << in.y();

  // The title is drawn into the top band only when there is one, and only at a rebuild.
  const QImage titled = *d.MemoryBackground();
  Sample untitled{QString()};
  untitled.show();
  // The strip at y 8 to 22 holds the title and differs between the two dialogs, while the strip at
  // y 60 must match.
  EXPECT_NE(titled.copy(32, 8, 80, 14), untitled.MemoryBackground()->copy(32, 8, 80, 14));
  EXPECT_EQ(titled.copy(32, 60, 80, 14), untitled.MemoryBackground()->copy(32, 60, 80, 14));
  const QImage before = untitled.MemoryBackground()->copy(32, 8, 80, 14);
  untitled.SetTitle(QStringLiteral("用户登录"));
  // SetTitle alone leaves the background unchanged; only the Relayout below rebuilds it.
  EXPECT_EQ(untitled.MemoryBackground()->copy(32, 8, 80, 14), before);  // drawn at the next rebuild
  untitled.Relayout();
  EXPECT_NE(untitled.MemoryBackground()->copy(32, 8, 80, 14), before);

  // The caption icon is the window's icon, left of the title, once asked for.
  QPixmap seal(16, 16);
  seal.fill(Qt::darkGreen);
  d.setWindowIcon(QIcon(seal));
  const QImage noIcon = d.MemoryBackground()->copy(10, 8, 16, 16);
  d.ShowCaptionIcon();
  d.Relayout();
  EXPECT_NE(d.MemoryBackground()->copy(10, 8, 16, 16), noIcon);
  // Pixel (17,15) lies inside the 16 by 16 icon area that starts at (10,8).
  EXPECT_EQ(d.MemoryBackground()->pixelColor(17, 15), QColor(Qt::darkGreen));

  // The bottom band texture shows only once switched on.
  const QImage plain = *d.MemoryBackground();
  // Rows 40 to 140 are untouched by the icon, so they still match the titled image.
  EXPECT_EQ(plain.copy(0, 40, 360, 100), titled.copy(0, 40, 360, 100));
  d.ShowBottomBand();
  d.Relayout();
  const int bandHeight = d.SkinPiece(CBaseDialog::kBottomBand)->height();
  // The band is inset 7 pixels from each side and sits 8 pixels above the bottom, as tall as the
  // skin piece.
  const QRect band(7, 240 - bandHeight - 8, 360 - 14, bandHeight);
  EXPECT_NE(d.MemoryBackground()->copy(band), plain.copy(band));
  EXPECT_EQ(d.MemoryBackground()->copy(0, 40, 360, 100), plain.copy(0, 40, 360, 100));
}

TEST(BaseDialog, TheTop20PixelsDragTheWindow) {
  DialogApp();
  Sample d;
  d.move(100, 100);
  d.show();
  const QPoint start = d.pos();
  // y 19 is the last row of the 20-pixel drag strip and y 20 is the first row outside it.
  EXPECT_TRUE(d.OnLButtonDown(QPoint(50, 19)));
  EXPECT_FALSE(d.OnLButtonDown(QPoint(50, 20)));

  MouseAt(d, QEvent::MouseButtonPress, QPoint(50, 19), Qt::LeftButton);
  MouseAt(d, QEvent::MouseMove, QPoint(80, 40), Qt::LeftButton);
  MouseAt(d, QEvent::MouseButtonRelease, QPoint(80, 40), Qt::NoButton);
  // A press at (50,19) and a move to (80,40) shift the window by (30,21).
  EXPECT_EQ(d.pos(), start + QPoint(30, 21));

  const QPoint moved = d.pos();
  MouseAt(d, QEvent::MouseButtonPress, QPoint(50, 20), Qt::LeftButton);
  MouseAt(d, QEvent::MouseMove, QPoint(90, 60), Qt::LeftButton);
  MouseAt(d, QEvent::MouseButtonRelease, QPoint(90, 60), Qt::NoButton);
  // A press at y 20 starts no drag, so the later move leaves the window where it was.
  EXPECT_EQ(d.pos(), moved);
}

TEST(BaseDialog, EscapeAndReturnNeitherCloseNorPressTheDefaultButton) {
  DialogApp();
  Sample d;
  d.show();
  d.activateWindow();
  d.edit->setFocus();
  // The keys go to the edit, the button and the dialog itself. None of them may close the dialog
  // or click the default button, while ordinary typing still reaches the edit.
  for (QWidget* target :
       {static_cast<QWidget*>(d.edit), static_cast<QWidget*>(d.ok), static_cast<QWidget*>(&d)})
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(target, key);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.okClicks, 0);
  QTest::keyClicks(d.edit, "ab");
  EXPECT_EQ(d.edit->text(), "ab");
}

TEST(BaseDialog, TitleButtonCommands) {
  DialogApp();
  // The record is cleared so that only messages from this test are counted.
  Host().mainWindow.seen.clear();
  Sample d;
  d.show();
  d.HelpButton()->click();
  ASSERT_EQ(Host().mainWindow.seen.size(), 1u);
  EXPECT_EQ(Host().mainWindow.seen[0].message, 6024u);
  EXPECT_EQ(Host().mainWindow.seen[0].wParam, 0x10005000u);
  EXPECT_EQ(Host().mainWindow.seen[0].lParam, 0);

  d.MinimizeButton()->click();
  EXPECT_TRUE(d.isMinimized());

  Sample modal;
  // The click is queued so that it runs inside the modal loop that DoModal starts.
  QTimer::singleShot(0, &modal, [&] { modal.CloseButton()->click(); });
  EXPECT_EQ(modal.DoModal(), platform::IDCANCEL);

  // Hidden and disabled buttons keep their places.
  Sample login;
  login.show();
  const QRect helpAt = login.HelpButton()->geometry();
  login.HideMinimizeButton();
  login.HideHelpButton();
  login.DisableHelpButton();
  login.DisableMinimizeButton();
  login.Relayout();
  EXPECT_FALSE(login.HelpButton()->isVisible());
  EXPECT_FALSE(login.MinimizeButton()->isEnabled());
  EXPECT_TRUE(login.CloseButton()->isVisible());
  // The hidden help button keeps its place through Relayout.
  EXPECT_EQ(login.HelpButton()->geometry(), helpAt);
}
