#include "skinctl/SkinComboBox.h"

#include <QMouseEvent>

#include "platform/gui/Message.h"

// ======== CRButton

CRButton::CRButton(CSkinComboBox* combo, QWidget* parent) : CZirIreButton(parent), combo_(combo) {
  QuiteTransparent(true);
  SetPic(QStringLiteral("/controls/SkinComboBox/skin_button_R-1.png"),
         QStringLiteral("/controls/SkinComboBox/skin_button_R-2.png"),
         QStringLiteral("/controls/SkinComboBox/skin_button_R-3.png"),
         QStringLiteral("/controls/SkinComboBox/skin_button_R-4.png"));
}

void CRButton::mousePressEvent(QMouseEvent* e) {
  CZirIreButton::mousePressEvent(e);
  if (combo_) combo_->ShowDropDown();
}

// ======== CDropList

CDropList::CDropList(CSkinComboBox* combo)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint), list_(new CZirIreListBox(this)), combo_(combo) {
  setObjectName(QStringLiteral("DropListExClass"));
  list_->SetSelColor(0xFFFFFF, 0x000000);
  list_->SetTextColor(0x000000);
  list_->SetBorderColor(0xC8C8C8);
  list_->SetBkColor(0xFFFFFF);
  list_->Init(false, true, true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, platform::ToQColor(0xC8C8C8));
  setPalette(pal);
  setAutoFillBackground(true);
}

void CDropList::resizeEvent(QResizeEvent*) {
  // The list's thumb bar stands at its right edge, inside the pop-up.
  const int bar = list_->ScrollBar() ? list_->GetScrollWidth() : 0;
  list_->setGeometry(1, 1, width() - 2 - bar, height() - 2);
}

bool CDropList::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    if (m->message == platform::WM_NOTIFY && m->lParam) {
      const auto* hdr = reinterpret_cast<const platform::NMHDR*>(m->lParam);
      if (hdr->code == platform::NM_KILLFOCUS) hide();
      if (hdr->code == platform::NM_CLICK && list_->GetCurSel() >= 0) {
        QString text;
        list_->GetItemText(text);
        if (combo_) combo_->SetEditText(text);
        hide();
      }
    }
    return true;
  }
  return QWidget::event(e);
}

// ======== CSkinComboBox

CSkinComboBox::CSkinComboBox(QWidget* parent)
    : QWidget(parent),
      edit_(new CLEdit(this)),
      button_(new CRButton(this, this)),
      drop_(new CDropList(this)) {
  setFocusPolicy(Qt::StrongFocus);
}

CSkinComboBox::~CSkinComboBox() {
  delete drop_;
}

bool CSkinComboBox::Create(const QRect& rect, QWidget* parent, int id, int dropHeight) {
  setParent(parent);
  dropHeight_ = dropHeight;
  platform::SetControlId(this, id);
  setGeometry(rect);
  show();
  return true;
}

void CSkinComboBox::resizeEvent(QResizeEvent*) {
  // The edit fills the box left of the button, which keeps its picture's size.
  button_->SetAutoSize();
  const QSize b = button_->size().isEmpty() ? QSize(20, height()) : button_->size();
  edit_->setGeometry(0, 1, width() - b.width(), b.height() - 2);
  button_->setGeometry(width() - b.width(), 0, b.width(), b.height());
  drop_->resize(width() + 1, dropHeight_);
}

void CSkinComboBox::focusInEvent(QFocusEvent*) {
  edit_->setFocus();
}

bool CSkinComboBox::SetCurSel(int index) {
  if (index < 0 || !list()->SetCurSel(index)) return false;
  QString text;
  list()->GetItemText(text);
  edit_->setText(text);
  return true;
}

void CSkinComboBox::ShowDropDown() {
  QPoint at = mapToGlobal(QPoint(-1, button_->height() + 1));
  drop_->move(at);
  drop_->show();
  drop_->raise();
  drop_->update();
}
