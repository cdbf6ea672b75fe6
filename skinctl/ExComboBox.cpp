#include "skinctl/ExComboBox.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/gui/Message.h"

using skinctl::Drawable;

namespace {

constexpr int kFieldBorder = 3;  // the field is one item high plus this on each side

// Places an editable field's line edit over the painted edit area, and the drop arrow's hit area
// over the painted button.
class ComboStyle : public QProxyStyle {
public:
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    if (control == CC_ComboBox) {
      if (const auto* combo = dynamic_cast<const CExComboBox*>(widget)) {
        if (sub == SC_ComboBoxEditField) return combo->EditRect().adjusted(3, 2, -1, -2);
        if (sub == SC_ComboBoxArrow) return combo->ButtonRect();
      }
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
  }
  // The list drops from the field rather than over it as a menu of every item would, which ran
  // off the screen; CExComboBox places it under the field.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// List items: the background colour, the highlight under the selected item, the text 2 pixels in.
class ItemDelegate : public QStyledItemDelegate {
public:
  ItemDelegate(CExComboBox* combo, const QFont& font)
      : QStyledItemDelegate(combo), combo_(combo), font_(font) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    p->fillRect(r, platform::ToQColor(CExComboBox::kBackground));
    if (option.state & QStyle::State_Selected) p->fillRect(r, platform::ToQColor(CExComboBox::kHighlight));
    p->setFont(font_);
    p->setPen(Qt::black);
    p->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                index.data(Qt::DisplayRole).toString());
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), combo_->ItemHeight());
  }

private:
  CExComboBox* combo_;
  QFont font_;
};

}  // namespace

CExComboBox::CExComboBox(QWidget* parent) : QComboBox(parent) {
  auto* style = new ComboStyle;
  style->setParent(this);
  setStyle(style);
  font_ = platform::ToQFont(platform::MakeLogFont(14, 400, "Arial"));
  setFont(font_);
  setItemDelegate(new ItemDelegate(this, font_));
  setMaxVisibleItems(kMostRows);
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover);
  LoadImageRes();
  connect(this, &QComboBox::activated, this, [this](int index) { OnUserChoice(index); });
}

CExComboBox::~CExComboBox() = default;

void CExComboBox::LoadImageRes() {
  buttonNormal_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Controls/SkinComboBox/up.png"));
  buttonPressed_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Controls/SkinComboBox/down.png"));
  buttonHover_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Controls/SkinComboBox/down.png"));
  editBk_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Controls/SkinComboBox/edit.png"));
}

bool CExComboBox::Create(unsigned style, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  sorted_ = (style & CBS_SORT) != 0;
  const bool editable = (style & 0x3) == CBS_DROPDOWN;
  setEditable(editable);
  if (editable) {
    lineEdit()->setFrame(false);
    QPalette pal = lineEdit()->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    lineEdit()->setPalette(pal);
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this] { platform::NotifyCommand(this, platform::CBN_EDITCHANGE); });
  }
  platform::SetControlId(this, id);
  const int field = itemHeight_ + 2 * kFieldBorder;
  setGeometry(rect.x(), rect.y(), rect.width(), field);
  show();
  return true;
}

void CExComboBox::showPopup() {
  const QFontMetrics metrics(font_);
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view());
  view()->setMinimumWidth(widest + 8 + (count() > maxVisibleItems() ? scrollBar : 0));
  QComboBox::showPopup();
  KeepUnderField();
}

// Qt opens the list above the field whenever all its rows fit there and not below. A family looks
// for the list under the field, so it stays there, shorter and scrolling, while enough rows fit.
void CExComboBox::KeepUnderField() {
  QWidget* popup = view()->window();
  const QRect field(mapToGlobal(QPoint(0, 0)), size());
  if (!popup->isVisible() || popup->geometry().top() > field.top()) return;
  const QScreen* at = QGuiApplication::screenAt(field.center());
  const QRect screen = (at ? at : this->screen())->availableGeometry();
  const int row = std::max(1, view()->sizeHintForRow(0));
  const int frame = popup->height() - view()->viewport()->height();
  const int rows =
      std::min((screen.bottom() - field.bottom() - frame) / row, std::min(count(), maxVisibleItems()));
  if (rows < std::min(count(), kFewestRowsBelow)) return;
  popup->setGeometry(popup->x(), field.bottom(), popup->width(), frame + rows * row);  // as Qt places it
  view()->scrollTo(view()->currentIndex());
}

