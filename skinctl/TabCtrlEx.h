#pragma once
// A window of pages with a skinned row of tabs along its top: one page at a time is shown below the
// tabs, pages are found by their titles, and a click on a tab shows its page and tells the parent
// (WM_USER + 891 posted on the press, WM_NOTIFY on the release, both with the tab's position among
// the visible tabs). When more tabs than fit, the row starts at a scroll offset.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <list>
#include <memory>

#include "platform/gui/Gdi.h"
#include "platform/gui/Message.h"
#include "skinctl/SkinPack.h"

class CZirIreButton;
class CTabCtrlEx;

constexpr platform::UINT WM_TAB_PRESSED = platform::WM_USER + 891;

class CTabCtrlEx : public QWidget {
public:
  static constexpr int kTabHeight = 35;
  static constexpr int kScrollRightId = 6000;
  static constexpr int kScrollLeftId = 6001;
  static constexpr int kReservedWidth = 180;  // room at the right of the tabs
  static constexpr int kFunctionButton = -2;  // the active index while the function button is chosen
  static constexpr platform::COLORREF kTitleColour = 0x143167;

  class CPageItem {
  public:
    virtual ~CPageItem();
    void SetAutoDelete(int on) { autoDelete = on; }

    QRect tab;
    QPointer<QWidget> page;
    int autoDelete = 1;
    QString title;
    skinctl::ImagePtr icon;
    CTabCtrlEx* owner = nullptr;
  };

  explicit CTabCtrlEx(QWidget* parent = nullptr);
  ~CTabCtrlEx() override;

  // The low four bits of `style` are the tab style (0 counts as 1); only style 1 lays out tabs.
  bool Create(unsigned style, const QRect& rect, QWidget* parent, int id);
  // Adds a page (made a child of the control); a title already present activates that page instead.
  CPageItem* AddPage(QWidget* page, const char* title, const QString& iconPath);
  // Adds a page the factory makes as a child of the control; false when it makes none.
  bool AddPage(const std::function<QWidget*(QWidget* parent)>& makePage, const char* title,
               const QString& iconPath);
  // Destroys the page at `index` and activates the one before it (or the first); `out` gets null.
  bool RemovePage(int index, QWidget** out = nullptr);
  bool RemovePage(const char* title, QWidget** out = nullptr);
  void RemoveAllPage();
  bool ModifyPage(const QString& newTitle, const QString& oldTitle);
  int IsHavePage(const char* title) const;
  CPageItem* GetPageItem(int index) const;
  CPageItem* GetActivePage() const { return GetPageItem(active_); }
  CPageItem* GetCurSelPageItem() const { return GetPageItem(active_); }
  int GetActiveIndex() const { return active_; }
  int GetCurrentCount() const { return static_cast<int>(pages_.size()); }
  // -2 hides the active page for the function button; another index shows that page.
  void SetActivePage(int index);
  void UpdateWindow(int index, bool redraw);
  void AutoSize(int index, bool redraw);
  // The page area.
  QRect GetClientRect() const { return pageArea_; }
  // A picture to draw under the tabs (the parent's background); null drops it. Not owned.
  void SetBackDc(const QImage* background);
  void InvalidateTool() { update(QRect(0, 0, width(), kTabHeight)); }
  void SetImage();
  void SetFuncMenu(QWidget* menu) { funcMenu_ = menu; }
  void IsShowFuncBtn(bool show) { showFuncBtn_ = show; }
  void SetResBtnBeSel();

  int FirstVisibleTab() const { return firstVisible_; }
  int VisibleCount() const { return visibleCount_; }
  int TabWidth() const { return skinctl::Width(activeTab_); }
  CZirIreButton* ScrollButton(int id) const { return id == kScrollLeftId ? scrollLeft_ : scrollRight_; }

protected:
  bool event(QEvent*) override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

private:
  void HidePage(CPageItem* item);
  void DrawTab(QPainter& p, const CPageItem& item, bool active) const;
  void OnMoveLeft();
  void OnMoveRight();
  int VisibleTabAt(const QPoint& point) const;  // position among the visible tabs, or -1

  int active_ = -1;
  int tabStyle_ = 1;
  std::list<std::unique_ptr<CPageItem>> pages_;
  skinctl::ImagePtr activeTab_, inactiveTab_;
  QFont titleFont_, activeTitleFont_;
  QRect tabStrip_, pageArea_;
  QRect funcRect_;  // the function button is never laid out: it stays empty
  bool showFuncBtn_ = false;
  bool funcSelected_ = false;
  CZirIreButton* scrollLeft_ = nullptr;
  CZirIreButton* scrollRight_ = nullptr;
  QWidget* funcMenu_ = nullptr;
  int firstVisible_ = 0;
  int visibleCount_ = 5;
  bool movedByButton_ = false;
  const QImage* background_ = nullptr;
};
