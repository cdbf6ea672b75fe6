#pragma once
// Finding the plug-in window from a panel or page inside it.
#include <QWidget>

#include "modules/naming/frame/TqPlugInWnd.h"

namespace naming {

// The plug-in window that holds the widget (its nearest such ancestor), or null.
inline CTqPlugInWnd* PlugInWindowOf(QWidget* w) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* wnd = dynamic_cast<CTqPlugInWnd*>(p)) return wnd;
  return nullptr;
}

}  // namespace naming
