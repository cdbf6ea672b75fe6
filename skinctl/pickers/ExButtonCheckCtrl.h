#pragma once
// The people drop-down selector: a box showing the chosen person of a people list (head portrait,
// name in bold, "(主人)" after the host's name) with a drop arrow at its right edge. Pressing the
// arrow opens the people pop-up list right under the box; choosing a person there closes it and
// the box shows the new person. The box owns the list and passes the caller's records through to
// it (they stay the caller's and must outlive their rows).
#include <QWidget>

#include "skinctl/SkinPack.h"
#include "skinctl/pickers/ExCheckChildCtrl.h"

class CExButtonCheckCtrl : public QWidget {
public:
  static constexpr int kListId = 1256;

  explicit CExButtonCheckCtrl(QWidget* parent = nullptr);
  ~CExButtonCheckCtrl() override;

  bool Create(bool visible, const QRect& rect, QWidget* parent, int id);

  void AddStringItem(PeopleInfo* person) { list_.AddStringItem(person); }
  int DeleteItem(const PeopleInfo* person) { return list_.DeleteItem(person); }
  void DeleteAllItem() { list_.DeleteAllItem(); }
  int GetSelectItem(PeopleInfo* out) const;
  int GetHostPeopleInfo(PeopleInfo* out) const;
  // The list's operations; when the list accepts, the head image follows the selected person and
  // the box repaints.
  int SetSelectItem(int row);
  int SetHostItem();
  int SetHostItem(int row);
  void InvalidateAll();
  void InvalidateText() { update(textRect_); }
  void GetRectText(QRect& out) const { out = textRect_; }
  // Loads "Image/Normal/HeadImg/" + the portrait's file name as the head image; an empty name, or
  // one that is not a plain file name, shows "001-1.png".
  void SetHearImg(const QString& portrait);
  // Moves the box to its parent's origin, as large as its background and arrow pictures.
  void SetAutoSize();
  // Fits the list to its rows and shows it (telling the parent first) or hides it.
  void ShowChildList(bool show);

  CExCheckChildCtrl& List() { return list_; }
  QRect ArrowRect() const { return arrowRect_; }
  QRect HeadRect() const { return headRect_; }
  QString HeadImagePath() const { return headPath_; }
  bool Tracking() const { return tracking_; }

protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;

private:
  void ImageResourceImg();
  void Layout();
  void RefreshHead();

  CExCheckChildCtrl list_;
  bool created_ = false;
  bool tracking_ = false;
  bool pressed_ = false;
  bool overArrow_ = false;
  skinctl::ImagePtr background_, hoverBackground_, arrowHover_, arrowPressed_, arrowNormal_, head_;
  QString headPath_;
  QRect arrowRect_, textRect_, headRect_;
  QFont nameFont_, suffixFont_;
};
