#pragma once
// The index button list: up to 20 skinned category buttons stacked down a side panel, each with an
// icon at its left and a name; buttons 3 to 6 carry a "new" badge and button 7 is unavailable. A
// press on an available button selects it and tells the parent (WM_INDEX_ITEM_CLICKED).
#include <QWidget>
#include <array>

#include "platform/gui/Gdi.h"
#include "platform/gui/Message.h"
#include "skinctl/SkinPack.h"

// Sent to the parent when a press selects a button: wParam the button's index, lParam its id.
constexpr platform::UINT WM_INDEX_ITEM_CLICKED = platform::WM_USER + 200;

class CExButtonIndexCtrl : public QWidget {
public:
  static constexpr int kMaxItems = 20;
  enum State { kUnavailable = 0, kAvailable = 1, kBadged = 2 };

  explicit CExButtonIndexCtrl(QWidget* parent = nullptr);
  ~CExButtonIndexCtrl() override;

  // The buttons' normal, hover and pressed pictures (pack paths); an empty first path changes nothing.
  void SetItemPicPath(const QString& normal, const QString& hover, const QString& pressed);
  // The pack path prefix of the icons: a button's icon is prefix + name + ".png".
  void SetIndexFilePath(const QString& prefix) { iconPrefix_ = prefix; }
  // Adds a button (an empty name or a 21st button is ignored).
  void AddItemButton(const QString& name);
  // Selects a button without any check; an index outside the list shows no selection.
  void SetIndexItem(int index);
  int GetListIndex() const { return selected_; }
  // The first button under the point, or -1.
  int CheckPosition(const QPoint& point) const;
  // A title area's values: kept, never drawn.
  void SetTitlePath(const QString& normal, const QString& hover, const QString& pressed);
  void SetTitlePicPath(const QString& path);
  void SetTitleText(const QString& text);
  void SetTitleColor(platform::COLORREF colour);
  void SetBkColor(platform::COLORREF colour);
  void SetTitleFont(const platform::LOGFONTA&) {}

  int Count() const { return count_; }
  int HoverIndex() const { return hover_; }
  State StateOf(int index) const { return states_[static_cast<size_t>(index)]; }
  QRect ButtonRect(int index) const { return buttons_[static_cast<size_t>(index)]; }
  const QImage* CurrentHoverImage() const { return currentHover_; }

protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

private:
  bool Available(int index) const {
    return index >= 0 && index < count_ && states_[static_cast<size_t>(index)] != kUnavailable;
  }
  void Layout();  // the buttons' rectangles, one under the other from the top
  void SetBkPic(QPainter& p);
  void DrawComeBackItem(QPainter& p, int index);
  void DrawOverItem(QPainter& p, int index);
  void DrawSelItem(QPainter& p);
  QRect Highlight(int index) const;

  const QImage* currentHover_ = nullptr;  // one of the three button pictures
  skinctl::ImagePtr normal_, hoverPic_, pressed_, badge_;
  QString iconPrefix_;
  QFont font_;
  int count_ = 0;
  int selected_ = -1;
  int hover_ = -1;
  bool tracking_ = false;
  std::array<QRect, kMaxItems> buttons_, icons_, texts_;
  std::array<State, kMaxItems> states_;
  std::array<QString, kMaxItems> names_;
  std::array<skinctl::ImagePtr, kMaxItems> iconImages_;
  skinctl::ImagePtr titleNormal_, titleHover_, titlePressed_, titlePic_;
  QString titleText_;
  platform::COLORREF titleColour_ = 0, bkColour_ = 0;
};
