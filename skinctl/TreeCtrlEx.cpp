#include "skinctl/TreeCtrlEx.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/Gdi.h"
#include "skinctl/DrawBase.h"
#include "skinctl/EditEx.h"

using skinctl::Drawable;

namespace {

constexpr int kDataRole = Qt::UserRole + 41;
constexpr int kDefaultRowHeight = 28;
constexpr int kEditorId = 100;

HTREEITEM NextSibling(const QTreeWidget* tree, HTREEITEM item) {
  if (QTreeWidgetItem* parent = item->parent()) {
    const int i = parent->indexOfChild(item);
    return i + 1 < parent->childCount() ? parent->child(i + 1) : nullptr;
  }
  const int i = tree->indexOfTopLevelItem(item);
  return i + 1 < tree->topLevelItemCount() ? tree->topLevelItem(i + 1) : nullptr;
}

int Depth(HTREEITEM item) {
  int depth = 0;
  for (HTREEITEM p = item->parent(); p; p = p->parent()) ++depth;
  return depth;
}

bool IsWithin(HTREEITEM item, HTREEITEM ancestor) {
  for (HTREEITEM p = item; p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}

}  // namespace

CTreeCtrlEx::CTreeCtrlEx(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setFrameShape(QFrame::NoFrame);
  setIndentation(16);
  setMouseTracking(true);
  font_ = platform::ToQFont(platform::MakeLogFont(15, 400, "Arial"));
  setFont(font_);
}

CTreeCtrlEx::~CTreeCtrlEx() = default;

void CTreeCtrlEx::ImageFromIDResource() {
  const QString dir = QStringLiteral("Image/Normal/PeopleList/");
  auto load = [&dir](const char* name) { return skinctl::LoadPackImage(dir + QString::fromUtf8(name)); };
  background_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Mirova/左侧窗口-5.png"));
  rowNormal_ = load("左侧菜单栏-常态.png");
  rowHover_ = load("左侧菜单栏-经过态.png");
  rowSelected_ = load("左侧菜单栏-选中.png");
  const char* right[] = {"箭头右-1.png", "箭头右-2.png", "箭头右-3.png"};
  const char* down[] = {"箭头下-1.png", "箭头下-2.png", "箭头下-3.png"};
  const char* del[] = {"删除-1.png", "删除-2.png", "删除-3.png"};
  const char* mod[] = {"修改-1.png", "修改-2.png", "修改-3.png"};
  for (int i = 0; i < 3; ++i) {
    collapsed_[i] = load(right[i]);
    expanded_[i] = load(down[i]);
    delete_[i] = load(del[i]);
    modify_[i] = load(mod[i]);
  }
  addIcon_[0] = load("新建-1.png");
  addIcon_[1] = load("新建-2.png");
  leafIcon_ = load("icon.png");
}

void CTreeCtrlEx::LoadItems() {
  ImageFromIDResource();
  loaded_ = true;
  viewport()->update();
}

int CTreeCtrlEx::RowHeight() const {
  return Drawable(rowNormal_) ? rowNormal_->height() : kDefaultRowHeight;
}

TreeItemData* CTreeCtrlEx::GetItemData(HTREEITEM item) {
  return item ? reinterpret_cast<TreeItemData*>(item->data(0, kDataRole).value<quintptr>()) : nullptr;
}

HTREEITEM CTreeCtrlEx::InsertItem(const QString& text, HTREEITEM parent, TreeItemData* data) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, text);
  item->setData(0, kDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
  item->setSizeHint(0, QSize(0, RowHeight()));
  return item;
}

void CTreeCtrlEx::AddBtnGroup(HTREEITEM parent) {
  addRecords_.push_back(std::make_unique<TreeItemData>(TreeItemData{TreeItemData::kAddRow, kAddRowId}));
  HTREEITEM row = InsertItem(QStringLiteral("新建"), parent, addRecords_.back().get());
  groups_.push_back(parent);
  if (!parent) {
    rootAddMode_ = true;
    groups_.push_back(row);
  }
}

HTREEITEM CTreeCtrlEx::GetCuOptItem(QString& text) const {
  if (operated_) text = operated_->text(0);
  return operated_;
}

HTREEITEM CTreeCtrlEx::GetCurEditItem(QString& text) const {
  text = newText_;
  return editItem_;
}

