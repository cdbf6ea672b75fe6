#pragma once
// Skinned trees: a tree that erases its background with a picture stretched over its client area
// and shows buttons and lines without a border; the preset loads its picture from a file and, once
// initialised, is a plain white-on-black tree.
#include <QTreeWidget>

#include "skinctl/SkinPack.h"

class CSkinTree : public QTreeWidget {
public:
  explicit CSkinTree(QWidget* parent = nullptr);

  virtual void SetStyle(const QString&, unsigned long) {}
  virtual void Init() {}
  virtual void SetPic(const char*) {}
  virtual void SetPic(const QString&) {}
  virtual void SetPic(int) {}
  virtual void DrawPic() {}
  virtual void DrawTextA() {}

  void SetBKPicNull() { background_.reset(); }
  bool HasBackground() const { return static_cast<bool>(background_); }

protected:
  void paintEvent(QPaintEvent*) override;
  skinctl::ImagePtr background_;
};

class CZirIreTree : public CSkinTree {
public:
  explicit CZirIreTree(QWidget* parent = nullptr);
  void Init() override;
};
