#pragma once
// The strip of popular tools: a label, a row of small tool icons with a hover background and a tip
// with the tool's name, and a drop arrow that opens a skinned menu of further entries. Choosing a
// tool or an entry records its name and tells the parent (WM_USER + 101); the parent reads the name
// with GetSelectCString. A chosen entry stays disabled in the menu until something else is chosen.
#include <memory>
#include <vector>

#include "platform/gui/Message.h"
#include "skinctl/DrawBase.h"

class CMenuEx;

constexpr platform::UINT WM_TOOL_CHOSEN = platform::WM_USER + 101;

// The tool's name over the strip, in a small window of its own.
class CToolRollCtlTip : public CBaseDrawWnd {
public:
  explicit CToolRollCtlTip(QWidget* parent);
  void SetText(const QString& text);
  const QString& Text() const { return text_; }

protected:
  void paintEvent(QPaintEvent*) override;

private:
  QString text_;
  skinctl::ImagePtr background_;
  QFont font_;
};

class CToolRollCtl : public CBaseDrawWnd {
public:
  static constexpr int kFirstMenuId = 3101;

  explicit CToolRollCtl(QWidget* parent = nullptr);
  ~CToolRollCtl() override;

  bool Create(bool visible, const QRect& rect, QWidget* parent, int id);
  // A tool: its icon is "Image/Normal/MainFrm/" + name + ".png". A button tool reports its name
  // without becoming the selection.
  void AddItem(const QString& name, int button);
  // A menu entry; an empty text adds a separator.
  void AddMenuItem(const QString& text);
  void GetSelectCString(QString& text) const { text = selected_; }
  void ClearSelectItem();

  CToolRollCtlTip& Tip() { return tip_; }
  CMenuEx& Menu() { return *menu_; }
  QRect ItemRect(int i) const { return items_[static_cast<size_t>(i)].rect; }
  QRect ArrowRect() const { return arrowRect_; }
  int SelectedTool() const { return selectedTool_; }
  int SelectedMenu() const { return selectedMenu_; }
  int MenuCount() const { return menuCount_; }
  // The menu's command handler, as the posted WM_COMMAND reaches it.
  void OnCommand(int id);

protected:
  bool event(QEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;

private:
  struct Tool {
    QString name;
    QRect rect;
    skinctl::ImagePtr icon;
    bool hover = false;
    bool selected = false;
    bool button = false;
    bool pressed = false;
  };
  void ImageFromIDResource();
  void SetCString(const QString& text);
  void MoveTipWnd(const QRect& toolRect);
  void HideTip();

  CToolRollCtlTip tip_;
  std::vector<Tool> items_;
  std::vector<QString> menuTexts_;
  std::unique_ptr<CMenuEx> menu_;
  skinctl::ImagePtr capLeft_, middle_, capRight_, hoverBk_, label_, arrow_[3];
  QRect strip_{30, 5, 0, 0};
  QRect arrowRect_;
  bool tracking_ = false, arrowHover_ = false, arrowPressed_ = false;
  int hovered_ = -1, selectedTool_ = -1, selectedMenu_ = -1, menuCount_ = 0;
  QString selected_;
};
