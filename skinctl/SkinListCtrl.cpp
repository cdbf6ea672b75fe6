/*
 * Keeps rows and columns in plain vectors and paints them itself, with a CSkinHeaderCtrl child
 * over the columns in report mode and, when its four thumb-bar pictures load, a CSkinVertScrollBar
 * placed beside it as a sibling. The header reads column titles and widths from its owner and
 * writes widths back while a divider is dragged. Scrolling is counted in whole rows through
 * topRow_, which every path clamps to ScrollLimit(). Init must run before use, because it picks
 * the mode, wires the header and creates the thumb bar. Every change to content or selection ends
 * in UpdateList().
 */
#include "skinctl/SkinListCtrl.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/gui/Message.h"
#include "skinctl/DrawBase.h"

using skinctl::Drawable;

namespace {
constexpr int kDefaultHeaderHeight = 24;
// Builds paths such as program folder + "/image/normal/controls/SkinListBox/header_bk.png" from
// the folder beside the program, not from the skin pack.
QString FileImagePath(const QString& style, const QString& relative) {
  return skinctl::ProgramFolder() + QStringLiteral("/image/") + style + relative;
}
}  // namespace

// ======== CSkinHeaderCtrl

CSkinHeaderCtrl::CSkinHeaderCtrl(QWidget* parent) : QWidget(parent) {
  // Tracking lets moves without a pressed button switch the cursor over dividers.
  setMouseTracking(true);
  resize(width(), kDefaultHeaderHeight);
}

void CSkinHeaderCtrl::SetPic(const QString& background, const QString& divider, const QString& sortMark) {
  bkPic_ = skinctl::LoadFileImage(FileImagePath(style_, background));
  dividerPic_ = skinctl::LoadFileImage(FileImagePath(style_, divider));
  sortPic_ = skinctl::LoadFileImage(FileImagePath(style_, sortMark));
  // A missing background keeps the header's height rather than collapsing it to nothing.
  if (Drawable(bkPic_)) resize(width(), bkPic_->height());
  // From here on, paintEvent and DividerAt's drawing choices depend on the background picture, not
  // on this flag alone.
  imagesLoaded_ = true;
  update();
}

