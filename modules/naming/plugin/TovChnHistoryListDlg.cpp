/*
 * Embeds a page view, attaches a drop target to its widget, and drives it through a
 * HistoryListPage. That page reaches the owner set by SetOwner through relay_ and asks for a Yes
 * before clearing the history. With no view, no page logic is made, so refreshing does nothing and
 * the panel still works.
 */
#include "modules/naming/plugin/TovChnHistoryListDlg.h"

#include <QKeyEvent>

#include "app/dialogs/MyDropTarget.h"
#include "platform/gui/DialogUnits.h"
#include "skinctl/ExMessageBox.h"

CTovChnHistoryListDlg::CTovChnHistoryListDlg(QWidget* parent) : CDialog(kTemplateId, parent) {
  setObjectName("CTovChnHistoryListDlg");
  resize(platform::MapDialogSize({146, 254}, platform::BaseUnitsOf("宋体", 9)));
}

CTovChnHistoryListDlg::~CTovChnHistoryListDlg() {
  // The relay's owner is cleared in the destructor body, before any member is destroyed.
  relay_.owner = nullptr;
}

bool CTovChnHistoryListDlg::OnInitDialog() {
  page_ = naming::MakePageView(this);
  // Without a view, logic_ stays null, which every later use of it checks.
  if (!page_.view) return true;  // no page without a view; the panel works on
  if (page_.widget) {
    page_.widget->setGeometry(rect());
    dropTarget_ = new CMyDropTarget(this);
    dropTarget_->Attach(page_.widget);
  }
  logic_ = std::make_unique<naming::HistoryListPage>(*page_.view, relay_, [] {
    // Clearing goes ahead only when the user answers Yes.
    return ExMessageBox(6, "确实要清空历史记录吗？", "提示", platform::MB_YESNO, nullptr) == platform::IDYES;
  });
  logic_->Load();
  return true;
}

void CTovChnHistoryListDlg::SetOwner(naming::HistoryOwner* owner) {
  relay_.owner = owner;
  // Setting an owner refreshes the list at once.
  RefreshList();
}

void CTovChnHistoryListDlg::RefreshList() {
  // A refresh is skipped until the view reports its document loaded.
  if (logic_ && page_.view->IsLoaded()) logic_->RefreshList();
}

bool CTovChnHistoryListDlg::PreTranslateMessage(QKeyEvent* key) {
  // The page swallows these keys itself; keep them from the dialogs around it too.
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

void CTovChnHistoryListDlg::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  // The page widget is kept filling the panel.
  if (page_.widget) page_.widget->setGeometry(rect());
}
