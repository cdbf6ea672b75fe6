#pragma once
// A tree drawn row by row from the skin: row backgrounds (normal, hover, selected), an expand arrow
// for groups, an icon for leaves, delete and modify buttons on the selected or hovered row, and
// "新建" rows whose text is typed into an inline editor. The user's add, delete and modify requests
// go to the owner (the window three levels up) as messages, and the owner decides:
//
//   WM_USER + 500 (0, 0)       text entered in an add row (GetStrNewAddItem); 0 drops it
//   WM_USER + 501 (1, id)      delete clicked on a child item without children
//   WM_USER + 501 (0, id)      delete clicked on a group or top-level item; nonzero deletes it
//   WM_USER + 502 (0 or 1, id) modify clicked on a group or top-level item (0) or a child (1)
//
// Every item carries a TreeItemData record {kind, id}; the owner keeps the records of its items
// alive while the items exist, the tree owns those of the add rows it makes.
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "platform/gui/Message.h"
#include "skinctl/SkinPack.h"

class CEditEx;
using HTREEITEM = QTreeWidgetItem*;

struct TreeItemData {
  enum Kind { kAddRow = -1, kExcluded = -2, kGroupLike = 1 };
  int kind = 0;
  int id = 0;
};

constexpr platform::UINT WM_TREE_NEW_TEXT = platform::WM_USER + 500;
constexpr platform::UINT WM_TREE_DELETE = platform::WM_USER + 501;
constexpr platform::UINT WM_TREE_MODIFY = platform::WM_USER + 502;

class CTreeCtrlEx : public QTreeWidget {
public:
  static constexpr int kAddRowId = -10;

  explicit CTreeCtrlEx(QWidget* parent = nullptr);
  ~CTreeCtrlEx() override;

  // Loads the skin and draws from then on.
  void LoadItems();
  // Inserts an item as the last child of `parent` (null: the top level) with the owner's record.
  HTREEITEM InsertItem(const QString& text, HTREEITEM parent, TreeItemData* data);
  static TreeItemData* GetItemData(HTREEITEM item);
  // Adds a "新建" row as the last child of `parent` (null: the top level, which also draws the last
  // visible row as the top-level add row).
  void AddBtnGroup(HTREEITEM parent);
  // The item of the last delete or modify click, and its text.
  HTREEITEM GetCuOptItem(QString& text) const;
  // The add row that produced the last entered text, and that text.
  HTREEITEM GetCurEditItem(QString& text) const;
  void GetStrNewAddItem(QString& text) const { text = newText_; }
  // Depth-first from `start` and its following siblings: the item with that id (top level when
  // `topLevel`, else a child not of kind -2); null for id -1 or an item without a record.
  HTREEITEM FindItem(HTREEITEM start, int id, int topLevel) const;
  // The same walk: a child item with that text.
  HTREEITEM FindItem(HTREEITEM start, const QString& text) const;
  // The first item in that walk that has a parent.
  HTREEITEM FindFirstSunItem(HTREEITEM start) const;

  CEditEx* Editor() const { return editor_; }
  QRect DeleteButtonRect() const { return deleteRect_; }
  QRect ModifyButtonRect() const { return modifyRect_; }
  QRect ArrowRect() const { return arrowRect_; }
  int RowHeight() const;

protected:
  bool event(QEvent*) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

private:
  void ImageFromIDResource();
  QWidget* Owner() const;
  QRect TextRect(HTREEITEM item) const;
  bool IsGroup(HTREEITEM item) const;
  bool IsGroupChild(HTREEITEM item) const;
  void DrawItem(QPainter& p, HTREEITEM item, bool background);
  void PlaceEditor(HTREEITEM item, int& x, int top, int h, QPainter& p);
  platform::LRESULT OnEndEdit();
  void DeleteAsOwnerSays(HTREEITEM item, int id);
  template <class Match>
  HTREEITEM Walk(HTREEITEM start, const Match& match, bool stopWithoutRecord) const;

  std::vector<std::unique_ptr<TreeItemData>> addRecords_;
  std::vector<HTREEITEM> groups_;
  skinctl::ImagePtr background_, rowNormal_, rowHover_, rowSelected_;
  skinctl::ImagePtr collapsed_[3], expanded_[3], addIcon_[2], leafIcon_, delete_[3], modify_[3];
  QFont font_;
  QRect editorRect_, modifyRect_, deleteRect_, arrowRect_;
  HTREEITEM rootAddRow_ = nullptr, hot_ = nullptr, clicked_ = nullptr, editItem_ = nullptr,
            operated_ = nullptr;
  CEditEx* editor_ = nullptr;
  bool loaded_ = false;
  bool tracking_ = false;
  bool deleteHover_ = false, deletePressed_ = false, modifyHover_ = false, modifyPressed_ = false,
       arrowHover_ = false, arrowPressed_ = false, addHover_ = false;
  QString newText_;
  bool rootAddMode_ = false;
};