int CExComboBox::AddString(const QString& text) {
  int at = count();
  if (sorted_) {
    at = 0;
    while (at < count() && QString::compare(itemText(at), text, Qt::CaseInsensitive) <= 0) ++at;
  }
  insertItem(at, text);
  return at;
}

int CExComboBox::InsertString(int index, const QString& text) {
  if (index > count()) return -1;
  const int at = index < 0 ? count() : index;
  insertItem(at, text);
  return at;
}

int CExComboBox::DeleteString(int index) {
  if (index < 0 || index >= count()) return -1;
  removeItem(index);
  return count();
}

void CExComboBox::ResetContent() {
  clear();
  text_.clear();
  update();
}

QString CExComboBox::GetWindowText() const {
  return isEditable() ? currentText() : text_;
}

void CExComboBox::SetItmHight(int height) {
  if (height <= 0) return;
  itemHeight_ = height;
  resize(width(), height + 2 * kFieldBorder);
  if (view()) view()->doItemsLayout();
}

int CExComboBox::SetCurSel(int index) {
  if (index == -1) {
    text_.clear();
    setCurrentIndex(-1);
    update();
    return 0;
  }
  const bool inList = index >= 0 && index < count();
  text_ = inList ? itemText(index) : QString();
  update();
  setCurrentIndex(inList ? index : -1);
  return inList ? index : -1;
}

int CExComboBox::SelectString(int start, const QString& text) {
  if (start < 0) return -1;
  const int n = count();
  for (int k = 1; k <= n; ++k) {
    const int i = (start + k) % n;
    if (itemText(i).startsWith(text, Qt::CaseInsensitive)) {
      text_ = itemText(i);
      setCurrentIndex(i);
      update();
      return i;
    }
  }
  text_.clear();
  update();
  return -1;
}

void CExComboBox::SetEditText(const QString& text) {
  text_ = text;
  if (isEditable()) lineEdit()->setText(text);
  update(editRect_);
}

void CExComboBox::EnableWindow(int enable) {
  setEnabled(enable != 0);
  editBk_ =
      skinctl::LoadPackImage(enable == 1 ? QStringLiteral("Image/Normal/Controls/SkinComboBox/edit.png")
                                         : QStringLiteral("Image/Normal/Controls/SkinComboBox/unable.jpg"));
  update(editRect_);
}

void CExComboBox::OnUserChoice(int index) {
  text_ = itemText(index);
  update();
  platform::NotifyCommand(this, platform::CBN_SELCHANGE);
}

void CExComboBox::CountArea() {
  const QRect c = rect();
  buttonRect_ = QRect(c.right() + 1 - kButtonWidth, c.top(), kButtonWidth, c.height());
  editRect_ = QRect(c.left(), c.top(), buttonRect_.left() - c.left(), c.height());
}

void CExComboBox::resizeEvent(QResizeEvent* e) {
  CountArea();
  QComboBox::resizeEvent(e);
}

void CExComboBox::paintEvent(QPaintEvent*) {
  CountArea();
  QPainter p(this);
  p.fillRect(rect(), platform::ToQColor(kBackground));
  if (Drawable(editBk_)) {
    p.drawImage(editRect_, *editBk_);
    if (!isEditable()) {
      p.setFont(font_);
      p.setPen(Qt::black);
      p.drawText(editRect_.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
    }
  }
  p.setPen(platform::ToQColor(kFrame));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  const skinctl::ImagePtr* button = buttonState_ == 0   ? &buttonNormal_
                                    : buttonState_ == 1 ? &buttonPressed_
                                                        : &buttonHover_;
  if (Drawable(*button)) p.drawImage(buttonRect_, **button);
}

void CExComboBox::SetState(int state) {
  if (state == buttonState_) return;
  buttonState_ = state;
  update();
}

void CExComboBox::mouseMoveEvent(QMouseEvent* e) {
  SetState(2);
  QComboBox::mouseMoveEvent(e);
}

void CExComboBox::mousePressEvent(QMouseEvent* e) {
  SetState(1);
  QComboBox::mousePressEvent(e);  // drops the list
}

void CExComboBox::mouseReleaseEvent(QMouseEvent* e) {
  SetState(0);
  QComboBox::mouseReleaseEvent(e);
}

void CExComboBox::leaveEvent(QEvent* e) {
  SetState(0);
  QComboBox::leaveEvent(e);
}