template <class Match>
HTREEITEM CTreeCtrlEx::Walk(HTREEITEM start, const Match& match, bool stopWithoutRecord) const {
  for (HTREEITEM item = start; item; item = NextSibling(this, item)) {
    if (stopWithoutRecord && !GetItemData(item)) return nullptr;
    if (match(item)) return item;
    if (item->childCount() > 0)
      if (HTREEITEM found = Walk(item->child(0), match, stopWithoutRecord)) return found;
  }
  return nullptr;
}

HTREEITEM CTreeCtrlEx::FindItem(HTREEITEM start, int id, int topLevel) const {
  if (id == -1) return nullptr;
  return Walk(
      start,
      [id, topLevel](HTREEITEM item) {
        const TreeItemData* data = GetItemData(item);
        if (data->id != id) return false;
        return topLevel ? item->parent() == nullptr
                        : item->parent() != nullptr && data->kind != TreeItemData::kExcluded;
      },
      true);
}

HTREEITEM CTreeCtrlEx::FindItem(HTREEITEM start, const QString& text) const {
  return Walk(
      start, [&text](HTREEITEM item) { return item->parent() && item->text(0) == text; }, false);
}

HTREEITEM CTreeCtrlEx::FindFirstSunItem(HTREEITEM start) const {
  return Walk(
      start, [](HTREEITEM item) { return item->parent() != nullptr; }, false);
}

QWidget* CTreeCtrlEx::Owner() const {
  QWidget* w = parentWidget();
  for (int i = 0; i < 2 && w; ++i) w = w->parentWidget();
  return w;
}

bool CTreeCtrlEx::IsGroup(HTREEITEM item) const {
  return item->childCount() > 0 || !item->parent();
}

bool CTreeCtrlEx::IsGroupChild(HTREEITEM item) const {
  const TreeItemData* data = GetItemData(item);
  if (!data || data->id == kAddRowId || data->kind == TreeItemData::kAddRow) return false;
  return std::find(groups_.begin(), groups_.end(), item->parent()) != groups_.end();
}

QRect CTreeCtrlEx::TextRect(HTREEITEM item) const {
  QRect r = visualItemRect(item);
  r.setLeft(indentation() * (Depth(item) + 1));
  return r;
}

void CTreeCtrlEx::PlaceEditor(HTREEITEM item, int& x, int top, int h, QPainter& p) {
  if (editor_ && item == clicked_) {
    const QRect text = TextRect(item);
    editorRect_ =
        QRect(QPoint(text.left() + 16, text.top()), QPoint(viewport()->width() - 1 - 20, text.bottom()));
    editor_->setGeometry(editorRect_);
    if (editor_->isVisible()) addHover_ = false;
  }
  const skinctl::ImagePtr& icon = addHover_ && item == hot_ ? addIcon_[1] : addIcon_[0];
  if (Drawable(icon)) p.drawImage(x - 5, top + (h - 21) / 2, *icon);
  x += 18;
}

