#include "modules/nametest/gui/NtHost.h"

#include "dialogs/HostContext.h"
#include "interfaces/shell/IAstroContext.h"

namespace nametest {

namespace {
IAstroContext* g_pAstroContext = nullptr;
}  // namespace

void SetAstroContext(IAstroContext* context) {
  g_pAstroContext = context;
  dialogs::SetAstroContext(context);  // the dialog bases and skinned controls draw from the host's pack
}

IAstroContext* GetAstroContext() {
  return g_pAstroContext;
}

QWidget* GetMainWndHandle() {
  return g_pAstroContext ? g_pAstroContext->GetMainWnd() : nullptr;
}

}  // namespace nametest