void CSkinHeaderCtrl::paintEvent(QPaintEvent*) {
  QPainter target(this);
  CMemDC buffer(&target, width(), height());
  QPainter p(&buffer);
  p.setPen(platform::ToQColor(textColour_));
  // Without a drawable background the plain colour fills from y = 1, leaving the top pixel row as
  // the parent shows it.
  if (imagesLoaded_ && Drawable(bkPic_)) {
    p.fillRect(rect(), QBrush(*bkPic_));
  } else {
    p.fillRect(QRect(0, 1, width(), height() - 1), platform::ToQColor(bkColour_));
  }
  // Without an owner there are no columns, so only the background is drawn.
  if (!owner_) return;
  platform::LOGFONTA lf;
  // The title font is as tall as the header itself, so a 24-pixel header asks for a 24-pixel font.
  lf.lfHeight = height();
  lf.lfFaceName = "Sevenet 7";
  QFont font = platform::ToQFont(lf);
  int x = 0;
  // Columns are laid out left to right from their widths: widths 100 and 80 give cells spanning
  // 0–99 and 100–179.
  for (int i = 0; i < owner_->ColumnCount(); ++i) {
    const QRect item(x, 0, owner_->ColumnWidth(i), height());
    x += item.width();
    if (imagesLoaded_ && Drawable(bkPic_)) {
      if (Drawable(dividerPic_))
        p.drawImage(item.right() + 1 - dividerPic_->width(), item.top(), *dividerPic_);
      // The sort mark sits 22 pixels in from the column's right edge and 4 pixels down.
      if (i == sortedColumn_ && Drawable(sortPic_)) p.drawImage(item.right() + 1 - 22, 4, *sortPic_);
    } else {
      p.setPen(platform::ToQColor(textColour_));
      // With no pictures, a line in the text colour marks each column's right edge instead.
      p.drawLine(item.right(), 1, item.right(), item.height());
    }
    p.setFont(font);
    p.setPen(platform::ToQColor(textColour_));
    platform::DrawText(p, item, owner_->ColumnTitle(i),
                       platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
  }
}

int CSkinHeaderCtrl::DividerAt(int x) const {
  if (!owner_) return -1;
  int right = 0;
  for (int i = 0; i < owner_->ColumnCount(); ++i) {
    right += owner_->ColumnWidth(i);
    // A press within 3 pixels of a right edge counts: with widths 100 and 80, x = 102 gives column
    // 0 and x = 177 gives column 1.
    if (std::abs(x - right) <= 3) return i;
  }
  return -1;
}

void CSkinHeaderCtrl::mousePressEvent(QMouseEvent* e) {
  if (!owner_) return;
  const QPoint pt = e->position().toPoint();
  // On a divider the press starts dragging the column's width instead of sorting.
  trackedColumn_ = DividerAt(pt.x());
  if (trackedColumn_ >= 0) {
    tracking_ = true;
    return;
  }
  int x = 0;
  for (int i = 0; i < owner_->ColumnCount(); ++i) {
    QRect item(x, 0, owner_->ColumnWidth(i), height());
    x += item.width();
    if (!item.contains(pt)) continue;
    // Pressing the sorted column again only clears the mark; the rows keep their present order.
    if (i == sortedColumn_) {
      sortedColumn_ = -1;
    } else {
      owner_->Sort(i);
      sortedColumn_ = i;
    }
    break;
  }
  update();
}

void CSkinHeaderCtrl::mouseMoveEvent(QMouseEvent* e) {
  setCursor(DividerAt(static_cast<int>(e->position().x())) >= 0 || tracking_ ? Qt::SplitHCursor
                                                                             : Qt::ArrowCursor);
  if (tracking_ && owner_) {
    int left = 0;
    for (int i = 0; i < trackedColumn_; ++i) left += owner_->ColumnWidth(i);
    // The new width is the mouse x less the left edge of the dragged column: with column 0 at 100
    // wide, dragging column 1 to x = 250 makes it 150 wide. Dragging left of the edge gives 0,
    // never a negative width.
    owner_->SetColumnWidth(trackedColumn_, std::max(0, static_cast<int>(e->position().x()) - left));
    update();
    owner_->UpdateList();  // every move while dragging repaints the list
  }
  QWidget::mouseMoveEvent(e);
}

void CSkinHeaderCtrl::mouseReleaseEvent(QMouseEvent* e) {
  // Releasing anywhere ends the drag, even outside the header.
  tracking_ = false;
  trackedColumn_ = -1;
  QWidget::mouseReleaseEvent(e);
}

// ======== CSkinListCtrl

CSkinListCtrl::CSkinListCtrl(QWidget* parent) : QWidget(parent), header_(new CSkinHeaderCtrl(this)) {
  // The header stays hidden until Init shows it in report mode.
  header_->hide();
  setFocusPolicy(Qt::StrongFocus);
}

CSkinListCtrl::~CSkinListCtrl() {
  // The thumb bar is a sibling; it goes with the list.
  delete scrollBar_;
}

void CSkinListCtrl::Init(bool showHeader, bool listBoxMode, bool) {
  listBoxMode_ = listBoxMode;
  // List-box mode never shows a header, whatever showHeader asks.
  showHeader_ = !listBoxMode && showHeader;
  if (listBoxMode_) {
    columns_.clear();
    // The single column takes the list's width, or 100 when the list has no width yet; resizeEvent
    // keeps it at the list's width afterwards.
    columns_.push_back({QStringLiteral("ITEM"), width() > 0 ? width() : 100});
  } else {
    header_->SetOwner(this);
    header_->SetPic(QStringLiteral("/controls/SkinListBox/header_bk.png"),
                    QStringLiteral("/controls/SkinListBox/header_cut.png"),
                    QStringLiteral("/controls/SkinListBox/turn_down-1.png"));
  }
  header_->setVisible(showHeader_);
  LayoutHeader();
  // For a plain CSkinListCtrl the four pictures are unset, so no thumb bar appears; CZirIreListBox
  // loads them in its constructor.
  CreateVertScroll();
}

void CSkinListCtrl::LayoutHeader() {
  header_->setGeometry(0, 0, width(), header_->height());
}

void CSkinListCtrl::CreateVertScroll() {
  // The bar needs all four pictures drawable; one missing file means the list has no bar.
  if (!Drawable(scrollUp_) || !Drawable(scrollDown_) || !Drawable(scrollSpan_) || !Drawable(scrollThumb_))
    return;
  // The bar is a child of the list's parent, so a list without a parent gets none, and a second
  // call does not make another.
  if (!parentWidget() || scrollBar_) return;
  scrollBar_ = new CSkinVertScrollBar(parentWidget());
  platform::SetControlId(scrollBar_, 0xFFFF);
  // The bar stands just right of the list, as tall as the list.
  scrollBar_->setGeometry(geometry().right() + 1, y(), scrollWidth_, height());
  scrollBar_->SetOwner(this);
  scrollBar_->Init(*scrollUp_, *scrollDown_, *scrollSpan_, *scrollThumb_);
  scrollBar_->show();
  scrollBar_->UpdateThumbPosition();
}

void CSkinListCtrl::ResetContent() {
  rows_.clear();
  selected_ = -1;
  topRow_ = 0;
  UpdateList();
}

int CSkinListCtrl::AddString(const char* text) {
  return InsertString(GetCount(), text);
}
int CSkinListCtrl::AddString(int index, const char* text) {
  return InsertString(index, text);
}

int CSkinListCtrl::InsertString(int index, const char* text) {
  // Any index outside 0..count, negative ones included, appends the row.
  if (index < 0 || index > GetCount()) index = GetCount();
  Row row;
  row.cells.push_back(QString::fromUtf8(text ? text : ""));
  rows_.insert(rows_.begin() + index, std::move(row));
  // The selection moves down with its row: with row 2 selected, inserting at 1 leaves row 3
  // selected.
  if (selected_ >= index) ++selected_;
  UpdateList();
  if (scrollBar_) scrollBar_->UpdateThumbPosition();
  return index;
}

bool CSkinListCtrl::DeleteString(unsigned index) {
  // The index is unsigned, so a negative int passed in becomes large and is refused here.
  if (index >= rows_.size()) return false;
  rows_.erase(rows_.begin() + index);
  if (selected_ == static_cast<int>(index))
    selected_ = -1;
  else if (selected_ > static_cast<int>(index))
    --selected_;
  // After a deletion near the end, the top row is pulled back so the last page stays full.
  topRow_ = std::min(topRow_, ScrollLimit());
  UpdateList();
  return true;
}

QString CSkinListCtrl::GetItemText(int row, int column) const {
  // A row that exists but has fewer cells than the column asks for also gives an empty string.
  if (row < 0 || row >= GetCount() || column < 0) return {};
  const auto& cells = rows_[static_cast<size_t>(row)].cells;
  return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : QString();
}

void CSkinListCtrl::GetItemText(int index, QString& out) const {
  out = GetItemText(index, 0);
}
void CSkinListCtrl::GetItemText(QString& out) const {
  out = GetItemText(selected_, 0);
}

bool CSkinListCtrl::SetItemText(int row, int column, const QString& text) {
  if (row < 0 || row >= GetCount() || column < 0) return false;
  auto& cells = rows_[static_cast<size_t>(row)].cells;
  // Writing past the last cell grows the row with empty cells up to that column.
  if (static_cast<int>(cells.size()) <= column) cells.resize(static_cast<size_t>(column) + 1);
  cells[static_cast<size_t>(column)] = text;
  UpdateList();
  return true;
}

bool CSkinListCtrl::SetItemData(int row, long data) {
  if (row < 0 || row >= GetCount()) return false;
  rows_[static_cast<size_t>(row)].data = data;
  return true;
}

bool CSkinListCtrl::SetCurSel(int index) {
  // Clearing the selection reports whether anything had been selected.
  if (index == -1) {
    bool had = selected_ != -1;
    selected_ = -1;
    UpdateList();
    return had;
  }
  if (index < 0 || index >= GetCount()) return false;
  selected_ = index;
  UpdateList();
  return true;
}

void CSkinListCtrl::Sort(int) {
  std::vector<size_t> order(rows_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Rows are ordered by their data value, not by any column's text; the stable sort keeps equal
  // values in their present order.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return rows_[a].data < rows_[b].data; });
  std::vector<Row> sorted;
  int newSel = -1;
  for (size_t i = 0; i < order.size(); ++i) {
    // The selection follows its row to the new position.
    if (static_cast<int>(order[i]) == selected_) newSel = static_cast<int>(i);
    sorted.push_back(std::move(rows_[order[i]]));
  }
  rows_ = std::move(sorted);
  selected_ = newSel;
  UpdateList();
}

void CSkinListCtrl::SetLineFont(int column, const QFont& font) {
  lineFontColumn_ = column;
  lineFont_ = font;
}

void CSkinListCtrl::SetSelColor(platform::COLORREF text, platform::COLORREF background) {
  selTextColour_ = text;
  selBkColour_ = background;
}

void CSkinListCtrl::UpdateList() {
  update();
  // The parent is repainted under the list's rectangle as well.
  if (parentWidget()) parentWidget()->update(geometry());
}

int CSkinListCtrl::InsertColumn(int index, const QString& title, int width) {
  if (index < 0 || index > ColumnCount()) index = ColumnCount();
  columns_.insert(columns_.begin() + index, Column{title, width});
  header_->update();
  return index;
}

void CSkinListCtrl::SetColumnWidth(int i, int width) {
  if (i < 0 || i >= ColumnCount()) return;
  columns_[static_cast<size_t>(i)].width = width;
  UpdateList();
}

int CSkinListCtrl::RowHeight() const {
  // A font sized in points has no pixel size, so the font metrics give the height; a 12-pixel font
  // gives 16-pixel rows.
  int px = font().pixelSize();
  if (px <= 0) px = fontMetrics().height();
  return px + 4;
}

int CSkinListCtrl::BodyTop() const {
  return showHeader_ ? header_->height() : 0;
}

int CSkinListCtrl::ScrollLimit() const {
  // At least one row counts as visible: with height 200, header 24 and rows 16 high, 176 / 16 = 11
  // rows show, so 30 rows allow a top row of at most 19.
  const int visible = std::max(1, (height() - BodyTop()) / std::max(1, RowHeight()));
  return std::max(0, GetCount() - visible);
}

void CSkinListCtrl::ScrollRows(int rows) {
  topRow_ = std::clamp(topRow_ + rows, 0, ScrollLimit());
  update();
}

int CSkinListCtrl::RowAt(QPoint p) const {
  if (p.y() < BodyTop()) return -1;
  // With topRow_ 5, header 24 and rows 16 high, y = 60 hits row 5 + 36 / 16 = row 7.
  int row = topRow_ + (p.y() - BodyTop()) / RowHeight();
  return row < GetCount() ? row : -1;
}

bool CSkinListCtrl::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    // Only line up and line down move the list; any other code from the thumb bar still refreshes
    // the thumb, and the message counts as handled.
    if (m->message == platform::WM_VSCROLL) {
      unsigned code = platform::LoWord(m->wParam);
      if (code == platform::SB_LINEUP) ScrollRows(-1);
      if (code == platform::SB_LINEDOWN) ScrollRows(1);
      if (scrollBar_) scrollBar_->UpdateThumbPosition();
      return true;
    }
  }
  return QWidget::event(e);
}

