#pragma once
// A skinned tab strip over a page area: a fixed first tab "结果列表" for the owner's own content,
// then one tab per page (scrolled with two arrow buttons when they do not fit), the active one with
// a close button. Releasing the button over a tab tells the parent WM_NOTIFY code 1 with the tab's
// visible position in wParam, or -2 for the fixed first tab.
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "skinctl/SkinButton.h"
#include "skinctl/SkinPack.h"

class CZirIreTabCtrl : public QWidget {
public:
  static constexpr int kTabNotify = 1;
  static constexpr int kFirstTab = -2;
  static constexpr int kLeftButtonId = 6001;
  static constexpr int kRightButtonId = 6000;

  class CPageItem {
  public:
    virtual ~CPageItem() = default;
    void SetAutoDelete(int on) { autoDelete_ = on; }
    int AutoDelete() const { return autoDelete_; }
    QWidget* Page() const { return page_; }
    const QString& Title() const { return title_; }
    QRect TabRect() const { return tab_; }
    void DrawTab(QPainter& p, int style, bool active);

  private:
    friend class CZirIreTabCtrl;
    QRect tab_;
    QPointer<QWidget> page_;
    int autoDelete_ = 1;
    QString title_;
    skinctl::ImagePtr icon_;
    CZirIreTabCtrl* owner_ = nullptr;
  };

  explicit CZirIreTabCtrl(QWidget* parent = nullptr);
  ~CZirIreTabCtrl() override;

  bool Create(unsigned style, const QRect& rect, QWidget* parent, int id);
  // Adds a heap-allocated page the control then owns; an existing title is activated instead.
  CPageItem* AddPage(QWidget* page, const char* title, const QString& iconPath = {});
  bool RemovePage(int index, QWidget** out);
  bool RemovePage(const char* title, QWidget** out);
  void RemoveAllPage();
  bool ModifyPage(const QString& newTitle, const QString& oldTitle);
  int IsHavePage(const char* title) const;
  CPageItem* GetPageItem(unsigned index) const;
  CPageItem* GetActivePage() const;
  CPageItem* GetCurSelPageItem() const { return GetActivePage(); }
  int GetActiveIndex() const { return active_; }
  int GetCurrentCount() const { return static_cast<int>(pages_.size()); }
  void SetActivePage(int index);
  void UpdateWindow(int index, bool invalidatePages);
  void AutoSize(int unused, bool invalidatePages);
  QRect PageRect() const { return pageRect_; }
  void InvalidateTool();
  void SetResBtnBeSel();
  void SetImage();
  void SetFuncMenu(QWidget* menu) { funcMenu_ = menu; }
  void IsShowFuncBtn(bool on) { showFuncBtn_ = on; }

  int FirstVisible() const { return firstVisible_; }
  int VisibleCount() const { return visibleCount_; }
  bool FirstTabActive() const { return firstTabActive_; }
  QRect CloseRect() const { return closeRect_; }
  QRect FirstTabRect() const { return firstTabRect_; }
  CZirIreButton* LeftButton() const { return left_; }
  CZirIreButton* RightButton() const { return right_; }
  void OnMoveLeft();
  void OnMoveRight();

protected:
  bool event(QEvent*) override;  // the arrow buttons' WM_COMMAND
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;

private:
  int TabWidth() const;
  bool IsVisible(int index) const;
  void Hide(QWidget* page);

  int active_ = -1;
  int tabStyle_ = 1;
  std::vector<std::unique_ptr<CPageItem>> pages_;
  std::vector<QPointer<QWidget>> handedBack_;
  skinctl::ImagePtr activeTab_, inactiveTab_, close_[3], stripBk_;
  int stripHeight_ = 30;
  QFont tabFont_, firstTabFont_;
  QRect stripRect_, pageRect_;
  bool showFuncBtn_ = false;
  platform::COLORREF bandColour_ = 0x96C6DE;
  CZirIreButton* left_ = nullptr;
  CZirIreButton* right_ = nullptr;
  QPointer<QWidget> funcMenu_;
  QRect closeRect_;
  QRect firstTabRect_{5, 2, 82, 30};
  bool firstTabActive_ = true;
  int firstVisible_ = 0;
  int visibleCount_ = 5;
  bool scrolled_ = false;
  int closeLook_ = 0;
};
