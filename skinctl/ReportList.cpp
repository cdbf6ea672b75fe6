#include "skinctl/ReportList.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/gui/Message.h"
#include "skinctl/DrawBase.h"

using skinctl::Drawable;

namespace {
unsigned AlignFormat(char code) {
  return code == '0' ? platform::DT_LEFT : code == '2' ? platform::DT_RIGHT : platform::DT_CENTER;
}
}  // namespace

// ======== CZirIreHeaderCtrl

CZirIreHeaderCtrl::CZirIreHeaderCtrl(QWidget* parent) : QWidget(parent) {
  titleFont_ = platform::ToQFont(platform::MakeLogFont(16, 700, "宋体"));
  imageFont_ = platform::ToQFont(platform::MakeLogFont(12, 400, "宋体"));
  ImageFromIDResource();
}

void CZirIreHeaderCtrl::ImageFromIDResource() {
  const QString dir = QStringLiteral("Image/Normal/PeopleList/");
  left_ = skinctl::LoadPackImage(dir + QStringLiteral("标题栏-1.png"));
  right_ = skinctl::LoadPackImage(dir + QStringLiteral("标题栏-3.png"));
  middle_ = skinctl::LoadPackImage(dir + QStringLiteral("标题栏-2.png"));
  separator_ = skinctl::LoadPackImage(dir + QStringLiteral("标题栏-分隔线.png"));
}

void CZirIreHeaderCtrl::AddColumn(const QString& title, char alignment, int width) {
  titles_.push_back(title);
  alignments_ += QLatin1Char(alignment);
  widths_.push_back(width);
  update();
}

char CZirIreHeaderCtrl::Alignment(int i) const {
  return i >= 0 && i < alignments_.size() ? alignments_[i].toLatin1() : '1';
}

void CZirIreHeaderCtrl::DrawTitles(QPainter& p, const QFont& font) {
  p.setFont(font);
  p.setPen(platform::ToQColor(textColour_));
  int x = 0;
  for (int i = 0; i < ColumnCount(); ++i) {
    QRect item(x, 0, widths_[static_cast<size_t>(i)], height());
    x += item.width();
    if (imageMode_ && Drawable(separator_))
      p.drawImage(QRect(item.right() + 1, 3, separator_->width(), item.height() - 6), *separator_);
    if (item.width() <= 0) continue;
    const char code = Alignment(i);
    if (code == '0') item.setLeft(item.left() + 3);
    if (code == '2') item.setRight(item.right() - 3);
    platform::DrawText(p, item, titles_[static_cast<size_t>(i)],
                       AlignFormat(code) | platform::DT_VCENTER | platform::DT_SINGLELINE);
  }
}

void CZirIreHeaderCtrl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (imageMode_) {
    skinctl::TileImage(p, QRect(0, 0, width(), skinctl::Height(middle_)), middle_);
    if (Drawable(left_)) p.drawImage(0, 0, *left_);
    if (Drawable(right_)) p.drawImage(width() - right_->width(), 0, *right_);
    DrawTitles(p, imageFont_);
    return;
  }
  p.fillRect(rect(), platform::ToQColor(bkColour_));
  DrawTitles(p, titleFont_);
  p.setPen(platform::ToQColor(0xB1D4EB));
  p.drawLine(0, height() - 1, width(), height() - 1);
}

// ======== CZirIreListCtrl

CZirIreListCtrl::CZirIreListCtrl(QWidget* parent) : QWidget(parent), header_(new CZirIreHeaderCtrl(this)) {
  cellFont_ = platform::ToQFont(platform::MakeLogFont(14, 600, "黑体"));
  bkPic_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Mirova/页面底板-5.png"));
  Init();
  header_->setGeometry(0, 0, width(), header_->HeaderHeight());
}

CZirIreListCtrl::~CZirIreListCtrl() = default;

bool CZirIreListCtrl::Create(const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  setGeometry(rect);
  platform::SetControlId(this, id);
  show();
  return true;
}

void CZirIreListCtrl::Init() {
  checkedPic_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/MainFrm/勾选框-4.png"));
  uncheckedPic_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/MainFrm/勾选框-1.png"));
}