void CSkinListCtrl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), platform::ToQColor(bkColour_));
  const int rh = RowHeight();
  int y = BodyTop();
  // Drawing stops at the bottom edge, so only the visible rows are painted.
  for (int r = topRow_; r < GetCount() && y < height(); ++r, y += rh) {
    const bool sel = r == selected_;
    const QColor text = platform::ToQColor(sel ? selTextColour_ : textColour_);
    const QColor fill = platform::ToQColor(sel ? selBkColour_ : bkColour_);
    if (listBoxMode_) {
      QRect item(0, y, width(), rh);
      p.fillRect(item, fill);
      p.setPen(text);
      p.setFont(font());
      platform::DrawText(p, item.adjusted(5, 0, 0, 0), GetItemText(r, 0),
                         platform::DT_VCENTER | platform::DT_SINGLELINE);
      continue;
    }
    int x = 0;
    for (int c = 0; c < ColumnCount(); ++c) {
      QRect cell(x, y, ColumnWidth(c), rh);
      x += cell.width();
      p.fillRect(cell, fill);
      p.setPen(text);
      p.setFont(c == lineFontColumn_ ? lineFont_ : font());
      // Text is indented 5 pixels and drawn on one vertically centred line; a cell that runs out
      // of width loses its text at the cell's edge.
      platform::DrawText(p, cell.adjusted(5, 0, 0, 0), GetItemText(r, c),
                         platform::DT_VCENTER | platform::DT_SINGLELINE);
    }
  }
}

