/*
 * Hosts the section guide over the window's whole area and shows borrowed work pages over it, one
 * visible at a time. SetPage reparents a page into this window, hides every stored page, records
 * the new one in pages_ under its number and hides the guide's inputs. CloseCurrentPage hides all
 * pages and selects a guide section, and the retest message closes the page for the name-test
 * section. Pages are held through QPointer, so a page its owner destroys leaves a null entry that
 * later loops skip. The destructor unparents them, because Qt deletes a widget's children along
 * with it.
 */
#include "modules/naming/frame/TqPlugInWnd.h"

#include "dialogs/NameTestMessages.h"
#include "modules/naming/frame/TovinGuideDlg.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Message.h"

namespace {
// The borrowed name-test page keeps clear of the window's left edge.
constexpr int kTestPageInset = 8;
}  // namespace

CTqPlugInWnd::CTqPlugInWnd(QWidget* parent) : CDialog(kTemplateId, parent) {
  setObjectName("CTqPlugInWnd");
  // Converts the template size, given in dialog units, into pixels using the base units of that
  // font.
  resize(platform::MapDialogSize({589, 299}, platform::BaseUnitsOf("宋体", 9)));
}

CTqPlugInWnd::~CTqPlugInWnd() {
  // The pages belong to the sections that made them: hand them back before this window goes.
  for (auto& [page, window] : pages_)
    if (window && window->parent() == this) window->setParent(nullptr);
}

bool CTqPlugInWnd::OnInitDialog() {
  guide_ = std::make_unique<CTovinGuideDlg>(this);
  // The guide's sections reach SetPage and CloseCurrentPage through this host, which is set before
  // Create runs.
  guide_->SetPageHost(this);
  // A failed Create fails the whole dialog initialisation.
  if (!guide_->Create(this, true)) return false;
  guide_->setGeometry(rect());
  guide_->show();
  return true;
}

// Gives null both for a page number never shown and for a page whose window has since been
// destroyed.
QWidget* CTqPlugInWnd::PageWindow(int page) const {
  const auto it = pages_.find(page);
  return it == pages_.end() ? nullptr : it->second.data();
}

void CTqPlugInWnd::PlacePage(int page, QWidget* window, bool repaint) {
  QRect area = rect();
  // Only the name-test page is inset. In a 1016-pixel-wide window it spans x 8 to 1015, which is
  // rect().adjusted(8, 0, 0, 0).
  if (page == kPageNameTest) area.setLeft(area.left() + kTestPageInset);
  window->setGeometry(area);
  if (repaint) window->update();
}

void CTqPlugInWnd::SetPage(int page, QWidget* window) {
  // A second window for the page number already shown is ignored and never stored, so PageWindow
  // keeps returning the first one. A null window is ignored too.
  if (page == currentPage_ || !window) return;
  currentPage_ = page;
  window->setParent(this, Qt::Widget);
  // This also hides an earlier window stored under the same number, which the next line then
  // replaces.
  for (auto& [number, shown] : pages_)
    if (shown) shown->hide();
  pages_[page] = window;
  PlacePage(page, window, false);
  window->show();
  window->raise();
  if (guide_) guide_->HideAllInputs();
}

void CTqPlugInWnd::CloseCurrentPage(int section) {
  // With no page shown the guide is left alone, so a retest or close keeps the section that is
  // shown.
  if (currentPage_ == kPageNone) return;
  if (guide_) guide_->SelectSection(section);
  for (auto& [number, shown] : pages_)
    if (shown) shown->hide();
  currentPage_ = kPageNone;
}

void CTqPlugInWnd::ShowSection(int section) {
  CloseCurrentPage(section);
  if (guide_) guide_->SwitchSection(section);
}

bool CTqPlugInWnd::OnMessage(platform::MessageEvent& m) {
  // Every other message falls through unhandled. The result of 1 is what the sender of the retest
  // message gets back.
  if (m.message != dialogs::WM_NT_RETEST) return false;
  CloseCurrentPage(kPageNameTest);
  m.result = 1;
  return true;
}

void CTqPlugInWnd::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  // A resize that comes before OnInitDialog finds no guide and has nothing to place.
  if (!guide_) return;
  guide_->setGeometry(rect());
  for (auto& [page, window] : pages_)
    if (window) PlacePage(page, window, page == kPageNameTest);
}

bool CTqPlugInWnd::PreTranslateMessage(QKeyEvent* key) {
  // Neither key closes the window (nor, through it, the host's view).
  return platform::IsEscapeOrReturn(key);
}
