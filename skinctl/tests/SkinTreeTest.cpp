// The skinned trees: the preset stretches its picture (read beside the program) behind the items,
// until Init turns it into a plain white-on-black tree.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTreeWidgetItem>
#include <cstdlib>

#include "cmake/TestPaths.h"
#include "skinctl/SkinTree.h"
#include "skinctl/tests/TestApp.h"
#include "testing/TempDir.h"

TEST(SkinTree, PictureFillsTheTreeUntilInitMakesItPlain) {
  SkinApp();
  qtv::testing::TempDir dir;
  const QString folder = QString::fromStdString(dir.File("image/normal/controls/SkinTree"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QImage picture(4, 3, QImage::Format_ARGB32);
  picture.fill(QColor(0, 160, 0));
  ASSERT_TRUE(picture.save(folder + "/tree_bk.png"));
  setenv("QTV_APP_DIR", dir.Path().c_str(), 1);
  CZirIreTree tree;
  setenv("QTV_APP_DIR", QTV_RUNTIME_DIR, 1);

  tree.resize(160, 120);
  auto* root = new QTreeWidgetItem(&tree, QStringList("五行"));
  new QTreeWidgetItem(root, QStringList("金"));
  root->setExpanded(true);
  tree.show();
  ASSERT_TRUE(tree.HasBackground());
  // The 4x3 picture is stretched over the whole client area, below the items too.
  QImage shot = Render(tree);
  EXPECT_EQ(shot.pixelColor(150, 110), QColor(0, 160, 0));
  EXPECT_EQ(shot.pixelColor(2, 110), QColor(0, 160, 0));

  tree.Init();
  EXPECT_FALSE(tree.HasBackground());
  shot = Render(tree);
  EXPECT_EQ(shot.pixelColor(150, 110), QColor(Qt::black));
  EXPECT_EQ(tree.palette().color(QPalette::Text), QColor(Qt::white));
}
