#pragma once
// A skinned vertical index: a title bar of three pictures with a centred title, a picture panel
// previewing the selected item, and a column of up to 20 item buttons. A click on an item selects
// it and tells the parent WM_NOTIFY code 1025 with the index in wParam.
#include <QFont>
#include <QRect>
#include <QWidget>
#include <array>

#include "platform/gui/Gdi.h"
#include "skinctl/SkinPack.h"

class CZirIreIndexCtrl : public QWidget {
public:
  static constexpr int kMaxItems = 20;
  static constexpr int kNotifyCode = 1025;  // WM_USER + 1

  explicit CZirIreIndexCtrl(QWidget* parent = nullptr);

  void SetTitlePath(const QString& left, const QString& middle, const QString& right);
  void SetTitlePicPath(const QString& path);
  void SetItemPicPath(const QString& normal, const QString& hover, const QString& selected);
  void SetIndexFilePath(const QString& prefix) { itemPrefix_ = prefix; }
  // False when the name is empty or all 20 slots are taken.
  bool AddItemButton(const QString& name);
  void SetTitleText(const QString& text);
  void SetTitleColor(platform::COLORREF c);
  void SetBkColor(platform::COLORREF c);
  void SetTitleFont(const platform::LOGFONTA&) {}
  // -1 clears the selection; an index past the items added is refused.
  bool SetIndexItem(int index);
  int GetListIndex() const { return selected_; }
  int CheckPosition(QPoint p) const;
  int ItemCount() const { return count_; }
  QRect ItemRect(int i) const { return items_[static_cast<size_t>(i)]; }
  // Lays the control out and draws it into its buffer.
  void SetBkPic();

protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

private:
  void DrawItem(QPainter& p, int i, const skinctl::ImagePtr& pic, platform::COLORREF colour);
  const skinctl::ImagePtr& StateImage() const;

  skinctl::ImagePtr titleLeft_, titleRight_, titleMiddle_, panel_, itemHover_, itemSelected_, itemNormal_;
  enum class Look { Normal, Hover, Selected } look_ = Look::Normal;
  QString titleText_ = QStringLiteral("List");
  QString itemPrefix_;
  platform::COLORREF bkColour_ = 0x6BA6D4;
  platform::COLORREF titleColour_ = 0x01265D;
  QFont titleFont_, itemFont_;
  QImage buffer_;
  int count_ = 0;
  int selected_ = 0;
  int hover_ = -1;
  std::array<QRect, kMaxItems> items_{};
  std::array<QString, kMaxItems> texts_{};
  std::array<skinctl::ImagePtr, kMaxItems> pictures_{};
  QRect panelRect_;
};
