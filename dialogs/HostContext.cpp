#include "dialogs/HostContext.h"

#include "interfaces/shell/IAstroContext.h"
#include "skinctl/Packread.h"
#include "skinctl/SkinPack.h"

namespace dialogs {
namespace {
IAstroContext* g_context = nullptr;
}

void SetAstroContext(IAstroContext* context) {
  g_context = context;
}

IAstroContext* AstroContext() {
  return g_context;
}

std::unique_ptr<QImage> LoadSkinImage(const char* packPath) {
  if (!packPath) return nullptr;
  if (g_context) {
    CPackread* pack = nullptr;
    if (g_context->GetImagePack(&pack) && pack) return pack->FromFile(packPath);
    return nullptr;
  }
  return skinctl::LoadPackImage(QString::fromUtf8(packPath));
}

QWidget* MainWindow() {
  return g_context ? g_context->GetMainWnd() : nullptr;
}

}  // namespace dialogs