int CZirIreListCtrl::InsertColumn(int column, const char* title, int format, int width, int) {
  const char code = format == LVCFMT_LEFT ? '0' : format == LVCFMT_RIGHT ? '2' : '1';
  header_->AddColumn(QString::fromUtf8(title ? title : ""), code, width);
  if (column < 0 || column > static_cast<int>(columns_.size())) column = static_cast<int>(columns_.size());
  columns_.insert(columns_.begin() + column, Column{format, width});
  update();
  return column;
}

int CZirIreListCtrl::InsertItem(int row, const QString& text) {
  if (row < 0 || row > GetItemCount()) row = GetItemCount();
  Row r;
  r.cells.push_back(text);
  rows_.insert(rows_.begin() + row, std::move(r));
  update();
  return row;
}

bool CZirIreListCtrl::SetItemText(int row, int column, const QString& text) {
  if (row < 0 || row >= GetItemCount() || column < 0) return false;
  auto& cells = rows_[static_cast<size_t>(row)].cells;
  if (static_cast<int>(cells.size()) <= column) cells.resize(static_cast<size_t>(column) + 1);
  cells[static_cast<size_t>(column)] = text;
  update();
  return true;
}

QString CZirIreListCtrl::GetItemText(int row, int column) const {
  if (row < 0 || row >= GetItemCount() || column < 0) return {};
  const auto& cells = rows_[static_cast<size_t>(row)].cells;
  return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : QString();
}

void CZirIreListCtrl::SetCheck(int row, bool on) {
  if (row >= 0 && row < GetItemCount()) rows_[static_cast<size_t>(row)].checked = on;
  update();
}

bool CZirIreListCtrl::GetCheck(int row) const {
  return row >= 0 && row < GetItemCount() && rows_[static_cast<size_t>(row)].checked;
}

void CZirIreListCtrl::SetSelectedRow(int row) {
  selected_ = row >= 0 && row < GetItemCount() ? row : -1;
  update();
}

void CZirIreListCtrl::SetRowHeigt(int h) {
  if (h > 0) rowHeight_ = h;
  update();
}

void CZirIreListCtrl::SetColImage(int column, const QImage* selected, const QImage* unselected) {
  columnImages_.push_back({column, selected, unselected});
}

bool CZirIreListCtrl::FindColImage(int column, const QImage*& selected, const QImage*& unselected) const {
  selected = unselected = nullptr;
  for (const auto& e : columnImages_)
    if (e.column == column) {
      selected = e.selected;
      unselected = e.unselected;
      break;
    }
  return selected != nullptr;
}

void CZirIreListCtrl::AddCommand(const QString& imagePath, const QString& name, int) {
  Command c;
  c.normal = skinctl::LoadPackImage(imagePath);
  c.hover = skinctl::LoadPackImage(header_->ImageMode()
                                       ? QStringLiteral("Image/Normal/PeopleList/") + name + "-2.png"
                                       : name + QStringLiteral("-2.png"));
  c.text = name;
  commands_.push_back(std::move(c));
}

void CZirIreListCtrl::AddOperationButtion(QAbstractButton* button) {
  if (button) buttons_.emplace_back(button);
}

void CZirIreListCtrl::SetHeaderTextColor(platform::COLORREF c) {
  header_->SetTextColor(c);
  header_->SetTitleFont(cellFont_);
}

void CZirIreListCtrl::SetHeaderHeight(float h) {
  header_->SetHeaderHeight(h);
  header_->setGeometry(0, 0, width(), header_->HeaderHeight());
  update();
}

QRect CZirIreListCtrl::CellRect(int row, int column) const {
  int x = 0;
  for (int c = 0; c < column && c < static_cast<int>(columns_.size()); ++c)
    x += columns_[static_cast<size_t>(c)].width;
  const int w = column < static_cast<int>(columns_.size()) ? columns_[static_cast<size_t>(column)].width : 0;
  return QRect(x, BodyTop() + (row - topRow_) * rowHeight_, w, rowHeight_);
}

