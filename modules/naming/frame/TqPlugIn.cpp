/*
 * Is the module object the host creates and frees through the library exports. Init keeps the host
 * context for the helpers and the dialogs. GetModuleInfo describes the module's button to the
 * host. CreateModuleWnd makes the single plug-in window the first time it is asked. OnCommand
 * either changes the skin edition or opens a section in that window, and Destroy deletes the
 * window, as the destructor also does.
 */
#include "modules/naming/frame/TqPlugIn.h"

#include <cstring>

#include "dialogs/HostContext.h"
#include "interfaces/engine/TovinFuns.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/frame/TqPlugInWnd.h"

namespace {

void CopyText(char (&field)[kModuleTextSize], const char* text) {
  // strncpy does not terminate text that fills the field, so the last byte is set to zero on every
  // call.
  std::strncpy(field, text, kModuleTextSize - 1);
  field[kModuleTextSize - 1] = '\0';
}

}  // namespace

CTqPlugIn::CTqPlugIn() = default;
CTqPlugIn::~CTqPlugIn() {
  Destroy();
}

bool CTqPlugIn::Init(int hostId, IAstroContext* context) {
  hostId_ = hostId;
  g_pAstroContext = context;
  dialogs::SetAstroContext(context);
  return true;
}

bool CTqPlugIn::GetModuleInfo(CUSTOM_MODULE_INFO* info) {
  if (!info) return false;
  CopyText(info->szModuleName, "Ordelin");
  CopyText(info->szVersion, "1.0.0.1");
  CopyText(info->szNormalImage, "/MainFrm/Ordelin-1.png");
  CopyText(info->szHoverImage, "/MainFrm/Ordelin-2.png");
  CopyText(info->szDownImage, "/MainFrm/Ordelin-3.png");
  CopyText(info->szDisableImage, "/MainFrm/Ordelin-4.png");
  info->iEventId = kEventOpen;
  info->iHostId = hostId_;
  info->bButton = 1;
  info->bWidePage = 1;
  return true;
}

bool CTqPlugIn::CreateModuleWnd(QWidget** out) {
  if (!out) return false;
  // Repeated calls return the same window.
  if (!wnd_) {
    // The engine receives the context once per plug-in object, even when window creation fails and
    // is tried again.
    if (!contextHandedOn_) {
      TqModule_SetAstroContext(g_pAstroContext);
      contextHandedOn_ = true;
    }
    auto* wnd = new CTqPlugInWnd;
    if (!wnd->Create(nullptr, true)) {
      delete wnd;
      *out = nullptr;
      return false;  // a later call tries again
    }
    wnd_ = wnd;
  }
  *out = wnd_.data();
  return true;
}

bool CTqPlugIn::OnCommand(unsigned command) {
  switch (command) {
    case kCmdMirovaSkinOn:
      g_bMirovaSkin = 1;
      // The skin commands work without a window but return false. They affect only images loaded
      // after the change, since BySkin is read at load time.
      return false;
    case kCmdMirovaSkinOff:
      g_bMirovaSkin = 0;
      return false;
    default:
      break;
  }
  // Section commands are refused until CreateModuleWnd has made the window.
  if (!wnd_) return false;
  int section = -1;
  switch (command) {
    case kCmdChinese:
      section = 0;
      break;
    case kCmdEnglish:
      section = 1;
      break;
    case kCmdCompany:
      section = 2;
      break;
    case kCmdNameTest:
      section = 3;
      break;
    default:
      return false;
  }
  wnd_->ShowSection(section);
  return true;
}

bool CTqPlugIn::Destroy() {
  // Clearing the pointer after deletion makes the destructor's second Destroy call delete null,
  // which does nothing.
  delete wnd_.data();
  wnd_.clear();
  return true;
}
