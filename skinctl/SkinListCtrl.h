#pragma once
// A flat-coloured owner-drawn list with a list-box-like interface. In list-box mode it shows one
// full-width column; in report mode several columns under a skinned header. Its own scroll bars
// never show: a skinned thumb bar stands beside it when its four pictures are present.
// A click on a row tells the parent with WM_NOTIFY NM_CLICK; losing the focus with NM_KILLFOCUS.
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/gui/Gdi.h"
#include "skinctl/ScrollBars.h"
#include "skinctl/SkinPack.h"

class CSkinListCtrl;

// The header of a report-mode list; it lives only inside its list.
class CSkinHeaderCtrl : public QWidget {
public:
  explicit CSkinHeaderCtrl(QWidget* parent = nullptr);

  virtual void SetPic(const QString& background, const QString& divider, const QString& sortMark);
  void SetOwner(CSkinListCtrl* owner) { owner_ = owner; }
  void SetTextColor(platform::COLORREF c) { textColour_ = c; }
  void SetBkColor(platform::COLORREF c) { bkColour_ = c; }
  bool IsTracking() const { return tracking_; }
  int SortedColumn() const { return sortedColumn_; }
  bool ImagesLoaded() const { return imagesLoaded_; }

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

private:
  int DividerAt(int x) const;  // the column whose right edge is under x, or -1

  QPointer<CSkinListCtrl> owner_;
  skinctl::ImagePtr bkPic_, dividerPic_, sortPic_;
  QString style_ = QStringLiteral("normal");
  platform::COLORREF textColour_ = 0xFFFFFF;
  platform::COLORREF bkColour_ = 0x76554C;
  int sortedColumn_ = -1;
  bool imagesLoaded_ = false;
  bool tracking_ = false;
  int trackedColumn_ = -1;
};

class CSkinListCtrl : public QWidget, public IScrolledList {
public:
  explicit CSkinListCtrl(QWidget* parent = nullptr);
  ~CSkinListCtrl() override;

  void Init(bool showHeader, bool listBoxMode, bool unused = false);
  void CreateVertScroll();

  void ResetContent();
  int GetCount() const { return static_cast<int>(rows_.size()); }
  int AddString(const char* text);
  int AddString(int index, const char* text);
  int InsertString(int index, const char* text);
  bool DeleteString(unsigned index);
  void GetItemText(int index, QString& out) const;
  void GetItemText(QString& out) const;
  QString GetItemText(int row, int column) const;
  bool SetItemText(int row, int column, const QString& text);
  bool SetItemData(int row, long data);
  bool SetCurSel(int index);
  int GetCurSel() const { return selected_; }
  void Sort(int unused = 0);
  void SetLineFont(int column, const QFont& font);
  void SetScrollWidth(int w) { scrollWidth_ = w; }
  int GetScrollWidth() const { return scrollWidth_; }
  void SetTextColor(platform::COLORREF c) { textColour_ = c; }
  void SetBkColor(platform::COLORREF c) { bkColour_ = c; }
  void SetBorderColor(platform::COLORREF c) { borderColour_ = c; }
  void SetSelColor(platform::COLORREF text, platform::COLORREF background);
  void SetHeaderBkColor(platform::COLORREF c) { header_->SetBkColor(c); }
  void SetHeaderTextColor(platform::COLORREF c) { header_->SetTextColor(c); }
  void UpdateList() override;

  // Report-mode columns.
  int InsertColumn(int index, const QString& title, int width);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  QString ColumnTitle(int i) const { return columns_[static_cast<size_t>(i)].title; }
  int ColumnWidth(int i) const { return columns_[static_cast<size_t>(i)].width; }
  void SetColumnWidth(int i, int width);

  // Scrolling, in rows.
  int RowHeight() const;
  QWidget* ListWidget() override { return this; }
  int TopRow() const override { return topRow_; }
  int ScrollLimit() const override;  // the largest top row
  void ScrollRows(int rows) override;
  int RowAt(QPoint p) const;
  bool IsListBoxMode() const { return listBoxMode_; }
  CSkinHeaderCtrl* Header() const { return header_; }
  CSkinVertScrollBar* ScrollBar() const { return scrollBar_; }

protected:
  bool event(QEvent*) override;  // WM_VSCROLL from the thumb bar
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void wheelEvent(QWheelEvent*) override;
  void focusOutEvent(QFocusEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent*) override;

  skinctl::ImagePtr scrollUp_, scrollDown_, scrollSpan_, scrollThumb_;

private:
  struct Row {
    std::vector<QString> cells;
    long data = 0;
  };
  struct Column {
    QString title;
    int width;
  };
  int BodyTop() const;
  void LayoutHeader();

  CSkinHeaderCtrl* header_;
  CSkinVertScrollBar* scrollBar_ = nullptr;
  std::vector<Row> rows_;
  std::vector<Column> columns_;
  int selected_ = -1;
  int topRow_ = 0;
  platform::COLORREF textColour_ = 0xFFFFFF;
  platform::COLORREF selTextColour_ = 0x0064FF;
  platform::COLORREF bkColour_ = 0x000000;
  platform::COLORREF selBkColour_ = 0x323232;
  platform::COLORREF borderColour_ = 0xFFFFFF;
  int scrollWidth_ = 20;
  int lineFontColumn_ = -1;
  bool listBoxMode_ = true;
  bool showHeader_ = false;
  QFont lineFont_;
};

// The preset list of the combo box's drop window: loads the thumb bar's four pictures from files
// beside the program.
class CZirIreListBox : public CSkinListCtrl {
public:
  explicit CZirIreListBox(QWidget* parent = nullptr);
  virtual void SetStyle(const QString& style, unsigned long colour) { (void)style, (void)colour; }
};
