#pragma once
// The window of one HTML page (the naming workspace's pages, the name-test report): a web view filling the
// window, which refuses drops and keeps Backspace, Return, Escape and F5 from the dialogs around it. A
// derived page makes its logic over the view; the logic loads the page file and writes into it.
#include <QColor>
#include <QPointer>
#include <memory>

#include "dialogs/PageView.h"
#include "platform/gui/Dialog.h"

class CMyDropTarget;
namespace platform::html {
class WebHtmlView;
}

class CHtmlPageDlg : public CDialog {
public:
  explicit CHtmlPageDlg(int templateId, QWidget* parent = nullptr);
  ~CHtmlPageDlg() override;

  // Null without a view (a test that makes none, or one not made yet).
  platform::html::HtmlView* View() const { return page_.view.get(); }
  QWidget* ViewWidget() const { return page_.widget; }

  // Called before Create: the view (and with the first one, the web engine) is made by MakeView
  // later instead of with the window, so that the window around it can show first.
  void DeferView() { deferView_ = true; }
  // Called before the view is made: the page's own background colour, which the window shows until
  // the web view has drawn its page, so that it does not flash white while the web engine starts,
  // and again while a page changed off the screen comes back, so that it never shows a moment of
  // what it held before (the last run's names when a new run's come).
  void SetBackdrop(const QColor& colour) { backdrop_ = colour; }
  // Called before the view is made: while the window is hidden its web view holds no document (the
  // web engine's content of the page and its renderer process go), and shown again it loads the page
  // again, which the page's logic fills from what it keeps, under the sheet of the backdrop's colour.
  // For a window of which many are kept and one is shown at a time (a name-test page per name).
  void LetViewGoWhileHidden() { letViewGo_ = true; }
  // For such a window: whether its view keeps its document for now while hidden (one of the few
  // pages shown last), so that shown again it is back at once, as it was left.
  void KeepDocumentForNow(bool keep);
  // Makes the view and the page's logic, unless made already.
  void MakeView();

protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

  // Makes the page's logic over the view and starts its load.
  virtual void CreateLogic(platform::html::HtmlView& view) = 0;

private:
  dialogs::PageView page_;
  CMyDropTarget* dropTarget_ = nullptr;
  void CoverUntilPainted(platform::html::WebHtmlView& web);

  QColor backdrop_;
  QPointer<QWidget> cover_;
  int coverTurn_ = 0;  // the sheet goes once the page painted the changes of the latest turn
  bool deferView_ = false, viewMade_ = false, letViewGo_ = false;
};
