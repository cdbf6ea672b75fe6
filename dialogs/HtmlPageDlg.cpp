#include "dialogs/HtmlPageDlg.h"

#include <QKeyEvent>

#include "dialogs/MyDropTarget.h"

CHtmlPageDlg::CHtmlPageDlg(int templateId, QWidget* parent) : CDialog(templateId, parent) {}

CHtmlPageDlg::~CHtmlPageDlg() = default;

bool CHtmlPageDlg::OnInitDialog() {
  if (!deferView_) MakeView();
  return true;
}

void CHtmlPageDlg::MakeView() {
  if (viewMade_) return;
  viewMade_ = true;
  page_ = dialogs::MakePageView(this);
  if (!page_.view) return;  // no page without a view; the dialog works on
  if (page_.widget) {
    page_.widget->setGeometry(rect());
    page_.widget->show();
    dropTarget_ = new CMyDropTarget(this);
    dropTarget_->Attach(page_.widget);
  }
  CreateLogic(*page_.view);
}

bool CHtmlPageDlg::PreTranslateMessage(QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_F5:
      return true;
    default:
      return false;
  }
}

void CHtmlPageDlg::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  if (page_.widget) page_.widget->setGeometry(rect());
}