void CSkinListCtrl::mousePressEvent(QMouseEvent* e) {
  int row = RowAt(e->position().toPoint());
  if (row >= 0) {
    selected_ = row;
    UpdateList();
  }
  // The parent is told of every press, even one below the last row that changes nothing.
  platform::NotifyParent(this, platform::NM_CLICK, 0);
}

void CSkinListCtrl::wheelEvent(QWheelEvent* e) {
  // Each wheel event scrolls three rows in the wheel's direction, however large its delta.
  ScrollRows(e->angleDelta().y() < 0 ? 3 : -3);
  if (scrollBar_) scrollBar_->UpdateThumbPosition();
}

void CSkinListCtrl::focusOutEvent(QFocusEvent* e) {
  platform::NotifyParent(this, platform::NM_KILLFOCUS, 0);
  QWidget::focusOutEvent(e);
}

void CSkinListCtrl::resizeEvent(QResizeEvent*) {
  LayoutHeader();
  // In list-box mode the single column keeps the list's full width.
  if (listBoxMode_ && !columns_.empty()) columns_[0].width = width();
  topRow_ = std::min(topRow_, ScrollLimit());
  // The sibling thumb bar moves and resizes with the list.
  if (scrollBar_) scrollBar_->setGeometry(geometry().right() + 1, y(), scrollWidth_, height());
}

void CSkinListCtrl::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange) update();  // rows are measured again from the new font
  QWidget::changeEvent(e);
}

// ======== CZirIreListBox

CZirIreListBox::CZirIreListBox(QWidget* parent) : CSkinListCtrl(parent) {
  const QString style = QStringLiteral("normal");
  // The four pictures come from the "normal" style folder beside the program; LoadFileImage never
  // gives null, so CreateVertScroll's Drawable checks tell whether the files were read.
  scrollUp_ =
      skinctl::LoadFileImage(FileImagePath(style, QStringLiteral("/controls/SkinListBox/ScrollBarUp.png")));
  scrollDown_ =
      skinctl::LoadFileImage(FileImagePath(style, QStringLiteral("/controls/SkinListBox/ScrollBarDown.png")));
  scrollSpan_ =
      skinctl::LoadFileImage(FileImagePath(style, QStringLiteral("/controls/SkinListBox/ScrollBarSpan.png")));
  scrollThumb_ = skinctl::LoadFileImage(
      FileImagePath(style, QStringLiteral("/controls/SkinListBox/ScrollBarThumb.png")));
}