void CTreeCtrlEx::DrawItem(QPainter& p, HTREEITEM item, bool background) {
  const TreeItemData* data = GetItemData(item);
  const QRect row = visualItemRect(item);
  const int top = row.top(), h = row.height(), W = viewport()->width();
  const bool selected = item->isSelected(), hot = item == hot_ && tracking_;
  int x = TextRect(item).left();
  if (background) {
    if (selected && Drawable(rowSelected_))
      p.drawImage(QRect(0, top - 1, W, h + 1), *rowSelected_);
    else if (!selected && Drawable(rowNormal_))
      p.drawImage(QRect(0, top, W, h), *rowNormal_);
    if (hot && Drawable(rowHover_)) p.drawImage(QRect(0, top - 1, W, h + 1), *rowHover_);
  }
  const bool addRow = data && data->kind == TreeItemData::kAddRow;
  if (addRow && Drawable(addIcon_[0]) && Drawable(addIcon_[1])) PlaceEditor(item, x, top, h, p);
  if (IsGroup(item) || IsGroupChild(item) || (data && data->kind == TreeItemData::kGroupLike)) {
    const QRect arrow(QPoint(x, top + (h - 16) / 2), collapsed_[0]->size());
    if (hot) arrowRect_ = arrow;
    const int look = hot && arrowHover_ && arrowPressed_ ? 2 : hot && arrowHover_ ? 1 : 0;
    const skinctl::ImagePtr& img = item->isExpanded() ? expanded_[look] : collapsed_[look];
    if (Drawable(img)) p.drawImage(arrow, *img);
    x += 16;
  } else if (!addRow) {
    if (Drawable(leafIcon_)) p.drawImage(x, top + (h - 19) / 2, *leafIcon_);
    x += 19;
  }
  if (data && data->kind != TreeItemData::kExcluded && !addRow && data->kind != TreeItemData::kGroupLike &&
      (selected || hot)) {
    const QRect modify(QPoint(W - 48, top + (h - 16) / 2), modify_[0] ? modify_[0]->size() : QSize(16, 16));
    const QRect del(QPoint(W - 25, top + (h - 16) / 2), delete_[0] ? delete_[0]->size() : QSize(16, 16));
    if (hot) {
      modifyRect_ = modify;
      deleteRect_ = del;
    }
    const int modifyLook = hot && modifyHover_ && modifyPressed_ ? 2 : hot && modifyHover_ ? 1 : 0;
    const int deleteLook = hot && deleteHover_ && deletePressed_ ? 2 : hot && deleteHover_ ? 1 : 0;
    if (Drawable(modify_[modifyLook])) p.drawImage(modify, *modify_[modifyLook]);
    if (Drawable(delete_[deleteLook])) p.drawImage(del, *delete_[deleteLook]);
  }
  p.setFont(font_);
  p.setPen(palette().color(QPalette::Text));
  if (!(addRow && editor_ && editor_->isVisible() && item == clicked_))
    platform::DrawText(p, QRect(QPoint(x, top), QPoint(W - 1, row.bottom())), item->text(0),
                       platform::DT_SINGLELINE | platform::DT_VCENTER | platform::DT_WORD_ELLIPSIS);
}

void CTreeCtrlEx::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (Drawable(background_)) skinctl::TileImage(p, viewport()->rect(), *background_);
  // Button areas belong to the row under the mouse as drawn now.
  deleteRect_ = modifyRect_ = arrowRect_ = QRect();
  if (!loaded_ || !Drawable(collapsed_[0])) return;
  std::vector<HTREEITEM> visible;
  for (HTREEITEM item = itemAt(QPoint(1, 1)); item && visualItemRect(item).top() < viewport()->height();
       item = itemBelow(item))
    visible.push_back(item);
  if (visible.empty()) return;
  int total = 0;
  for (QTreeWidgetItemIterator it(this); *it; ++it) ++total;
  const bool rootRow = rootAddMode_ && Drawable(addIcon_[0]) && Drawable(addIcon_[1]);
  // The last visible row is the top-level add row when there is one.
  const size_t pass = rootRow ? visible.size() - 1 : visible.size();
  if (total != 1 || !rootRow)
    for (size_t i = 0; i < pass; ++i) DrawItem(p, visible[i], true);
  if (rootRow) {
    rootAddRow_ = visible.back();
    const QRect row = visualItemRect(rootAddRow_);
    int x = TextRect(rootAddRow_).left();
    PlaceEditor(rootAddRow_, x, row.top(), row.height(), p);
    if (!(editor_ && editor_->isVisible())) {
      p.setFont(font_);
      p.setPen(palette().color(QPalette::Text));
      platform::DrawText(p, QRect(QPoint(x, row.top()), QPoint(viewport()->width() - 1, row.bottom())),
                         rootAddRow_->text(0),
                         platform::DT_SINGLELINE | platform::DT_VCENTER | platform::DT_WORD_ELLIPSIS);
    }
  }
}

void CTreeCtrlEx::DeleteAsOwnerSays(HTREEITEM item, int id) {
  if (!platform::SendMessage(Owner(), WM_TREE_DELETE, 0, id)) return;
  for (HTREEITEM* held : {&hot_, &clicked_, &editItem_, &operated_, &rootAddRow_})
    if (*held && IsWithin(*held, item)) *held = nullptr;
  groups_.erase(
      std::remove_if(groups_.begin(), groups_.end(), [item](HTREEITEM g) { return g && IsWithin(g, item); }),
      groups_.end());
  delete item;
}

