#pragma once
// The module windows ("pages") the main view shows in its page area: each custom module's window
// is made on first use, placed in the main view and shown while the others are hidden. The
// windows stay their modules': before the main view goes they are handed back (DetachAll), so
// closing the view never deletes a module's window.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

class IAstroContext;
class IPlugInModuleMgr;

class CModulePages {
public:
  struct Page {
    std::string name;
    int moduleId = 0;
    int eventId = 0;    // reported as a usage event whenever the page is shown
    bool wide = false;  // fills the wide page rectangle
    QPointer<QWidget> window;
  };

  CModulePages(QWidget* host, IPlugInModuleMgr* modules, IAstroContext* context);

  // The rectangles the pages fill, in the host's client coordinates.
  void SetRects(const QRect& page, const QRect& widePage);
  // Shows the module's page, making it on first use; false when the module or its window is
  // missing (no page is made then).
  bool ShowModulePage(int moduleId);
  // The naming module's page ("Ordelin"), when that module is loaded.
  bool ShowDefaultModule();
  // Hides every page and gives each window back to its module (no parent).
  void DetachAll();

  const std::vector<Page>& Pages() const { return pages_; }
  int CurrentModuleId() const { return current_; }

private:
  QRect RectFor(const Page& page) const { return page.wide ? wide_ : page_; }

  QWidget* host_;
  IPlugInModuleMgr* modules_;
  IAstroContext* context_;
  QRect page_, wide_;
  std::vector<Page> pages_;
  int current_ = 0;
};
