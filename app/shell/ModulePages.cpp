/*
 * Keeps one page per custom module: the window is made through the module manager on the first
 * show, parented to the host and placed in the current rectangle. Showing a page hides all the
 * others, reports that page's event id and records it as current. The rectangles SetRects stores
 * are what new pages take, so calling it before the first show places them right from the start.
 * Pages are never removed; DetachAll only hides them and clears their parent.
 */
#include "app/shell/ModulePages.h"

#include <algorithm>
#include <cstring>

#include "interfaces/shell/IAstroContext.h"
#include "interfaces/shell/ICustomModule.h"
#include "interfaces/shell/IPlugInModuleMgr.h"

namespace {
constexpr char kDefaultModule[] = "Ordelin";
}

CModulePages::CModulePages(QWidget* host, IPlugInModuleMgr* modules, IAstroContext* context)
    : host_(host), modules_(modules), context_(context) {}

void CModulePages::SetRects(const QRect& page, const QRect& widePage) {
  page_ = page;
  wide_ = widePage;
  for (Page& p : pages_) {
    // The QPointer turns null once a module deletes its window, so such pages are skipped rather
    // than touched.
    if (!p.window) continue;
    p.window->setGeometry(RectFor(p));
    if (p.window->isVisible()) p.window->update();
  }
}

bool CModulePages::ShowModulePage(int moduleId) {
  if (!modules_) return false;
  auto found =
      std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.moduleId == moduleId; });
  if (found == pages_.end()) {
    ICustomModule* module = nullptr;
    CUSTOM_MODULE_INFO info{};
    if (!modules_->GetCustomModule(moduleId, &module) || !modules_->GetCustomModuleInfo(moduleId, info))
      return false;
    Page page;
    // strnlen stops at the array's end, so a name that fills the whole array without a terminator
    // is still read correctly.
    page.name.assign(info.szModuleName, strnlen(info.szModuleName, sizeof info.szModuleName));
    page.moduleId = moduleId;
    page.eventId = info.iEventId;
    page.wide = info.bWidePage != 0;
    QWidget* window = nullptr;
    // On failure pages_ is left unchanged, so the next call asks the module for a window again.
    if (!module->CreateModuleWnd(&window) || window == nullptr) return false;
    page.window = window;
    window->setParent(host_);
    window->setGeometry(RectFor(page));
    pages_.push_back(page);
    found = pages_.end() - 1;
  }
  for (Page& p : pages_) {
    if (!p.window) continue;
    if (p.moduleId == moduleId) {
      p.window->show();
      p.window->raise();
      // Reported on every show, including a repeated show of the page already current.
      if (context_) context_->ReportEvent(p.eventId);
      p.window->setFocus();
    } else {
      p.window->hide();
    }
  }
  current_ = moduleId;
  return true;
}

bool CModulePages::ShowDefaultModule() {
  int id = 0;
  // The && chain runs ShowModulePage only with an id the manager actually found.
  return modules_ && modules_->FindCustomModuleId(kDefaultModule, id) && ShowModulePage(id);
}

void CModulePages::DetachAll() {
  for (Page& p : pages_) {
    if (!p.window) continue;
    p.window->hide();
    p.window->setParent(nullptr);
  }
  // 0 means no page is current; ShowModulePage sets it again.
  current_ = 0;
}