QString CZirIreListCtrl::FitText(const QString& text, int cellWidth) const {
  QFontMetrics fm(cellFont_);
  if (fm.horizontalAdvance(text) <= cellWidth - 5) return text;
  // Whole characters come off the end (never half of one), until it fits with room for "...".
  QString cut = text;
  while (!cut.isEmpty() && fm.horizontalAdvance(cut) > cellWidth - 20) {
    cut.chop(1);
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
  }
  return cut + QStringLiteral("...");
}

void CZirIreListCtrl::DrawRow(QPainter& p, int row, const QRect& rect) {
  const bool selected = row == selected_;
  p.fillRect(rect, platform::ToQColor(selected ? selColour_ : bkColour_));
  p.setPen(QPen(platform::ToQColor(0x6493B9), 1));
  p.drawLine(rect.left(), rect.bottom(), width(), rect.bottom());
  for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
    if (columns_[static_cast<size_t>(c)].width <= 0) continue;
    QRect cell = CellRect(row, c);
    const QString text = GetItemText(row, c);
    int offset = 0;
    auto drawCentred = [&](const QImage& img) {
      offset += 5;
      p.drawImage(cell.left() + offset, cell.top() + (cell.height() - img.height()) / 2, img);
      offset += img.width();
    };
    if (operationColumn_ == c + 1 && text.isEmpty() && selected) {
      for (auto& cmd : commands_) {
        offset += 5;
        if (!Drawable(cmd.normal)) continue;
        cmd.rect = QRect(cell.left() + offset, cell.top() + (cell.height() - cmd.normal->height()) / 2,
                         cmd.normal->width(), cmd.normal->height());
        p.drawImage(cmd.rect.topLeft(), *cmd.normal);
        offset += cmd.normal->width();
      }
    }
    if (c == 0 && checkBoxes_) {
      const auto& pic = rows_[static_cast<size_t>(row)].checked ? checkedPic_ : uncheckedPic_;
      if (Drawable(pic)) drawCentred(*pic);
    }
    const QImage *sel = nullptr, *unsel = nullptr;
    if (FindColImage(c, sel, unsel)) {
      const QImage* img = selected ? sel : unsel;
      if (img && !img->isNull()) drawCentred(*img);
    }
    if (header_->ImageMode()) p.drawLine(cell.left(), rect.top() - 2, cell.left(), rect.bottom());
    p.setFont(cellFont_);
    p.setPen(platform::ToQColor(0x41698D));
    QRect textRect = cell.adjusted(offset + 5, 0, 0, 0);
    platform::DrawText(p, textRect, FitText(text, cell.width()),
                       AlignFormat(header_->Alignment(c)) | platform::DT_VCENTER | platform::DT_SINGLELINE);
  }
}

void CZirIreListCtrl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (Drawable(bkPic_))
    skinctl::TileImage(p, rect(), bkPic_);
  else
    p.fillRect(rect(), platform::ToQColor(0xD9ECF9));
  for (auto& cmd : commands_) cmd.rect = QRect();  // only where drawn this time
  for (int r = topRow_; r < GetItemCount(); ++r) {
    QRect rowRect(0, BodyTop() + (r - topRow_) * rowHeight_, width(), rowHeight_);
    if (rowRect.top() >= height()) break;
    DrawRow(p, r, rowRect);
  }
}

void CZirIreListCtrl::mousePressEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  for (const auto& cmd : commands_) {
    if (!cmd.rect.contains(pt)) continue;
    if (entity_) entity_->Operate(platform::ControlId(this), cmd.text);
    return;  // a click on a command is not a row click
  }
  if (pt.y() >= BodyTop()) {
    int row = topRow_ + (pt.y() - BodyTop()) / rowHeight_;
    SetSelectedRow(row < GetItemCount() ? row : -1);
  }
  platform::NotifyParent(this, platform::NM_CLICK, 0);
}

void CZirIreListCtrl::resizeEvent(QResizeEvent*) {
  header_->setGeometry(0, 0, width(), header_->HeaderHeight());
}

void CZirIreListCtrl::wheelEvent(QWheelEvent* e) {
  const int visible = std::max(1, (height() - BodyTop()) / rowHeight_);
  topRow_ =
      std::clamp(topRow_ + (e->angleDelta().y() < 0 ? 1 : -1), 0, std::max(0, GetItemCount() - visible));
  update();
}