void CTreeCtrlEx::mousePressEvent(QMouseEvent* e) {
  setFocus();
  const QPoint at = e->position().toPoint();
  HTREEITEM item = itemAt(at);
  if (!item) return;
  clicked_ = item;
  const TreeItemData* data = GetItemData(item);
  const int id = data ? data->id : 0;
  if (data && data->kind == TreeItemData::kAddRow) {
    if (!editor_) {
      editor_ = new CEditEx(this);
      editor_->Create(true, QRect(), this, kEditorId);
      editor_->SetTextColor(0x000000);
      editor_->SetBKColor(0x4B89C2);
      editor_->SetBorderColor(0x2B69A1);
      platform::LOGFONTA font = platform::MakeLogFont(19, 400, "宋体");
      font.lfCharSet = 134;
      editor_->SetTextFont(font);
    }
    const QRect text = TextRect(item);
    editorRect_ =
        QRect(QPoint(text.left() + 16, text.top()), QPoint(viewport()->width() - 1 - 20, text.bottom()));
    editor_->show();
    editor_->setGeometry(editorRect_);
    editor_->setFocus();
  }
  const bool child = item->parent() && item->childCount() == 0;
  if (deleteRect_.contains(at)) {
    deletePressed_ = true;
    operated_ = item;
    if (child)
      platform::SendMessage(Owner(), WM_TREE_DELETE, 1, id);
    else
      DeleteAsOwnerSays(item, id);
    viewport()->update();
    return;
  }
  deletePressed_ = false;
  if (modifyRect_.contains(at)) {
    operated_ = item;
    platform::SendMessage(Owner(), WM_TREE_MODIFY, child ? 1 : 0, id);
    modifyPressed_ = true;
    viewport()->update();
    return;
  }
  modifyPressed_ = false;
  item->setExpanded(!item->isExpanded());
  if (arrowRect_.contains(at)) {
    arrowPressed_ = true;
  } else {
    arrowPressed_ = false;
    setCurrentItem(item);
  }
  viewport()->update();
}

void CTreeCtrlEx::mouseReleaseEvent(QMouseEvent*) {
  deletePressed_ = modifyPressed_ = arrowPressed_ = arrowHover_ = false;
  viewport()->update();
}

void CTreeCtrlEx::mouseDoubleClickEvent(QMouseEvent* e) {
  setFocus();
  if (HTREEITEM item = itemAt(e->position().toPoint()); item && item->childCount() > 0)
    item->setExpanded(!item->isExpanded());
  viewport()->update();
}

void CTreeCtrlEx::mouseMoveEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  tracking_ = true;
  hot_ = itemAt(at);
  deleteHover_ = deleteRect_.contains(at);
  modifyHover_ = modifyRect_.contains(at);
  arrowHover_ = arrowRect_.contains(at);
  const TreeItemData* data = GetItemData(hot_);
  addHover_ = hot_ && (hot_ == rootAddRow_ || (data && data->kind == TreeItemData::kAddRow));
  if (editor_ && editor_->isVisible())
    viewport()->update(QRect(0, 0, viewport()->width(), std::max(0, editorRect_.top() - 2)));
  else
    viewport()->update();
}

void CTreeCtrlEx::leaveEvent(QEvent* e) {
  tracking_ = false;
  viewport()->update();
  QTreeWidget::leaveEvent(e);
}

void CTreeCtrlEx::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    setFocus();
    return;
  }
  QTreeWidget::keyPressEvent(e);
}

platform::LRESULT CTreeCtrlEx::OnEndEdit() {
  editItem_ = clicked_;
  if (!editor_) return 1;
  const QString text = editor_->text();
  if (text.isEmpty()) {
    editor_->hide();
    viewport()->update();
    return 1;
  }
  newText_ = text;
  const platform::LRESULT answer = platform::SendMessage(Owner(), WM_TREE_NEW_TEXT, 0, 0);
  editor_->clear();
  editor_->hide();
  if (answer == 0) return 0;
  viewport()->update();
  return 1;
}

bool CTreeCtrlEx::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    if (m->message == WM_EDIT_BEGIN) {
      if (editor_) editor_->clear();
      m->result = 1;
    } else if (m->message == WM_EDIT_END) {
      m->result = OnEndEdit();
    }
    return true;
  }
  return QTreeWidget::event(e);
}
