#include "dialogs/HtmlPageDlg.h"

#include <QKeyEvent>
#include <QPalette>
#include <QPointer>

#include "dialogs/MyDropTarget.h"
#include "platform/html/WebHtmlView.h"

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
    if (auto* web = dynamic_cast<platform::html::WebHtmlView*>(page_.widget)) {
      if (letViewGo_) web->LetGoWhileHidden();
      if (backdrop_.isValid()) {
        web->SetBackdrop(backdrop_);
        CoverUntilPainted(*web);
      }
    }
    dropTarget_ = new CMyDropTarget(this);
    dropTarget_->Attach(page_.widget);
  }
  CreateLogic(*page_.view);
}

void CHtmlPageDlg::KeepDocumentForNow(bool keep) {
  if (auto* web = dynamic_cast<platform::html::WebHtmlView*>(page_.widget)) web->KeepDocumentForNow(keep);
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

void CHtmlPageDlg::showEvent(QShowEvent* e) {
  CDialog::showEvent(e);
  auto* web = dynamic_cast<platform::html::WebHtmlView*>(page_.widget);
  if (web && web->TakeOffScreenChanges() && backdrop_.isValid()) CoverUntilPainted(*web);
}

void CHtmlPageDlg::CoverUntilPainted(platform::html::WebHtmlView& web) {
  // A web view is white until the web engine has drawn its page once (seconds while the engine
  // starts), whatever the page's colour, and a page changed while it was off the screen comes back
  // as it was: a sheet of the page's colour lies over it until it has painted. The view itself stays
  // shown, as a hidden one is not drawn. A sheet that lies there still waits for the latest changes.
  if (!cover_) {
    cover_ = new QWidget(this);
    cover_->setObjectName(QStringLiteral("PageCover"));
    QPalette palette = cover_->palette();
    palette.setColor(QPalette::Window, backdrop_);
    cover_->setPalette(palette);
    cover_->setAutoFillBackground(true);
    cover_->setGeometry(rect());
    cover_->show();
    cover_->raise();
  }
  const int turn = ++coverTurn_;
  auto lift = [this, turn] {
    if (turn == coverTurn_) delete cover_.data();
  };
  if (web.IsLoaded())
    web.AfterNextShown(lift);
  else
    connect(&web, &QWebEngineView::loadFinished, cover_, [&web, lift] { web.AfterNextShown(lift); });
}

void CHtmlPageDlg::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  if (page_.widget) page_.widget->setGeometry(rect());
  if (cover_) cover_->setGeometry(rect());
}
