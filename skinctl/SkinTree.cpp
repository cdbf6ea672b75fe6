#include "skinctl/SkinTree.h"

#include <QPainter>

CSkinTree::CSkinTree(QWidget* parent) : QTreeWidget(parent) {
  setFrameShape(QFrame::NoFrame);
  setRootIsDecorated(true);
  setHeaderHidden(true);
}

void CSkinTree::paintEvent(QPaintEvent* e) {
  if (background_) {
    // Stretched over the whole client area, without keeping its proportions.
    QPainter p(viewport());
    if (!background_->isNull()) p.drawImage(viewport()->rect(), *background_);
  }
  QTreeWidget::paintEvent(e);
}

CZirIreTree::CZirIreTree(QWidget* parent) : CSkinTree(parent) {
  background_ = skinctl::LoadFileImage(skinctl::ProgramFolder() +
                                       QStringLiteral("/image/normal/controls/SkinTree/tree_bk.png"));
  viewport()->setAutoFillBackground(false);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Qt::transparent);
  setPalette(pal);
}

void CZirIreTree::Init() {
  QPalette pal = palette();
  pal.setColor(QPalette::Text, Qt::white);
  pal.setColor(QPalette::Base, Qt::black);
  setPalette(pal);
  viewport()->setAutoFillBackground(true);
  SetBKPicNull();
  viewport()->update();
}
